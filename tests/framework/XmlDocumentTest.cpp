/*
 * Builds, parses, edits and saves XML trees, and checks mostly through the saved text, which pins
 * order and escaping at once. A document makes nodes, and a node joins the tree when it is
 * appended; node pointers are handles, so several can refer to one element and each must see the
 * others' changes. Content that cannot be represented is either refused with an exception (names,
 * structure) or dropped (characters in values). Later tests change the tree between lookups by
 * name or index, so an answer remembered from before a change would show up as wrong.
 */
#include "framework/XmlDocument.h"
#include "framework/Exceptions.h"

#include "TestSupport.h"

#include <QStringList>
#include <gtest/gtest.h>

using namespace framework;

TEST(XmlDocument, BuildsElementsAndAttributesInOrder) {
    XmlDocumentPtr doc = XmlDocument::Create();
    XmlNodePtr root = doc->AppendChild(doc->CreateElement(QStringLiteral("Preferences")));
    root->SetAttribute(QStringLiteral("b"), QStringLiteral("1"));
    root->SetAttribute(QStringLiteral("a"), QStringLiteral("2"));
    root->SetAttribute(QStringLiteral("b"), QStringLiteral("3")); // replaced in place
    XmlNodePtr child = root->AppendChild(doc->CreateElement(QStringLiteral("child")));

    EXPECT_EQ(doc->ChildCount(), 1);
    EXPECT_EQ(root->AttributeCount(), 2);
    EXPECT_EQ(root->AttributeAt(0).Name, QStringLiteral("b"));
    EXPECT_EQ(root->AttributeAt(0).Value, QStringLiteral("3"));
    EXPECT_EQ(root->AttributeAt(1).Name, QStringLiteral("a"));
    // Qt treats a null and an empty string as equal, so this cannot tell a missing attribute from
    // an empty one; HasAttribute can.
    EXPECT_EQ(root->GetAttribute(QStringLiteral("missing")), QString());
    EXPECT_THROW(root->AttributeAt(2), OutOfBoundsException);
    EXPECT_EQ(child->Parent()->Name(), QStringLiteral("Preferences"));
    // The parent of the top element is the document object itself, not null; climbing ends one
    // step later.
    EXPECT_EQ(root->Parent(), doc);
    EXPECT_EQ(child->OwnerDocument(), doc);
    EXPECT_EQ(doc->ToString(),
              QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?><Preferences b=\"3\" a=\"2\"><child/>"
                             "</Preferences>"));
}

