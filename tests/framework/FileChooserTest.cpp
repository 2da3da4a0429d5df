// Where the file dialogs start, and the extension a name chosen for saving gets.
#include "framework/FileChooser.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The start folder the stand-in was shown, and the file it answers.
struct Recorder {
    Recorder() {
        framework::SetFileChooserStandIn(
            [this](const QString& kind, const QString&, const QString& suggested, const QString& start) {
                kinds << kind;
                suggestedName = suggested;
                startFolder = start;
                // An empty answer gives null, a dialog that ended without a choice.
                return answer.isEmpty() ? nullptr : framework::FolderItem::FromNativePath(answer);
            });
    }
    ~Recorder() { framework::SetFileChooserStandIn(nullptr); }
    QStringList kinds;
    QString suggestedName;
    QString startFolder;
    QString answer;
};

// A home folder of the test's own, with a documents folder in it.
struct Home {
    // The old value is read before the body overwrites HOME.
    Home() : before(qgetenv("HOME")) {
        qputenv("HOME", home.path().toUtf8());
        QDir(home.path()).mkpath(QStringLiteral("Documents"));
    }
    // The body runs before home is destroyed, so HOME stops naming the folder before the folder is
    // removed.
    ~Home() { qputenv("HOME", before); }
    QTemporaryDir home;
    QByteArray before;
    QString Documents() const { return QDir(home.path()).filePath(QStringLiteral("Documents")); }
};

} // namespace

TEST(FileChooser, StartsBesideTheDocumentElseInTheLastFolderElseInTheDocumentsFolder) {
    Home home;
    QTemporaryDir documentFolder;
    QTemporaryDir lastFolder;
    // Held by pointer so that the folder can be deleted in the middle of the test while its path
    // is still used.
    auto gone = std::make_unique<QTemporaryDir>();
    const QString goneFolder = gone->path();
    struct Case {
        const char* what;
        QString document;   // the document's file, empty for none
        QString lastChosen; // a file chosen just before, empty for none
        QString expected;
    };
    const Case cases[] = {
        {"a document with a folder", documentFolder.filePath(QStringLiteral("map.quor")),
         lastFolder.filePath(QStringLiteral("other.quor")), documentFolder.path()},
        {"no document, a folder used last", QString(), lastFolder.filePath(QStringLiteral("other.quor")),
         lastFolder.path()},
        {"neither: the document's and the last folder are gone",
         QDir(goneFolder).filePath(QStringLiteral("map.quor")),
         QDir(goneFolder).filePath(QStringLiteral("x.png")), home.Documents()},
    };
    // From here on goneFolder names nothing, which the third case relies on.
    gone.reset();
    for (const Case& c : cases) {
        Recorder recorder;
        if (!c.lastChosen.isEmpty()) {
            // This first choice sets the last folder, which outlives the recorder and carries over
            // to later cases.
            recorder.answer = c.lastChosen;
            framework::ChooseFileToOpen(nullptr, QString());
        }
        // With no answer the three dialogs below choose nothing, so none of them can move the last
        // folder for the next.
        recorder.answer.clear();
        const framework::FolderItemPtr document =
            c.document.isEmpty() ? nullptr : framework::FolderItem::FromNativePath(c.document);
        for (const QString& kind :
             {QStringLiteral("Open"), QStringLiteral("Save"), QStringLiteral("Folder")}) {
            if (kind == u"Open")
                framework::ChooseFileToOpen(nullptr, QString(), QString(), document);
            else if (kind == u"Save")
                framework::ChooseFileToSave(nullptr, QString(), QStringLiteral("map.quor"), document);
            else
                framework::ChooseFolder(nullptr, QString(), document);
            EXPECT_EQ(recorder.startFolder, c.expected) << c.what << ", " << kind.toStdString();
        }
    }
    // Without a documents folder the home folder is left.
    QDir(home.Documents()).removeRecursively();
    Recorder recorder;
    // The last folder is still the deleted one from the third case, so both it and the documents
    // folder are passed over.
    framework::ChooseFileToOpen(nullptr, QString());
    EXPECT_EQ(recorder.startFolder, home.home.path());
}

TEST(FileChooser, ANameSavedWithoutAnExtensionGetsTheSuggestedOne) {
    QTemporaryDir folder;
    const struct {
        const char* typed;
        const char* saved;
    } cases[] = {{"plan", "plan.quor"}, {"plan.quor", "plan.quor"}, {"plan.opml", "plan.opml"}, {"", ""}};
    for (const auto& c : cases) {
        Recorder recorder;
        // An empty name must stay an empty answer, because filePath would turn it into a path in
        // the folder.
        recorder.answer = *c.typed ? folder.filePath(QString::fromLatin1(c.typed)) : QString();
        const framework::FolderItemPtr saved = framework::ChooseFileToSave(
            nullptr, QStringLiteral("Quorlane/Document"), QStringLiteral("Untitled.quor"));
        EXPECT_EQ(recorder.suggestedName, QStringLiteral("Untitled.quor"));
        // "plan" takes .quor from the suggested name, "plan.opml" keeps its own extension, and a
        // null result compares as an empty name.
        EXPECT_EQ(saved ? saved->Name() : QString(), QString::fromLatin1(c.saved)) << c.typed;
    }
}
