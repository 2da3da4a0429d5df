// Tessel XML: the writer's attributes and the reading modes, and the default styles by level.
#include "ModelTestSupport.h"

#include "foundation/HwXML.h"
#include "framework/Exceptions.h"
#include "framework/XmlDocument.h"

using namespace modeltest;
using framework::XmlNodePtr;

namespace {

// Keeps the order in which the element holds its attributes, so that the writer's order can be
// compared and not just the set of names.
QStringList AttributeNames(const XmlNodePtr& e) {
    QStringList names;
    for (int i = 0; i < e->AttributeCount(); ++i)
        names << e->AttributeAt(i).Name;
    return names;
}

XmlNodePtr Element(const QString& xml) {
    return HwXML::HwNewXmlNode(xml);
}

// Levels told apart by their text size: level n has text size 10 + n.
void UseLevelStyles() {
    App& app = App::Instance();
    // Level 1 alone has a line box, so a tessel that enters or leaves that level shows it in
    // boxStyle as well as in textSize.
    const QStringList boxes{"none", "line", "none", "none", "none"};
    for (int level = 0; level < 5; ++level) {
        // The fields between the bars are box style, line size, line colour, font, text size and
        // text colour. Level 3 gives "none|1||IPAGothic|13|", with both colours left empty.
        app.SetPrefValue(QStringLiteral("DefaultStyles_Level%1").arg(level),
                         QStringLiteral("%1|1||IPAGothic|%2|").arg(boxes[level]).arg(10 + level));
    }
    // Done after all five preferences are set, so that the styles used from here on come from
    // them.
    app.ResetStyleTables();
}

} // namespace

class qnNodeXml : public MapTest {};

TEST_F(qnNodeXml, WriterSetsEveryAttributeInOrder) {
    const auto top = AddAt(root, 300, 200);
    top->text = QStringLiteral("line1\rline2");
    top->isHideChildren = true;
    AddAt(top, 150, 0)->text = QStringLiteral("child");
    const XmlNodePtr e = top->XmlGet(nullptr);
    EXPECT_EQ(e->Name(), QStringLiteral("outline"));
    // With no parent passed in, the element is still not left alone: it hangs under one named
    // "untitled".
    EXPECT_EQ(e->Parent()->Name(), QStringLiteral("untitled"));
    const QStringList names = AttributeNames(e);
    const QStringList head{"text",     "note",      "boxStyle", "lineSize", "lineColor", "textFont",
                           "textSize", "textColor", "boxWd",    "boxHt",    "numberType"};
    // Only the first eleven and the last four names are fixed here; what stands between them is
    // left open.
    EXPECT_EQ(names.mid(0, head.size()), head);
    EXPECT_EQ(names.mid(names.size() - 4), (QStringList{"x", "y", "isHideChildren", "lastLevel"}));
    EXPECT_EQ(names.count(QStringLiteral("boxWd")), 1);
    EXPECT_EQ(e->GetAttribute(QStringLiteral("text")), QStringLiteral("line1\rline2"));
    // Written with a capital letter, while the reading test below stores "true": the reader has to
    // take that form too.
    EXPECT_EQ(e->GetAttribute(QStringLiteral("isHideChildren")), QStringLiteral("True"));
    EXPECT_EQ(e->GetAttribute(QStringLiteral("lastLevel")), QStringLiteral("1"));
    ASSERT_EQ(e->ChildCount(), 1);
    EXPECT_EQ(e->Child(0)->GetAttribute(QStringLiteral("text")), QStringLiteral("child"));
    // The root is no outline of its own, so it gives no element; a caller has to allow for null.
    EXPECT_EQ(root->XmlGet(nullptr), nullptr);
}

