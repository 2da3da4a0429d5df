// The program as a user starts it: the built executable with a fresh preferences folder, real
// keys to make tessels and type their text, File > Save, quit, start again with the file and
// find the same map.
#include "TestSupport.h"
#include "Xdotool.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPixmap>
#include <QProcess>
#include <QRegularExpression>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <functional>
#include <gtest/gtest.h>

namespace {

using xdotool::Focus;
using xdotool::Keys;
using xdotool::Type;

QString Xdotool(const QStringList& arguments) {
    return xdotool::Run(arguments);
}

// The visible windows with their names.
std::vector<std::pair<QString, QString>> VisibleWindows() {
    std::vector<std::pair<QString, QString>> windows;
    const QString ids = Xdotool({QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                 QStringLiteral("--name"), QStringLiteral(".*")});
    for (const QString& id : ids.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        windows.emplace_back(id, Xdotool({QStringLiteral("getwindowname"), id}));
    return windows;
}

// The first visible window whose name passes the test, waiting for it to come up (a loaded
// machine may take many seconds to show a dialog).
QString WaitForWindow(const std::function<bool(const QString&)>& wanted) {
    for (int i = 0; i < 300; ++i) {
        for (const auto& [id, name] : VisibleWindows())
            if (wanted(name))
                return id;
        QTest::qWait(100);
    }
    return {};
}

class Program {
public:
    explicit Program(const QTemporaryDir& home) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove(QStringLiteral("QT_QPA_PLATFORM"));
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), home.filePath(QStringLiteral("runtime")));
        env.insert(QStringLiteral("QUORLANE_APP_DIR"), QStringLiteral(QUORLANE_BUILD_DIR));
        QDir().mkpath(home.filePath(QStringLiteral("runtime")));
        QFile::setPermissions(home.filePath(QStringLiteral("runtime")),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        process.setProcessEnvironment(env);
        process.setProcessChannelMode(QProcess::MergedChannels);
    }
    ~Program() {
        if (process.state() != QProcess::NotRunning) {
            process.kill();
            process.waitForFinished(5000);
        }
    }

    // Starts the program and waits for its document window; answers the window's id.
    QString Start(const QStringList& arguments) {
        process.start(QStringLiteral(QUORLANE_BUILD_DIR "/quorlane"), arguments);
        if (!process.waitForStarted(10000))
            return {};
        for (int i = 0; i < 100; ++i) {
            const QString found = Xdotool({QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                           QStringLiteral("--pid"), QString::number(process.processId())});
            if (!found.isEmpty()) {
                window = found.split(QLatin1Char('\n')).first();
                QTest::qWait(500);
                Focus(window);
                return window;
            }
            QTest::qWait(100);
        }
        return {};
    }

    QString Title() const { return Xdotool({QStringLiteral("getwindowname"), window}); }

    // The window's picture, as the screen shows it.
    void Screenshot(const QString& name) const {
        const QString geometry =
            Xdotool({QStringLiteral("getwindowgeometry"), QStringLiteral("--shell"), window});
        auto value = [&](const char* key) {
            const QRegularExpression pattern(QStringLiteral("%1=(\\d+)").arg(QLatin1String(key)));
            return pattern.match(geometry).captured(1).toInt();
        };
        QGuiApplication::primaryScreen()
            ->grabWindow(0, value("X"), value("Y"), value("WIDTH"), value("HEIGHT"))
            .save(testsupport::BuildPath(name));
    }

    // A key that opens the floating editor, then the text typed into it and Return.
    void AddAndType(const QString& key, const QString& text) {
        Focus(window);
        Keys(key);
        const QString editor =
            WaitForWindow([](const QString& name) { return name == QStringLiteral("EditBox"); });
        ASSERT_FALSE(editor.isEmpty()) << "the editor opens on the new tessel";
        Focus(editor);
        Type(text);
        Keys(QStringLiteral("Return"));
        Focus(window);
    }

