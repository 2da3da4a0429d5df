/*
 * Hands window, pointer, language and sound requests straight to Qt, and answers the ones without
 * a counterpart with an empty body or a fixed value. It keeps no state, so the language is asked
 * afresh on each call.
 */
#include "kit/SystemCalls.h"

#include "framework/Window.h"

#include <QApplication>
#include <QCursor>
#include <QLocale>

namespace kit {

namespace {
constexpr int kJapaneseScriptLanguage = 11;
constexpr int kOtherScriptLanguage = 0;
} // namespace

void SetWindowModified(framework::Window& window, bool modified) {
    window.setWindowModified(modified);
}

void SetWindowGrowBox(framework::Window&, bool) {}

void SetWindowProxyFile(framework::Window& window, const QString& path) {
    window.setWindowFilePath(path);
}

bool IsPackage(const QString&) {
    return false;
}

void MouseMove(int x, int y) {
    QCursor::setPos(x, y);
}

int SystemScriptLanguage() {
    // The user's language setting stands for the system script.
    const QLocale system = QLocale::system();
    // Japanese as the first interface language is enough, even when the system locale is another
    // one; the list may be empty, hence the check before first().
    const QStringList languages = system.uiLanguages();
    const bool japanese =
        system.language() == QLocale::Japanese ||
        (!languages.isEmpty() && QLocale(languages.first()).language() == QLocale::Japanese);
    return japanese ? kJapaneseScriptLanguage : kOtherScriptLanguage;
}

void Beep() {
    QApplication::beep();
}

} // namespace kit
