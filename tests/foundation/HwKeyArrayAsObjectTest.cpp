/*
 * Exercises a keyed list of objects, and a small holder of three lists. The helpers build a list
 * of four entries and flatten its keys into one string, so a test can compare the whole order at
 * once after an edit. Keys match without regard to case and may repeat, in which case the first
 * one answers; objects are compared by pointer. The long-list test runs the same search check
 * after each kind of edit, because an index left stale by one of them would show only then.
 */
#include "KeySearchCheck.h"

#include "foundation/keyarray/HwArrayObject.h"
#include "foundation/keyarray/HwKeyArrayAsObject.h"
#include "framework/Exceptions.h"
#include "framework/Variant.h"

#include <gtest/gtest.h>

using framework::ObjectPtr;

namespace {

class Named : public framework::Object {
public:
    explicit Named(QString name) : text(std::move(name)) {}
    QString text;
};

// Each call makes a new object, so two calls with the same name give different pointers. The
// identity check on ValuePos depends on that.
ObjectPtr Obj(const char* name) {
    return std::make_shared<Named>(QLatin1String(name));
}

QString Keys(const HwKeyArrayAsObject& list) {
    QStringList keys;
    for (int i = 0; i < list.Count(); ++i)
        keys.append(list.KeyAt(i));
    return keys.join(QLatin1Char(','));
}

// Value with two arguments appends a key the list lacks, so a, b, c and d stand at 0 to 3.
std::shared_ptr<HwKeyArrayAsObject> Abcd() {
    auto list = std::make_shared<HwKeyArrayAsObject>();
    for (const char* k : {"a", "b", "c", "d"})
        list->Value(QLatin1String(k), Obj(k));
    return list;
}

} // namespace

TEST(HwKeyArrayAsObject, EmptyListAndIndexErrors) {
    HwKeyArrayAsObject list;
    EXPECT_EQ(list.Count(), 0);
    // Reading position 0 of an empty list gives an empty key and a nil object, whereas removing it
    // raises.
    EXPECT_EQ(list.KeyAt(0), QString());
    EXPECT_EQ(list.ValueAt(0), nullptr);
    EXPECT_EQ(list.Value(QStringLiteral("x")), nullptr);
    EXPECT_THROW(list.Remove(0), framework::OutOfBoundsException);

    auto full = Abcd();
    EXPECT_THROW(full->Remove(4), framework::OutOfBoundsException);
    EXPECT_THROW(full->Remove(-1), framework::OutOfBoundsException);
    EXPECT_THROW(full->KeyAt(-1), framework::OutOfBoundsException);
    EXPECT_THROW(full->ValueAt(-1), framework::OutOfBoundsException);
    // Inserting at Count() is allowed and appends, so with four entries 5 is the first position
    // that raises.
    EXPECT_THROW(full->Insert(5, QStringLiteral("e"), nullptr), framework::OutOfBoundsException);
    EXPECT_THROW(full->Move(-1, 0), framework::OutOfBoundsException);
    EXPECT_EQ(Keys(*full), QStringLiteral("a,b,c,d"));
    full->Remove(1);
    EXPECT_EQ(Keys(*full), QStringLiteral("a,c,d"));
}

TEST(HwKeyArrayAsObject, LooksUpTheFirstEntryByKeyAndObjectsByIdentity) {
    HwKeyArrayAsObject list;
    const ObjectPtr first = Obj("first");
    list.Value(QStringLiteral("Path"), first);
    // Insert does not look for an equal key. It adds a second "path" where Value would have
    // replaced the object of the first.
    list.Insert(1, QStringLiteral("path"), Obj("second"));
    list.Value(QStringLiteral("none"), nullptr);
    EXPECT_EQ(list.Value(QStringLiteral("PATH")), first);
    EXPECT_EQ(list.KeyPos(QStringLiteral("path")), 0);
    const ObjectPtr replaced = Obj("replaced");
    list.Operator_Lookup(QStringLiteral("path"), replaced);
    EXPECT_EQ(list.Operator_Lookup(QStringLiteral("path")), replaced);
    EXPECT_EQ(list.Count(), 3);
    EXPECT_EQ(list.ValuePos(replaced), 0);
    EXPECT_EQ(list.ValuePos(Obj("replaced")), -1);
    // A stored nil reads like a missing key; KeyPos tells them apart.
    EXPECT_EQ(list.Value(QStringLiteral("none")), nullptr);
    EXPECT_EQ(list.KeyPos(QStringLiteral("none")), 2);
    EXPECT_EQ(list.KeyPos(QStringLiteral("missing")), -1);
    list.SortByKey();
    list.SortByValue();
    EXPECT_EQ(Keys(list), QStringLiteral("Path,path,none"));
}

