// Paste: the clipboard's content turned into one edit of the map. Copied tessels and text
// become new tessels, a copied style goes onto the selection, and a picture, web address or
// file becomes the selected tessels' picture or link, or a new tessel carrying it.
//
// The clipboard may hold anything another program put there: tessel data that is not the XML
// of tessels is refused with a message, as is text of nothing but blanks, tessels or text of
// more tessels than the memory holds, and a picture is read no larger than the paste limit.
#include "canvas/qnMainCanvas.h"

#include "canvas/qnDocumentMemory.h"
#include "edit/qnMainCanvasOperator.h"
#include "foundation/HwXML.h"
#include "framework/Exceptions.h"
#include "framework/FolderItem.h"
#include "framework/Numbers.h"
#include "framework/Picture.h"
#include "framework/Text.h"
#include "framework/WaitCursorGuard.h"
#include "framework/XmlDocument.h"
#include "model/qnAppContext.h"
#include "model/qnNode.h"
#include "model/qnPastedText.h"
#include "resources/qnClipboard.h"
#include "services/alerts/HwErrorText.h"
#include "services/alerts/HwSystem.h"
#include "services/syscalls/HwAvailableMemory.h"
#include "sprites/HwPicture.h"

#include <QBuffer>
#include <QClipboard>
#include <QGuiApplication>
#include <QImageReader>
#include <QMimeData>
#include <algorithm>
#include <new>
#include <optional>

using framework::TextEquals;
using framework::Variant;

namespace {

// The largest picture decoded at all, in pixels; a bigger one is refused before decoding.
constexpr qint64 kMaxDecodedPixels = 64LL * 1024 * 1024;

const QString kUnreadable = QStringLiteral("クリップボードの内容をペーストできません。");

// The document element of the clipboard's tessel XML, or nil after telling the user that it is
// no such data.
framework::XmlNodePtr ParseTesselXml(const QString& text, std::u16string_view rootName) {
    try {
        auto document = framework::XmlDocument::Create(text);
        auto first = document->FirstChild();
        while (first && first->Type() != framework::XmlNodeType::Element)
            first = first->NextSibling();
        if (first && TextEquals(first->Name(), rootName))
            return first;
        HwSystem::HwAlert(kUnreadable + QStringLiteral("¥r¥rテッセルのデータではありません。"));
    } catch (const framework::XmlException& error) {
        HwErrorText::Log(QStringLiteral("Edit_Paste"), error);
        HwSystem::HwAlert(kUnreadable + QStringLiteral("¥r¥r") + HwErrorText::ForUser(error));
    }
    return nullptr;
}

// The size a pasted picture of that size is brought to: its longer side at most maxSide (0 or
// less: no limit), the other in proportion, each a whole number; a side that would come out
// below 1 keeps its own size, as a resized picture does.
QSize PastedSize(const QSize& size, std::int32_t maxSide) {
    const std::int32_t longest = std::max(size.width(), size.height());
    if (maxSide <= 0 || maxSide >= longest)
        return size;
    const double factor = double(maxSide) / longest;
    const std::int32_t width = framework::ToInt32(size.width() * factor);
    const std::int32_t height = framework::ToInt32(size.height() * factor);
    return {width < 1 ? size.width() : width, height < 1 ? size.height() : height};
}

// The clipboard's picture read with its longer side at most maxSide (0 or less: its own size),
// without decoding more than that. Nil, after telling the user, for a picture too large to read.
framework::PicturePtr ReadBoundedPicture(std::int32_t maxSide) {
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    if (!data)
        return nullptr;
    QStringList formats = data->formats().filter(QStringLiteral("image/"));
    std::stable_partition(formats.begin(), formats.end(),
                          [](const QString& f) { return f == QStringLiteral("image/png"); });
    for (const QString& format : formats) {
        QByteArray bytes = data->data(format);
        QBuffer buffer(&bytes);
        QImageReader reader(&buffer);
        const QSize size = reader.size();
        if (!size.isValid())
            continue;
        if (qint64(size.width()) * size.height() > kMaxDecodedPixels) {
            HwSystem::HwAlert(kUnreadable + QStringLiteral("¥r¥r画像が大きすぎます。"));
            return nullptr;
        }
        if (const QSize scaled = PastedSize(size, maxSide); scaled != size)
            reader.setScaledSize(scaled);
        const QImage image = reader.read();
        if (!image.isNull())
            return framework::Picture::FromImage(image);
    }
    // Pictures this program put there itself travel decoded.
    if (!data->hasImage())
        return nullptr;
    const QImage image = qvariant_cast<QImage>(data->imageData());
    return image.isNull() ? nullptr : framework::Picture::FromImage(image);
}

} // namespace

void qnMainCanvas::_Paste() {
    try {
        _PasteClipboard();
    } catch (const std::bad_alloc&) {
        // Reading a clipboard of hundreds of megabytes, before anything changed.
        HwSystem::HwLog(QStringLiteral("Edit_Paste: the memory ran out"));
        HwSystem::HwAlert(kUnreadable + QStringLiteral("¥r¥rメモリが足りません。"));
    }
}

