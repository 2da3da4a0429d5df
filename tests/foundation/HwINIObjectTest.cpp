/*
 * Checks a reader of INI text that stores each value under its section and key joined by an
 * underscore, so "Kind" in section "Box" is found as "Box_Kind". Read takes the two parts and
 * Read2 the joined key, and both return the caller's default when nothing is stored. The tests
 * cover the three line ends, odd section names, reading from files and random text.
 */
#include "foundation/HwINIObject.h"
#include "foundation/files/HwFile.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using framework::Variant;

namespace {

// The same INI text with its lines ended by CR (as on the Mac), LF and CR LF.
const QString kLines[] = {
    QStringLiteral("stray=ignored before any section"),
    QStringLiteral("[Slice]"),
    QStringLiteral("  ; a comment line"),
    QStringLiteral("Left = 12 "),
    QStringLiteral("Color=255,0,0"),
    QStringLiteral("Note=a;b"),
    QStringLiteral("name=abc=def"),
    QStringLiteral("flag"),
    QStringLiteral("Zero=007"),
    QStringLiteral("Empty="),
    QStringLiteral("=no key"),
    QStringLiteral("[  Box  ]"),
    QStringLiteral("Kind=round"),
    QStringLiteral("[Box_Extra] ; remark"),
    QStringLiteral("[Slice]"),
    QStringLiteral("Left=-3.5"),
};

// No line end follows the last line, so "Left=-3.5" also checks that a value ended by the end of
// the text is kept.
QString Joined(const QString& lineEnd) {
    QStringList lines;
    for (const QString& line : kLines)
        lines << line;
    return lines.join(lineEnd);
}

} // namespace

class HwINIObjectLineEnds : public ::testing::TestWithParam<const char*> {};

TEST_P(HwINIObjectLineEnds, ReadsSectionsKeysAndValues) {
    const HwINIObject ini{Variant(Joined(QString::fromLatin1(GetParam())))};

    // Blanks inside the brackets are trimmed, and a reopened section is listed a second time.
    // "[Box_Extra] ; remark" opens no section, because text follows the bracket.
    EXPECT_EQ(ini.GetSections(), (QStringList{"Slice", "Box", "Slice"}));
    // The second "Left" of the reopened section wins; numbers are Doubles.
    const Variant left = ini.Read(QStringLiteral("Slice"), QStringLiteral("Left"), 0);
    EXPECT_EQ(left.GetType(), Variant::Type::Double);
    EXPECT_DOUBLE_EQ(left.DoubleValue(), -3.5);
    // Text that reads as a number loses its spelling: "007" comes back as 7.
    EXPECT_EQ(ini.Read2(QStringLiteral("Slice_Zero"), {}).GetType(), Variant::Type::Double);
    EXPECT_DOUBLE_EQ(ini.Read2(QStringLiteral("Slice_Zero"), {}).DoubleValue(), 7);

    // A line is split at its first "=", so "name" holds "abc=def". A line without "=" is its own
    // key and value, which is how the "[Box_Extra]" line ends up inside Box. A semicolon within a
    // value is kept, and an empty value is an empty string, not a missing key.
    struct Row {
        const char* key;
        const char* text;
    } strings[] = {{"Slice_Color", "255,0,0"},
                   {"Slice_Note", "a;b"},
                   {"Slice_name", "abc=def"},
                   {"Slice_flag", "flag"},
                   {"Slice_Empty", ""},
                   {"Box_Kind", "round"},
                   {"Box_[Box_Extra] ; remark", "[Box_Extra] ; remark"}};
    for (const Row& row : strings) {
        // The default differs from every expected text, so a missing key cannot pass for an empty
        // value.
        const Variant value = ini.Read2(QString::fromUtf8(row.key), QStringLiteral("<none>"));
        EXPECT_EQ(value.GetType(), Variant::Type::String) << row.key;
        EXPECT_EQ(value.StringValue(), QString::fromUtf8(row.text)) << row.key;
    }
    // Lines before the first section and lines with nothing before "=" are not stored.
    EXPECT_TRUE(ini.Read2(QStringLiteral("_stray"), {}).IsNil());
    EXPECT_TRUE(ini.Read2(QStringLiteral("Slice_"), {}).IsNil());
    EXPECT_EQ(ini.Read(QStringLiteral("Slice"), QStringLiteral("Missing"), 42).IntegerValue(), 42);
    // Full keys match without regard to case.
    EXPECT_EQ(ini.Read(QStringLiteral("box"), QStringLiteral("KIND"), {}).StringValue(),
              QStringLiteral("round"));
    // Asked again, in any case, a key answers the same, and a missing one each time the default
    // it is asked with.
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(ini.Read2(QStringLiteral("BOX_kind"), {}).StringValue(), QStringLiteral("round"));
        EXPECT_EQ(ini.Read2(QStringLiteral("box_KIND"), {}).StringValue(), QStringLiteral("round"));
        // The default changes from 0 to 1 between rounds, so remembering the first answer for a
        // missing key would fail here.
        EXPECT_EQ(ini.Read2(QStringLiteral("Slice_Missing"), i).IntegerValue(), i);
    }

    // Keys come in the order they first appeared; the second "Left" changes the value but adds no
    // second key.
    EXPECT_EQ(ini.GetKeysInSection(QStringLiteral("Slice")),
              (QStringList{"Left", "Color", "Note", "name", "flag", "Zero", "Empty"}));
    EXPECT_EQ(ini.GetKeysInSection(QStringLiteral("Nothing")), QStringList());
}

