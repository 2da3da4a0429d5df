#pragma once

#include "services/callbacks/HwCallbackListener.h"

#include <QPointer>
#include <QString>
#include <QStringList>
#include <memory>

class qnMainCanvas;
class qnNode;
namespace framework {
class FolderItem;
class MenuItem;
class FileType;
} // namespace framework

// The one exporter of the run: the File menu's export submenu, and the exports of the front
// document's map as OPML, outline text, hierarchical text, JPEG, PNG or TIFF pictures of the
// stage, and a one-page image PDF.
class qnExporter : public HwCallbackListener, public std::enable_shared_from_this<qnExporter> {
public:
    // Appends the nine entries to the submenu of the parent item.
    void AddMenuItems(const std::shared_ptr<framework::MenuItem>& parent);
    void DoCallback(const QString& command, const framework::Variant& value, const framework::Variant& a1,
                    const framework::Variant& a2, const framework::Variant& a3) override;

    void Opml_Export();
    // "Outline" or "Dot".
    void Text_Export(const QString& form);
    // "JPEG", "PNG" or "TIFF".
    void Image_Export(const QString& typeName);
    void Web_Export();
    void Pdf_Export();
    // Draws the stage of the export's canvas and writes it as the PDF file; on the export's
    // thread.
    void Pdf_Export2(const std::shared_ptr<framework::FolderItem>& file);

    // The canvas of the frontmost document window; null when there is none.
    static qnMainCanvas* _GetTargetCanvas();

    // The OPML text of the map under root: the window title and the moment go into the head.
    static QString OpmlText(const qnNode& root, const QString& title, const QDateTime& moment);
    // The text of the map in one of the two forms.
    static QString OutlineText(qnNode& root, const QString& form);

private:
    // The shared first steps: the save dialog for the type, suggesting the window title's body
    // and the type's first extension. Null when there is no canvas, no type or the user
    // cancels.
    std::shared_ptr<framework::FolderItem> _ChooseFile(qnMainCanvas& canvas,
                                                       const std::shared_ptr<framework::FileType>& type);
    // Writes text, telling the user when the file cannot be written.
    static void _WriteText(const std::shared_ptr<framework::FolderItem>& file, const QString& text,
                           const QString& macType, const QString& macCreator);

    // The canvas the running PDF export draws; null between exports. A second PDF export is
    // refused while one runs.
    QPointer<qnMainCanvas> _pdfCanvas;
    bool _pdfRunning = false;
};
