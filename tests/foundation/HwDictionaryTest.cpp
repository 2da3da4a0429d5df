/*
 * Exercises HwDictionary, an ordered list of entries in which a key may occur more than once:
 * Value replaces the first entry with the key or adds one, while Append and Insert add without
 * looking. The tests go from lookup, order and index limits through copying to the XML form, where
 * plain values become attributes and nested dictionaries become child elements. The last test
 * compares the key index of a long dictionary with a plain search after each kind of change. Most
 * order checks compare the joined result of Keys with a literal list.
 */
#include "KeySearchCheck.h"

#include "foundation/HwDictionary.h"
#include "foundation/HwDictionaryPlus.h"
#include "foundation/HwVariant.h"
#include "framework/Exceptions.h"
#include "framework/XmlDocument.h"

#include <gtest/gtest.h>

using framework::Variant;
using framework::XmlDocument;
using framework::XmlDocumentPtr;
using framework::XmlNodePtr;

namespace {

QString S(const char16_t* text) {
    return QString::fromUtf16(text);
}

// The keys of a dictionary joined, for comparing orders at a glance.
QString Keys(const HwDictionary& d) {
    QStringList keys;
    for (int i = 0; i < d.Count(); ++i)
        keys.append(d.KeyAt(i));
    return keys.join(QLatin1Char(','));
}

HwDictionaryPtr Abcd() {
    auto d = std::make_shared<HwDictionary>();
    // Each value equals its key, so a test that moves entries can tell whether the value went
    // along.
    for (const char16_t* k : {u"a", u"b", u"c", u"d"})
        d->Append(S(k), S(k));
    return d;
}

struct Fixture {
    XmlDocumentPtr doc = XmlDocument::Create();
    // Needs doc, which is declared first and therefore initialized first; swapping the two members
    // would use doc before it exists.
    XmlNodePtr element = doc->AppendChild(doc->CreateElement(QStringLiteral("Preferences")));
};

// An object that is no dictionary. The tests find it by identity only, print it as [Object] and
// save it as an empty attribute.
class Plain : public framework::Object {};

// A subclass with its own ClassName, to show that copying and reloading give a plain HwDictionary
// instead.
class DerivedDictionary : public HwDictionary {
public:
    QString ClassName() const override { return QStringLiteral("DerivedDictionary"); }
};

} // namespace

TEST(HwDictionary, EmptyDictionary) {
    HwDictionary d;
    EXPECT_EQ(d.Count(), 0);
    // Index 0 of an empty dictionary gives an empty key and a nil value and does not throw;
    // negative indexes do, as IndexErrors shows.
    EXPECT_EQ(d.KeyAt(0), QString());
    EXPECT_TRUE(d.ValueAt(0).IsNil());
    d.Remove(0);
    d.Move(0, 0);
    EXPECT_EQ(d.ToString(), QStringLiteral("{  }"));
    Fixture f;
    d.XmlSave(f.element);
    d.XmlSave(nullptr); // nothing to write, so no element is needed
    EXPECT_EQ(f.element->AttributeCount(), 0);
    EXPECT_EQ(f.element->ChildCount(), 0);
}

TEST(HwDictionary, LooksUpTheFirstEntryWithoutRegardToCase) {
    HwDictionary d;
    d.Value(QStringLiteral("size"), 1);
    // The key differs only in case, so this replaces the 1 and adds no entry.
    d.Value(QStringLiteral("Size"), 2);
    EXPECT_EQ(d.Count(), 1);
    EXPECT_EQ(d.Value(QStringLiteral("SIZE")).IntegerValue(), 2);
    d.Append(QStringLiteral("size"), 3); // a second entry with the key
    // The order is now x, size, size, with the values 0, 2 and 3. Lookups of size stop at index 1,
    // so the 3 can be reached only by its index.
    d.Insert(0, QStringLiteral("x"), 0);
    EXPECT_EQ(d.Count(), 3);
    EXPECT_EQ(d.KeyPos(QStringLiteral("size")), 1);
    EXPECT_EQ(d.Value(QStringLiteral("size")).IntegerValue(), 2);
    // Writing through this form also meets the first entry alone: index 1 becomes 4 and index 2
    // keeps its 3.
    d.Operator_Lookup(QStringLiteral("size"), 4);
    EXPECT_EQ(d.Operator_Lookup(QStringLiteral("size")).IntegerValue(), 4);
    EXPECT_EQ(d.ValueAt(2).IntegerValue(), 3);
    EXPECT_TRUE(d.Value(QStringLiteral("missing")).IsNil());
    EXPECT_EQ(d.KeyPos(QStringLiteral("missing")), -1);
    d.SortByKey();
    d.SortByValue();
    EXPECT_EQ(Keys(d), QStringLiteral("x,size,size"));
}

