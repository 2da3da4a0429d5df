// Later starts of the built program on a real display: one without files brings the running
// program's window forward over another program's window; one that waits for a stopped program says so in
// a window of its own and hands its file over once the program goes on. Under a window manager
// (openbox, where it is installed), the window that a start brings forward takes the keyboard
// from the program's other window: one behind it, a minimised one and a new one alike; and so
// does the window behind that the user brings forward inside the program (次のウィンドウ, its
// entry in the Window menu, File > Open of its document).
#include "TestSupport.h"
#include "Xdotool.h"

#include <QAbstractNativeEventFilter>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QProcess>
#include <QScreen>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <utility>
#include <xcb/xcb.h>

namespace {

struct Session {
    QTemporaryDir home;

    // Starts the program with a fresh preferences folder on the display the tests use, with the
    // launcher's startup id when one is given.
    void Start(QProcess& process, const QStringList& arguments, const QString& startupId = {}) const {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove(QStringLiteral("QT_QPA_PLATFORM"));
        env.remove(QStringLiteral("DESKTOP_STARTUP_ID"));
        if (!startupId.isEmpty())
            env.insert(QStringLiteral("DESKTOP_STARTUP_ID"), startupId);
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), home.filePath(QStringLiteral("runtime")));
        env.insert(QStringLiteral("QUORLANE_APP_DIR"), QStringLiteral(QUORLANE_BUILD_DIR));
        env.insert(QStringLiteral("QUORLANE_HANDOVER_WAIT_MS"), QStringLiteral("300"));
        QDir().mkpath(home.filePath(QStringLiteral("runtime")));
        QFile::setPermissions(home.filePath(QStringLiteral("runtime")),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        process.setProcessEnvironment(env);
        process.setProcessChannelMode(QProcess::MergedChannels);
        process.start(QStringLiteral(QUORLANE_BUILD_DIR "/quorlane"), arguments);
        ASSERT_TRUE(process.waitForStarted(10000));
    }
};

// The first visible window of the process whose name passes the test, waiting for it.
QString WaitForWindowOf(const QProcess& process, const std::function<bool(const QString&)>& wanted) {
    for (int i = 0; i < 300; ++i) {
        const QString ids = xdotool::Run({QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                          QStringLiteral("--pid"), QString::number(process.processId())});
        for (const QString& id : ids.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
            if (wanted(xdotool::Run({QStringLiteral("getwindowname"), id})))
                return id;
        QTest::qWait(100);
    }
    return {};
}

QRect Geometry(const QString& window) {
    const QString shell =
        xdotool::Run({QStringLiteral("getwindowgeometry"), QStringLiteral("--shell"), window});
    auto value = [&](const char* key) {
        for (const QString& line : shell.split(QLatin1Char('\n')))
            if (line.startsWith(QLatin1String(key) + QLatin1Char('=')))
                return line.section(QLatin1Char('='), 1).toInt();
        return 0;
    };
    return {value("X"), value("Y"), value("WIDTH"), value("HEIGHT")};
}

QImage ScreenShot(const QString& name) {
    const QPixmap screen = QGuiApplication::primaryScreen()->grabWindow(0);
    screen.save(testsupport::BuildPath(name));
    return screen.toImage();
}

// The share of the rectangle's pixels in the colour.
double ShareOf(const QImage& image, const QRect& area, QRgb colour) {
    int same = 0;
    int all = 0;
    for (int y = area.top(); y <= area.bottom(); y += 4)
        for (int x = area.left(); x <= area.right(); x += 4) {
            ++all;
            same += image.pixel(x, y) == colour;
        }
    return all ? double(same) / all : 0;
}

bool Named(const QString& name) {
    return !name.isEmpty();
}

// The running program with its document window up; it ends with the test.
class HandOverGui : public ::testing::Test {
protected:
    void SetUp() override {
        if (!xdotool::Installed())
            GTEST_SKIP() << "xdotool is not installed";
        session.Start(running, {});
        window = WaitForWindowOf(running, Named);
        ASSERT_FALSE(window.isEmpty()) << running.readAll().toStdString();
        QTest::qWait(500);
    }
    void TearDown() override {
        running.kill();
        running.waitForFinished(5000);
    }

    Session session;
    QProcess running;
    QString window;
};

} // namespace

