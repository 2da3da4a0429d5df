/*
 * Numbers all objects first and builds their bytes afterwards, so an object can refer to one
 * further down the array, as the outline does to its pages. WriteToFile and WriteToString just
 * supply a destination; WriteDocument runs the loop, keeps the byte offset and clears the array
 * however the write ends.
 */
#include "pdf/PDFDocumentWriter.h"

#include "framework/BinaryStream.h"
#include "framework/Exceptions.h"
#include "framework/FolderItem.h"
#include "framework/Thread.h"
#include "framework/Writeable.h"
#include "pdf/PDFBufferedStringWriter.h"
#include "pdf/PDFDocument.h"
#include "pdf/PDFDocumentCatalogObject.h"
#include "pdf/PDFDocumentCrossReferenceTable.h"
#include "pdf/PDFDocumentException.h"
#include "pdf/PDFDocumentFooter.h"
#include "pdf/PDFDocumentHeader.h"
#include "pdf/PDFDocumentInfoObject.h"
#include "pdf/PDFDocumentOutlineNode.h"
#include "pdf/PDFDocumentPagesObject.h"
#include "pdf/PDFPage.h"
#include "pdf/PDFUtil.h"
#include "pdf/PDFWriteEventListener.h"

#include <QScopeGuard>

namespace {

// A file written through a binary stream, which replaces the file only when it closes.
class FileDestination : public framework::Writeable {
public:
    explicit FileDestination(std::shared_ptr<framework::BinaryStream> stream) : _stream(std::move(stream)) {}
    void Write(const QByteArray& bytes) override { _stream->Write(bytes); }
    void Flush() override {}
    bool WriteError() const override { return false; }

private:
    std::shared_ptr<framework::BinaryStream> _stream;
};

} // namespace

bool PDFDocumentWriter::WriteToFile(const framework::FolderItem& file, PDFWriteEventListener* listener) {
    if (!SourceDocument)
        return false;
    const std::shared_ptr<framework::BinaryStream> stream =
        file.CreateBinaryFile(QStringLiteral("PDF Document"));
    if (!stream)
        return false;
    FileDestination destination(stream);
    // Leaves without Close(), the step that replaces the file.
    if (!WriteDocument(&destination, listener))
        return false;
    try {
        stream->Close();
    } catch (const framework::IOException&) {
        // The file could not be replaced: it keeps its previous content, and the save failed.
        return false;
    }
    return true;
}

bool PDFDocumentWriter::WriteToString(QByteArray& text, PDFWriteEventListener* listener) {
    if (!SourceDocument)
        return false;
    PDFBufferedStringWriter writer;
    if (!WriteDocument(&writer, listener))
        return false;
    text = writer.DataString().bytes;
    return true;
}

// The order of the calls fixes the object numbers and the order of the bytes in the file.
void PDFDocumentWriter::CreateObjectArray(PDFObjectArray& objects) {
    // The header fills index 0, the number PDF reserves for the free list, so the catalog becomes
    // object 1 and the page tree object 2.
    std::make_shared<PDFDocumentHeader>()->_AddObjects(objects, nullptr);
    const auto catalog = std::make_shared<PDFDocumentCatalogObject>();
    catalog->_AddObjects(objects, nullptr);
    const auto pages = std::make_shared<PDFDocumentPagesObject>();
    catalog->PagesObject = pages;
    pages->_AddObjects(objects, nullptr);

    const auto& outline = SourceDocument->Outline;
    // The title is set on the document's own outline, so it stays there after the write.
    if (outline && outline->Title.isEmpty())
        outline->Title = SourceDocument->Title;
    // With no title in either place the outline is left out, even if it has children, and the
    // first page object follows the page tree directly.
    if (outline && !outline->Title.isEmpty()) {
        catalog->OutlinesObject = outline;
        outline->_AddObjects(objects, nullptr);
    }

    // Lives on the stack and is handed to each page by address, so it is valid just during this
    // call.
    PDFDocumentInfoForPDFPage context;
    context.PagesObject = pages;
    context.ResourcesObject = pages->ResourcesDictionary;
    context.EmbedFonts = EmbedFonts;
    context.Compress = Compress;
    for (std::int32_t i = 0; i < SourceDocument->PageCount(); ++i) {
        std::shared_ptr<PDFPage> page = SourceDocument->Page(i);
        framework::CheckNotNil(page, "page");
        page->_AddObjects(objects, &context);
        // The page tree is already in the array but its code is not built yet, so its kids can
        // still be added here.
        pages->Pages.push_back(page);
        framework::LoopYield();
    }

    const auto info = std::make_shared<PDFDocumentInfoObject>(SourceDocument);
    info->_AddObjects(objects, nullptr);
    // The table follows the last numbered object because it needs their offsets, and the footer
    // follows the table because it needs the table's count and offset.
    const auto table = std::make_shared<PDFDocumentCrossReferenceTable>();
    table->ObjectArray = &objects;
    table->_AddObjects(objects, nullptr);
    const auto footer = std::make_shared<PDFDocumentFooter>();
    footer->XrefTable = table;
    footer->DocumentInfoObject = info;
    footer->DocumentCatalogObject = catalog;
    footer->_AddObjects(objects, nullptr);
}

// References are dropped while the array still holds every object, so none is destroyed during the
// loop; clearing the array then frees what was made for this write alone. The array may be partly
// filled when building it failed.
void PDFDocumentWriter::DeleteObjectArray(PDFObjectArray& objects) {
    for (const PDFObjectPtr& object : objects) {
        if (object)
            object->_ClearReferences();
    }
    objects.clear();
    PDFUtil::ClearFontCache();
}

bool PDFDocumentWriter::WriteDocument(framework::Writeable* destination, PDFWriteEventListener* listener) {
    if (!SourceDocument || !destination)
        return false;
    PDFObjectArray objects;
    // Set up before the array is filled, so an exception halfway through still clears the objects
    // already added.
    const auto clear = qScopeGuard([&] { DeleteObjectArray(objects); });
    try {
        CreateObjectArray(objects);
        // Cannot wrap around: a finished array holds at least header, catalog, page tree,
        // information, table and footer.
        const std::size_t last = objects.size() - 1;
        std::int64_t offset = 0;
        for (std::size_t i = 0; i < objects.size(); ++i) {
            // The offset is the total size of all code before this object. The header's 15 bytes
            // put the catalog at 15, and the object records that for the cross-reference table.
            const QByteArray code = objects[i]->_GetPDFCode(offset);
            offset += code.size();
            destination->Write(code);
            if (destination->WriteError())
                return false;
            // Progress runs from 0.0 for the header to 1.0 for the footer; a listener that returns
            // true stops the write.
            if (listener && listener->WriteProgress(last ? double(i) / double(last) : 1.0))
                return false;
            framework::LoopYield();
        }
    } catch (const PDFDocumentException& error) {
        if (listener)
            listener->WriteFailed(error);
        return false;
    }
    return !destination->WriteError();
}
