/*
 * Drives the preferences manager against real files in a temporary folder. Load fills prefs from
 * the XML file and reads the defaults from the ini file; Value then asks prefs, the defaults and
 * the caller's default in that order; SetValue changes memory only, until Save writes it out. Two
 * promises run through the tests: a damaged or foreign file is reported by an exception yet leaves
 * a manager that still answers, and a load or save that fails leaves the file on disk as it was.
 */
#include "foundation/HwPrefsManager.h"
#include "framework/Exceptions.h"

#include "TestSupport.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using framework::FolderItem;
using framework::FolderItemPtr;
using framework::Variant;

namespace {

// The test framework builds a new fixture for each test, so each has its own folder. No
// preferences file exists until a test writes, copies or saves one.
class HwPrefsManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        prefFile = FolderItem::FromNativePath(dir.filePath(QStringLiteral("quorlanePref.dat")));
        iniFile = FolderItem::FromNativePath(dir.filePath(QStringLiteral("System.ini")));
        // Section and name join with "_" to make the key, so X under [System] answers to System_X.
        Write(iniFile, "[System]\nX=3\nName=default\n");
    }

    static void Write(const FolderItemPtr& file, const QByteArray& bytes) {
        QFile out(file->NativePath());
        // ASSERT needs a function returning void and leaves only this helper, not the test. The
        // bytes are flushed when `out` goes out of scope.
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(bytes);
    }

    static QByteArray Read(const FolderItemPtr& file) {
        QFile in(file->NativePath());
        return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
    }

    // An exception from Load passes straight through, so tests that expect one build the manager
    // themselves in order to go on using it.
    HwPrefsManager Loaded() {
        HwPrefsManager manager(prefFile, iniFile);
        manager.Load();
        return manager;
    }

    QTemporaryDir dir;
    FolderItemPtr prefFile;
    FolderItemPtr iniFile;
};

} // namespace

TEST_F(HwPrefsManagerTest, LooksUpPreferencesThenDefaultsThenTheCallersDefault) {
    Write(prefFile, "<Preferences System_X=\"5\"/>");
    HwPrefsManager withFile = Loaded();
    // The key is asked for in another case than the file has, and the value stays text although it
    // looks like a number.
    const Variant stored = withFile.Value(QStringLiteral("system_x"), 0);
    EXPECT_EQ(stored.GetType(), Variant::Type::String);
    EXPECT_EQ(stored.StringValue(), QStringLiteral("5"));
    EXPECT_EQ(withFile.Value(QStringLiteral("System_Name"), {}).StringValue(), QStringLiteral("default"));
    EXPECT_EQ(withFile.Value(QStringLiteral("System_None"), 7).IntegerValue(), 7);
    EXPECT_TRUE(withFile.Operator_Lookup(QStringLiteral("System_None")).IsNil());

    QFile::remove(prefFile->NativePath());
    // A file that does not exist raises nothing. The default comes back as a double, and prefs
    // stays empty because defaults are kept apart from it.
    HwPrefsManager defaultsOnly = Loaded();
    const Variant fallback = defaultsOnly.Value(QStringLiteral("System_X"), 0);
    EXPECT_EQ(fallback.GetType(), Variant::Type::Double);
    EXPECT_DOUBLE_EQ(fallback.DoubleValue(), 3);
    EXPECT_EQ(defaultsOnly.prefs->Count(), 0);

    // A key stored with a nil value answers the caller's default, not the defaults file's.
    defaultsOnly.SetValue(QStringLiteral("System_X"), Variant());
    EXPECT_EQ(defaultsOnly.Value(QStringLiteral("System_X"), 9).IntegerValue(), 9);
}

TEST_F(HwPrefsManagerTest, SavedValuesReadBackAsText) {
    HwPrefsManager first = Loaded();
    first.SetValue(QStringLiteral("System_Flag"), true);
    first.Operator_Lookup(QStringLiteral("recentFiles"), QStringLiteral("file:///a%20b.quor"));
    // An empty key is accepted in memory but left out by Save, which is why two entries come back
    // and not three.
    first.SetValue(QString(), QStringLiteral("not written"));
    first.Save();

    HwPrefsManager second = Loaded();
    EXPECT_EQ(second.prefs->Count(), 2);
    const Variant flag = second.Value(QStringLiteral("System_Flag"), {});
    EXPECT_EQ(flag.GetType(), Variant::Type::String);
    EXPECT_EQ(flag.StringValue(), QStringLiteral("True"));
    EXPECT_EQ(second.Operator_Lookup(QStringLiteral("recentFiles")).StringValue(),
              QStringLiteral("file:///a%20b.quor"));

    // Load again drops what was assigned since.
    second.SetValue(QStringLiteral("System_Flag"), false);
    second.Load();
    EXPECT_EQ(second.Value(QStringLiteral("System_Flag"), {}).StringValue(), QStringLiteral("True"));
}