TEST_F(HandOverGui, AStartWithoutFilesBringsTheRunningProgramsWindowForward) {

    // Another program's window over the whole screen, with the keyboard.
    QWidget cover;
    cover.setWindowTitle(QStringLiteral("cover"));
    cover.setStyleSheet(QStringLiteral("background: #ff00ff"));
    cover.setGeometry(QGuiApplication::primaryScreen()->geometry());
    cover.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&cover));
    xdotool::Focus(QString::number(cover.winId()));
    const QRgb magenta = qRgb(255, 0, 255);
    const QRect area = Geometry(window);
    ASSERT_GT(ShareOf(ScreenShot(QStringLiteral("handover-covered.png")), area, magenta), 0.95)
        << "the program's window is covered";

    QProcess again;
    session.Start(again, {});
    ASSERT_TRUE(again.waitForFinished(20000));
    EXPECT_EQ(again.exitCode(), 0) << again.readAll().toStdString();
    QTest::qWait(800);
    EXPECT_LT(ShareOf(ScreenShot(QStringLiteral("handover-raised.png")), area, magenta), 0.01)
        << "the window is in front";
    // The keyboard is the window manager's to give on the program's request (Xvfb runs none,
    // and the X server keeps it where the latest request put it).
    EXPECT_EQ(running.state(), QProcess::Running);
}

TEST_F(HandOverGui, AStartWaitingForAStoppedProgramSaysSoAndHandsItsFileOverOnceItGoesOn) {
    ::kill(pid_t(running.processId()), SIGSTOP);

    const QString map = session.home.filePath(QStringLiteral("handed.quor"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(QUORLANE_BUILD_DIR "/Resources/Templates/議事録.quor"), map));
    QProcess waiting;
    session.Start(waiting, {map});
    const QString notice = WaitForWindowOf(waiting, Named);
    ASSERT_FALSE(notice.isEmpty()) << "the waiting start shows a window";
    QTest::qWait(500);
    const QRect area = Geometry(notice);
    QGuiApplication::primaryScreen()
        ->grabWindow(0, area.x(), area.y(), area.width(), area.height())
        .save(testsupport::BuildPath(QStringLiteral("handover-waiting.png")));
    EXPECT_EQ(waiting.state(), QProcess::Running);

    ::kill(pid_t(running.processId()), SIGCONT);
    ASSERT_TRUE(waiting.waitForFinished(20000));
    EXPECT_EQ(waiting.exitCode(), 0) << waiting.readAll().toStdString();
    const QString opened = WaitForWindowOf(
        running, [](const QString& name) { return name.startsWith(QStringLiteral("handed")); });
    EXPECT_FALSE(opened.isEmpty()) << "the running program opens the file";
}

namespace {

QString ActiveWindow() {
    return xdotool::Run({QStringLiteral("getactivewindow")});
}

QString FocusWindow() {
    return xdotool::Run({QStringLiteral("getwindowfocus")});
}

// The names of the process's visible windows: a minimised window is not among them.
QStringList VisibleNamesOf(const QProcess& process) {
    QStringList names;
    const QString ids = xdotool::Run({QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                      QStringLiteral("--pid"), QString::number(process.processId())});
    for (const QString& id : ids.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        names << xdotool::Run({QStringLiteral("getwindowname"), id});
    names.sort();
    return names;
}

xcb_connection_t* Connection() {
    return qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
}

xcb_atom_t Atom(const char* name) {
    xcb_connection_t* connection = Connection();
    const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, uint16_t(std::strlen(name)), name),
                              nullptr),
        &std::free);
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

