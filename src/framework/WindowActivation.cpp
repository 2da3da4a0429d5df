#include "framework/WindowActivation.h"

#include <QGuiApplication>
#include <QWidget>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <xcb/xcb.h>

namespace framework {

namespace {

template <typename Reply> using ReplyPtr = std::unique_ptr<Reply, decltype(&std::free)>;

template <typename Reply> ReplyPtr<Reply> Owned(Reply* reply) {
    return ReplyPtr<Reply>(reply, &std::free);
}

xcb_atom_t Atom(xcb_connection_t* connection, const char* name) {
    const auto reply = Owned(xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, uint16_t(std::strlen(name)), name), nullptr));
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

xcb_window_t RootOf(xcb_connection_t* connection, xcb_window_t window) {
    const auto reply = Owned(xcb_query_tree_reply(connection, xcb_query_tree(connection, window), nullptr));
    return reply ? reply->root : xcb_window_t(XCB_WINDOW_NONE);
}

// Whether a window manager runs that takes activation requests (_NET_SUPPORTED names them).
bool ManagerActivates(xcb_connection_t* connection, xcb_window_t root, xcb_atom_t activeWindow) {
    const auto reply = Owned(xcb_get_property_reply(
        connection,
        xcb_get_property(connection, 0, root, Atom(connection, "_NET_SUPPORTED"), XCB_ATOM_ATOM, 0, 4096),
        nullptr));
    if (!reply || reply->format != 32)
        return false;
    const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply.get()));
    const int count = xcb_get_property_value_length(reply.get()) / int(sizeof(xcb_atom_t));
    return activeWindow != XCB_ATOM_NONE && std::find(atoms, atoms + count, activeWindow) != atoms + count;
}

// A startup notification message, broadcast on the root window in pieces of 20 bytes with its
// final 0 byte, as the startup notification protocol sends them.
void SendStartupMessage(xcb_connection_t* connection, xcb_window_t root, const QByteArray& message) {
    xcb_client_message_event_t event = {};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 8;
    event.window = root;
    event.type = Atom(connection, "_NET_STARTUP_INFO_BEGIN");
    const xcb_atom_t more = Atom(connection, "_NET_STARTUP_INFO");
    const qsizetype length = message.size() + 1;
    for (qsizetype sent = 0; sent < length; sent += 20) {
        std::memset(event.data.data8, 0, sizeof event.data.data8);
        std::memcpy(event.data.data8, message.constData() + sent,
                    std::size_t(std::min<qsizetype>(length - sent, 20)));
        xcb_send_event(connection, 0, root, XCB_EVENT_MASK_PROPERTY_CHANGE,
                       reinterpret_cast<const char*>(&event));
        event.type = more;
    }
}

// The id as a value of a startup notification message: quoted where it holds a space, a quote
// or a backslash, the last two escaped.
QByteArray QuotedValue(const QByteArray& value) {
    if (!value.contains(' ') && !value.contains('"') && !value.contains('\\'))
        return value;
    QByteArray quoted = "\"";
    for (const char c : value) {
        if (c == '"' || c == '\\')
            quoted += '\\';
        quoted += c;
    }
    return quoted + '"';
}

} // namespace

quint32 StartupIdTime(const QByteArray& startupId) {
    const qsizetype at = startupId.lastIndexOf("_TIME");
    if (at < 0)
        return 0;
    qsizetype end = at + 5;
    while (end < startupId.size() && startupId[end] >= '0' && startupId[end] <= '9')
        ++end;
    bool ok = false;
    const quint32 time = startupId.mid(at + 5, end - at - 5).toUInt(&ok);
    return ok ? time : 0;
}

void ActivateAtUsersRequest(QWidget& window, const QByteArray& startupId) {
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    if (!connection) {
        window.activateWindow();
        return;
    }
    const auto id = xcb_window_t(window.winId());
    const xcb_window_t root = RootOf(connection, id);
    const xcb_atom_t activeWindow = Atom(connection, "_NET_ACTIVE_WINDOW");
    if (!startupId.isEmpty())
        // The window manager reads the time of the user's request from it as well.
        xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, Atom(connection, "_NET_STARTUP_ID"),
                            Atom(connection, "UTF8_STRING"), 8, uint32_t(startupId.size()),
                            startupId.constData());
    if (root != XCB_WINDOW_NONE && ManagerActivates(connection, root, activeWindow)) {
        // Qt's own request says it comes from the program, which such a window manager refuses
        // while another window of the program has the focus.
        xcb_client_message_event_t event = {};
        event.response_type = XCB_CLIENT_MESSAGE;
        event.format = 32;
        event.window = id;
        event.type = activeWindow;
        event.data.data32[0] = 2; // the source: a pager, that is the user
        event.data.data32[1] = StartupIdTime(startupId);
        xcb_send_event(connection, 0, root,
                       XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                       reinterpret_cast<const char*>(&event));
    } else {
        // Without a window manager the program sets the focus itself.
        window.activateWindow();
    }
    if (!startupId.isEmpty() && root != XCB_WINDOW_NONE)
        SendStartupMessage(connection, root, "remove: ID=" + QuotedValue(startupId));
    xcb_flush(connection);
}

} // namespace framework
