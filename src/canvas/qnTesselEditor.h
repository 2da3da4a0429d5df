#pragma once

#include "canvas/qnMapWindow.h"
#include "framework/Variant.h"
#include "framework/Window.h"
#include "services/callbacks/HwCallback.h"

#include <QPointer>
#include <QString>
#include <cstdint>
#include <utility>

class HwEditField;

// The floating editor as the canvas uses it: it shows a tessel's title and note in two fields
// near the tessel and hands them back through its callback. The edit window implements it.
class qnTesselEditor : public framework::Window {
public:
    // Called with the edited tessel when the user finishes; nil while no edit is open.
    const HwCallbackPtr& EditCallback() const { return cb; }
    void SetEditCallback(HwCallbackPtr callback) { cb = std::move(callback); }
    // The callback of the open edit, which is then no longer open.
    HwCallbackPtr TakeEditCallback() { return std::move(cb); }
    // The document window the editor was opened over, null once the edit is finished.
    qnMapWindow* DocWindow() const { return docWin; }

    // The title field (0) and the note field (1).
    virtual HwEditField* ef(int index) const = 0;
    virtual void DoField(const QString& command, int index, const framework::Variant& value = {}) = 0;
    virtual void DoExpand(const QString& command, const framework::Variant& value = {}) = 0;
    // Shows the editor at x, y in the window's content coordinates.
    virtual void Show(std::int32_t x, std::int32_t y, qnMapWindow* docWindow) = 0;
    virtual void Finish() = 0;

protected:
    HwCallbackPtr cb;
    QPointer<qnMapWindow> docWin;
};
