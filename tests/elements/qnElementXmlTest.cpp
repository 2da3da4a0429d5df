/*
 * Checks how the elements of a node pass through XML: their places among the node's other
 * attributes, reading them back, and applying a style to a node. Properties are set and read
 * through the node's Elements, and the node is added to the fixture's root and updated before it
 * is written.
 */
#include "elements/qnElementGroup.h"
#include "framework/XmlDocument.h"
#include "model/ModelTestSupport.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace {

using modeltest::MapTest;

QStringList AttributeNames(const framework::XmlNode& el) {
    QStringList names;
    for (int i = 0; i < el.AttributeCount(); ++i)
        names << el.AttributeAt(i).Name;
    return names;
}

// The names that follow first in the list, as many as expected holds.
QStringList After(const QStringList& names, const QString& first, qsizetype count) {
    // A name that is absent has the index -1, so the slice then starts at the first attribute.
    return names.mid(names.indexOf(first) + 1, count);
}

} // namespace

class ElementXml : public MapTest {};

TEST_F(ElementXml, ElementsWriteTheirAttributesWhereTheirTypeBelongs) {
    auto t = qnNode::New();
    t->Elements->SetaProp(QStringLiteral("check"), QStringLiteral("2"));
    t->Elements->SetaProp(QStringLiteral("status"), QStringLiteral("4"));
    t->Elements->SetaProp(QStringLiteral("isHidden"), QStringLiteral("1"));
    root->NodeAdd(t, nullptr);
    t->Update(0);

    const auto el = t->XmlGet(nullptr);
    const QStringList names = AttributeNames(*el);
    EXPECT_EQ(After(names, QStringLiteral("numberType"), 5),
              (QStringList{"check", "labelColor", "number", "status", "noteMode"}));
    const auto x = names.indexOf(QStringLiteral("x"));
    // At least four names must stand before x, or the slice below would get a negative start.
    ASSERT_GE(x, 4);
    EXPECT_EQ(names.mid(x - 4, 4), (QStringList{"image", "image.sizeType", "link", "isHidden"}));
    EXPECT_EQ(el->GetAttribute(QStringLiteral("check")), QStringLiteral("2"));
    // The list above shows that labelColor is written although it was never set; its value is
    // empty.
    EXPECT_EQ(el->GetAttribute(QStringLiteral("labelColor")), QString());

    // Read back in every mode: the Style elements with the style, the Data elements always.
    const auto back = root->XmlAdd(el, 1);
    EXPECT_EQ(back->Elements->GetaProp(QStringLiteral("status")), QStringLiteral("4"));
    EXPECT_EQ(back->Elements->GetaProp(QStringLiteral("isHidden")), QStringLiteral("1"));
}

TEST_F(ElementXml, AStyleWithoutNumberTypeLeavesTheStyleElements) {
    auto t = qnNode::New();
    t->Elements->SetaProp(QStringLiteral("check"), QStringLiteral("1"));
    root->NodeAdd(t, nullptr);

    const auto withoutNumberType =
        framework::XmlDocument::Create(QStringLiteral(R"(<outline check="2" status="3"/>)"));
    // This style has check and status but no numberType, so check keeps its 1 and status stays
    // unset.
    t->XmlApplyStyle(withoutNumberType->Child(0));
    EXPECT_EQ(t->Elements->GetaProp(QStringLiteral("check")), QStringLiteral("1"));
    EXPECT_EQ(t->Elements->GetaProp(QStringLiteral("status")), QString());

    const auto withNumberType =
        framework::XmlDocument::Create(QStringLiteral(R"(<outline numberType="" status="3"/>)"));
    // An empty numberType is enough: status becomes 3, and check, which this style does not name,
    // is cleared.
    t->XmlApplyStyle(withNumberType->Child(0));
    EXPECT_EQ(t->Elements->GetaProp(QStringLiteral("check")), QString());
    EXPECT_EQ(t->Elements->GetaProp(QStringLiteral("status")), QStringLiteral("3"));
}