QByteArray StartupIdOf(const QString& window) {
    xcb_connection_t* connection = Connection();
    const std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> reply(
        xcb_get_property_reply(connection,
                               xcb_get_property(connection, 0, window.toUInt(), Atom("_NET_STARTUP_ID"),
                                                XCB_GET_PROPERTY_TYPE_ANY, 0, 1024),
                               nullptr),
        &std::free);
    if (!reply)
        return {};
    return QByteArray(static_cast<const char*>(xcb_get_property_value(reply.get())),
                      xcb_get_property_value_length(reply.get()));
}

// The startup notification messages broadcast on the root window while it lives, each put
// together from its pieces.
class StartupMessages : public QAbstractNativeEventFilter {
public:
    StartupMessages() : _begin(Atom("_NET_STARTUP_INFO_BEGIN")), _more(Atom("_NET_STARTUP_INFO")) {
        // The root window's property changes carry them.
        const uint32_t mask = XCB_EVENT_MASK_PROPERTY_CHANGE | XCB_EVENT_MASK_STRUCTURE_NOTIFY;
        xcb_change_window_attributes(Connection(),
                                     xcb_setup_roots_iterator(xcb_get_setup(Connection())).data->root,
                                     XCB_CW_EVENT_MASK, &mask);
        xcb_flush(Connection());
        qApp->installNativeEventFilter(this);
    }
    ~StartupMessages() override { qApp->removeNativeEventFilter(this); }

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
        if (type != "xcb_generic_event_t")
            return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        if ((event->response_type & 0x7f) != XCB_CLIENT_MESSAGE)
            return false;
        const auto* client = static_cast<const xcb_client_message_event_t*>(message);
        if (client->type != _begin && client->type != _more)
            return false;
        if (client->type == _begin)
            _pending.clear();
        const auto* bytes = reinterpret_cast<const char*>(client->data.data8);
        const qsizetype length = qsizetype(strnlen(bytes, 20));
        _pending += QByteArray(bytes, length);
        if (length < 20)
            received << std::exchange(_pending, {});
        return false;
    }

    QByteArrayList received;

private:
    xcb_atom_t _begin;
    xcb_atom_t _more;
    QByteArray _pending;
};

// The running program with two documents open under openbox, map1b.quor behind map1.quor,
// which has the keyboard; it ends with the test, and openbox with it.
class HandOverUnderAWindowManager : public ::testing::Test {
protected:
    void SetUp() override {
        const QString openbox = QStandardPaths::findExecutable(QStringLiteral("openbox"));
        if (openbox.isEmpty())
            GTEST_SKIP() << "openbox is not installed";
        if (!xdotool::Installed())
            GTEST_SKIP() << "xdotool is not installed";
        if (!qGuiApp->nativeInterface<QNativeInterface::QX11Application>())
            GTEST_SKIP() << "no X display";
        manager.start(openbox, {QStringLiteral("--sm-disable")});
        ASSERT_TRUE(manager.waitForStarted());
        QTest::qWait(1000);
        for (const char* name : {"map1b.quor", "map1.quor", "map2.quor"})
            ASSERT_TRUE(QFile::copy(QStringLiteral(QUORLANE_BUILD_DIR "/Resources/Templates/議事録.quor"),
                                    Map(name)));
        session.Start(running, {Map("map1b.quor"), Map("map1.quor")});
        behind = WaitForWindowOf(running, NamedFor("map1b.quor"));
        front = WaitForWindowOf(running, NamedFor("map1.quor"));
        ASSERT_FALSE(behind.isEmpty() || front.isEmpty()) << running.readAll().toStdString();
        // Both open at the place their documents keep: one moves aside so that the screenshots
        // show both.
        xdotool::Run({QStringLiteral("windowmove"), front, QStringLiteral("500"), QStringLiteral("450")});
        xdotool::Run({QStringLiteral("windowactivate"), QStringLiteral("--sync"), front});
        ASSERT_TRUE(QTest::qWaitFor([this] { return ActiveWindow() == front; }, 10000))
            << "openbox manages the windows";
        QTest::qWait(500);
    }

