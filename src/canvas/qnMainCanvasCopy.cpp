// Copy and cut: the selected tessels as tessel XML, the first one's style, the selection as an
// outline text, or a picture of the stage. Cut is a copy of the tessels and one Delete.
#include "canvas/qnMainCanvas.h"

#include "edit/qnMainCanvasOperator.h"
#include "foundation/HwDictionaryPlus.h"
#include "framework/Graphics.h"
#include "framework/Picture.h"
#include "framework/XmlDocument.h"
#include "model/qnAppContext.h"
#include "model/qnNode.h"
#include "resources/qnClipboard.h"
#include "sprites/HwPicture.h"

#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>

using framework::Variant;

namespace {

// The line end that the outline text puts between lines.
const QString kLineEnd = QStringLiteral("\n");

// The options of the outline text by the text copy mode; nil for a mode without a set.
std::shared_ptr<HwDictionary> TextCopyOptions(std::int32_t mode, bool hasElements) {
    // The keys are the same for each mode, so a mode differs from another only in the four values
    // passed here.
    const auto dic = [&](const QString& prefix, const QString& indent, bool indentRoot, bool indentNote) {
        return HwDictionaryPlus::HwDic(QStringLiteral("prefix"), prefix, QStringLiteral("indentChr"), indent,
                                       QStringLiteral("isIndentRoot"), indentRoot,
                                       QStringLiteral("isIndentNote"), indentNote,
                                       QStringLiteral("hasElements"), hasElements);
    };
    // Mode 1 gives a dash before the text, a tab per indent, notes indented and the root not; mode
    // 2 indents with dots and includes the root. A null result is handed to ToString as it is.
    switch (mode) {
    case 0:
        return dic(QString(), QString(), false, false);
    case 1:
        return dic(QStringLiteral("-"), QStringLiteral("\t"), false, true);
    case 2:
        return dic(QString(), QStringLiteral("."), true, false);
    default:
        return nullptr;
    }
}

} // namespace

// Kind 0 copies tessel XML, 1 the style, 2 the outline text and 3 the stage picture; another kind
// leaves the clipboard alone.
void qnMainCanvas::_Copy(std::int32_t kind) {
    if (kind == 3) {
        const QCursor shown = window()->cursor();
        window()->setCursor(Qt::WaitCursor);
        const std::int32_t w = StageArea()->width();
        const std::int32_t h = StageArea()->height();
        const auto black = framework::Color::RGB(0, 0, 0);
        const framework::PicturePtr picture = HwPicture::HwNewPicture(w, h, 32, false, black, false, black);
        Print(picture->GetGraphics(), HwRect::New(0, 0, w, h), StageArea());
        QGuiApplication::clipboard()->setImage(picture->Composite());
        window()->setCursor(shown);
        return;
    }
    // The picture needs no selection and has returned by now. The other kinds do, and front()
    // below relies on this check.
    if (kind < 0 || kind > 2 || SelNodes().empty())
        return;
    if (kind == 1) {
        const auto style = SelNodes().front()->XmlGetStyle(nullptr, false);
        qnClipboard::SetData(QStringLiteral("Style"), style->OwnerDocument()->ToString());
        return;
    }
    // The loops below run the event loop between tessels. They walk this separate list, so a
    // selection changed meanwhile does not disturb them.
    const std::vector<qnNodePtr> list = _RemoveDupNodes(SelNodes());
    if (kind == 0) {
        const auto document = framework::XmlDocument::Create();
        const auto rootElement = document->AppendChild(document->CreateElement(QStringLiteral("root")));
        for (const auto& tessel : list) {
            tessel->XmlGet(rootElement);
            QCoreApplication::processEvents();
        }
        qnClipboard::SetData(QStringLiteral("Node"), document->ToString());
        return;
    }
    qnAppContext& app = qnAppContext::Instance();
    const std::int32_t mode = app.PrefValue(QStringLiteral("System_TextCopyMode"), 1).IntegerValue();
    // The preference says what to ignore, so its value is turned round here.
    const bool hasElements = !app.PrefValue(QStringLiteral("System_TextCopyIgnoreElements")).BooleanValue();
    const auto options = TextCopyOptions(mode, hasElements);
    QString text;
    for (const auto& tessel : list) {
        text += kLineEnd + tessel->ToString(options, 0);
        QCoreApplication::processEvents();
    }
    // Each tessel was added with a line end before it: "A" and "B" gave "\nA\nB", and dropping the
    // first leaves "A\nB".
    text.remove(0, kLineEnd.size());
    qnClipboard::SetData(QStringLiteral("Text"), text);
}

// Both conditions are checked before copying, so the clipboard keeps its content when nothing
// could be deleted. The copy must come first, while the selection still holds the tessels.
void qnMainCanvas::_Cut() {
    if (SelNodes().empty() || !_operator)
        return;
    DoMenu(QStringLiteral("Edit_Copy"));
    _operator->Operate(QStringLiteral("Delete"), {}, {}, {});
}
