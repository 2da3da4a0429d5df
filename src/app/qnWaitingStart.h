#pragma once

#include "app/qnSingleInstance.h"

#include <QProgressDialog>
#include <functional>
#include <memory>

// The small window of a start that waits for the running program (busy opening a large
// document, or stopped): it says what the start waits for and lets the user give the wait up.
class qnWaitingStart {
public:
    // withFiles: whether the start hands documents over or only brings the program forward.
    // onGiveUp: called when the user cancels or closes the window.
    qnWaitingStart(bool withFiles, std::function<void()> onGiveUp);
    ~qnWaitingStart();

    // Shows the window, or brings its text up to date, for what the start now waits for.
    void Show(qnSingleInstance::Waiting waiting);

private:
    bool _withFiles;
    std::function<void()> _onGiveUp;
    std::unique_ptr<QProgressDialog> _dialog;
};