    // Saves through the File menu's keys into path; the save dialog takes the typed path.
    void SaveAs(const QString& keys, const QString& path) {
        Focus(window);
        Keys(keys);
        const QString title = Title();
        const QString dialog = WaitForWindow([&](const QString& name) {
            return !name.isEmpty() && name != title && name != QStringLiteral("EditBox") &&
                   !name.startsWith(QStringLiteral("Untitled"));
        });
        ASSERT_FALSE(dialog.isEmpty()) << "the save dialog";
        Focus(dialog);
        Keys(QStringLiteral("ctrl+a"));
        Type(path);
        Keys(QStringLiteral("Return"));
        // The save is done when the window takes the file's name; keys sent before then would
        // reach the dialog.
        const QString name = QFileInfo(path).fileName();
        for (int i = 0; i < 300 && !Title().startsWith(name); ++i)
            QTest::qWait(100);
        Focus(window);
    }

    bool Quit() {
        Focus(window);
        Keys(QStringLiteral("ctrl+q"));
        // The program may have ended while the keys were sent.
        const bool ended = process.state() == QProcess::NotRunning || process.waitForFinished(60000);
        if (!ended || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
            ADD_FAILURE() << "quit: ended " << ended << ", status " << process.exitStatus() << ", code "
                          << process.exitCode();
        return ended && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
    }

    QProcess process;
    QString window;
};

// The tessels' texts of a saved document, in document order.
QStringList Texts(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringList texts;
    const QString xml = QString::fromUtf8(file.readAll());
    QRegularExpressionMatchIterator it =
        QRegularExpression(QStringLiteral("<outline text=\"([^\"]*)\"")).globalMatch(xml);
    while (it.hasNext())
        texts << it.next().captured(1);
    return texts;
}

} // namespace

TEST(ProgramGui, MakeAMapWithKeysSaveQuitAndOpenItAgain) {
    if (Xdotool({QStringLiteral("version")}).isEmpty())
        GTEST_SKIP() << "xdotool is not installed";
    QTemporaryDir home;
    const QString saved = home.filePath(QStringLiteral("first map.quor"));
    const QString again = home.filePath(QStringLiteral("again.quor"));
    {
        Program program(home);
        ASSERT_FALSE(program.Start({}).isEmpty()) << program.process.readAll().toStdString();
        program.Screenshot(QStringLiteral("program-new.png"));
        // Return: a top tessel at the target, its editor open; type, Return ends the edit.
        program.AddAndType(QStringLiteral("Return"), QStringLiteral("Centre"));
        // Tab: a child of the selected tessel; Return: the child's next sibling.
        program.AddAndType(QStringLiteral("Tab"), QStringLiteral("Child one"));
        program.AddAndType(QStringLiteral("Return"), QStringLiteral("Child two"));
        program.Screenshot(QStringLiteral("program-map.png"));
        program.SaveAs(QStringLiteral("ctrl+s"), saved);
        EXPECT_TRUE(program.Title().startsWith(QStringLiteral("first map.quor")))
            << program.Title().toStdString();
        ASSERT_TRUE(program.Quit()) << program.process.readAll().toStdString();
    }
    ASSERT_TRUE(QFile::exists(saved));
    const QStringList texts = Texts(saved);
    EXPECT_EQ(texts, QStringList({"Centre", "Child one", "Child two"}));
    {
        Program program(home);
        ASSERT_FALSE(program.Start({saved}).isEmpty()) << program.process.readAll().toStdString();
        EXPECT_TRUE(program.Title().startsWith(QStringLiteral("first map.quor")))
            << program.Title().toStdString();
        program.Screenshot(QStringLiteral("program-reopened.png"));
        program.SaveAs(QStringLiteral("ctrl+shift+s"), again);
        ASSERT_TRUE(program.Quit()) << program.process.readAll().toStdString();
    }
    EXPECT_EQ(Texts(again), texts) << "the same map";
    // The preferences of the run remember the document.
    QFile prefs(home.filePath(QStringLiteral("config/Quorlane/quorlanePref.dat")));
    ASSERT_TRUE(prefs.open(QIODevice::ReadOnly));
    EXPECT_TRUE(prefs.readAll().contains("recentFiles=\""));
}
