#include "TestSupport.h"
#include "elements/qnElemLabel.h"
#include "elements/qnElementGroup.h"
#include "model/ModelTestSupport.h"
#include "sprites/HwPicture.h"
#include "sprites/HwSprite.h"

#include <QImage>
#include <gtest/gtest.h>

namespace {

using modeltest::MapTest;

} // namespace

class ElementPicture : public MapTest {};

// Draws one tessel per element state and leaves the map in the build folder to look at.
TEST_F(ElementPicture, OneTesselPerElementState) {
    const QString jpeg = HwPicture::HwPictureToJpegString(
        HwPicture::HwNewPicture(80, 40, 32, true, framework::Color::RGB(60, 140, 220), false, {}), 90);
    const QStringList states = {
        "check=1",
        "check=2",
        "status=1",
        "status=2",
        "status=3",
        "status=4",
        "status=5",
        "isHidden=1",
        "isHidden=2",
        "labelColor=255,0,0",
        "labelColor=255,255,0",
        "labelColor=lineColor",
        "number=a",
        "number=d",
        "image=" + jpeg,
        "check=2;status=3;isHidden=1;labelColor=0,0,255;number=f",
    };
    std::vector<qnNodePtr> tessels;
    for (qsizetype i = 0; i < states.size(); ++i) {
        auto t = qnNode::New();
        t->text = QStringLiteral("テッセル %1").arg(i + 1);
        for (const QString& setting : states[i].split(QLatin1Char(';')))
            t->Elements->SetaProp(setting.section(QLatin1Char('='), 0, 0),
                                  setting.section(QLatin1Char('='), 1));
        root->NodeAdd(t, nullptr);
        tessels.push_back(t);
    }
    // In a grid, four to a row, wherever placing them put them.
    for (std::size_t i = 0; i < tessels.size(); ++i) {
        tessels[i]->x = 120 + int(i % 4) * 200;
        tessels[i]->y = 60 + int(i / 4) * 120;
        tessels[i]->Update(0);
    }
    canvas->root->Update(0);
    canvas->Redraw(true, nullptr);
    const auto picture = canvas->GetImage();
    ASSERT_TRUE(picture);
    const QImage image = picture->ToImage();
    EXPECT_TRUE(image.save(testsupport::BuildPath(QStringLiteral("elements.png"))));
    // The red label shows under the tenth tessel's text, at the left end of its content.
    const auto label =
        std::dynamic_pointer_cast<qnElemLabel>(tessels[9]->Elements->Element(QStringLiteral("labelColor")));
    ASSERT_TRUE(label && label->_sp);
    const auto bounds = label->_sp->GetBounds(true);
    const QRgb inside = image.pixel(bounds->left + 3, (bounds->top + bounds->bottom) / 2);
    EXPECT_GT(qRed(inside), 200);
    EXPECT_LT(qGreen(inside), 60);
}