// A node belongs to its document from creation but has no place in it. Here b goes into a while a
// is still unplaced, and appending a then brings the whole subtree in.
TEST(XmlDocument, UnplacedElementsAreInvisibleUntilAppended) {
    XmlDocumentPtr doc = XmlDocument::Create();
    XmlNodePtr a = doc->CreateElement(QStringLiteral("a"));
    XmlNodePtr b = doc->CreateElement(QStringLiteral("b"));
    EXPECT_EQ(doc->ChildCount(), 0);
    // Had the document kept the two loose elements among its children, one of them would appear
    // here.
    EXPECT_EQ(doc->FirstChild(), nullptr);
    EXPECT_EQ(a->Parent(), nullptr);
    EXPECT_EQ(a->NextSibling(), nullptr);
    a->AppendChild(b);
    doc->AppendChild(a);
    EXPECT_EQ(doc->ChildCount(), 1);
    EXPECT_EQ(doc->FirstChild()->Name(), QStringLiteral("a"));
    EXPECT_EQ(doc->LastChild()->Name(), QStringLiteral("a"));
    EXPECT_EQ(doc->FirstChild()->NextSibling(), nullptr);
    EXPECT_EQ(b->Parent()->Name(), QStringLiteral("a"));
    EXPECT_EQ(doc->ToString(), QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?><a><b/></a>"));
}

TEST(XmlDocument, TextNodesAreEscapedAndReadBack) {
    XmlDocumentPtr doc = XmlDocument::Create();
    XmlNodePtr head = doc->AppendChild(doc->CreateElement(QStringLiteral("head")));
    XmlNodePtr text = head->AppendChild(doc->CreateTextNode(QStringLiteral("a < b & \"c\" 日本")));
    EXPECT_EQ(text->Type(), XmlNodeType::Text);
    EXPECT_EQ(text->Parent()->Name(), QStringLiteral("head"));
    // Text may not stand directly in a document, and text nodes take no children.
    EXPECT_THROW(doc->AppendChild(doc->CreateTextNode(QStringLiteral("stray"))), XmlException);
    EXPECT_THROW(text->AppendChild(doc->CreateElement(QStringLiteral("x"))), XmlException);
    const QString saved = doc->ToString();
    // Quotes need no escape in element text, unlike in an attribute value delimited by them.
    EXPECT_EQ(saved, QStringLiteral(
                         "<?xml version=\"1.0\" encoding=\"UTF-8\"?><head>a &lt; b &amp; \"c\" 日本</head>"));
    EXPECT_EQ(XmlDocument::Create(saved)->FirstChild()->FirstChild()->Value(), text->Value());
}

TEST(XmlDocument, RefusesForeignNodesBadNamesAndCycles) {
    XmlDocumentPtr doc = XmlDocument::Create();
    XmlDocumentPtr other = XmlDocument::Create();
    XmlNodePtr a = doc->AppendChild(doc->CreateElement(QStringLiteral("a")));
    XmlNodePtr b = a->AppendChild(doc->CreateElement(QStringLiteral("b")));
    // A node can be placed only in the document that created it.
    EXPECT_THROW(a->AppendChild(other->CreateElement(QStringLiteral("x"))), XmlException);
    // b is inside a, so this would make a its own descendant, and a walk over the tree would never
    // end.
    EXPECT_THROW(b->AppendChild(a), XmlException);
    // Null has its own exception type, apart from the one for XML rules.
    EXPECT_THROW(a->AppendChild(nullptr), NilObjectException);
    // A name may not be empty, start with a digit or hyphen, or contain a blank or markup. Letters
    // outside ASCII are fine, and digits and dots are fine after the start.
    for (const char16_t* bad : {u"", u"1a", u"a b", u"a<", u"-x"}) {
        EXPECT_THROW(doc->CreateElement(QString::fromUtf16(bad)), XmlException);
        EXPECT_THROW(a->SetAttribute(QString::fromUtf16(bad), QString()), XmlException);
    }
    EXPECT_NO_THROW(a->SetAttribute(QStringLiteral("日本語_1.x"), QStringLiteral("v")));
    // The refused calls must leave the tree as it was, with b as the sole child.
    EXPECT_EQ(a->ChildCount(), 1);
}

TEST(XmlDocument, ParsesEveryKindOfNodeAndRoundTrips) {
    const QString text = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?><!--top--><root x=\"1\">"
                                        "<a>text &amp; more</a><!--c--><?pi data?><![CDATA[raw<]]><b> </b>"
                                        "</root>");
    XmlDocumentPtr doc = XmlDocument::Create(text);
    // The two are the leading comment and the root. The check is fatal because Child(1) below
    // would throw on a shorter list.
    ASSERT_EQ(doc->ChildCount(), 2); // the declaration is no node
    EXPECT_EQ(doc->Child(0)->Type(), XmlNodeType::Comment);
    XmlNodePtr root = doc->Child(1);
    struct Row {
        XmlNodeType type;
        const char16_t* name;
        // An element's own value is empty even when it contains text; the text sits in a child
        // node.
        const char16_t* value;
    } rows[] = {{XmlNodeType::Element, u"a", u""},
                {XmlNodeType::Comment, u"#comment", u"c"},
                {XmlNodeType::ProcessingInstruction, u"pi", u"data"},
                {XmlNodeType::CData, u"#cdata-section", u"raw<"},
                {XmlNodeType::Element, u"b", u""}};
    ASSERT_EQ(root->ChildCount(), 5);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(root->Child(i)->Type(), rows[i].type) << i;
        EXPECT_EQ(root->Child(i)->Name(), QString::fromUtf16(rows[i].name)) << i;
        EXPECT_EQ(root->Child(i)->Value(), QString::fromUtf16(rows[i].value)) << i;
    }
    EXPECT_EQ(root->Child(0)->FirstChild()->Value(), QStringLiteral("text & more"));
    EXPECT_EQ(root->Child(4)->FirstChild()->Value(), QStringLiteral(" ")); // sole blank content stays
    EXPECT_THROW(root->Child(5), OutOfBoundsException);
    EXPECT_THROW(root->Child(-1), OutOfBoundsException);
    // Saving gives the input back character for character, which also shows that CDATA stays CDATA
    // and is not turned into escaped text.
    EXPECT_EQ(doc->ToString(), text);
    EXPECT_EQ(XmlDocument::Create(doc->ToString())->ToString(), doc->ToString());
}

