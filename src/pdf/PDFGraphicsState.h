#pragma once

#include "framework/Variant.h"

#include <QByteArray>
#include <utility>
#include <vector>

// Follows a page's graphics state while its code is produced, so that a state operator is
// written only when it changes the parameter: "q" saves, "Q" restores.
class PDFGraphicsState {
public:
    // One state: operator codes by parameter key (text keys compare without regard to case),
    // in the order the keys were first set.
    using State = std::vector<std::pair<framework::Variant, QByteArray>>;

    // Starts with the empty base state.
    PDFGraphicsState();

    // The current state, live. OutOfBoundsException once the stack is empty.
    State& CurrentState();
    // Saves a copy of the current state; "q".
    QByteArray Push();
    // Brings back the state before the last Push; "Q".
    QByteArray Pop();
    // The code to write for the parameter: empty when it is already in force, else the code
    // trimmed and one blank.
    QByteArray Process(const QByteArray& code, const framework::Variant& key);

private:
    std::vector<State> mStack;
};
