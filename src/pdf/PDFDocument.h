#pragma once

#include <QByteArray>
#include <QString>
#include <memory>
#include <vector>

class PDFPage;
class PDFDocumentOutlineNode;
namespace framework {
class FolderItem;
}

// A PDF document as a caller builds it: pages, information texts and an outline tree. Writing
// it clears what the write hung on its pages and outline, so a document is written once.
class PDFDocument {
public:
    PDFDocument();
    virtual ~PDFDocument() = default;

    QString Author;
    QString Title;
    QString Subject;
    QString Keywords;
    std::shared_ptr<PDFDocumentOutlineNode> Outline;
    QString CreatorApp;
    QString ProducerApp;

    // True when the file holds the complete document; the previous file is kept otherwise.
    virtual bool SavePDF(const framework::FolderItem& file);
    // The whole file as bytes; empty when the write fails.
    virtual QByteArray GeneratePDFCode();

    virtual void AppendPage(const std::shared_ptr<PDFPage>& page) { mPages.push_back(page); }
    virtual void InsertPage(std::int32_t index, const std::shared_ptr<PDFPage>& page);
    virtual void RemovePage(std::int32_t index);
    virtual void RemovePage(const std::shared_ptr<PDFPage>& page);
    virtual std::int32_t PageCount() const { return std::int32_t(mPages.size()); }
    virtual std::shared_ptr<PDFPage> Page(std::int32_t index) const;
    virtual std::int32_t PageIndex(const std::shared_ptr<PDFPage>& page) const;
    void AppendPages(const std::vector<std::shared_ptr<PDFPage>>& pages);

    // The same through the list's short names.
    void Append(const std::shared_ptr<PDFPage>& page) { AppendPage(page); }
    void Insert(std::int32_t index, const std::shared_ptr<PDFPage>& page) { InsertPage(index, page); }
    std::int32_t Count() const { return PageCount(); }
    void Remove(std::int32_t index) { RemovePage(index); }
    void Remove(const std::shared_ptr<PDFPage>& page) { RemovePage(page); }

protected:
    std::vector<std::shared_ptr<PDFPage>> mPages;
};
