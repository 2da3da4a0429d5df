/*
 * Checks how a group of eight elements shares out properties, XML attributes, drawing, mouse
 * events and menu commands among its members. The group makes an element only when one is asked
 * for or set, and MadeCount shows that reading, saving and loading blank values make none. Other
 * tests put recording elements into the group and compare the log they share, which gives both who
 * was called and in what order. That order is the fixed registry order, and for mouse and menu
 * events it decides who may take an event first.
 */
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
        // The name decides the place in the group: putting in a second element of the same name
        // replaces the first.
        name = elementName;
        type = QStringLiteral("Data");
    }
    // The scale goes into the log, so a test can tell drawing on the screen (0) from printing (2).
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
    // A reference to the test's own list, so that elements under different names write into one
    // sequence. The list must outlive the group.
    QStringList& _log;
    bool _answer;
};

std::shared_ptr<qnElementGroup> NewGroup() {
    return std::make_shared<qnElementGroup>();
}

// Keeps the order of the attributes, since the tests compare the order of writing as well as the
// names.
QStringList AttributeNames(const framework::XmlNode& el) {
    QStringList names;
    for (int i = 0; i < el.AttributeCount(); ++i)
        names << el.AttributeAt(i).Name;
    return names;
}

} // namespace

TEST(qnElementGroup, HoldsTheEightKindsInRegistryOrder) {
    const auto group = NewGroup();
    const QStringList expected = {"image:Data",   "check:Style",  "link:Data",     "labelColor:Style",
                                  "number:Style", "status:Style", "isHidden:Data", "noteMode:Style"};
    for (const QString& row : expected) {
        const QString elementName = row.section(QLatin1Char(':'), 0, 0);
        // Asked for in capitals to show that the lookup ignores case. The element's own name still
        // comes back as registered.
        const auto element = group->Element(elementName.toUpper());
        ASSERT_TRUE(element) << row.toStdString();
        EXPECT_EQ(element->name + QLatin1Char(':') + element->type, row);
        // A group made without a tessel leaves its elements without one too.
        EXPECT_EQ(element->n, nullptr);
    }
    // All eight were asked for above and so made. An unknown name gives null and does not throw.
    EXPECT_EQ(group->MadeCount(), 8);
    EXPECT_EQ(group->Element(QStringLiteral("nothing")), nullptr);
}

TEST(qnElementGroup, PropertyPathsReachTheElements) {
    const auto group = NewGroup();
    group->SetaProp(QStringLiteral("check"), QStringLiteral("2"));
    EXPECT_EQ(group->GetaProp(QStringLiteral("check")), QStringLiteral("2"));
    // A bare element name and the name with ".value" reach the same text, and the case of the name
    // does not matter.
    EXPECT_EQ(group->GetaProp(QStringLiteral("check.value")), QStringLiteral("2"));
    EXPECT_EQ(group->GetaProp(QStringLiteral("Check")), QStringLiteral("2"));

    group->SetaProp(QStringLiteral("image.sizeType"), QStringLiteral("50"));
    // Anything behind the second dot is ignored, so "image.sizeType.x" reads the size rule.
    EXPECT_EQ(group->GetaProp(QStringLiteral("image.sizeType.x")), QStringLiteral("50"));
    EXPECT_EQ(group->GetaProp(QStringLiteral("image")), QString());

    EXPECT_EQ(group->GetaProp(QStringLiteral("nothing")), QString());
    EXPECT_EQ(group->GetaProp(QString()), QString());
    group->SetaProp(QStringLiteral("nothing.value"), QStringLiteral("1"));
    // Comes after the reads and the attempt to set an unknown name, so the count of 2 proves that
    // neither of these made an element.
    EXPECT_EQ(group->MadeCount(), 2) << "only the check box and the picture were set";
    for (const char* elementName : {"link", "labelColor", "number", "status", "isHidden", "noteMode"})
        EXPECT_EQ(group->GetaProp(QString::fromLatin1(elementName)), QString()) << elementName;
}