TEST(HwDictionary, ValuePosComparesAsTheSystemDoes) {
    auto object = std::make_shared<Plain>();
    HwDictionary d;
    d.Append(QStringLiteral("t"), QStringLiteral("Text"));
    d.Append(QStringLiteral("n"), 12);
    d.Append(QStringLiteral("o"), object);
    // Text is compared without regard to case, and the number 12.0 finds the integer 12.
    EXPECT_EQ(d.ValuePos(QStringLiteral("text")), 0);
    EXPECT_EQ(d.ValuePos(12.0), 1);
    EXPECT_EQ(d.ValuePos(object), 2);
    EXPECT_EQ(d.ValuePos(std::make_shared<Plain>()), -1);
    EXPECT_EQ(d.ValuePos(99), -1);
}

TEST(HwDictionary, IndexErrors) {
    auto d = Abcd();
    // Remove ignores an index outside the list, unlike the calls below, which throw.
    d->Remove(-1);
    d->Remove(4);
    EXPECT_EQ(Keys(*d), QStringLiteral("a,b,c,d"));
    EXPECT_THROW(d->KeyAt(-1), framework::OutOfBoundsException);
    EXPECT_THROW(d->ValueAt(-1), framework::OutOfBoundsException);
    EXPECT_THROW(d->Insert(5, QStringLiteral("x"), 1), framework::OutOfBoundsException);
    EXPECT_THROW(d->Insert(-1, QStringLiteral("x"), 1), framework::OutOfBoundsException);
    EXPECT_THROW(d->Move(-1, 2), framework::OutOfBoundsException);
    // The refused calls must not have changed the entries.
    EXPECT_EQ(Keys(*d), QStringLiteral("a,b,c,d"));
    // An index equal to the count, 4 here, is allowed and appends; 5 was refused above.
    d->Insert(4, QStringLiteral("e"), 1);
    d->Remove(0);
    EXPECT_EQ(Keys(*d), QStringLiteral("b,c,d,e"));
    d->RemoveAll();
    EXPECT_EQ(d->Count(), 0);
}

TEST(HwDictionary, MoveTable) {
    // The entry lands right behind the one that stood at the target index: 0 to 2 puts a behind c,
    // and 3 to 1 puts d behind b, not in front of it. A target of -1 or -7 therefore means the
    // front. An index equal to the count, as source or target, leaves the order alone.
    struct Row {
        int from, to;
        const char* keys;
    } rows[] = {{0, 2, "b,c,a,d"}, {3, 1, "a,b,d,c"}, {2, -1, "c,a,b,d"}, {1, 1, "a,b,c,d"},
                {0, 4, "a,b,c,d"}, {4, 0, "a,b,c,d"}, {3, -7, "d,a,b,c"}, {0, -1, "a,b,c,d"}};
    for (const Row& row : rows) {
        auto d = Abcd();
        d->Move(row.from, row.to);
        EXPECT_EQ(Keys(*d), QLatin1String(row.keys)) << row.from << " -> " << row.to;
        EXPECT_EQ(d->Value(QStringLiteral("a")).StringValue(), QStringLiteral("a")); // values travel along
    }
}

TEST(HwDictionary, ConstructorTakesPairs) {
    // The last key has no value to go with it, so j is dropped and only k is stored.
    EXPECT_EQ(HwDictionary({QStringLiteral("k"), 1, QStringLiteral("j")}).Count(), 1);
    HwDictionary twice({QStringLiteral("k"), 1, QStringLiteral("k"), 2});
    EXPECT_EQ(twice.Count(), 1);
    EXPECT_EQ(twice.Value(QStringLiteral("k")).IntegerValue(), 2);
    // A key that is no string is stored as text, 7 as "7". The constructor also accepts an empty
    // key, where HwDic in the next test ends.
    HwDictionary numbered({7, QStringLiteral("seven"), QString(), QStringLiteral("empty")});
    EXPECT_EQ(numbered.KeyAt(0), QStringLiteral("7"));
    EXPECT_EQ(numbered.KeyAt(1), QString());
}