TEST_F(qnNodeXml, ReadingModesReadTheirAttributes) {
    const QString xml = QStringLiteral(
        "<outline text='A' note='n' _note='' boxStyle='line' lineSize='3' textSize='13' textColor='0,0,255' "
        "boxWd='150' boxHt='40' x='120' y='-30' isHideChildren='true' lastLevel='2' numberType='1'>"
        "<outline text='B' x='77' y='88' boxWd='90' boxStyle='none' lastLevel='2'/></outline>");
    // What one reading mode should give. An x of -1 means that x and y are not checked, and a
    // childX of -1 means that the child must not end up at its stored 77.
    struct Row {
        int mode;
        int x, y, boxWd, childX, childBoxWd;
        bool hidden;
        QString boxStyle;
        int lastLevel;
    };
    // Mode 0 takes everything, places included. Mode -1 keeps the outer place and the folding but
    // lays the child out anew. Mode 1 keeps the box style and width but neither places nor
    // folding. Mode 2 keeps the text and note, and leaves box style and width at their defaults.
    const Row rows[] = {
        {0, 120, -30, 150, 77, 90, true, QStringLiteral("line"), 2},
        {-1, 120, -30, 150, -1, 90, true, QStringLiteral("line"), 2},
        {1, -1, -1, 150, -1, 90, false, QStringLiteral("line"), 2},
        {2, -1, -1, 0, -1, 0, false, QStringLiteral("none"), 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.mode);
        // The outer element stores "line", so the "none" expected in mode 2 can only come from the
        // default style.
        UsePlainDefaultStyles();
        const auto parent = AddAt(root, 300, 300);
        const auto t = parent->XmlAdd(Element(xml), row.mode);
        EXPECT_EQ(t->text, QStringLiteral("A"));
        EXPECT_EQ(t->note, QStringLiteral("n"));
        if (row.x != -1) {
            EXPECT_EQ(t->x, row.x);
            EXPECT_EQ(t->y, row.y);
        }
        EXPECT_EQ(t->boxWd, row.boxWd);
        EXPECT_EQ(t->isHideChildren, row.hidden);
        EXPECT_EQ(t->boxStyle, row.boxStyle);
        ASSERT_EQ(t->Children().size(), 1u);
        const auto child = t->Children()[0];
        if (row.childX != -1)
            EXPECT_EQ(child->x, row.childX);
        else
            EXPECT_NE(child->x, 77); // laid out anew
        EXPECT_EQ(child->boxWd, row.childBoxWd);
        EXPECT_EQ(t->lastLevel, 2);
        // Both the tessel read and its parent go, so that the next mode is not laid out around
        // what this one left behind.
        parent->NodeRemove(parent->Children()[0]);
        root->NodeRemove(parent);
    }
}

TEST_F(qnNodeXml, ForeignNoteAndLastLevelDefaults) {
    const auto parent = AddAt(root, 300, 300);
    const auto t =
        parent->XmlAdd(Element(QStringLiteral("<outline text='A' _note='foreign' note='own'/>")), 2);
    // A _note with text wins over note. When it is empty, as in the second element, the tessel's
    // own note is used.
    EXPECT_EQ(t->note, QStringLiteral("foreign"));
    const auto u = parent->XmlAdd(Element(QStringLiteral("<outline text='B' _note='' note='own'/>")), 0);
    EXPECT_EQ(u->note, QStringLiteral("own"));
}

TEST_F(qnNodeXml, StoredPositionZeroIsPlacedThenRestored) {
    const auto parent = AddAt(root, 300, 300);
    const auto t =
        parent->XmlAdd(Element(QStringLiteral("<outline text='A' x='0' y='0' lastLevel='2'/>")), 0);
    // Adding a tessel at (0, 0) lets placement choose a spot for it, so a stored 0, 0 has to be
    // put back once the adding is done.
    EXPECT_EQ(t->x, 0);
    EXPECT_EQ(t->y, 0);
}

// Written by a script or a converter, an own document's tessels may hold no x and y: they are
// laid out anew rather than set back onto their parent, while a place far out, as a long fan of
// children takes, reads back as it was written.
TEST_F(qnNodeXml, TesselsWithoutPositionsAreLaidOutAndFarPositionsKept) {
    const auto parent = AddAt(root, 300, 300);
    const auto t =
        parent->XmlAdd(Element(QStringLiteral("<outline text='A'><outline text='B'/><outline text='C'/>"
                                              "<outline text='far' x='40' y='150000'/></outline>")),
                       0);
    root->Update(0);
    // Compared as a pair because placement may leave one of the two at 0, just not both.
    EXPECT_NE(std::pair(std::int32_t(t->x), std::int32_t(t->y)), std::pair(0, 0));
    EXPECT_FALSE(t->NodeBoxG().Meets(parent->NodeBoxG()));
    ASSERT_EQ(t->Children().size(), 3u);
    const auto& b = t->Children()[0];
    const auto& c = t->Children()[1];
    EXPECT_FALSE(b->NodeBoxG().Meets(c->NodeBoxG()));
    EXPECT_FALSE(b->NodeBoxG().Meets(t->NodeBoxG()));
    // This one states its place, so it is kept while its siblings are laid out. It also means that
    // kMaxReadCoordinate can't be lowered under 150000 without breaking such maps.
    EXPECT_EQ(t->Children()[2]->y, 150000);
}