TEST(qnElementGroup, KindsNotSetReadAsNewElementsAndAreNotMadeByReading) {
    const auto group = NewGroup();
    // The default rule of a picture that was never made; the group answers for it without making
    // the element.
    EXPECT_EQ(group->GetaProp(QStringLiteral("image.sizeType")), QStringLiteral("100"));
    QString prefix = QStringLiteral(" title "), title, suffix, note;
    group->ToString(prefix, title, suffix, note);
    EXPECT_EQ(prefix, QStringLiteral("title")) << "the number kind trims the prefix as a new one does";
    EXPECT_EQ(group->MadeCount(), 0);

    // One outline to load: its attributes, how many elements they make, and the size rule that
    // must be written back.
    struct Row {
        const char* attributes;
        int made;
        const char* sizeTypeAfter;
    };
    const Row rows[] = {
        // What the program itself writes for a tessel without elements.
        {R"(image="" image.sizeType="100" check="" link="" labelColor="" number="" status="" )"
         R"(isHidden="" noteMode="")",
         0, "100"},
        // An outline from elsewhere: the picture's size rule is a new tessel's.
        {"", 0, "100"},
        // A size rule stored blank reads blank, and is written so.
        {R"(image.sizeType="")", 0, ""},
        {R"(status="2" image.sizeType="50")", 2, "50"},
    };
    // Each row is loaded, counted, saved and checked again. In the last row the status and a size
    // rule of 50 make two elements; a blank size rule makes none but is still remembered as blank.
    for (const Row& row : rows) {
        const auto read = NewGroup();
        const auto doc = framework::XmlDocument::Create(QStringLiteral("<outline %1/>").arg(row.attributes));
        read->XmlLoad(*doc->Child(0), QString());
        EXPECT_EQ(read->MadeCount(), row.made) << row.attributes;
        const auto saved = framework::XmlDocument::Create();
        const auto el = saved->CreateElement(QStringLiteral("outline"));
        read->XmlSave(*el, QString());
        EXPECT_EQ(el->GetAttribute(QStringLiteral("image.sizeType")), QLatin1String(row.sizeTypeAfter))
            << row.attributes;
        // A picture set later keeps the rule that was read.
        EXPECT_EQ(read->Element(QStringLiteral("image"))->GetaProp(QStringLiteral("sizeType")),
                  QLatin1String(row.sizeTypeAfter));
    }
}

TEST(qnElementGroup, UnknownPropertyKeepsTheValue) {
    const auto group = NewGroup();
    group->SetaProp(QStringLiteral("check"), QStringLiteral("1"));
    // A path to a property that the check box does not have: the value must not fall through to
    // the box itself, which stays "1".
    group->SetaProp(QStringLiteral("check.size"), QStringLiteral("9"));
    EXPECT_EQ(group->GetaProp(QStringLiteral("check")), QStringLiteral("1"));
    EXPECT_EQ(group->GetaProp(QStringLiteral("check.size")), QString());
}

TEST(qnElementGroup, XmlSaveWritesTheElementsOfOneTypeInRegistryOrder) {
    struct Row {
        QString filter;
        QStringList attributes;
    };
    // The lower-case "data" shows that the filter ignores case; an empty filter lets both types
    // through.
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
        // Saving writes an attribute for every kind of the type, yet makes no element to do so.
        EXPECT_EQ(group->MadeCount(), 0);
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

    // Has no check attribute, which is what the last expectation below rests on.
    const auto doc = framework::XmlDocument::Create(QStringLiteral(R"(<outline status="5" isHidden="2"/>)"));
    const auto el = doc->Child(0);
    // Only isHidden is of type Data, so it goes from 1 to 2. The status stays 3 although the XML
    // says 5.
    group->XmlLoad(*el, QStringLiteral("Data"));
    EXPECT_EQ(group->GetaProp(QStringLiteral("isHidden")), QStringLiteral("2"));
    EXPECT_EQ(group->GetaProp(QStringLiteral("check")), QStringLiteral("2"));
    EXPECT_EQ(group->GetaProp(QStringLiteral("status")), QStringLiteral("3"));

    // Now the Style elements are read: status goes from 3 to 5, and check, missing in the XML, is
    // emptied and does not keep its 2.
    group->XmlLoad(*el, QStringLiteral("Style"));
    EXPECT_EQ(group->GetaProp(QStringLiteral("status")), QStringLiteral("5"));
    EXPECT_EQ(group->GetaProp(QStringLiteral("check")), QString());
}