// Blank text beside elements is layout and is dropped, including the line break after the root. A
// blank that is an element's whole content is kept, as the test above shows with <b>.
TEST(XmlDocument, IndentationBetweenElementsIsNoNode) {
    XmlDocumentPtr doc = XmlDocument::Create(QStringLiteral("<r>\n\t<a/>\n\t<b/>\n</r>\n"));
    EXPECT_EQ(doc->ChildCount(), 1);
    EXPECT_EQ(doc->FirstChild()->ChildCount(), 2);
}

// An XML parser turns a raw line break or tab inside an attribute value into a space. They survive
// only when written as character references, so the saved text must contain none of them raw. The
// "\r\n" in the value also has to come back as two characters.
TEST(XmlDocument, AttributeLineBreaksAndTabsSurviveSaveAndLoad) {
    XmlDocumentPtr doc = XmlDocument::Create();
    XmlNodePtr e = doc->AppendChild(doc->CreateElement(QStringLiteral("e")));
    const QString value = QStringLiteral("one\rtwo\nthree\tfour\r\n\"<&>'");
    e->SetAttribute(QStringLiteral("v"), value);
    const QString saved = doc->ToString();
    EXPECT_FALSE(saved.contains(QLatin1Char('\r')));
    EXPECT_FALSE(saved.contains(QLatin1Char('\n')));
    EXPECT_FALSE(saved.contains(QLatin1Char('\t')));
    EXPECT_TRUE(saved.contains(QStringLiteral("&#13;")));
    EXPECT_TRUE(saved.contains(QStringLiteral("&#10;")));
    EXPECT_EQ(XmlDocument::Create(saved)->FirstChild()->GetAttribute(QStringLiteral("v")), value);
    // References written by other programs read back as the characters they name.
    XmlDocumentPtr other = XmlDocument::Create(QStringLiteral("<e v=\"a&#13;b&#10;c&#9;d&#x0D;\"/>"));
    EXPECT_EQ(other->FirstChild()->GetAttribute(QStringLiteral("v")), QStringLiteral("a\rb\nc\td\r"));
}

TEST(XmlDocument, CharactersXmlDoesNotAllowAreLeftOutOfWhatIsWritten) {
    // The length is passed explicitly because a zero inside the text would end it if the length
    // were found by looking for a terminator.
    const auto text = [](std::initializer_list<char16_t> units) {
        return QString(reinterpret_cast<const QChar*>(units.begin()), qsizetype(units.size()));
    };
    // The last row holds characters next to the forbidden ones that must stay. 0xD83D and 0xDE00
    // form a valid pair, U+1F600, whereas the row before has the halves standing alone.
    const struct {
        const char* what;
        QString value;
        QString written;
    } rows[] = {
        {"escape", text({u'a', 0x1B, u'b'}), QStringLiteral("ab")},
        {"zero", text({u'a', 0, u'b'}), QStringLiteral("ab")},
        {"other controls", text({0x01, 0x08, 0x0B, 0x0C, 0x1F, u'z'}), QStringLiteral("z")},
        {"noncharacters", text({0xFFFE, u'x', 0xFFFF}), QStringLiteral("x")},
        {"lone surrogates", text({0xD800, u'x', 0xDC00}), QStringLiteral("x")},
        {"allowed", text({u'\t', u'\n', 0x7F, 0xE000, 0xFFFD, 0xD83D, 0xDE00}),
         text({u'\t', u'\n', 0x7F, 0xE000, 0xFFFD, 0xD83D, 0xDE00})},
    };
    for (const auto& row : rows) {
        XmlDocumentPtr doc = XmlDocument::Create();
        XmlNodePtr e = doc->AppendChild(doc->CreateElement(QStringLiteral("e")));
        e->SetAttribute(QStringLiteral("v"), row.value);
        e->AppendChild(doc->CreateTextNode(row.value));
        const QString saved = doc->ToString();
        // Reading back is not proof enough, as the reader itself drops forbidden characters, so
        // the saved bytes are checked first.
        EXPECT_EQ(testsupport::XmlErrors(saved.toUtf8()), "") << row.what;
        XmlDocumentPtr back = XmlDocument::Create(saved);
        EXPECT_EQ(back->FirstChild()->GetAttribute(QStringLiteral("v")), row.written) << row.what;
        EXPECT_EQ(back->FirstChild()->FirstChild()->Value(), row.written) << row.what;
    }
    XmlDocumentPtr doc = XmlDocument::Create();
    // In a name the bad character is refused, not dropped: dropping it would silently give a
    // different name.
    EXPECT_THROW(doc->CreateElement(QStringLiteral("a") + QChar(0xD800)), XmlException);
}

