#pragma once

#include <QByteArray>

class QWidget;

namespace framework {

// Gives a shown window the keyboard at the user's own request: starting the program again while
// it runs, whose desktop startup id startupId is (empty when it had none), or choosing the
// window from inside the program (no startup id). Under an X11 window manager the request goes
// as a pager's, the user's own act, which a window manager that keeps programs from taking the
// focus grants; the startup id's time says when the user asked, and the desktop's launch
// feedback for it ends. Elsewhere the window asks for the focus as Qt does.
void ActivateAtUsersRequest(QWidget& window, const QByteArray& startupId);

// The X server time in a desktop startup id ("..._TIME<time>"), 0 when it holds none.
quint32 StartupIdTime(const QByteArray& startupId);

} // namespace framework
