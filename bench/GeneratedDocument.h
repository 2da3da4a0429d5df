#pragma once

// A generated, styled document for the benchmarks: top tessels on a grid, each with branches
// to its right and leaves beside the branches, with texts of one to six words in Japanese and
// English and notes on some, styled as a saved file has them (the level default styles of the
// shipped System.ini).
#include "canvas/qnMainCanvas.h"
#include "controlbox/qnControlBox.h"
#include "foundation/HwXML.h"
#include "framework/XmlNode.h"
#include "model/qnNode.h"

#include <QPoint>
#include <QString>
#include <QStringList>
#include <memory>

namespace generated {

constexpr int kBranches = 7;
constexpr int kLeaves = 6;
constexpr int kPerTop = 1 + kBranches * (1 + kLeaves); // 50 tessels under each top tessel

inline const QStringList kWords = {
    QStringLiteral("計画"),     QStringLiteral("review"), QStringLiteral("会議"),
    QStringLiteral("budget"),   QStringLiteral("資料"),   QStringLiteral("design"),
    QStringLiteral("来週まで"), QStringLiteral("notes"),  QStringLiteral("確認する"),
    QStringLiteral("release"),  QStringLiteral("顧客"),   QStringLiteral("tests")};

// One to six words, chosen by the tessel's number.
inline QString Words(int n) {
    QStringList words;
    for (int i = 0; i <= n % 6; ++i)
        words << kWords[(n * 7 + i * 5) % kWords.size()];
    return words.join(QLatin1Char(' '));
}

// Lines of one to six words each, as copied from a text editor, each after indent.
inline QString Lines(int lines, const QString& indent) {
    QStringList text;
    for (int i = 0; i < lines; ++i)
        text << indent + Words(i);
    return text.join(QLatin1Char('\n'));
}

inline QString Style(const char* box, int lineSize, int textSize, int level) {
    return QStringLiteral("boxStyle='%1' lineSize='%2' lineColor='' textFont='IPAGothic' textSize='%3' "
                          "textColor='' boxWd='0' boxHt='0' numberType='' lastLevel='%4'")
        .arg(QString::fromLatin1(box))
        .arg(lineSize)
        .arg(textSize)
        .arg(level);
}

// Ten columns from (200, 600) while they fit within the places a document may hold
// (+-30000); a larger map spreads over the whole square instead of piling up at its edge.
struct GridLayout {
    static constexpr int kColumnWidth = 1100;
    static constexpr int kRowHeight = 1200;
    int columns, left, top;
    explicit GridLayout(int tops) {
        constexpr int kRowsThatFit = (30000 - 600) / kRowHeight;
        const bool fits = tops <= 10 * kRowsThatFit;
        columns = fits ? 10 : (tops + 47) / 48;
        left = fits ? 200 : -29000;
        top = fits ? 600 : -28800;
    }
};

// Where the first top tessel of a body of tops top tessels stands.
inline QPoint FirstTopPlace(int tops) {
    const GridLayout grid(tops);
    return QPoint(grid.left, grid.top);
}

// A document body of tops x 50 tessels: top tessels on a grid, branches to their right,
// leaves beside the branches, spaced as the styled boxes need.
inline QString GeneratedBody(int tops) {
    const QString topStyle = Style("Resources/Shapes/Rounded.box", 2, 18, 1);
    const QString branchStyle = Style("line", 0, 14, 2);
    const QString leafStyle = Style("line", 0, 12, 3);
    const GridLayout grid(tops);
    QString xml = QStringLiteral("<body>");
    int n = 0;
    for (int t = 0; t < tops; ++t) {
        xml += QStringLiteral("<outline text='%1' note='' x='%2' y='%3' %4>")
                   .arg(Words(n++))
                   .arg(grid.left + (t % grid.columns) * GridLayout::kColumnWidth)
                   .arg(grid.top + (t / grid.columns) * GridLayout::kRowHeight)
                   .arg(topStyle);
        for (int b = 0; b < kBranches; ++b) {
            xml += QStringLiteral("<outline text='%1' note='%2' x='200' y='%3' %4>")
                       .arg(Words(n))
                       .arg(n % 3 == 0 ? QStringLiteral("a note&#13;two lines") : QString())
                       .arg((b - kBranches / 2) * 160)
                       .arg(branchStyle);
            ++n;
            for (int l = 0; l < kLeaves; ++l) {
                xml += QStringLiteral("<outline text='%1' note='%2' x='220' y='%3' %4/>")
                           .arg(Words(n))
                           .arg(n % 4 == 0 ? QStringLiteral("leaf note") : QString())
                           .arg((l - kLeaves / 2) * 25)
                           .arg(leafStyle);
                ++n;
            }
            xml += QStringLiteral("</outline>");
        }
        xml += QStringLiteral("</outline>");
    }
    return xml + QStringLiteral("</body>");
}

// A document body of n top tessels without children, in rows of 100, styled as top tessels.
inline QString LoneTesselsBody(int n) {
    const QString topStyle = Style("Resources/Shapes/Rounded.box", 2, 18, 1);
    QString xml = QStringLiteral("<body>");
    for (int i = 0; i < n; ++i)
        xml += QStringLiteral("<outline text='%1' note='' x='%2' y='%3' %4/>")
                   .arg(Words(i))
                   .arg(-29000 + (i % 100) * 500)
                   .arg(-29000 + (i / 100) * 60)
                   .arg(topStyle);
    return xml + QStringLiteral("</body>");
}

// Reads the body's tessels into the canvas as opening a document does, and lays them out.
inline void ReadBody(qnMainCanvas& canvas, const framework::XmlNodePtr& body) {
    canvas.SetLoadingFile(true);
    for (int i = 0; i < body->ChildCount(); ++i)
        canvas.RootNode()->XmlAdd(body->Child(i), 0);
    canvas.SetLoadingFile(false);
    canvas.RootNode()->Update(0);
}

// A map canvas of 1600 x 1000, not shown and without frame ticks, holding the tessels of body
// (none: an empty map), nothing selected.
inline std::unique_ptr<qnMainCanvas> NewDocument(const QString& body) {
    auto canvas = std::make_unique<qnMainCanvas>();
    canvas->resize(1600, 1000);
    canvas->InitCanvas();
    canvas->Init();
    canvas->Stop();
    if (!body.isEmpty())
        ReadBody(*canvas, HwXML::HwNewXmlNode(body));
    canvas->root->Update(0);
    canvas->DoSelect(QStringLiteral("RemoveAll"));
    canvas->DoSelect(QStringLiteral("Update"));
    canvas->ControlBox()->isShowRootControl = false;
    return canvas;
}

} // namespace generated