// Forbidden references vanish and the text around them closes up, so "ab&#0;cd" reads as "abcd".
// 65535 is 0xFFFF, 1114112 is 0x110000, one past the last code point, and 99999999999 does not fit
// in 32 bits, so it must not wrap round to some allowed character. The raw U+0001 in the element
// text goes the same way.
TEST(XmlDocument, ReferencesToCharactersXmlDoesNotAllowReadAsNothing) {
    const QString text = QStringLiteral(
        "<a t=\"ab&#0;cd\" u=\"&#27;&#x1B;x&#xFFFE;&#65535;&#xD800;&#1114112;&#99999999999;\" "
        "v=\"&#9;&#10;&#13;&#x1F600;&#xFFFD;&#x10FFFF;\">te&#0;x\u0001t<![CDATA[&#0;]]><!--&#0;--></a>");
    XmlDocumentPtr doc = XmlDocument::Create(text);
    XmlNodePtr a = doc->FirstChild();
    EXPECT_EQ(a->GetAttribute(QStringLiteral("t")), QStringLiteral("abcd")) << "not cut short";
    EXPECT_EQ(a->GetAttribute(QStringLiteral("u")), QStringLiteral("x"));
    // These are allowed and must stay, up to the very last code point, U+10FFFF.
    EXPECT_EQ(a->GetAttribute(QStringLiteral("v")), QStringLiteral("\t\n\r\U0001F600\uFFFD\U0010FFFF"));
    EXPECT_EQ(a->Child(0)->Value(), QStringLiteral("text"));
    EXPECT_EQ(a->Child(1)->Value(), QStringLiteral("&#0;")) << "no reference inside CDATA";
    EXPECT_EQ(a->Child(2)->Value(), QStringLiteral("&#0;")) << "nor inside a comment";
}

TEST(XmlDocument, ParseErrorsRaiseAndKeepTheOldContent) {
    XmlDocumentPtr doc = XmlDocument::Create(QStringLiteral("<a/>"));
    // In turn: nothing at all, an unclosed element, a mismatched end tag, no root element, and an
    // unquoted attribute value.
    for (const char16_t* bad : {u"", u"<a>", u"<a></b>", u"text", u"<a x=1/>"})
        EXPECT_THROW(doc->LoadXml(QString::fromUtf16(bad)), XmlException)
            << QString::fromUtf16(bad).toStdString();
    // After five failed loads the first content is still there, so new content may replace the old
    // only once parsing has succeeded.
    EXPECT_EQ(doc->FirstChild()->Name(), QStringLiteral("a"));
    EXPECT_THROW(XmlDocument::Create(QStringLiteral("<x")), XmlException);
}

TEST(XmlDocument, NodesKeepTheirDocumentAlive) {
    XmlNodePtr child;
    {
        XmlDocumentPtr doc = XmlDocument::Create(QStringLiteral("<root><child k=\"v\">t</child></root>"));
        // The document pointer dies at the end of this block, leaving the node as the sole holder
        // of the tree.
        child = doc->FirstChild()->FirstChild();
    }
    EXPECT_EQ(child->GetAttribute(QStringLiteral("k")), QStringLiteral("v"));
    EXPECT_EQ(child->Parent()->Name(), QStringLiteral("root"));
    EXPECT_EQ(child->OwnerDocument()->ClassName(), QStringLiteral("XmlDocument"));
    // The tree can still be changed, not just read: the owner reached through the node makes new
    // elements, and they land after the text "t".
    XmlNodePtr added = child->AppendChild(child->OwnerDocument()->CreateElement(QStringLiteral("n")));
    EXPECT_EQ(child->OwnerDocument()->ToString(),
              QStringLiteral(
                  "<?xml version=\"1.0\" encoding=\"UTF-8\"?><root><child k=\"v\">t<n/></child></root>"));
    EXPECT_EQ(added->Parent()->Name(), QStringLiteral("child"));
}