    void TearDown() override {
        running.kill();
        running.waitForFinished(5000);
        if (manager.state() != QProcess::NotRunning) {
            manager.terminate();
            manager.waitForFinished(3000);
        }
    }

    QString Map(const char* name) const { return session.home.filePath(QString::fromUtf8(name)); }

    static std::function<bool(const QString&)> NamedFor(const char* file) {
        return [file](const QString& name) { return name.startsWith(QString::fromUtf8(file)); };
    }

    // Starts the program again with the file, the later start that hands it over.
    void StartAgain(const char* file, const QString& startupId = {}) {
        QProcess again;
        session.Start(again, {Map(file)}, startupId);
        ASSERT_TRUE(again.waitForFinished(20000));
        ASSERT_EQ(again.exitCode(), 0) << again.readAll().toStdString();
    }

    // The window that the start brought forward has _NET_ACTIVE_WINDOW and the keyboard, and is
    // shown: the screen is saved as name, and Ctrl+W, typed as the user would, closes that
    // window and no other.
    void ExpectInFrontWithTheKeys(const QString& window, const QString& file, const QString& name) {
        EXPECT_TRUE(QTest::qWaitFor([&] { return ActiveWindow() == window; }, 5000))
            << "active: " << xdotool::Run({QStringLiteral("getwindowname"), ActiveWindow()}).toStdString();
        EXPECT_EQ(FocusWindow().toStdString(), window.toStdString()) << "the keyboard";
        QStringList shown = VisibleNamesOf(running);
        EXPECT_TRUE(shown.filter(file).size() == 1) << shown.join(QLatin1Char(',')).toStdString();
        QTest::qWait(300);
        ScreenShot(name);
        xdotool::Keys(QStringLiteral("ctrl+w"));
        EXPECT_TRUE(QTest::qWaitFor([&] { return VisibleNamesOf(running).filter(file).isEmpty(); }, 5000))
            << "the keys close the window brought forward";
        shown.removeIf([&](const QString& each) { return each.startsWith(file); });
        EXPECT_EQ(VisibleNamesOf(running).join(QLatin1Char(',')).toStdString(),
                  shown.join(QLatin1Char(',')).toStdString())
            << "and no other";
    }

    QProcess manager;
    Session session;
    QProcess running;
    QString behind;
    QString front;
};

} // namespace

TEST_F(HandOverUnderAWindowManager, AStartNamingTheWindowBehindGivesItTheKeys) {
    StartAgain("map1b.quor");
    ExpectInFrontWithTheKeys(behind, QStringLiteral("map1b.quor"),
                             QStringLiteral("handover-focus-behind.png"));
}

TEST_F(HandOverUnderAWindowManager, AStartNamingAMinimisedWindowRestoresItWithTheKeys) {
    xdotool::Run({QStringLiteral("windowminimize"), QStringLiteral("--sync"), behind});
    ASSERT_TRUE(QTest::qWaitFor(
        [this] { return VisibleNamesOf(running).filter(QStringLiteral("map1b")).isEmpty(); }, 5000));
    StartAgain("map1b.quor");
    ExpectInFrontWithTheKeys(behind, QStringLiteral("map1b.quor"),
                             QStringLiteral("handover-focus-minimised.png"));
}

