// Entries pasted into a tessel stand after the children it had, in the order they were pasted,
// and those children keep theirs: in the tessel's list once the scene is up to date (clockwise
// around a top tessel) and in the saved document, with no box over another, and undo gives back
// the children as they were.
#include "CanvasOverlaps.h"
#include "DocumentCanvas.h"

#include "edit/qnMainCanvasOperator.h"
#include "framework/FolderItem.h"
#include "framework/XmlDocument.h"
#include "model/qnNode.h"

#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <functional>
#include <gtest/gtest.h>

namespace {

constexpr int kChildren = 300;
constexpr int kPasted = 100;

void Write(const QString& path, const QString& text) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(text.toUtf8());
}

QStringList Items(int count) {
    QStringList items;
    for (int i = 0; i < count; ++i)
        items << QStringLiteral("Item %1").arg(i);
    return items;
}

QString Outlines(const QStringList& texts) {
    QString xml;
    for (const QString& text : texts)
        xml += QStringLiteral("<outline text=\"%1\"/>").arg(text);
    return xml;
}

// The texts of the children of the first element named outline whose text is parentText, in a
// saved or exported file.
QStringList ChildrenInFile(const QString& path, const QString& parentText) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&file);
    QStringList children;
    int depth = 0;
    int parentDepth = -1;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            ++depth;
            if (xml.name() != QStringLiteral("outline"))
                continue;
            const QString text = xml.attributes().value(QStringLiteral("text")).toString();
            if (parentDepth < 0 && text == parentText)
                parentDepth = depth;
            else if (depth == parentDepth + 1 && parentDepth >= 0)
                children << text;
        } else if (xml.isEndElement()) {
            if (depth == parentDepth)
                return children;
            --depth;
        }
    }
    return children;
}

QStringList ChildTexts(const qnNode& parent) {
    QStringList texts;
    for (const qnNodePtr& child : parent.Children())
        texts << child->text;
    return texts;
}

// The texts joined, for a message that reads.
std::string Joined(const QStringList& texts) {
    return texts.join(QStringLiteral(", ")).toStdString();
}

} // namespace

TEST(qnMainCanvasPasteOrder, PastedEntriesFollowTheChildrenInOrder) {
    QTemporaryDir folder;
    const QString opmlHead = QStringLiteral("<?xml version=\"1.0\"?><opml version=\"2.0\"><head/><body>");
    const QString ownHead =
        QStringLiteral("<?xml version=\"1.0\"?><opml version=\"1.0\"><head version=\"0.568\" "
                       "canvas_stageWd=\"900\" canvas_stageHt=\"600\"/><body>");
    const struct {
        const char* name;
        QString parent;
        QStringList children;
        QString file;
        QString content;
    } documents[] = {
        {"an empty tessel",
         QStringLiteral("List"),
         {},
         QStringLiteral("empty.opml"),
         opmlHead + QStringLiteral("<outline text=\"List\"/></body></opml>")},
        {"a flat outline's List", QStringLiteral("List"), Items(kChildren + 1), QStringLiteral("flat.opml"),
         opmlHead + QStringLiteral("<outline text=\"List\">") + Outlines(Items(kChildren + 1)) +
             QStringLiteral("</outline></body></opml>")},
        {"a tessel of children without places", QStringLiteral("p"), Items(kChildren),
         QStringLiteral("p.quor"),
         ownHead + QStringLiteral("<outline text=\"p\" x=\"450\" y=\"300\">") + Outlines(Items(kChildren)) +
             QStringLiteral("</outline></body></opml>")},
    };

    QStringList lines;
    QStringList heads;
    QString indented;
    QString tessels = QStringLiteral("<root>");
    QStringList copied;
    for (int i = 0; i < kPasted; ++i) {
        lines << QStringLiteral("line %1").arg(i);
        heads << QStringLiteral("head %1").arg(i);
        indented += QStringLiteral("head %1\n\tsub %1 a\n\t\tleaf %1\n\tsub %1 b\n").arg(i);
        copied << QStringLiteral("tessel %1").arg(i);
        tessels +=
            QStringLiteral("<outline text=\"tessel %1\"><outline text=\"under %1\"/></outline>").arg(i);
    }
    tessels += QStringLiteral("</root>");
    const struct {
        const char* name;
        QString type;
        std::function<framework::Variant()> content;
        QStringList pasted;
    } pastes[] = {
        {"plain lines", QStringLiteral("AddText"), [&] { return framework::Variant(lines.join(u'\n')); },
         lines},
        {"indented text", QStringLiteral("AddText"), [&] { return framework::Variant(indented); }, heads},
        {"tessels", QStringLiteral("AddXml"),
         [&] { return framework::Variant(framework::XmlDocument::Create(tessels)); }, copied},
    };

    for (const auto& document : documents) {
        const QString path = folder.filePath(document.file);
        Write(path, document.content);
        for (const auto& paste : pastes) {
            SCOPED_TRACE(std::string(paste.name) + " into " + document.name);
            DocumentCanvas d;
            ASSERT_TRUE(d.canvas->FileOpen(framework::FolderItem::FromNativePath(path), false));
            qnNodePtr parent;
            for (const qnNodePtr& top : d.canvas->RootNode()->Children())
                if (top->text == document.parent)
                    parent = top;
            ASSERT_TRUE(parent);
            d.canvas->root->Update(0);
            ASSERT_EQ(Joined(ChildTexts(*parent)), Joined(document.children));

            d.canvas->Operator()->Operate(paste.type, framework::Variant(parent), paste.content(), {});
            d.canvas->root->Update(0);
            const QStringList expected = document.children + paste.pasted;
            EXPECT_EQ(Joined(ChildTexts(*parent)), Joined(expected));
            const std::vector<QString> pairs = canvastest::OverlappingPairs(*d.canvas);
            EXPECT_TRUE(pairs.empty())
                << pairs.size() << " pairs, the first " << (pairs.empty() ? "" : pairs.front().toStdString());

            d.canvas->Operator()->Undo();
            d.canvas->root->Update(0);
            EXPECT_EQ(Joined(ChildTexts(*parent)), Joined(document.children)) << "undone";
            d.canvas->Operator()->Redo();
            d.canvas->root->Update(0);
            EXPECT_EQ(Joined(ChildTexts(*parent)), Joined(expected)) << "redone";

            const QString saved = folder.filePath(QStringLiteral("saved.quor"));
            d.canvas->FileSave(framework::FolderItem::FromNativePath(saved));
            EXPECT_EQ(Joined(ChildrenInFile(saved, document.parent)), Joined(expected)) << "saved";
        }
    }
}
