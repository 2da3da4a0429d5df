#pragma once

#include <QCursor>
#include <QString>
#include <optional>

namespace framework {

// What the program asks of the running application: its event loop, its executable and the
// application-wide cursor.
class Application {
public:
    // Processes the pending events and returns. A positive waitMilliseconds also waits up to
    // that long for events to arrive; -1 and 0 only process what is pending.
    static void DoEvents(int waitMilliseconds = -1);
    // Runs the event loop until Quit; answers the exit code.
    static int Run();
    static void Quit(int exitCode = 0);

    // Puts Qt's own texts (the buttons and labels of its file, print and message dialogs) into
    // Japanese, the language of the program's texts; dates and numbers keep the system's
    // locale. Answers False when Qt's Japanese translations are not installed.
    static bool LoadQtTranslations();

    // The running executable's file name, without its folder.
    static QString ExecutableName();
    // The platform's end-of-line text.
    static QString EndOfLine() { return QStringLiteral("\n"); }

    // The application-wide cursor override; nil (no value) means none.
    static std::optional<QCursor> MouseCursor();
    static void SetMouseCursor(const std::optional<QCursor>& cursor);
};

} // namespace framework