TEST_F(qnNodeXml, ThreeLevelsWrittenAndReadBackAlike) {
    const auto top = AddAt(root, 300, 300);
    top->text = QStringLiteral("top");
    top->note = QStringLiteral("a\rnote");
    const auto a = AddAt(top, 150, -30);
    a->text = QStringLiteral("a");
    a->textColor = QStringLiteral("255,0,0");
    a->boxWd = 130;
    const auto a1 = AddAt(a, 160, 0);
    a1->text = QStringLiteral("a1");
    a1->lineSize = 4;
    root->Update(0);
    // Taken after the update, so it holds the places as laid out; the tree read back has to give
    // the same string.
    const XmlNodePtr saved = top->XmlGet(nullptr);

    root->NodeRemove(top);
    // While the canvas is loading, stored values are not exchanged for level defaults. The flag
    // must be set before XmlAdd and cleared before the map is used normally.
    canvas->SetLoadingFile(true);
    // Goes through text and not through the element itself, so escaping is tested too: XML reads a
    // raw carriage return in an attribute as a space, and the note would lose its line break.
    const auto back = root->XmlAdd(HwXML::HwNewXmlNode(saved->ToString()), 0);
    canvas->SetLoadingFile(false);
    root->Update(0);
    EXPECT_EQ(back->XmlGet(nullptr)->ToString(), saved->ToString());
    EXPECT_EQ(back->lastLevel, 1);
    EXPECT_EQ(back->note, QStringLiteral("a\rnote"));
}

TEST_F(qnNodeXml, DeepNestingIsRefused) {
    QString xml;
    // Counted from the constant, so the test still goes past the limit if the limit changes.
    const int depth = qnNode::kMaxReadDepth + 5;
    for (int i = 0; i < depth; ++i)
        xml += QStringLiteral("<outline text='n'>");
    for (int i = 0; i < depth; ++i)
        xml += QStringLiteral("</outline>");
    const auto parent = AddAt(root, 300, 300);
    // Parsing and adding both stand inside the check, so a refusal by either one counts.
    EXPECT_THROW(parent->XmlAdd(HwXML::HwNewXmlNode(xml), 2), framework::XmlException);
}

TEST_F(qnNodeXml, StyleReaderTakesNumberTypeOnlyWhenPresent) {
    const auto t = AddAt(root, 300, 300);
    t->numberType = QStringLiteral("3");
    t->XmlApplyStyle(Element(QStringLiteral("<outline boxStyle='line' textSize='20'/>")));
    // A missing numberType leaves the old one alone, while an empty one that is present clears it:
    // presence decides, not the value.
    EXPECT_EQ(t->numberType, QStringLiteral("3"));
    EXPECT_EQ(t->boxStyle, QStringLiteral("line"));
    t->XmlApplyStyle(Element(QStringLiteral("<outline numberType=''/>")));
    EXPECT_EQ(t->numberType, QString());
    const XmlNodePtr style = t->XmlGetStyle(nullptr, true);
    // With the number type empty at this point the written style leaves it out, and it holds no
    // text, note or place either.
    EXPECT_EQ(AttributeNames(style), (QStringList{"boxStyle", "lineSize", "lineColor", "textFont", "textSize",
                                                  "textColor", "boxWd", "boxHt"}));
}

class qnNodeLevelStyles : public MapTest {
protected:
    void SetUp() override {
        // The base set-up runs first, so that nothing it sets can replace the level styles.
        MapTest::SetUp();
        UseLevelStyles();
    }
};

