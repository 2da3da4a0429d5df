// The text on a label from the moment a tessel is read, from a document and from a paste: white
// on a dark label, black on a light one, on screen and in the exported picture, with no update
// after the read to put it right.
#include "canvas/DocumentCanvas.h"

#include "TestSupport.h"
#include "edit/qnMainCanvasOperator.h"
#include "foundation/files/HwFileType.h"
#include "foundation/files/HwFileTypes.h"
#include "framework/FolderItem.h"
#include "framework/XmlDocument.h"
#include "model/qnNode.h"
#include "sprites/HwPicture.h"
#include "sprites/HwPictureFiles.h"
#include "sprites/HwSprite.h"

#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <map>

namespace {

struct LabelRow {
    const char* text;
    const char* labelColor;
    bool whiteText;
};

// Three of the menu's colours and the line colour, which is dark here.
const LabelRow kLabels[] = {
    {"ブラック", "0,0,0", true},
    {"レッド", "255,0,0", true},
    {"ホワイト", "255,255,255", false},
    {"ラインカラー", "lineColor", true},
};

// One top tessel per label, side by side.
QString Outlines() {
    QString xml;
    int x = 120;
    for (const LabelRow& row : kLabels) {
        xml += QStringLiteral(
                   "<outline text=\"%1\" note=\"\" boxStyle=\"Resources/Shapes/Rounded.box\" "
                   "lineColor=\"0,0,160\" textSize=\"16\" textColor=\"\" numberType=\"\" labelColor=\"%2\" "
                   "x=\"%3\" y=\"150\"/>\n")
                   .arg(QString::fromUtf8(row.text), QLatin1String(row.labelColor))
                   .arg(x);
        x += 200;
    }
    return xml;
}

QString Document() {
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<opml version=\"1.0\">\n"
                          "<head version=\"0.568\" system_os=\"MacOS\" canvas_stageMode=\"1\" "
                          "canvas_stageWd=\"900\" canvas_stageHt=\"600\">\n</head>\n<body>\n") +
           Outlines() + QStringLiteral("</body>\n</opml>\n");
}

// The pixels of a rectangle that are near white and near black.
struct Ink {
    int white = 0;
    int black = 0;
};

Ink InkIn(const QImage& image, const QRect& rect) {
    Ink ink;
    const QRect inside = rect.intersected(image.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x) {
            const QRgb p = image.pixel(x, y);
            if (qRed(p) >= 200 && qGreen(p) >= 200 && qBlue(p) >= 200)
                ++ink.white;
            else if (qRed(p) <= 60 && qGreen(p) <= 60 && qBlue(p) <= 60)
                ++ink.black;
        }
    return ink;
}

// Each labelled tessel's text, in the picture of the scene rectangle area: text in the colour
// its label gives, and none in the other colour where the label is not that colour itself.
void ExpectLabelText(qnMainCanvas& canvas, const QImage& picture, const HwRect& area, const char* where) {
    std::map<QString, qnNodePtr> byText;
    for (const auto& top : canvas.RootNode()->Children())
        byText[top->text] = top;
    for (const LabelRow& row : kLabels) {
        const qnNodePtr tessel = byText[QString::fromUtf8(row.text)];
        ASSERT_TRUE(tessel) << row.text;
        const HwRectPtr text = tessel->TextSprite()->GetBounds(true);
        const QRect rect(text->left - area.left, text->top - area.top, text->width(), text->height());
        const Ink ink = InkIn(picture, rect);
        const std::string label = std::string(where) + ": " + row.labelColor;
        if (row.whiteText) {
            EXPECT_GT(ink.white, 20) << label;
            if (std::string_view(row.labelColor) != "0,0,0") {
                EXPECT_EQ(ink.black, 0) << label;
            }
        } else {
            EXPECT_GT(ink.black, 20) << label;
        }
    }
}

class LabelText : public ::testing::Test {
protected:
    void SetUp() override {
        HwFileTypes::Initialize();
        HwFileType::Init();
    }

    // What the control shows of the view at the origin, drawn now.
    static QImage Screen(qnMainCanvas& canvas) {
        canvas.drawArea = HwRect::New(0, 0, 900, 600);
        canvas.Redraw(true, nullptr);
        return canvas.FrontImage().convertToFormat(QImage::Format_RGB32);
    }

    // The stage exported as a PNG file, as the export menu writes it, and read back.
    QImage ExportedPng(qnMainCanvas& canvas) {
        const HwRectPtr stage = canvas.StageArea()->Duplicate();
        const auto black = framework::Color::RGB(0, 0, 0);
        const auto picture =
            HwPicture::HwNewPicture(stage->width(), stage->height(), 32, false, black, false, black);
        canvas.PrintArea(*picture, stage, 1);
        const QString path = folder.filePath(QStringLiteral("stage.png"));
        HwPicture::HwSaveAsPicture(framework::FolderItem::FromNativePath(path), picture,
                                   HwFileType::HwFindFileType(QStringLiteral("PNG")), 100);
        return QImage(path).convertToFormat(QImage::Format_RGB32);
    }

    void ExpectOnScreenAndExported(qnMainCanvas& canvas, const char* reader) {
        const QImage screen = Screen(canvas);
        screen.save(
            testsupport::BuildPath(QStringLiteral("label-text-screen-%1.png").arg(QLatin1String(reader))));
        ExpectLabelText(canvas, screen, HwRect(0, 0, 900, 600), (std::string(reader) + " on screen").c_str());
        const QImage png = ExportedPng(canvas);
        ASSERT_FALSE(png.isNull()) << reader;
        ExpectLabelText(canvas, png, *canvas.StageArea(), (std::string(reader) + " exported").c_str());
        png.save(testsupport::BuildPath(QStringLiteral("label-text-%1.png").arg(QLatin1String(reader))));
    }

    QTemporaryDir folder;
};

} // namespace

TEST_F(LabelText, ShowsTheLabelsColourFromTheRead) {
    {
        const QString path = folder.filePath(QStringLiteral("labels.quor"));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(Document().toUtf8());
        file.close();
        DocumentCanvas d;
        d.window.show();
        ASSERT_TRUE(d.canvas->FileOpen(framework::FolderItem::FromNativePath(path), false));
        ExpectOnScreenAndExported(*d.canvas, "document");
    }
    {
        DocumentCanvas d;
        d.window.show();
        const auto copied =
            framework::XmlDocument::Create(QStringLiteral("<root>") + Outlines() + QStringLiteral("</root>"));
        d.canvas->Operator()->Operate(QStringLiteral("AddXml"), framework::Variant(d.canvas->RootNode()),
                                      framework::Variant(copied), {});
        ExpectOnScreenAndExported(*d.canvas, "paste");
    }
}
