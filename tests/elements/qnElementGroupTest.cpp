#include "elements/qnElementGroup.h"

#include "framework/MenuItem.h"
#include "framework/XmlDocument.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace {

// An element that records what the group calls on it and answers as told.
class RecordingElement : public qnElement {
public:
    RecordingElement(const QString& elementName, QStringList& log, bool answer = false)
        : _log(log), _answer(answer) {
        name = elementName;
        type = QStringLiteral("Data");
    }
    void Draw(double scale) override { _log << name + QStringLiteral(".Draw(%1)").arg(scale); }
    bool DoMenu(framework::MenuItem&, bool thisNodeOnly) override {
        _log << name + (thisNodeOnly ? QStringLiteral(".DoMenu(True)") : QStringLiteral(".DoMenu(False)"));
        return _answer;
    }
    bool DoMouseEvent(HwSprite*, const QString& eventName, int, int) override {
        _log << name + QLatin1Char('.') + eventName;
        return _answer;
    }

private:
    QStringList& _log;
    bool _answer;
};

std::shared_ptr<qnElementGroup> NewGroup() {
    auto group = std::make_shared<qnElementGroup>();
    group->Constructor();
    return group;
}

QStringList AttributeNames(const framework::XmlNode& el) {
    QStringList names;
    for (int i = 0; i < el.AttributeCount(); ++i)
        names << el.AttributeAt(i).Name;
    return names;
}

} // namespace

TEST(qnElementGroup, HoldsTheEightKindsInRegistryOrder) {
    const auto group = NewGroup();
    ASSERT_EQ(group->Count(), 8);
    const QStringList expected = {"image:Data",   "check:Style",  "link:Data",     "labelColor:Style",
                                  "number:Style", "status:Style", "isHidden:Data", "noteMode:Style"};
    for (int i = 0; i < 8; ++i) {
        const auto element = std::dynamic_pointer_cast<qnElement>(group->ValueAt(i));
        ASSERT_TRUE(element);
        EXPECT_EQ(element->name + QLatin1Char(':') + element->type, expected[i]);
        EXPECT_EQ(group->KeyAt(i), element->name);
        EXPECT_EQ(element->n, nullptr);
    }
}

TEST(qnElementGroup, PropertyPathsReachTheElements) {
    const auto group = NewGroup();
    group->SetaProp(QStringLiteral("check"), QStringLiteral("2"));
    EXPECT_EQ(group->GetaProp(QStringLiteral("check")), QStringLiteral("2"));
    EXPECT_EQ(group->GetaProp(QStringLiteral("check.value")), QStringLiteral("2"));
    EXPECT_EQ(group->GetaProp(QStringLiteral("Check")), QStringLiteral("2"));

    group->SetaProp(QStringLiteral("image.sizeType"), QStringLiteral("50"));
    EXPECT_EQ(group->GetaProp(QStringLiteral("image.sizeType.x")), QStringLiteral("50"));
    EXPECT_EQ(group->GetaProp(QStringLiteral("image")), QString());

    EXPECT_EQ(group->GetaProp(QStringLiteral("nothing")), QString());
    EXPECT_EQ(group->GetaProp(QString()), QString());
    group->SetaProp(QStringLiteral("nothing.value"), QStringLiteral("1"));
    for (int i = 0; i < group->Count(); ++i) {
        const auto element = std::dynamic_pointer_cast<qnElement>(group->ValueAt(i));
        EXPECT_EQ(element->value, element->name == QLatin1String("check") ? QStringLiteral("2") : QString());
    }
}

TEST(qnElementGroup, UnknownPropertyKeepsTheValue) {
    const auto group = NewGroup();
    group->SetaProp(QStringLiteral("check"), QStringLiteral("1"));
    group->SetaProp(QStringLiteral("check.size"), QStringLiteral("9"));
    EXPECT_EQ(group->GetaProp(QStringLiteral("check")), QStringLiteral("1"));
    EXPECT_EQ(group->GetaProp(QStringLiteral("check.size")), QString());
}

TEST(qnElementGroup, XmlSaveWritesTheElementsOfOneTypeInRegistryOrder) {
    struct Row {
        QString filter;
        QStringList attributes;
    };
    const Row rows[] = {
        {"Style", {"check", "labelColor", "number", "status", "noteMode"}},
        {"data", {"image", "image.sizeType", "link", "isHidden"}},
        {"",
         {"image", "image.sizeType", "check", "link", "labelColor", "number", "status", "isHidden",
          "noteMode"}},
    };
    for (const Row& row : rows) {
        const auto group = NewGroup();
        const auto doc = framework::XmlDocument::Create();
        const auto el = doc->CreateElement(QStringLiteral("outline"));
        group->XmlSave(*el, row.filter);
        EXPECT_EQ(AttributeNames(*el), row.attributes) << row.filter.toStdString();
        // An absent element still writes its attribute, empty.
        EXPECT_EQ(el->GetAttribute(row.attributes.first()), QString());
    }
}

