/*
 * Checks the helpers that count the nodes below an XML node, find a child by name and make a new
 * node from text. The documents are parsed from short strings, and nodes are reached by child
 * index starting at 0.
 */
#include "foundation/HwXML.h"
#include "framework/Exceptions.h"
#include "framework/XmlDocument.h"

#include <gtest/gtest.h>

using framework::XmlDocument;

// The node itself is not counted. Below "r" there are two elements and two texts, which makes 4,
// and counting from the document adds "r" for 5. Comments and processing instructions count as
// well.
TEST(HwXML, CountFamilyCountsEveryKindOfNode) {
    auto doc = XmlDocument::Create(QStringLiteral("<r><a>x</a><b>y</b></r>"));
    EXPECT_EQ(HwXML::HwCountFamily(doc->FirstChild()), 4);
    EXPECT_EQ(HwXML::HwCountFamily(doc), 5);
    auto mixed = XmlDocument::Create(QStringLiteral("<r><!--c--><?p q?><e/>t</r>"));
    EXPECT_EQ(HwXML::HwCountFamily(mixed->FirstChild()), 4);
    // Child 2 is the empty element "e", which has nothing below it.
    EXPECT_EQ(HwXML::HwCountFamily(mixed->FirstChild()->Child(2)), 0);
    EXPECT_THROW(HwXML::HwCountFamily(nullptr), framework::NilObjectException);
}

// The header with id "deep" comes first in the text but sits inside "x", so it is passed over.
// Both direct headers match "HEADER" and the first one wins.
TEST(HwXML, FindChildLooksAtDirectChildrenWithoutRegardToCase) {
    auto doc = XmlDocument::Create(
        QStringLiteral("<r><x><header id=\"deep\"/></x><header id=\"1\"/><Header id=\"2\"/></r>"));
    auto found = HwXML::HwFindChild(doc->FirstChild(), QStringLiteral("HEADER"));
    ASSERT_TRUE(found);
    EXPECT_EQ(found->GetAttribute(QStringLiteral("id")), QStringLiteral("1"));
    EXPECT_EQ(HwXML::HwFindChild(doc->FirstChild(), QStringLiteral("none")), nullptr);
    // Child 1 is itself a header without children. The node that is asked is never its own answer.
    EXPECT_EQ(HwXML::HwFindChild(doc->FirstChild()->Child(1), QStringLiteral("header")), nullptr);
    EXPECT_THROW(HwXML::HwFindChild(nullptr, QStringLiteral("a")), framework::NilObjectException);
}

// An empty string gives an element named "untitled", and other text is parsed as XML with its root
// element returned.
TEST(HwXML, NewXmlNode) {
    auto untitled = HwXML::HwNewXmlNode(QString());
    EXPECT_EQ(untitled->Name(), QStringLiteral("untitled"));
    EXPECT_EQ(untitled->OwnerDocument()->ChildCount(), 1);
    // The test holds only the node, and its document can still be reached from it.
    EXPECT_EQ(untitled->Parent(), untitled->OwnerDocument());

    auto parsed = HwXML::HwNewXmlNode(QStringLiteral("<outline text=\"a\"><outline/></outline>"));
    EXPECT_EQ(parsed->Name(), QStringLiteral("outline"));
    EXPECT_EQ(parsed->ChildCount(), 1);
    EXPECT_THROW(HwXML::HwNewXmlNode(QStringLiteral("<broken")), framework::XmlException);
}

TEST(HwXML, CountFamilyOfDeepNesting) {
    // Counted without recursion: 200,000 nested elements overflowed the stack.
    const QString deep = QStringLiteral("<a>").repeated(200000) + QStringLiteral("<b/><c/>") +
                         QStringLiteral("</a>").repeated(200000);
    const auto doc = framework::XmlDocument::Create(deep);
    // There are 200,000 nested elements plus "b" and "c". Counted from the outermost element the
    // result is one less, as that element leaves itself out.
    EXPECT_EQ(HwXML::HwCountFamily(doc), 200002);
    EXPECT_EQ(HwXML::HwCountFamily(doc->FirstChild()), 200001);
}
