/*
 * Remembers the last code written for each key so that a repeated setting can be left out of the
 * drawing code. Levels mirror the PDF q and Q operators: Push copies the current settings, and Pop
 * returns to the earlier ones.
 */
#include "pdf/PDFGraphicsState.h"

#include "framework/Exceptions.h"
#include "framework/Text.h"

PDFGraphicsState::PDFGraphicsState() : mStack(1) {}

PDFGraphicsState::State& PDFGraphicsState::CurrentState() {
    if (mStack.empty())
        throw framework::OutOfBoundsException(QStringLiteral("The graphics state stack is empty"));
    return mStack.back();
}

QByteArray PDFGraphicsState::Push() {
    State copy = CurrentState();
    mStack.push_back(std::move(copy));
    return QByteArrayLiteral("q");
}

QByteArray PDFGraphicsState::Pop() {
    // Called for its check alone: popping an empty stack throws.
    CurrentState();
    mStack.pop_back();
    return QByteArrayLiteral("Q");
}

// Sending "1 w" twice under one key gives "1 w " and then nothing.
QByteArray PDFGraphicsState::Process(const QByteArray& code, const framework::Variant& key) {
    State& state = CurrentState();
    for (auto& [storedKey, value] : state) {
        if (!storedKey.Equals(key))
            continue;
        if (framework::TextEquals(QString::fromLatin1(value), QString::fromLatin1(code)))
            return {};
        value = code;
        return code.trimmed() + ' ';
    }
    state.emplace_back(key, code);
    return code.trimmed() + ' ';
}
