/*
 * Turns a choice in the export submenu into the matching export and holds the steps the exports
 * share. A title's position travels as the item's tag and comes back through DoCallback, whose
 * switch picks the export by number. Opml_Export and Image_Export then take their canvas from
 * _GetTargetCanvas and their file from _ChooseFile; OPML text ends in _WriteText.
 */
#include "dialogs/export/qnExporter.h"

#include "canvas/qnMainCanvas.h"
#include "canvas/qnMapWindow.h"
#include "foundation/files/HwFile.h"
#include "foundation/files/HwQlLib0805Paths.h"
#include "framework/Application.h"
#include "framework/Exceptions.h"
#include "framework/FileChooser.h"
#include "framework/FileType.h"
#include "framework/Text.h"
#include "services/alerts/HwSystem.h"
#include "services/callbacks/HwMenuItem.h"

#include <QScopeGuard>

namespace {

const QStringList& MenuTitles() {
    // A title's position is the number DoCallback switches on, and the "-" entries count too: OPML
    // is 0, the first "-" is 1, the outline text 2, the PDF 9. Adding or moving a title shifts the
    // numbers after it, so the cases must change along.
    static const QStringList wordsExp =
        QStringLiteral("Outline Processer Markup Language (OPML).../-/アウトラインテキスト (TXT).../"
                       "階層付きテキスト (TXT).../-/イメージファイル (JPEG).../イメージファイル (PNG).../"
                       "イメージファイル (TIFF).../-/イメージPDF (PDF)...")
            .split(QLatin1Char('/'));
    return wordsExp;
}

} // namespace

// shared_from_this needs a shared_ptr to own the exporter already; without one it throws
// std::bad_weak_ptr.
void qnExporter::AddMenuItems(const std::shared_ptr<framework::MenuItem>& parent) {
    const QStringList& titles = MenuTitles();
    for (int i = 0; i < titles.size(); ++i)
        parent->Append(std::make_shared<HwMenuItem>(titles[i], shared_from_this(), framework::Variant(i)));
}

void qnExporter::DoCallback(const QString& command, const framework::Variant& value,
                            const framework::Variant& a1, const framework::Variant&,
                            const framework::Variant&) {
    if (framework::TextEquals(command, u"PDF_Export2")) {
        Pdf_Export2(a1.ObjectAs<framework::FolderItem>());
        return;
    }
    if (!framework::TextEquals(command, u"MenuItem") ||
        !framework::TextEquals(value.StringValue(), u"Action"))
        return;
    const auto item = a1.ObjectAs<framework::MenuItem>();
    if (!item)
        return;
    // Tags 1, 4 and 8 belong to the "-" entries and fall to the default case.
    switch (item->Tag().IntegerValue()) {
    case 0:
        return Opml_Export();
    case 2:
        return Text_Export(QStringLiteral("Outline"));
    case 3:
        return Text_Export(QStringLiteral("Dot"));
    case 5:
        return Image_Export(QStringLiteral("JPEG"));
    case 6:
        return Image_Export(QStringLiteral("PNG"));
    case 7:
        return Image_Export(QStringLiteral("TIFF"));
    case 9:
        return Pdf_Export();
    default:
        return;
    }
}

void qnExporter::Web_Export() {
    HwSystem::HwAlert(QStringLiteral("Available soon!"));
}

qnMainCanvas* qnExporter::_GetTargetCanvas() {
    // The first qnMapWindow in the window order ends the search; other kinds of window are passed
    // over.
    for (int i = 0; i < framework::Window::WindowCount(); ++i) {
        if (auto* window = dynamic_cast<qnMapWindow*>(framework::Window::WindowAt(i)))
            return window->MainCanvas();
    }
    return nullptr;
}

std::shared_ptr<framework::FolderItem>
qnExporter::_ChooseFile(qnMainCanvas& canvas, const std::shared_ptr<framework::FileType>& type) {
    if (!type)
        return nullptr;
    framework::Window* window = canvas.HostWindow();
    const QString title = window ? window->Title() : QString();
    // The extension is joined to the name as it stands, so it must bring its own dot: a list
    // ".jpg;.jpeg" would give ".jpg".
    const QString extension = type->Extensions.section(QLatin1Char(';'), 0, 0);
    return framework::ChooseFileToSave(window, type->ToString(),
                                       HwQlLib0805::HwGetNameBody(title) + extension, canvas.FileItem());
}

void qnExporter::_WriteText(const std::shared_ptr<framework::FolderItem>& file, const QString& text,
                            const QString& macType, const QString& macCreator) {
    // Only an IOException becomes an alert; other exceptions pass to the caller. The handler reads
    // the file's path, so file must not be null.
    try {
        HwFile::HwSaveAsText(file, text, macType, macCreator);
    } catch (const framework::IOException& error) {
        HwSystem::HwAlert(QStringLiteral("File could not be saved.¥r¥r") + file->AbsolutePath() +
                          QStringLiteral("¥r") + error.Message());
    }
}