// Loading replaces the content, but handles to the old tree keep working on it. The old nodes then
// count as foreign: they cannot be put into the new content, though they came from the same
// document object.
TEST(XmlDocument, NodesOfReplacedContentStayUsable) {
    XmlDocumentPtr doc = XmlDocument::Create(QStringLiteral("<old><x/></old>"));
    XmlNodePtr old = doc->FirstChild();
    doc->LoadXml(QStringLiteral("<new/>"));
    EXPECT_EQ(doc->FirstChild()->Name(), QStringLiteral("new"));
    EXPECT_EQ(old->FirstChild()->Name(), QStringLiteral("x"));
    EXPECT_THROW(doc->FirstChild()->AppendChild(old), XmlException);
}

// Attributes found by name follow every change of the element, through any handle.
TEST(XmlDocument, AttributesByNameFollowAddsRenamesAndOtherHandles) {
    XmlDocumentPtr doc = XmlDocument::Create(QStringLiteral("<r text='a' Text='b' 名前='日本' x='1'/>"));
    XmlNodePtr root = doc->Child(0);
    // Far longer than ordinary names, so a lookup relying on a short fixed length would fail on
    // it.
    const QString longName = QStringLiteral("n").repeated(100);
    const struct {
        QString name;
        QString value;
        bool present;
    } before[] = {{QStringLiteral("text"), QStringLiteral("a"), true},
                  {QStringLiteral("Text"), QStringLiteral("b"), true}, // names are case-sensitive
                  {QStringLiteral("TEXT"), QString(), false},
                  {QStringLiteral("名前"), QStringLiteral("日本"), true},
                  {QStringLiteral("x"), QStringLiteral("1"), true},
                  {QStringLiteral("y"), QString(), false},
                  {longName, QString(), false},
                  {QString(), QString(), false}};
    // These lookups come before the changes, so anything remembered from them, including that a
    // name is absent, has to be updated below.
    for (const auto& c : before) {
        EXPECT_EQ(root->GetAttribute(c.name), c.value) << qPrintable(c.name);
        EXPECT_EQ(root->HasAttribute(c.name), c.present) << qPrintable(c.name);
    }
    root->SetAttribute(longName, QStringLiteral("long"));
    root->SetAttribute(QStringLiteral("x"), QStringLiteral("2")); // in place
    root->RenameAttributeAt(0, QStringLiteral("title"));
    doc->Child(0)->SetAttribute(QStringLiteral("y"), QStringLiteral("3")); // another handle
    EXPECT_EQ(root->GetAttribute(longName), QStringLiteral("long"));
    EXPECT_EQ(root->GetAttribute(QStringLiteral("x")), QStringLiteral("2"));
    // Renaming index 0 removes the old name as well as adding the new one, and the value goes with
    // it.
    EXPECT_FALSE(root->HasAttribute(QStringLiteral("text")));
    EXPECT_EQ(root->GetAttribute(QStringLiteral("title")), QStringLiteral("a"));
    EXPECT_EQ(root->GetAttribute(QStringLiteral("y")), QStringLiteral("3"));
}

// The list mirrors the attributes in their expected order through every step, and one comparison
// of the saved element at the end checks names, values and places together.
TEST(XmlDocument, ManyAttributesSetByNameReplaceTheFirstOfTheirNameWhateverChangedMeanwhile) {
    XmlDocumentPtr doc = XmlDocument::Create();
    XmlNodePtr root = doc->AppendChild(doc->CreateElement(QStringLiteral("r")));
    QStringList expected;
    for (int i = 0; i < 100; ++i) {
        root->SetAttribute(QStringLiteral("k%1").arg(i), QString::number(i));
        // One arg call fills both places, since they carry the same number: i = 7 gives k7="7".
        expected << QStringLiteral("k%1=\"%1\"").arg(i);
        if (i == 40) // a child added and written meanwhile, as a nested dictionary is
            root->AppendChild(doc->CreateElement(QStringLiteral("c")))
                ->SetAttribute(QStringLiteral("a"), QStringLiteral("1"));
    }
    root->SetAttribute(QStringLiteral("k50"), QStringLiteral("again"));
    expected[50] = QStringLiteral("k50=\"again\"");
    // A different case is a different name, so this one is added at the end and k50 keeps its
    // value.
    root->SetAttribute(QStringLiteral("K50"), QStringLiteral("other case"));
    expected << QStringLiteral("K50=\"other case\"");
    // Another handle of the same element adds one attribute and renames another.
    XmlNodePtr other = doc->Child(0);
    other->SetAttribute(QStringLiteral("late"), QStringLiteral("added"));
    other->RenameAttributeAt(3, QStringLiteral("renamed"));
    // The attribute was added through the other handle. This one has to notice it, or a second
    // "late" would be written and the XML would no longer be well formed.
    root->SetAttribute(QStringLiteral("late"), QStringLiteral("in place"));
    expected << QStringLiteral("late=\"in place\"");
    expected[3] = QStringLiteral("renamed=\"3\"");
    // The name k3 was freed by the rename, so setting it adds a new attribute at the end. Writing
    // to position 3 would overwrite the renamed one.
    root->SetAttribute(QStringLiteral("k3"), QStringLiteral("anew"));
    expected << QStringLiteral("k3=\"anew\"");
    EXPECT_EQ(root->GetAttribute(QStringLiteral("renamed")), QStringLiteral("3"));
    EXPECT_EQ(other->GetAttribute(QStringLiteral("k50")), QStringLiteral("again"));
    EXPECT_EQ(root->ToString(),
              QStringLiteral("<r ") + expected.join(QLatin1Char(' ')) + QStringLiteral("><c a=\"1\"/></r>"));
}