void qnMainCanvas::_PasteClipboard() {
    if (!_operator || !RootNode())
        return;
    const QString type = qnClipboard::GetType();
    const qnNodePtr parent = SelNodes().empty() ? RootNode() : SelNodes().front();
    qnAppContext& app = qnAppContext::Instance();
    if (TextEquals(type, u"Image")) {
        const std::int32_t max =
            app.PrefValue(QStringLiteral("System_MaxPasteImageSize"), 200).IntegerValue();
        const std::int32_t quality =
            app.PrefValue(QStringLiteral("System_IncludeJpegQuality"), 90).IntegerValue();
        framework::PicturePtr picture = ReadBoundedPicture(max);
        if (!picture)
            return;
        // A picture put there by this program comes decoded at its own size.
        const QSize own(picture->Width(), picture->Height());
        if (const QSize scaled = PastedSize(own, max); scaled != own)
            picture = HwPicture::HwResize(picture, scaled.width(), scaled.height(), true);
        const QString value = HwPicture::HwPictureToJpegString(picture, quality);
        if (!SelNodes().empty())
            _operator->Operate(QStringLiteral("ChangeElement"), QStringLiteral("image"), value, {});
        else
            DoControl(QStringLiteral("InsertDataTessel"), QStringLiteral("image") + QChar(0) + value);
        return;
    }
    const QString content = qnClipboard::GetData().StringValue();
    if (TextEquals(type, u"Node")) {
        if (const auto tessels = ParseTesselXml(content, u"root"))
            _PasteNew(QStringLiteral("AddXml"), parent, Variant(tessels->OwnerDocument()),
                      QStringLiteral("テッセル %1 個"), HwXML::HwCountElements(tessels), content.size());
    } else if (TextEquals(type, u"Style")) {
        if (const auto style = ParseTesselXml(content, u"outline"))
            _operator->Operate(QStringLiteral("ApplyStyle"), Variant(style), {}, {});
    } else if (TextEquals(type, u"Text")) {
        const std::int32_t mode = app.PrefValue(QStringLiteral("System_TextPasteMode")).IntegerValue();
        if (mode == 0) {
            // Text in which no line starts an outline entry becomes a tessel for each line; text
            // of nothing but blanks pastes nothing, and the user is told why.
            if (const std::optional<QString> outline = qnPastedText::OutlineOf(content)) {
                _PasteNew(QStringLiteral("AddText"), parent, *outline,
                          QStringLiteral("テッセル %1 個になるテキスト"), qnPastedText::EntryCount(*outline),
                          outline->size());
            } else {
                HwSystem::HwAlert(kUnreadable + QStringLiteral("¥r¥rテキストが空白と改行だけです。"));
            }
        } else if (mode == 1 && !SelNodes().empty())
            _operator->Operate(QStringLiteral("ChangeProp"), QStringLiteral("note"), content, {});
        else if (mode == 1)
            DoControl(QStringLiteral("InsertDataTessel"), QStringLiteral("note") + QChar(0) + content);
    } else if (TextEquals(type, u"URL") || TextEquals(type, u"File")) {
        QString link = content;
        if (TextEquals(type, u"File")) {
            const auto file = framework::FolderItem::FromNativePath(content);
            if (!file)
                return;
            link = file->URLPath();
        }
        if (!SelNodes().empty())
            _operator->Operate(QStringLiteral("ChangeElement"), QStringLiteral("link"), link, {});
        else
            DoControl(QStringLiteral("InsertDataTessel"), QStringLiteral("link") + QChar(0) + link);
    }
}

void qnMainCanvas::_PasteNew(const QString& command, const qnNodePtr& parent, const Variant& pasted,
                             const QString& caption, std::int64_t tessels, std::int64_t characters) {
    const std::optional<QString> shortfall =
        qnDocumentMemory::PasteShortfall(caption, tessels, characters * std::int64_t(sizeof(QChar)),
                                         _availableMemory ? _availableMemory() : HwAvailableMemory::Bytes());
    if (shortfall) {
        HwSystem::HwAlert(kUnreadable + QStringLiteral("¥r¥r") + *shortfall);
        return;
    }
    HwUndoOperator::Checkpoint history = _operator->Keep();
    try {
        // A paste of many thousand tessels takes seconds, in which the window draws nothing new.
        const framework::WaitCursorGuard working;
        _operator->Operate(command, Variant(parent), pasted, _PastePoint());
    } catch (const std::bad_alloc&) {
        // The paste took its tessels out again; the step it recorded goes too, so that neither
        // an undo nor a redo runs out of memory on it once more.
        _operator->Restore(std::move(history));
        HwSystem::HwLog(
            QStringLiteral("Edit_Paste: the memory ran out; the paste of %1 tessels was taken back")
                .arg(tessels));
        HwSystem::HwAlert(
            kUnreadable +
            QStringLiteral("¥r¥rメモリが足りなくなりました。ペーストする前の状態に戻しました。"));
    }
}
