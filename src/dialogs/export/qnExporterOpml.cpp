/*
 * Writes the front map as an OPML document. Opml_Export picks the canvas and file, OpmlText builds
 * the whole XML text in memory, and _WriteText saves it, so writing starts only once the text is
 * complete. OpmlText works from a root, a title and a moment alone and needs no window.
 */
#include "dialogs/export/qnExporter.h"

#include "canvas/qnFileTypes.h"
#include "canvas/qnMainCanvas.h"
#include "canvas/qnMapWindow.h"
#include "framework/Thread.h"
#include "framework/WaitCursorGuard.h"
#include "framework/Window.h"
#include "framework/XmlDocument.h"
#include "model/qnNode.h"

#include <QDateTime>

namespace {

void AppendTextElement(framework::XmlDocument& document, const framework::XmlNodePtr& parent,
                       const QString& name, const QString& text) {
    const auto element = parent->AppendChild(document.CreateElement(name));
    // A null string, as passed for expansionState, gives an element without a text node; an empty
    // but non-null string still gets one.
    if (!text.isNull())
        element->AppendChild(document.CreateTextNode(text));
}

} // namespace

QString qnExporter::OpmlText(const qnNode& root, const QString& title, const QDateTime& moment) {
    const auto document = framework::XmlDocument::Create();
    const auto opml = document->AppendChild(document->CreateElement(QStringLiteral("opml")));
    opml->SetAttribute(QStringLiteral("version"), QStringLiteral("1.0"));
    const auto head = opml->AppendChild(document->CreateElement(QStringLiteral("head")));
    const QString date = moment.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    AppendTextElement(*document, head, QStringLiteral("title"), title);
    AppendTextElement(*document, head, QStringLiteral("expansionState"), QString());
    AppendTextElement(*document, head, QStringLiteral("dateCreated"), date);
    AppendTextElement(*document, head, QStringLiteral("dateModified"), date);
    auto current = opml->AppendChild(document->CreateElement(QStringLiteral("body")));

    // Depth first without recursion: the stack holds the path from the root to the tessel
    // being visited, and the tessel finished last tells which child comes next.
    std::vector<const qnNode*> stack{&root};
    const qnNode* finished = nullptr;
    while (!stack.empty()) {
        const qnNode* tessel = stack.back();
        const auto& children = tessel->Children();
        // Finding the finished tessel among the children marks a return from that child; not
        // finding it marks a first visit. A child must stand only once under its parent, since a
        // second entry would send the search back to the first one again and again.
        const auto position =
            std::find_if(children.begin(), children.end(),
                         [finished](const qnNodePtr& child) { return child.get() == finished; });
        const bool firstVisit = position == children.end();
        // The root gets no outline: its children stand directly under body, and a root without
        // children leaves body empty.
        if (firstVisit && tessel != &root) {
            const auto outline = current->AppendChild(document->CreateElement(QStringLiteral("outline")));
            // Carriage returns are dropped with nothing in their place, so "a", return, "b"
            // becomes "ab"; the note keeps its own.
            outline->SetAttribute(QStringLiteral("text"), QString(tessel->text).remove(QChar(13)));
            if (!tessel->note.isEmpty())
                outline->SetAttribute(QStringLiteral("_note"), tessel->note);
            current = outline;
        }
        const auto next = firstVisit ? children.begin() : position + 1;
        // For a root with children A and B, where A holds A1, the passes visit root, A, A1, A,
        // root, B, root.
        if (next != children.end()) {
            stack.push_back(next->get());
            finished = next->get();
        } else {
            // Undoes the step down made on the first visit, so the next sibling's outline lands
            // beside this one and not inside it.
            if (tessel != &root)
                current = current->Parent();
            stack.pop_back();
            finished = tessel;
        }
        framework::LoopYield();
    }
    return document->ToString();
}

void qnExporter::Opml_Export() {
    qnMainCanvas* canvas = _GetTargetCanvas();
    if (!canvas)
        return;
    const auto file = _ChooseFile(*canvas, qnFileTypes::qlOpml());
    if (!file)
        return;
    const framework::WaitCursorGuard wait;
    const QString title = canvas->HostWindow() ? canvas->HostWindow()->Title() : QString();
    _WriteText(file, OpmlText(*canvas->RootNode(), title, QDateTime::currentDateTime()),
               QStringLiteral("TEXT"), QStringLiteral("qlAp"));
}