TEST(HwDictionary, HwDicStopsAtTheFirstEmptyKey) {
    const auto five =
        HwDictionaryPlus::HwDic(QStringLiteral("a"), 1, QStringLiteral("b"), 2, QStringLiteral("c"), 3,
                                QStringLiteral("d"), 4, QStringLiteral("e"), 5);
    EXPECT_EQ(Keys(*five), QStringLiteral("a,b,c,d,e"));
    EXPECT_EQ(HwDictionaryPlus::HwDic(QString(), 1, QStringLiteral("b"), 2)->Count(), 0);
    // The empty key ends the whole list, so c is lost too, although its pair is complete.
    const auto gap = HwDictionaryPlus::HwDic(QStringLiteral("a"), 1, QString(), 2, QStringLiteral("c"), 3);
    EXPECT_EQ(Keys(*gap), QStringLiteral("a"));
    EXPECT_EQ(HwVariant::HwVal(true).StringValue(), QStringLiteral("True"));
}

TEST(HwDictionary, CopyToDuplicateAndToString) {
    auto shared = std::make_shared<Plain>();
    auto inner = std::make_shared<DerivedDictionary>();
    inner->Value(QStringLiteral("c"), QStringLiteral("y"));
    HwDictionary d;
    d.Append(QStringLiteral("a"), QStringLiteral("x"));
    d.Append(QStringLiteral("b"), inner);
    d.Append(QStringLiteral("o"), shared);
    d.Append(QStringLiteral("A"), QStringLiteral("last"));
    d.Append(QString(), QStringLiteral("e"));

    // The copy is filled by assigning entry after entry, so A finds the a already there: the five
    // entries become four, and a keeps its place and spelling but has the value of A.
    const HwDictionaryPtr copy = d.Duplicate();
    EXPECT_EQ(Keys(*copy), QStringLiteral("a,b,o,"));
    EXPECT_EQ(copy->Value(QStringLiteral("a")).StringValue(), QStringLiteral("last"));
    // A plain object is shared between the original and the copy, while a nested dictionary is
    // copied itself, as the next checks show.
    EXPECT_EQ(copy->Value(QStringLiteral("o")).ObjectValue(), shared);
    const auto innerCopy = copy->Value(QStringLiteral("b")).ObjectAs<HwDictionary>();
    ASSERT_TRUE(innerCopy);
    EXPECT_NE(innerCopy, inner);
    EXPECT_EQ(innerCopy->ClassName(), QStringLiteral("HwDictionary"));
    EXPECT_EQ(DerivedDictionary().Duplicate()->ClassName(), QStringLiteral("HwDictionary"));

    auto target = std::make_shared<HwDictionary>();
    target->Append(QStringLiteral("keep"), 1);
    target->Append(QStringLiteral("a"), 2);
    d.CopyTo(target);
    // The target already has a, so that entry stays in second place, and only b, o and the empty
    // key are added behind it.
    EXPECT_EQ(Keys(*target), QStringLiteral("keep,a,b,o,"));
    EXPECT_THROW(d.CopyTo(nullptr), framework::NilObjectException);

    // Unlike the copies, the original still lists both a and A, and a nested dictionary is printed
    // in place.
    EXPECT_EQ(d.ToString(), QStringLiteral("{ a: x, b: { c: y }, o: [Object], A: last, : e }"));
}

TEST(HwDictionary, ValueD) {
    HwDictionary d;
    auto inner = std::make_shared<HwDictionary>();
    d.Value(QStringLiteral("in"), inner);
    d.Value(QStringLiteral("text"), QStringLiteral("t"));
    EXPECT_EQ(d.ValueD(QStringLiteral("IN"), false), inner);
    EXPECT_EQ(d.ValueD(QStringLiteral("missing"), false), nullptr);
    const auto made = d.ValueD(QStringLiteral("missing"), true);
    ASSERT_TRUE(made);
    EXPECT_EQ(made->Count(), 0);
    // The dictionary made for a missing key is not stored: a second call makes another, and the
    // count stays at 2. A caller who wants to keep it has to assign it.
    EXPECT_NE(d.ValueD(QStringLiteral("missing"), true), made);
    EXPECT_EQ(d.Count(), 2);
    // A value that is no dictionary is treated like a missing one and gives null.
    EXPECT_EQ(d.ValueD(QStringLiteral("text"), false), nullptr);
}