TEST(qnElementGroup, XmlLoadReadsOnlyTheFilteredTypeAndClearsMissingAttributes) {
    const auto group = NewGroup();
    group->SetaProp(QStringLiteral("check"), QStringLiteral("2"));
    group->SetaProp(QStringLiteral("status"), QStringLiteral("3"));
    group->SetaProp(QStringLiteral("isHidden"), QStringLiteral("1"));

    const auto doc = framework::XmlDocument::Create(QStringLiteral(R"(<outline status="5" isHidden="2"/>)"));
    const auto el = doc->Child(0);
    group->XmlLoad(*el, QStringLiteral("Data"));
    EXPECT_EQ(group->GetaProp(QStringLiteral("isHidden")), QStringLiteral("2"));
    EXPECT_EQ(group->GetaProp(QStringLiteral("check")), QStringLiteral("2"));
    EXPECT_EQ(group->GetaProp(QStringLiteral("status")), QStringLiteral("3"));

    group->XmlLoad(*el, QStringLiteral("Style"));
    EXPECT_EQ(group->GetaProp(QStringLiteral("status")), QStringLiteral("5"));
    EXPECT_EQ(group->GetaProp(QStringLiteral("check")), QString());
}

TEST(qnElementGroup, MouseEventsStopAtTheFirstTaker) {
    QStringList log;
    const auto group = NewGroup();
    group->Value(QStringLiteral("check"),
                 std::make_shared<RecordingElement>(QStringLiteral("check"), log, true));
    group->Value(QStringLiteral("status"),
                 std::make_shared<RecordingElement>(QStringLiteral("status"), log, true));

    EXPECT_TRUE(group->DoMouseEvent(nullptr, QStringLiteral("MouseDown"), 0, 0));
    EXPECT_EQ(log, QStringList{"check.MouseDown"});

    log.clear();
    group->Value(QStringLiteral("check"),
                 std::make_shared<RecordingElement>(QStringLiteral("check"), log, false));
    EXPECT_TRUE(group->DoMouseEvent(nullptr, QStringLiteral("MouseUp"), 0, 0));
    EXPECT_EQ(log, (QStringList{"check.MouseUp", "status.MouseUp"}));

    log.clear();
    group->Value(QStringLiteral("status"),
                 std::make_shared<RecordingElement>(QStringLiteral("status"), log, false));
    EXPECT_FALSE(group->DoMouseEvent(nullptr, QStringLiteral("MouseUp"), 0, 0));
}

TEST(qnElementGroup, DrawReachesFlaggedElementsOnScreenAndAllWhenPrinting) {
    QStringList log;
    const auto group = NewGroup();
    const char* names[] = {"image",  "check",  "link",     "labelColor",
                           "number", "status", "isHidden", "noteMode"};
    for (const char* elementName : names)
        group->Value(QString::fromLatin1(elementName),
                     std::make_shared<RecordingElement>(QString::fromLatin1(elementName), log));

    group->Draw(0);
    EXPECT_TRUE(log.isEmpty());

    group->Element(QStringLiteral("status"))->isNeedToDraw = true;
    group->Draw(0);
    EXPECT_EQ(log, QStringList{"status.Draw(0)"});
    EXPECT_FALSE(group->Element(QStringLiteral("status"))->isNeedToDraw);

    log.clear();
    group->Element(QStringLiteral("image"))->isNeedToDraw = true;
    group->Draw(2);
    EXPECT_EQ(log.size(), 8);
    EXPECT_EQ(log.first(), QStringLiteral("image.Draw(2)"));
    for (int i = 0; i < group->Count(); ++i)
        EXPECT_FALSE(std::dynamic_pointer_cast<qnElement>(group->ValueAt(i))->isNeedToDraw);
}

TEST(qnElementGroup, MenuItemsGoToTheFirstTakerForTheWholeSelection) {
    QStringList log;
    const auto group = NewGroup();
    group->Value(QStringLiteral("link"),
                 std::make_shared<RecordingElement>(QStringLiteral("link"), log, false));
    group->Value(QStringLiteral("number"),
                 std::make_shared<RecordingElement>(QStringLiteral("number"), log, true));
    group->Value(QStringLiteral("status"),
                 std::make_shared<RecordingElement>(QStringLiteral("status"), log, true));
    framework::MenuItem item(QStringLiteral("x"));
    EXPECT_TRUE(group->DoMenu(item));
    EXPECT_EQ(log, (QStringList{"link.DoMenu(False)", "number.DoMenu(False)"}));

    // A value tag belongs to no element: it goes on to the canvas.
    const auto plain = NewGroup();
    framework::MenuItem valueItem(QStringLiteral("オン"), QStringLiteral("ChangeElement") + QChar(0) +
                                                              QStringLiteral("check") + QChar(0) +
                                                              QStringLiteral("2"));
    EXPECT_FALSE(plain->DoMenu(valueItem));
}