TEST(qnElementGroup, MouseEventsStopAtTheFirstTaker) {
    QStringList log;
    const auto group = NewGroup();
    group->PutElement(std::make_shared<RecordingElement>(QStringLiteral("check"), log, true));
    // Both elements would take the event, but check comes before status in the registry order, so
    // status must not be called at all.
    group->PutElement(std::make_shared<RecordingElement>(QStringLiteral("status"), log, true));

    EXPECT_TRUE(group->DoMouseEvent(nullptr, QStringLiteral("MouseDown"), 0, 0));
    EXPECT_EQ(log, QStringList{"check.MouseDown"});

    log.clear();
    // Replaces the taker by one that declines, so the event now goes on to status, and both show
    // up in the log.
    group->PutElement(std::make_shared<RecordingElement>(QStringLiteral("check"), log, false));
    EXPECT_TRUE(group->DoMouseEvent(nullptr, QStringLiteral("MouseUp"), 0, 0));
    EXPECT_EQ(log, (QStringList{"check.MouseUp", "status.MouseUp"}));

    log.clear();
    // With nobody left to take it, the group itself answers False.
    group->PutElement(std::make_shared<RecordingElement>(QStringLiteral("status"), log, false));
    EXPECT_FALSE(group->DoMouseEvent(nullptr, QStringLiteral("MouseUp"), 0, 0));
}

TEST(qnElementGroup, DrawReachesFlaggedElementsOnScreenAndAllWhenPrinting) {
    QStringList log;
    const auto group = NewGroup();
    const char* names[] = {"image",  "check",  "link",     "labelColor",
                           "number", "status", "isHidden", "noteMode"};
    for (const char* elementName : names)
        group->PutElement(std::make_shared<RecordingElement>(QString::fromLatin1(elementName), log));

    // At scale 0 only elements with isNeedToDraw set are drawn, and none is flagged yet.
    group->Draw(0);
    EXPECT_TRUE(log.isEmpty());

    group->Element(QStringLiteral("status"))->isNeedToDraw = true;
    group->Draw(0);
    EXPECT_EQ(log, QStringList{"status.Draw(0)"});
    // Drawing clears the flag, so a second Draw(0) would not draw the element again.
    EXPECT_FALSE(group->Element(QStringLiteral("status"))->isNeedToDraw);

    log.clear();
    group->Element(QStringLiteral("image"))->isNeedToDraw = true;
    // Any flag is beside the point when printing: all eight are drawn although only the picture is
    // flagged, and the flags are off afterwards.
    group->Draw(2);
    EXPECT_EQ(log.size(), 8);
    EXPECT_EQ(log.first(), QStringLiteral("image.Draw(2)"));
    for (const char* elementName : names)
        EXPECT_FALSE(group->Element(QString::fromLatin1(elementName))->isNeedToDraw);
}

TEST(qnElementGroup, MenuItemsGoToTheFirstTakerForTheWholeSelection) {
    QStringList log;
    const auto group = NewGroup();
    group->PutElement(std::make_shared<RecordingElement>(QStringLiteral("link"), log, false));
    group->PutElement(std::make_shared<RecordingElement>(QStringLiteral("number"), log, true));
    group->PutElement(std::make_shared<RecordingElement>(QStringLiteral("status"), log, true));
    framework::MenuItem item(QStringLiteral("x"));
    EXPECT_TRUE(group->DoMenu(item));
    // The link declines, the number takes the item and the status is never asked. Both calls carry
    // False, which means the command is for the whole selection and not for this tessel alone.
    EXPECT_EQ(log, (QStringList{"link.DoMenu(False)", "number.DoMenu(False)"}));

    // A value tag belongs to no element: it goes on to the canvas.
    const auto plain = NewGroup();
    // The tag's fields, parted by zero characters, are "ChangeElement", the element's name and the
    // new value. Even though it names the check box, no element may take it.
    framework::MenuItem valueItem(QStringLiteral("オン"), QStringLiteral("ChangeElement") + QChar(0) +
                                                              QStringLiteral("check") + QChar(0) +
                                                              QStringLiteral("2"));
    EXPECT_FALSE(plain->DoMenu(valueItem));
}