TEST(HwDictionary, XmlFormOfTheExampleBothWays) {
    auto sub = std::make_shared<HwDictionary>();
    sub->Value(QStringLiteral("a"), QStringLiteral("x"));
    HwDictionary d;
    d.Value(QStringLiteral("title"), QStringLiteral("Map"));
    d.Value(QStringLiteral("size"), 12);
    d.Value(QStringLiteral("sub"), sub);
    Fixture f;
    // The entry sub has index 2, so its attribute and its child element are both called _hwd2, and
    // the attribute's value holds the real key. That is how the loader finds the child and names
    // the entry.
    d.XmlSave(f.element);
    EXPECT_EQ(f.doc->ToString(),
              QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?><Preferences title=\"Map\" "
                             "size=\"12\" _hwd2=\"sub\"><_hwd2 a=\"x\"/></Preferences>"));

    auto back = std::make_shared<HwDictionary>();
    back->XmlLoad(XmlDocument::Create(f.doc->ToString())->FirstChild());
    EXPECT_EQ(back->ToString(), QStringLiteral("{ title: Map, size: 12, sub: { a: x } }"));
    // Attributes carry no type, so the number 12 comes back as text.
    EXPECT_TRUE(back->Value(QStringLiteral("size")).IsString());
    ASSERT_TRUE(back->ValueD(QStringLiteral("sub"), false));
    EXPECT_EQ(back->ValueD(QStringLiteral("sub"), false)->Value(QStringLiteral("a")).StringValue(),
              QStringLiteral("x"));
}

TEST(HwDictionary, XmlSaveOfSpecialEntries) {
    auto nested = std::make_shared<DerivedDictionary>();
    auto deeper = std::make_shared<HwDictionary>();
    deeper->Value(QStringLiteral("z"), true);
    nested->Value(QStringLiteral("deep"), deeper);
    HwDictionary d;
    d.Append(QString(), QStringLiteral("never written"));
    d.Append(QStringLiteral("k"), QStringLiteral("first"));
    d.Append(QStringLiteral("obj"), std::make_shared<Plain>());
    d.Append(QStringLiteral("k"), QStringLiteral("second"));
    d.Append(QStringLiteral("n"), nested);
    d.Append(QStringLiteral("f"), 0.5);
    d.Append(QStringLiteral("no"), false);
    Fixture f;
    f.element->AppendChild(f.doc->CreateElement(QStringLiteral("existing")));
    d.XmlSave(f.element);
    // The entry with the empty key is not written but still counts, which makes n, at index 4,
    // _hwd4. The second k overwrites the first one's attribute in its place. A child the element
    // already has stays, and numbering starts again at 0 inside n, so deep becomes _hwd0.
    EXPECT_EQ(f.element->ToString(),
              QStringLiteral("<Preferences k=\"second\" obj=\"\" _hwd4=\"n\" f=\"0.5\" no=\"False\">"
                             "<existing/><_hwd4 _hwd0=\"deep\"><_hwd0 z=\"True\"/></_hwd4>"
                             "</Preferences>"));

    HwDictionary back;
    back.XmlLoad(f.element);
    EXPECT_EQ(back.ToString(),
              QStringLiteral("{ k: second, obj: , n: { deep: { z: True } }, f: 0.5, no: False }"));
    EXPECT_EQ(back.ValueD(QStringLiteral("n"), false)->ClassName(), QStringLiteral("HwDictionary"));
    // The loaded values are text, yet they still convert: "0.5" to a number here and "False" to a
    // boolean below.
    EXPECT_DOUBLE_EQ(back.Value(QStringLiteral("f")).DoubleValue(), 0.5);
    EXPECT_FALSE(back.Value(QStringLiteral("no")).BooleanValue());

    HwDictionary bad;
    bad.Value(QStringLiteral("ok"), 1);
    bad.Value(QStringLiteral("not a name"), 2);
    Fixture g;
    bad.XmlSave(g.element); // the entry without an XML name is dropped
    EXPECT_EQ(g.element->GetAttribute(QStringLiteral("ok")), QStringLiteral("1"));
    EXPECT_EQ(g.element->AttributeCount(), 1);
    // A null element is accepted for an empty dictionary only; with entries to write it throws.
    EXPECT_THROW(bad.XmlSave(nullptr), framework::NilObjectException);
}