TEST_F(HandOverUnderAWindowManager, AStartOpeningANewFileGivesItsWindowTheKeys) {
    // The start typed in a terminal: another program's window had the keys last.
    QWidget terminal;
    terminal.setWindowTitle(QStringLiteral("terminal"));
    terminal.setGeometry(700, 500, 600, 400);
    terminal.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&terminal));
    const QString typedIn = QString::number(terminal.winId());
    xdotool::Run({QStringLiteral("windowactivate"), QStringLiteral("--sync"), typedIn});
    ASSERT_TRUE(QTest::qWaitFor([&] { return ActiveWindow() == typedIn; }, 5000));
    xdotool::Keys(QStringLiteral("Return"));
    StartAgain("map2.quor");
    const QString opened = WaitForWindowOf(running, NamedFor("map2.quor"));
    ASSERT_FALSE(opened.isEmpty());
    ExpectInFrontWithTheKeys(opened, QStringLiteral("map2.quor"), QStringLiteral("handover-focus-new.png"));
}

TEST_F(HandOverUnderAWindowManager, AStartFromALauncherPassesItsStartupIdAndEndsItsLaunch) {
    const StartupMessages messages;
    const QByteArray id = QByteArrayLiteral("quorlane-test-42 \"launch\"_TIME0");
    StartAgain("map1b.quor", QString::fromLatin1(id));
    EXPECT_TRUE(QTest::qWaitFor([&] { return ActiveWindow() == behind; }, 5000));
    EXPECT_EQ(StartupIdOf(behind).toStdString(), id.toStdString())
        << "the window carries the launch it answers";
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            return messages.received.contains(
                QByteArrayLiteral("remove: ID=\"quorlane-test-42 \\\"launch\\\"_TIME0\""));
        },
        5000))
        << messages.received.join('|').toStdString();
}

namespace {

// A way the user brings the document behind (map1b.quor) forward from inside the running
// program, in the window in front (map1.quor), which has the keys; path is that document's file.
struct BringingForward {
    const char* name;
    std::function<void(const QProcess& running, const QString& path)> bring;
};

class BringingForwardInside : public HandOverUnderAWindowManager,
                              public ::testing::WithParamInterface<BringingForward> {};

const BringingForward kBringingForward[] = {
    {"NextWindowByItsShortcut",
     [](const QProcess&, const QString&) { xdotool::Keys(QStringLiteral("ctrl+bracketright")); }},
    // Alt takes the menu bar; the Window menu is the third, and its last entries list the
    // document windows in the order they opened: map1b.quor, then map1.quor.
    {"WindowMenuEntryOfTheDocument",
     [](const QProcess&, const QString&) {
         xdotool::Keys(QStringLiteral("alt"));
         for (const char* key : {"Right", "Right", "Down", "Up", "Up", "Return"})
             xdotool::Keys(QString::fromLatin1(key));
     }},
    {"FileOpenOfTheDocument",
     [](const QProcess& running, const QString& path) {
         xdotool::Keys(QStringLiteral("ctrl+o"));
         const QString dialog = WaitForWindowOf(running, [](const QString& name) {
             return !name.isEmpty() && !name.startsWith(QStringLiteral("map"));
         });
         ASSERT_FALSE(dialog.isEmpty()) << "the open dialog";
         xdotool::Run({QStringLiteral("windowactivate"), QStringLiteral("--sync"), dialog});
         xdotool::Keys(QStringLiteral("ctrl+a"));
         xdotool::Type(path);
         xdotool::Keys(QStringLiteral("Return"));
     }},
};

} // namespace

// A document window that the user brings forward inside the program takes the keys from the
// window it now covers, as one that a later start brings forward does.
TEST_P(BringingForwardInside, GivesTheWindowBehindTheKeys) {
    GetParam().bring(running, Map("map1b.quor"));
    ExpectInFrontWithTheKeys(behind, QStringLiteral("map1b.quor"),
                             QStringLiteral("bring-forward-") + QString::fromLatin1(GetParam().name) +
                                 QStringLiteral(".png"));
}

INSTANTIATE_TEST_SUITE_P(Cases, BringingForwardInside, ::testing::ValuesIn(kBringingForward),
                         [](const ::testing::TestParamInfo<BringingForward>& bringing) {
                             return bringing.param.name;
                         });