TEST(XmlDocument, IndexedWalksFollowChangesAndTakeOneStepPerItem) {
    XmlDocumentPtr doc = XmlDocument::Create(QStringLiteral("<r a='1' b='2'><x/><y/><z/></r>"));
    XmlNodePtr root = doc->Child(0);
    EXPECT_EQ(root->Child(1)->Name(), QStringLiteral("y"));
    EXPECT_EQ(root->Child(0)->Name(), QStringLiteral("x")); // backwards from the remembered place
    EXPECT_EQ(root->AttributeAt(1).Name, QStringLiteral("b"));
    // Both additions come after indexed reads, so remembered counts and places must not hide the
    // new last items.
    root->AppendChild(doc->CreateElement(QStringLiteral("w")));
    root->SetAttribute(QStringLiteral("c"), QStringLiteral("3"));
    EXPECT_EQ(root->ChildCount(), 4);
    EXPECT_EQ(root->Child(3)->Name(), QStringLiteral("w"));
    EXPECT_EQ(root->AttributeCount(), 3);
    EXPECT_EQ(root->AttributeAt(2).Value, QStringLiteral("3"));
    // Moving a child away through another handle changes what this one counts.
    doc->Child(0)->Child(0)->AppendChild(root->Child(1));
    // Appending a node that already has a parent moves it. The children x, y, z, w become x, z, w
    // with y now inside x, so index 1 is z and index 3, valid a moment ago, throws.
    EXPECT_EQ(root->ChildCount(), 3);
    EXPECT_EQ(root->Child(1)->Name(), QStringLiteral("z"));
    EXPECT_THROW(root->Child(3), OutOfBoundsException);
    EXPECT_THROW(root->AttributeAt(-1), OutOfBoundsException);
    // The document's own remembered child must go too, or index 0 would still answer the old root.
    doc->LoadXml(QStringLiteral("<s/>"));
    EXPECT_EQ(doc->ChildCount(), 1);
    EXPECT_EQ(doc->Child(0)->Name(), QStringLiteral("s"));

    // 200,000 children and attributes walked by index, each found in its place; how long the
    // walk takes is measured by bench/reading.
    QString text = QStringLiteral("<r");
    // XML forbids repeated attribute names in one element, so each gets its own number.
    for (int i = 0; i < 200000; ++i)
        text += QStringLiteral(" a%1='%1'").arg(i);
    text += QStringLiteral(">") + QStringLiteral("<!--c-->").repeated(200000) + QStringLiteral("</r>");
    // The document is a temporary here; the node keeps it alive for the walks below.
    XmlNodePtr big = XmlDocument::Create(text)->Child(0);
    ASSERT_EQ(big->ChildCount(), 200000);
    ASSERT_EQ(big->AttributeCount(), 200000);
    // The fatal form stops at the first wrong item and so avoids up to 200,000 failure messages.
    for (int i = 0; i < big->ChildCount(); ++i)
        ASSERT_EQ(big->Child(i)->Type(), XmlNodeType::Comment);
    for (int i = 0; i < big->AttributeCount(); ++i)
        ASSERT_EQ(big->AttributeAt(i).Value, QString::number(i));
}