TEST(HwDictionary, XmlLoadOfReservedAndOlderForms) {
    XmlDocumentPtr doc = XmlDocument::Create(
        QStringLiteral("<p keep=\"new\" old=\"_hwdic_\" _hwd7=\"nest\" _hwd9=\"lost\" missing=\"_hwdic_\">"
                       "<_HWDIC_old a=\"1\"/><_hwd7 b=\"2\"/><other c=\"3\"/></p>"));
    HwDictionary d;
    d.Value(QStringLiteral("first"), 1);
    d.Value(QStringLiteral("KEEP"), QStringLiteral("old"));
    // Loading merges into the entries already there: keep finds KEEP and changes its value, not
    // its spelling or place. The value _hwdic_ marks the older form, whose child is _HWDIC_ plus
    // the key, while _hwd7 names its child directly. The attributes _hwd9 and missing have no
    // child and give empty dictionaries, and the element other, which no attribute names, is
    // skipped.
    d.XmlLoad(doc->FirstChild());
    EXPECT_EQ(d.ToString(),
              QStringLiteral("{ first: 1, KEEP: new, old: { a: 1 }, nest: { b: 2 }, lost: {  }, "
                             "missing: {  } }"));
    // Loading from null changes nothing, so the six entries stay.
    d.XmlLoad(nullptr);
    EXPECT_EQ(d.Count(), 6);

    // A plain entry that looks like the reserved form does not survive a save and load.
    HwDictionary odd;
    odd.Value(QStringLiteral("_hwdX"), QStringLiteral("name"));
    odd.Value(QStringLiteral("mark"), QStringLiteral("_hwdic_"));
    Fixture f;
    // On loading, _hwdX is taken for a nested dictionary with the key name, and the value _hwdic_
    // for the mark of a child element. Neither child exists, so both entries come back as empty
    // dictionaries.
    odd.XmlSave(f.element);
    HwDictionary back;
    back.XmlLoad(f.element);
    EXPECT_EQ(back.ToString(), QStringLiteral("{ name: {  }, mark: {  } }"));
}

TEST(HwDictionary, HostileNestingIsBoundedAndEachElementReadOnce) {
    // 50,000 nested levels overflowed the stack; the reader stops at its depth limit.
    const QString open = QStringLiteral("<_hwd0 _hwd0=\"k\">");
    // Each level names its only child through _hwd0, so loading has to go one dictionary deeper
    // for each of the 50,000 elements.
    const QString deep = QStringLiteral("<P _hwd0=\"k\">") + open.repeated(50000) +
                         QStringLiteral("</_hwd0>").repeated(50000) + QStringLiteral("</P>");
    auto dictionary = std::make_shared<HwDictionary>();
    // Parsing and loading stand in one statement, so an XmlException from either satisfies this
    // check.
    EXPECT_THROW(dictionary->XmlLoad(XmlDocument::Create(deep)->Child(0)), framework::XmlException);

    // Eight names that differ only in case, on each of eight levels, reach one child each
    // time: it is read for the first of them, the others get an empty dictionary (this took
    // seconds and grew eightfold a level).
    QString attributes;
    int k = 0;
    for (const char* name : {"_hwd0", "_Hwd0", "_hWd0", "_hwD0", "_HWd0", "_hWD0", "_HwD0", "_HWD0"})
        attributes += QStringLiteral(" %1=\"k%2\"").arg(QLatin1String(name)).arg(k++);
    QString fan;
    for (int level = 0; level < 8; ++level)
        fan += QStringLiteral("<_hwd0 v=\"%1\"%2>").arg(level).arg(attributes);
    for (int level = 0; level < 8; ++level)
        fan += QStringLiteral("</_hwd0>");
    auto read = std::make_shared<HwDictionary>();
    // If the child were read once for each of the eight names, eight levels would multiply to 8 to
    // the power of 8, over 16 million readings of the innermost element.
    read->XmlLoad(XmlDocument::Create(QStringLiteral("<P%1>%2</P>").arg(attributes, fan))->Child(0));
    ASSERT_EQ(read->Count(), 8);
    const auto first = read->ValueD(QStringLiteral("k0"), false);
    ASSERT_NE(first, nullptr);
    // The attribute v holds the level, so 0 here and 1 below show that k0 leads down one level at
    // a time.
    EXPECT_EQ(first->Value(QStringLiteral("v")).StringValue(), QStringLiteral("0"));
    EXPECT_EQ(first->ValueD(QStringLiteral("k0"), false)->Value(QStringLiteral("v")).StringValue(),
              QStringLiteral("1"));
    // Index 1 is k1, whose name reaches the child that k0 has already read, so its dictionary is
    // empty.
    EXPECT_EQ(read->ValueAt(1).ObjectAs<HwDictionary>()->Count(), 0);
}