INSTANTIATE_TEST_SUITE_P(CrLfAndCrLf, HwINIObjectLineEnds, ::testing::Values("\r", "\n", "\r\n"));

// Keys are picked by the start "Box_" of the joined form. "Box_Extra_B" begins with it and is
// listed as "Extra_B", while "Boxes_C" does not.
TEST(HwINIObject, KeysOfALongerSectionNameComeWithTheShorterOne) {
    const HwINIObject ini{Variant(QStringLiteral("[Box]\rA=1\r[Box_Extra]\rB=2\r[Boxes]\rC=3"))};
    EXPECT_EQ(ini.GetKeysInSection(QStringLiteral("Box")), (QStringList{"A", "Extra_B"}));
}

// A header of blanks is listed as an empty name, and its lines are dropped until the next header,
// so y is lost and z is read normally.
TEST(HwINIObject, AnEmptySectionNameIgnoresItsLines) {
    const HwINIObject ini{Variant(QStringLiteral("[A]\nx=1\n[ ]\ny=2\n[B]\nz=3"))};
    EXPECT_EQ(ini.GetSections(), (QStringList{"A", "", "B"}));
    EXPECT_TRUE(ini.Read2(QStringLiteral("_y"), {}).IsNil());
    EXPECT_DOUBLE_EQ(ini.Read2(QStringLiteral("B_z"), {}).DoubleValue(), 3);
}

TEST(HwOpenAsINI, ReadsAFileAndNothingForAMissingOne) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("s.box"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("[Slice]\nTop=4\n");
    // Closing flushes the text to disk before the file is opened for reading.
    file.close();

    const auto ini = HwFile::HwOpenAsINI(framework::FolderItem::FromNativePath(path));
    ASSERT_TRUE(ini);
    EXPECT_EQ(ini->file->NativePath(), path);
    EXPECT_DOUBLE_EQ(ini->Read(QStringLiteral("Slice"), QStringLiteral("Top"), 0).DoubleValue(), 4);

    // A file that does not exist gives an object without sections, whereas a null item gives a
    // null pointer, so callers have to tell the two apart.
    const auto missing =
        HwFile::HwOpenAsINI(framework::FolderItem::FromNativePath(dir.filePath(QStringLiteral("x"))));
    ASSERT_TRUE(missing);
    EXPECT_TRUE(missing->GetSections().isEmpty());
    EXPECT_FALSE(HwFile::HwOpenAsINI(nullptr));
}

TEST(HwINIObject, ReadsTheShippedDefaults) {
    const auto ini =
        HwFile::HwOpenAsINI(HwFile::HwGetFolderItem(QStringLiteral("Resources/System/System.ini")));
    ASSERT_TRUE(ini);
    EXPECT_TRUE(ini->GetSections().contains(QStringLiteral("System")));
}

// Whatever the text, each key listed for a section must be readable under that section. The nil
// default would show up if one were not.
TEST(HwINIObject, ArbitraryTextNeverUpsetsTheReader) {
    // Random texts over the characters the grammar cares about; a fixed seed keeps runs alike.
    const QString alphabet = QStringLiteral("[]=; \t\r\na1.-_eE+&h字");
    std::uint32_t seed = 12345;
    // Unsigned arithmetic wraps at 32 bits by definition, so the sequence is the same on each
    // platform.
    auto next = [&seed] { return seed = seed * 1103515245u + 12345u; };
    for (int round = 0; round < 500; ++round) {
        QString text;
        const int length = int(next() % 200);
        // The low bits of such a generator repeat after very few steps, so they are shifted out
        // before choosing a character.
        for (int i = 0; i < length; ++i)
            text += alphabet[int((next() >> 8) % alphabet.size())];
        const HwINIObject ini{Variant(text)};
        for (const QString& section : ini.GetSections())
            for (const QString& key : ini.GetKeysInSection(section))
                EXPECT_FALSE(ini.Read(section, key, {}).IsNil());
    }
}