// A long list finds keys through an index; after every kind of change it must answer what a
// search from the start answers, for every key in every case and for keys it lacks.
TEST(HwKeyArrayAsObject, ALongListFindsWhatASearchFromTheStartFinds) {
    HwKeyArrayAsObject list;
    QStringList asked = {QStringLiteral("missing"), QStringLiteral("STRASSE"), QStringLiteral("straße")};
    for (int i = 0; i < 40; ++i) {
        // Forty rounds over thirty names: rounds 30 to 39 repeat Item0 to Item9, so the list ends
        // up with 30 entries.
        const QString key = QStringLiteral("Resources/Item%1.png").arg(i % 30);
        list.Value(key, Obj("x")); // a repeated key replaces in place
        asked << key << key.toUpper();
    }
    const auto expectLikeASearch = [&](const char* after) { ExpectFindsLikeASearch(list, asked, after); };
    expectLikeASearch("appending");
    list.Insert(list.Count(), QStringLiteral("resources/ITEM3.png"), Obj("later duplicate"));
    list.Insert(list.Count(), QStringLiteral("Straße"), Obj("s"));
    list.Insert(list.Count(), QStringLiteral("strasse"), Obj("s"));
    expectLikeASearch("inserting at the end");
    // This lands ahead of Item5.png, so that key must now be found at 0 and no longer at its old
    // place.
    list.Insert(0, QStringLiteral("RESOURCES/item5.png"), Obj("earlier duplicate"));
    expectLikeASearch("inserting at the start");
    list.Remove(0);
    // With the entry at 0 gone, Item3.png stands at 3. Removing it makes the later duplicate, now
    // at 29, the first match for that key.
    list.Remove(3);
    expectLikeASearch("removing");
    list.Move(2, 20);
    list.Move(25, -1);
    expectLikeASearch("moving");
    list.RemoveAll();
    expectLikeASearch("emptying");
}

// The moved entry lands just behind the one that stood at `to`: 0 to 2 puts a behind c, and 3 to 1
// puts d behind b. Both -1 and -5 mean the front, and 4, past the last entry, changes nothing.
TEST(HwKeyArrayAsObject, MoveTable) {
    struct Row {
        int from, to;
        const char* keys;
    } rows[] = {{0, 2, "b,c,a,d"}, {3, 1, "a,b,d,c"}, {2, -1, "c,a,b,d"},
                {1, 1, "a,b,c,d"}, {0, 4, "a,b,c,d"}, {2, -5, "c,a,b,d"}};
    for (const Row& row : rows) {
        auto list = Abcd();
        const ObjectPtr c = list->Value(QStringLiteral("c"));
        list->Move(row.from, row.to);
        EXPECT_EQ(Keys(*list), QLatin1String(row.keys)) << row.from << " -> " << row.to;
        EXPECT_EQ(list->Value(QStringLiteral("c")), c);
    }
}

TEST(HwKeyArrayAsObject, DestructorReleasesTheObjects) {
    std::weak_ptr<framework::Object> watched;
    auto list = Abcd();
    // The shared pointer returned here dies with the statement, leaving the list as the sole
    // owner, so the weak pointer expires as soon as the list lets go.
    watched = list->Value(QStringLiteral("a"));
    list->Destructor();
    EXPECT_EQ(list->Count(), 0);
    EXPECT_TRUE(watched.expired());
    // Destructor is an ordinary method call here: the list is emptied but still takes new entries.
    list->Value(QStringLiteral("again"), Obj("x"));
    EXPECT_EQ(list->Count(), 1);
}

TEST(HwArrayObject, ListsAreIndependentAndTravelInAVariant) {
    auto holder = std::make_shared<HwArrayObject>();
    EXPECT_TRUE(holder->strs.isEmpty() && holder->nums.empty() && holder->objs.empty());
    holder->strs.append(QStringLiteral("design"));
    EXPECT_TRUE(holder->nums.empty());
    EXPECT_TRUE(holder->objs.empty());
    const framework::Variant carried(holder);
    EXPECT_EQ(carried.ObjectAs<HwArrayObject>()->strs.value(0), QStringLiteral("design"));
}