TEST(HwDictionary, EntriesWhoseKeyIsNoXmlNameAreDroppedWhenSaved) {
    // XML names allow many letters beyond ASCII, but the multiplication sign U+00D7 is not among
    // the characters permitted, and neither is a blank.
    HwDictionary dictionary({Variant(QString::fromUtf16(u"a\u00D7")), Variant(1),
                             Variant(QStringLiteral("kept")), Variant(2),
                             Variant(QStringLiteral("has space")), Variant(3)});
    const XmlDocumentPtr doc = XmlDocument::Create();
    const XmlNodePtr element = doc->AppendChild(doc->CreateElement(QStringLiteral("Preferences")));
    dictionary.XmlSave(element);
    EXPECT_EQ(doc->ToString(),
              QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?><Preferences kept=\"2\"/>"));
}

// A long dictionary finds keys through an index: after every kind of change, and after reading
// attributes that differ from its keys only in case, it answers what a search from the start
// answers.
TEST(HwDictionary, ALongDictionaryFindsWhatASearchFromTheStartFinds) {
    HwDictionary d;
    // STRASSE and straße are equal only if ß is folded to ss. Whichever way a plain search
    // decides, the index has to decide the same.
    QStringList asked = {QStringLiteral("missing"), QStringLiteral("STRASSE"), QStringLiteral("straße")};
    for (int i = 0; i < 40; ++i) {
        // The values 30 to 39 fall on key0 to key9 again, so 40 assignments leave 30 entries and
        // key3 ends with 33.
        const QString key = QStringLiteral("key%1").arg(i % 30);
        d.Value(key, i); // a repeated key replaces in place
        asked << key << key.toUpper();
    }
    // Captures asked by reference, so the names added further down are looked up from then on too.
    const auto expectLikeASearch = [&](const char* after) { ExpectFindsLikeASearch(d, asked, after); };
    expectLikeASearch("assigning");
    EXPECT_EQ(d.Count(), 30);
    EXPECT_EQ(d.Value(QStringLiteral("KEY3")).IntegerValue(), 33);
    d.Append(QStringLiteral("Key3"), 0);
    d.Append(QStringLiteral("Straße"), 1);
    expectLikeASearch("appending");
    // Moves each position up by one and puts KEY5 ahead of key5, so an index that kept the old
    // positions would give the wrong entry.
    d.Insert(0, QStringLiteral("KEY5"), -5);
    expectLikeASearch("inserting at the start");
    EXPECT_EQ(d.Value(QStringLiteral("key5")).IntegerValue(), -5);
    // Taking KEY5 away makes key5 the first match again. The next call removes key3, now at index
    // 3, and leaves the Key3 appended earlier as the answer.
    d.Remove(0);
    d.Remove(3);
    expectLikeASearch("removing");
    // One move goes down the list and one to the front, so positions shift in both directions.
    d.Move(2, 20);
    d.Move(25, -1);
    expectLikeASearch("moving");

    Fixture f;
    f.element->SetAttribute(QStringLiteral("KEY7"), QStringLiteral("read"));
    f.element->SetAttribute(QStringLiteral("new1"), QStringLiteral("n"));
    f.element->SetAttribute(QStringLiteral("NEW1x"), QStringLiteral("m"));
    const int before = d.Count();
    d.XmlLoad(f.element);
    asked << QStringLiteral("new1") << QStringLiteral("new1X");
    expectLikeASearch("reading");
    // KEY7 matches key7 and replaces its value; only new1 and NEW1x are new keys.
    EXPECT_EQ(d.Count(), before + 2);
    EXPECT_EQ(d.Value(QStringLiteral("key7")).StringValue(), QStringLiteral("read"));
    d.RemoveAll();
    // After emptying, no asked name may be found through positions left in the index.
    expectLikeASearch("emptying");
}
