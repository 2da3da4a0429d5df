// Every file chooser of the program as the user meets it: the Qt dialog under a real X server,
// the filters it offers and the one it starts on.
#include "app/App.h"

#include "../../services/ModalAnswer.h"
#include "ShellGuiSupport.h"
#include "TestSupport.h"
#include "canvas/qnMainCanvas.h"
#include "edit/qnMainCanvasOperator.h"
#include "framework/FolderItem.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeView>
#include <functional>
#include <gtest/gtest.h>
#include <optional>

namespace {

struct Seen {
    QStringList filters;
    QString selected;
    QStringList files; // the files the dialog lists, by name
};

// The names the dialog's list shows, once it has read its folder.
QStringList ListedFiles(QFileDialog& dialog) {
    auto* view = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
    if (!view)
        return {};
    const auto rows = [view] { return view->model()->rowCount(view->rootIndex()); };
    QElapsedTimer clock;
    clock.start();
    while (rows() == 0 && clock.elapsed() < 3000)
        QTest::qWait(20);
    QStringList names;
    for (int row = 0; row < rows(); ++row)
        names << view->model()->index(row, 0, view->rootIndex()).data().toString();
    names.sort();
    return names;
}

// Opens the chooser, notes what its dialog offers, keeps a picture of it and cancels it.
Seen SeenIn(const std::function<void()>& open, const QString& shot) {
    Seen seen;
    AnswerNextModal([&](QWidget& modal) {
        auto* dialog = qobject_cast<QFileDialog*>(&modal);
        if (!dialog) {
            ADD_FAILURE() << "a " << modal.metaObject()->className() << " came up instead of a file dialog";
            modal.close();
            return;
        }
        seen.filters = dialog->nameFilters();
        seen.selected = dialog->selectedNameFilter();
        seen.files = ListedFiles(*dialog);
        // Drawn on the screen before it is taken.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(dialog));
        QTest::qWait(300);
        EXPECT_TRUE(shellgui::Shot(*dialog).save(testsupport::BuildPath(shot)));
        dialog->reject();
    });
    open();
    return seen;
}

// Clicks the item of that text in the next pop-up menu.
void ChooseInNextPopUp(const QString& text) {
    QTimer::singleShot(300, [text] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu)
            return;
        for (QAction* action : menu->actions())
            if (action->text() == text) {
                QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
                return;
            }
        menu->close();
    });
}

} // namespace

TEST(FileChoosers, EachStartsOnAllItsTypesTogetherAndOffersOnlyTypesItCanRead) {
    App& app = App::Instance();
    app.isShiftDown = [] { return false; };
    app.Startup();
    app.Event_NewDocument();
    qnDocWindow* window = shellgui::FrontDocumentWindow();
    ASSERT_TRUE(window);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    qnMainCanvas* canvas = window->MainCanvas();
    // Every chooser starts in the folder of the document, which holds a file of each kind.
    QTemporaryDir folder;
    for (const char* name : {"plan.quor", "plan.opml", "notes.txt", "cat.png", "page.pdf", "photo.psd",
                             "drawing.pict", "scan.tif"}) {
        QFile file(QDir(folder.path()).filePath(QString::fromLatin1(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    canvas->SetFileItem(framework::FolderItem::FromNativePath(QDir(folder.path()).filePath("plan.quor")));

    const QStringList pictures = {
        "対応するすべてのファイル (*.pdf *.tiff *.tif *.bmp *.png *.jpg *.jfif *.jpe *.jpeg *.gif)",
        "Image/Pdf (*.pdf)",
        "Image/Tiff (*.tiff *.tif)",
        "Image/Bmp (*.bmp)",
        "Image/Png (*.png)",
        "Image/Jpeg (*.jpg *.jfif *.jpe *.jpeg)",
        "Image/Gif (*.gif)"};
    const QStringList pictureFiles = {"cat.png", "page.pdf", "scan.tif"};
    const struct {
        const char* what;
        std::function<void()> open;
        QStringList filters;              // the first is the one the dialog starts on
        std::optional<QStringList> files; // what it lists there
        const char* shot;
    } rows[] = {
        {"File > Open",
         [&] { app.DoEvent(QStringLiteral("File_Open")); },
         {"対応するすべてのファイル (*.opml *.quor)", "Quorlane/Opml (*.opml)", "Quorlane/Document (*.quor)"},
         QStringList{"plan.opml", "plan.quor"},
         "chooser-open.png"},
        {"a tessel's picture",
         [&] {
             canvas->DoControl(QStringLiteral("LoadImage"),
                               QStringLiteral("ChangeElement") + QChar(0) + QStringLiteral("image"));
         },
         pictures, pictureFiles, "chooser-tessel-picture.png"},
        {"the stage's picture",
         [&] {
             ChooseInNextPopUp(QStringLiteral("画像ファイルを選択..."));
             canvas->DoStage(QStringLiteral("ThemeBt.HandleMenu"));
         },
         pictures, pictureFiles, "chooser-stage-picture.png"},
        // Asked while a document is read, before it has a window: it starts where the user was.
        {"a missing picture", [&] { app.GetMissingFile(QStringLiteral("file:///nowhere/cat.png")); },
         pictures, std::nullopt, "chooser-missing-picture.png"},
        {"Save As: one type alone",
         [&] { canvas->DoMenu(QStringLiteral("File_SaveAs")); },
         {"Quorlane/Document (*.quor)"},
         QStringList{"plan.quor"},
         "chooser-save-as.png"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        const Seen seen = SeenIn(row.open, QString::fromLatin1(row.shot));
        EXPECT_EQ(seen.filters.join(u'|').toStdString(), row.filters.join(u'|').toStdString());
        EXPECT_EQ(seen.selected.toStdString(), row.filters.value(0).toStdString());
        if (row.files) {
            EXPECT_EQ(seen.files.join(u' ').toStdString(), row.files->join(u' ').toStdString());
        }
    }
    canvas->Operator()->isModified = false;
    window->Close();
}