TEST_F(qnNodeLevelStyles, LevelsFollowThePlaceAndKeepWhatTheUserChanged) {
    const auto top = qnNode::New();
    root->NodeAdd(top, nullptr);
    // The level comes from the place: 0 for a top tessel without children, 1 for one with
    // children, 2 for its children, 3 and 4 further down. The text size of 10 plus the level shows
    // which style was applied.
    EXPECT_EQ(top->lastLevel, 0);
    EXPECT_EQ(top->textSize, 10);
    // Colour and width are changed by hand and must survive each change of level below. Box style
    // and text size still equal the level 0 default, so they are free to follow.
    top->textColor = QStringLiteral("255,0,0");
    top->boxWd = 120;

    const auto child = qnNode::New();
    top->NodeAdd(child, nullptr);
    // Getting its first child takes the top tessel from level 0 to 1, and with that from "none"
    // and 10 to "line" and 11.
    EXPECT_EQ(top->lastLevel, 1);
    EXPECT_EQ(top->boxStyle, QStringLiteral("line"));
    EXPECT_EQ(top->textSize, 11);
    EXPECT_EQ(top->textColor, QStringLiteral("255,0,0"));
    EXPECT_EQ(top->boxWd, 120);
    EXPECT_EQ(child->lastLevel, 2);
    EXPECT_EQ(child->textSize, 12);
    const auto grandchild = qnNode::New();
    child->NodeAdd(grandchild, nullptr);
    EXPECT_EQ(grandchild->textSize, 13);
    const auto deeper = qnNode::New();
    grandchild->NodeAdd(deeper, nullptr);
    EXPECT_EQ(deeper->lastLevel, 4);

    child->textSize = 30;
    // Applying the default of its own level again must not undo the 30, since it differs from that
    // level's 12.
    child->XmlApplyDefaultStyle(2);
    EXPECT_EQ(child->textSize, 30);

    top->NodeRemove(child);
    // Without children the top tessel falls back to level 0. The line box came from the level 1
    // default and goes with it, while the user's colour stays.
    EXPECT_EQ(top->lastLevel, 0);
    EXPECT_EQ(top->boxStyle, QStringLiteral("none"));
    EXPECT_EQ(top->textColor, QStringLiteral("255,0,0"));
}

TEST_F(qnNodeLevelStyles, ValuesEqualToTheOldDefaultIgnoringCaseTakeTheNewOne) {
    const auto top = qnNode::New();
    root->NodeAdd(top, nullptr);
    // Differs from the level 0 default "none" in case alone, so it still counts as untouched.
    top->boxStyle = QStringLiteral("NONE");
    top->NodeAdd(qnNode::New(), nullptr);
    EXPECT_EQ(top->boxStyle, QStringLiteral("line"));
}

TEST_F(qnNodeLevelStyles, StoredWithoutLevelTakesOnlyBoxStyleAndTextSize) {
    const auto top = AddAt(root, 300, 300);
    const auto t = top->XmlAdd(Element(QStringLiteral("<outline text='A' boxStyle='' textSize='0' "
                                                      "lineSize='5' lineColor='' x='150' y='0'/>")),
                               0);
    // With no lastLevel stored, the empty box style and the zero text size are filled in from
    // level 2, "none" and 10 + 2. The line size of 5 and even the empty line colour stay as
    // stored.
    EXPECT_EQ(t->boxStyle, QStringLiteral("none"));
    EXPECT_EQ(t->textSize, 12);
    EXPECT_EQ(t->lineSize, 5);
    EXPECT_EQ(t->lineColor, QString());
}

TEST_F(qnNodeLevelStyles, WhileLoadingStoredValuesStay) {
    const auto top = AddAt(root, 300, 300);
    // The stored "none" and 10 equal the level 0 default, just the kind of values that a change of
    // level replaces. Loading must keep them and bring only the level itself up to date, to 2.
    canvas->SetLoadingFile(true);
    const auto t =
        top->XmlAdd(Element(QStringLiteral(
                        "<outline text='A' boxStyle='none' textSize='10' lastLevel='0' x='150' y='0'/>")),
                    0);
    canvas->SetLoadingFile(false);
    EXPECT_EQ(t->lastLevel, 2);
    EXPECT_EQ(t->textSize, 10);
}