TEST_F(HwPrefsManagerTest, XmlOfAnotherKindIsReadAsItStandsAndReported) {
    const struct {
        const char* name;
        QByteArray text;
        // The number of root attributes that still reach prefs although Load raises.
        int count;
    } rows[] = {
        {"another root", "<Settings System_X=\"8\"/>", 1},
        {"a web page", "<html lang=\"ja\"><body>x</body></html>", 1},
        {"a second top-level node", "<Preferences System_X=\"8\"/><!-- a comment -->", 0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        Write(prefFile, row.text);
        HwPrefsManager manager(prefFile, iniFile);
        EXPECT_THROW(manager.Load(), framework::XmlException);
        ASSERT_TRUE(manager.prefs);
        EXPECT_EQ(manager.prefs->Count(), row.count);
        // The web page also counts 1, but its attribute is `lang`, so System_X still comes from
        // the defaults as 3.
        const QString expected = row.count && QByteArray(row.text).contains("System_X") ? "8" : "3";
        EXPECT_EQ(manager.Value(QStringLiteral("System_X"), 0).StringValue(), expected)
            << "defaults are read";
        EXPECT_EQ(Read(prefFile), row.text);
    }
    // Its own kind, in any case, reads without a word.
    Write(prefFile, "<?xml version=\"1.0\"?><preferences System_X=\"9\"/>");
    EXPECT_EQ(Loaded().Value(QStringLiteral("System_X"), 0).StringValue(), QStringLiteral("9"));
}

TEST_F(HwPrefsManagerTest, ADamagedFileReportsTheFailureAndKeepsWhatCanStillBeRead) {
    // QFile::copy refuses to overwrite; it works here because SetUp writes only the ini file.
    QFile::copy(testsupport::FixturePath(QStringLiteral("files/damaged-prefs.dat")), prefFile->NativePath());
    const QByteArray damaged = Read(prefFile);
    HwPrefsManager manager(prefFile, iniFile);
    EXPECT_THROW(manager.Load(), framework::XmlException);
    ASSERT_TRUE(manager.prefs);
    // The value cut short is lost; the one before it stays, and the defaults are read.
    EXPECT_EQ(manager.prefs->Count(), 1);
    EXPECT_EQ(manager.Value(QStringLiteral("System_X"), 0).StringValue(), QStringLiteral("5"));
    EXPECT_TRUE(manager.Value(QStringLiteral("recentFiles"), {}).IsNil());
    EXPECT_EQ(manager.Value(QStringLiteral("System_Name"), {}).StringValue(), QStringLiteral("default"));
    EXPECT_EQ(Read(prefFile), damaged);
}

TEST_F(HwPrefsManagerTest, EveryTruncationKeepsEachSettingWrittenWholeBeforeTheCut) {
    HwPrefsManager written = Loaded();
    // The values make cuts fall in awkward places: inside an escape, inside a character of several
    // bytes, and next to an empty value.
    const std::vector<std::pair<QString, QString>> settings = {
        {QStringLiteral("version"), QStringLiteral("0.5")},
        {QStringLiteral("System_StartUpAction"), QStringLiteral("1")},
        {QStringLiteral("userName"), QStringLiteral("A \"quoted\" & <marked> 名前\nsecond line")},
        {QStringLiteral("System_Empty"), QString()},
        {QStringLiteral("recentFiles"), QStringLiteral("ZmlsZTovLy9hLnF1b3I=,ZmlsZTovLy9iLnF1b3I=")},
        {QStringLiteral("System_IsPrintBg"), QStringLiteral("True")}};
    for (const auto& [key, value] : settings)
        written.SetValue(key, value);
    written.Save();
    const QByteArray whole = Read(prefFile);
    // Each setting's end in the file: it is whole in every cut at or after it.
    std::vector<qsizetype> ends;
    // Searching from the root tag keeps the `version` of the XML declaration from being taken for
    // the setting of that name.
    const qsizetype root = whole.indexOf("<Preferences");
    for (const auto& setting : settings) {
        // The + 1 steps over the space to the first letter of the key. A miss gives -1 + 1 = 0,
        // which the check below rejects.
        const qsizetype at = whole.indexOf(" " + setting.first.toUtf8() + "=\"", root) + 1;
        ASSERT_GT(at, root) << setting.first.toStdString();
        // Skips the key, the equals sign and the opening quote, then finds the closing one; quotes
        // within a value are escaped and do not match. For version="0.5" starting at 100, the
        // value starts at 109, the closing quote is at 112 and the end is 113.
        ends.push_back(whole.indexOf('"', at + setting.first.size() + 2) + 1);
    }
    for (qsizetype cut = 0; cut < whole.size(); ++cut) {
        Write(prefFile, whole.left(cut));
        HwPrefsManager manager(prefFile, iniFile);
        // Whether a given cut raises is left open, but an exception of another type would still
        // fail the test.
        try {
            manager.Load();
        } catch (const framework::XmlException&) {
        }
        ASSERT_TRUE(manager.prefs);
        int expected = 0;
        for (std::size_t i = 0; i < settings.size(); ++i) {
            // A cut keeps bytes 0 to cut - 1, so a setting whose end equals the cut is still
            // whole.
            if (ends[i] > cut)
                continue;
            ++expected;
            EXPECT_EQ(manager.Value(settings[i].first, {}).StringValue(), settings[i].second)
                << "cut at " << cut << ": " << settings[i].first.toStdString();
        }
        // The exact count also catches a half-read setting that slipped in beside the whole ones.
        EXPECT_EQ(manager.prefs->Count(), expected) << "cut at " << cut;
        EXPECT_EQ(manager.Value(QStringLiteral("System_Name"), {}).StringValue(), QStringLiteral("default"));
    }
}

TEST_F(HwPrefsManagerTest, UseBeforeLoadAndWithoutAFileAreCallerErrors) {
    HwPrefsManager unloaded(prefFile, iniFile);
    // prefs does not exist before Load, so both reading and saving raise.
    EXPECT_THROW(unloaded.Value(QStringLiteral("System_X"), 0), framework::NilObjectException);
    EXPECT_THROW(unloaded.Save(), framework::NilObjectException);

    HwPrefsManager noFile(nullptr, nullptr);
    // Loading with nil files raises nothing and leaves a manager that answers the caller's
    // defaults; only saving needs the file.
    noFile.Load();
    EXPECT_EQ(noFile.Value(QStringLiteral("System_X"), 1).IntegerValue(), 1);
    EXPECT_THROW(noFile.Save(), framework::NilObjectException);
}

TEST_F(HwPrefsManagerTest, AFailedSaveKeepsThePreviousFileByteForByte) {
    const QByteArray previous = "<Preferences System_X=\"5\"/>\n";
    Write(prefFile, previous);
    HwPrefsManager manager = Loaded();
    manager.SetValue(QStringLiteral("System_X"), 6);
    {
        // The disk is full: not one byte of the new file fits.
        const testsupport::FileSizeLimit full(0);
        EXPECT_THROW(manager.Save(), framework::IOException);
    }
    // This holds only if the old file is neither emptied nor replaced before the new one has been
    // written in full.
    EXPECT_EQ(Read(prefFile), previous);
}

TEST_F(HwPrefsManagerTest, AnEntryThatCannotBeWrittenBackIsDroppedAndSavingGoesOn) {
    // The reader takes the name "a×", the writer refuses it: every later save raised.
    QFile fixture(testsupport::FixturePath(QStringLiteral("fuzz/unwritable-name-prefs.xml")));
    ASSERT_TRUE(fixture.open(QIODevice::ReadOnly));
    Write(prefFile, fixture.readAll());
    HwPrefsManager manager = Loaded();
    EXPECT_EQ(manager.Value(QStringLiteral("kept"), Variant()).StringValue(), QStringLiteral("2"));
    manager.SetValue(QStringLiteral("System_X"), 7);
    ASSERT_NO_THROW(manager.Save());
    // The comparison is exact to the byte, so it also fixes the order of the entries, the one read
    // from the file before the one set later, and the number written as plain text.
    EXPECT_EQ(Read(prefFile), QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
                                         "<Preferences kept=\"2\" System_X=\"7\"/>"));
}