TEST_F(qnNodeXml, MalformedNumbersAndForeignNodesReadSafely) {
    const auto parent = AddAt(root, 300, 300);
    const auto t =
        parent->XmlAdd(Element(QStringLiteral(
                           "<outline text='A' x='12abc' y='-' lineSize='1e99' textSize='-7.9' boxWd='NaN' "
                           "lastLevel='zz' isHideChildren='yes'><!-- note -->text<outline text='B'/>"
                           "<other text='C'/></outline>")),
                       0);
    // Numbers are read as far as they make sense: "12abc" gives 12, and "-" and "NaN" give 0. The
    // huge 1e99 stops at the largest line size, and the negative text size becomes 0.
    EXPECT_EQ(t->x, 12);
    EXPECT_EQ(t->y, 0);
    EXPECT_EQ(t->lineSize, qnNode::kMaxReadLineSize);
    EXPECT_EQ(t->textSize, 0);
    EXPECT_EQ(t->boxWd, 0);
    // "yes" does not count as true, so the tessel stays unfolded.
    EXPECT_FALSE(t->isHideChildren);
    // The comment and the loose text are passed over, but an element of another name is read as a
    // child like any outline: B and C make two.
    ASSERT_EQ(t->Children().size(), 2u);
    // The odd values must also get through an update, with a text size of 0 among them.
    root->Update(0);
}

TEST_F(qnNodeXml, SizesAndPositionsOutOfRangeAreClampedBeforeTheyAreDrawn) {
    // Each of these took gigabytes, or overflowed, from a few bytes of XML.
    const auto big = root->XmlAdd(
        Element(QStringLiteral("<outline text='A' boxWd='2147483647' boxHt='12000' x='-2147483648' y='1e308' "
                               "lineSize='99999' textSize='100000'>"
                               "<outline text='far' x='20000' y='-20000'/></outline>")),
        0);
    root->Update(0);
    EXPECT_EQ(big->boxWd, qnNode::kMaxReadBoxSize);
    // The 12000 is cut as well as the largest 32-bit integer, so the limit lies below what a plain
    // overflow check would catch.
    EXPECT_EQ(big->boxHt, qnNode::kMaxReadBoxSize);
    // The limit is the same on both sides of zero. The stored value is the lowest 32-bit integer,
    // which has no positive counterpart, so it can't simply be negated.
    EXPECT_EQ(big->x, -qnNode::kMaxReadCoordinate);
    EXPECT_EQ(big->y, qnNode::kMaxReadCoordinate);
    EXPECT_EQ(big->lineSize, qnNode::kMaxReadLineSize);
    EXPECT_EQ(big->textSize, qnNode::kMaxReadTextSize);
    // The line to a child 20000 pixels away both ways is shown as a shape where it is painted;
    // its picture is never made whole.
    const auto far = big->Children().at(0);
    EXPECT_TRUE(far->LineSprite()->visible);
    // Asserted, not just expected: without a recipe there is no shape to look at. The shape is
    // what lets the line be painted with no picture of its full size.
    ASSERT_TRUE(far->LineSprite()->imageRecipe() && far->LineSprite()->imageRecipe()->shape);
    // Widened before multiplying, so that a picture made whole by mistake fails the check and
    // doesn't overflow the product. At most one pixel may be held.
    EXPECT_LE(qint64(far->LineSprite()->image()->Width()) * far->LineSprite()->image()->Height(), 1);

    // 200,000 characters on one line: the text is kept, its block is cut at the largest size.
    const auto t =
        root->XmlAdd(Element(QStringLiteral("<outline text='%1'/>").arg(QString(200000, QChar(u'あ')))), 0);
    root->Update(0);
    EXPECT_EQ(t->text.size(), 200000);
    // The limit applies to the text inside; up to 4 pixels more are allowed for the block, and the
    // sprite's picture is held to the same width.
    EXPECT_LE(t->TextBlockSize()[0], qnNode::kMaxTextSide + 4);
    EXPECT_LE(t->TextSprite()->image()->Width(), qnNode::kMaxTextSide + 4);
}
