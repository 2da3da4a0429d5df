// The plain-text outline in its tab, dot and plain forms, written and read back.
#include "ModelTestSupport.h"

#include "foundation/HwDictionaryPlus.h"
#include "foundation/keyarray/HwArrayObject.h"
#include "foundation/strings/HwString.h"
#include "foundation/strings/HwString2.h"
#include "framework/Exceptions.h"
#include "framework/RegEx.h"
#include "framework/RegExMatch.h"

using namespace modeltest;

namespace {

// Checks that a tree of tessels can be written as an indented outline with ToString and that such
// text reads back into the same tree with TextAdd. Trees are compared as strings: Describe renders
// a tessel with its subtree, and ReadTree applies it to the children of a fresh parent. CutOutRead
// is a second, simpler reader that yields the same rendering straight from the text, so the two
// readers can be compared on input from the seeded generators. The remaining tests check fixed
// outlines, a depth limit, search counts and very long entries.
const QString kTabPattern =
    QStringLiteral("^(\\t*)(?:-\\s|(?=\\S))(.+?)(?:\\n|\\Z)(.*?)(?=(^(\\t*)\\S|\\Z))");
// In both patterns group 1 is the marker whose length gives the level, group 2 the title and group
// 3 the note, which runs over line ends up to the next entry or the end of the text. A tab entry
// may have no marker, and a line whose tabs are followed by a space belongs to the note. A dot
// entry needs at least one dot, so a line without dots goes to the note before it.
const QString kDotPattern = QStringLiteral("(\\.+)(.*?)(?:\\n|\\Z)(.*?)(?=(^\\.|\\Z))");

HwDictionaryPtr Options(const QString& prefix, const QString& indent, bool indentRoot, bool indentNote,
                        bool hasElements) {
    auto options = HwDictionaryPlus::HwDic(
        QStringLiteral("indentChr"), indent, QStringLiteral("isIndentRoot"), indentRoot,
        QStringLiteral("isIndentNote"), indentNote, QStringLiteral("hasElements"), hasElements);
    // An empty prefix leaves the key out of the dictionary instead of storing an empty string.
    if (!prefix.isEmpty())
        options->Value(QStringLiteral("prefix"), prefix);
    return options;
}

QString Describe(const qnNodePtr& t, int depth = 0) {
    QString s = QString(depth, QLatin1Char(' ')) + t->text;
    // A tessel's note separates its lines with CR, shown here as a bar so that each tessel stays
    // on one line.
    if (!t->note.isEmpty())
        s += QStringLiteral(" [") + QString(t->note).replace(QChar(13), QLatin1Char('|')) +
             QStringLiteral("]");
    s += QLatin1Char('\n');
    for (const auto& c : t->Children())
        s += Describe(c, depth + 1);
    return s;
}

// The reader as it was first written: each entry searched from the start of what is left of the
// text and cut out of it. The tree it reads, in the form of Describe.
QString CutOutRead(QString& source, const QString& pattern, std::int32_t level, int depth) {
    // Every later step knows LF as the one line end; a CR LF pair becomes two, and the empty line
    // this makes is trimmed or stripped away below.
    source.replace(QChar(13), QChar(10));
    auto regex = std::make_shared<framework::RegEx>();
    regex->SearchPattern = pattern;
    HwString2::HwApplyOptions(regex, QStringLiteral("d"));
    QString tree;
    // Each pass searches again from the start, because the last entry and the subtree below it
    // have been cut out by then. Both patterns match at least one character, so each cut shortens
    // the text and the loop ends.
    for (auto m = regex->Search(source); m; m = regex->Search(source)) {
        const std::int32_t markerLength = std::int32_t(HwString2::HwSubStr(m, 1).size());
        // -2 asks for the level to be taken from the first entry: with a marker of two tabs it
        // becomes 1, so entries with two or more tabs are read here. Deeper calls receive 0 or
        // more and keep their level.
        if (level == -2)
            level = markerLength - 1;
        // The entry belongs to a caller, so it stays in the source for that caller to find again.
        // For A, tab B, tab C, D: the call below B has level 1 and stops at C, whose marker is 1;
        // the call below A has level 0, takes C and stops at D; the first call, at level -1, takes
        // D.
        if (level >= markerLength)
            break;
        QString entry = QString(depth, QLatin1Char(' ')) + HwString2::HwSubStr(m, 2).trimmed();
        const QString note = qnNode::StripLineStartBlanks(HwString2::HwSubStr(m, 3).trimmed());
        if (!note.isEmpty())
            entry += QStringLiteral(" [") + QString(note).replace(QChar(10), QLatin1Char('|')) +
                     QStringLiteral("]");
        // The offsets are read before the match is released, and the release comes before the text
        // they refer to changes.
        const int start = m->SubExpressionStart(0);
        const int length = m->SubExpressionLength(0);
        m.reset();
        source.remove(start, length);
        // The recursion reads the subtree and removes it from the shared source, so the next
        // search here starts at a sibling or at an entry of a caller. Passing level + 1, not the
        // marker length, lets a skipped level count as one step down.
        tree += entry + QLatin1Char('\n') + CutOutRead(source, pattern, level + 1, depth + 1);
    }
    return tree;
}

// Random texts of markers, blanks, dashes, letters and line ends, the same for a seed.
class RandomOutlineText {
public:
    explicit RandomOutlineText(quint32 seed) : _seed(seed) {}
    // A text shorter than length characters.
    QString Next(int length) {
        // Tab, dot, dash and LF stand twice among the twelve characters, so each is drawn twice as
        // often as a blank, a letter or CR.
        static const QString alphabet = QStringLiteral("\t\t..-- ab\n\r\n");
        QString text;
        // Gives 0 to length - 1, so the text may be empty; length must be above zero.
        const int n = int(Draw() % quint32(length));
        for (int i = 0; i < n; ++i)
            text += alphabet[int(Draw() % quint32(alphabet.size()))];
        return text;
    }

private:
    quint32 Draw() {
        // Unsigned arithmetic wraps, which keeps the sequence the same on every platform. The
        // result is taken from the upper bits and lies between 0 and 32767.
        _seed = _seed * 1103515245u + 12345u;
        return (_seed >> 16) & 0x7FFF;
    }
    quint32 _seed;
};

// Random outlines of entries at random depths, falling back many levels at times, with dashes,
// blanks, notes and both kinds of line ends, in the tab or the dot form; the same for a seed.
class RandomOutline {
public:
    explicit RandomOutline(quint32 seed) : _seed(seed) {}
    QString Next(bool dots) {
        QString text;
        int depth = 0;
        const int entries = int(Draw() % 40);
        for (int i = 0; i < entries; ++i) {
            const quint32 step = Draw() % 8;
            // Half of the draws go one level deeper, a quarter stay, one in eight halves the depth
            // and one in eight returns to the top. From depth 9, a step of 6 leads to 4 and ends
            // five levels at once.
            depth = step < 4 ? depth + 1 : step < 6 ? depth : step < 7 ? depth / 2 : 0;
            // At depth 0 the dot form gets no marker, so that line is read as part of the note
            // before it, or skipped if no entry came earlier.
            text += QString(depth, dots ? QLatin1Char('.') : QLatin1Char('\t'));
            text += Pick({QString(), QStringLiteral("- "), QStringLiteral(" "), QStringLiteral("-\t")});
            text += Pick({QStringLiteral("a"), QStringLiteral("b c "), QStringLiteral("-"), QString()});
            text += Pick({QStringLiteral("\n"), QStringLiteral("\r"), QStringLiteral("\r\n")});
            // A draw of 0 adds two lines, 1 adds one, and 2 or 3 add none. In the tab form the
            // line "x" is an entry of its own, since it starts without a blank.
            for (quint32 n = Draw() % 4; n < 2; ++n)
                text +=
                    Pick({QStringLiteral(" note"), QStringLiteral("\t  n"), QString(), QStringLiteral("x")}) +
                    QStringLiteral("\n");
        }
        return text;
    }

private:
    QString Pick(std::initializer_list<QString> choices) {
        // Returned by value, because the list holding the choices ends with the calling
        // expression.
        return *(choices.begin() + Draw() % quint32(choices.size()));
    }
    quint32 Draw() {
        _seed = _seed * 1103515245u + 12345u;
        return (_seed >> 16) & 0x7FFF;
    }
    quint32 _seed;
};

// The children read from text into a tessel off the canvas, in the form of Describe.
QString ReadTree(const QString& text, const QString& pattern) {
    const auto parent = qnNode::New();
    QString source = text;
    // The parent itself is left out of the result, so depths start at 0 as they do in CutOutRead.
    parent->TextAdd(source, pattern, nullptr, -2);
    QString read;
    for (const auto& child : parent->Children())
        read += Describe(child);
    return read;
}

} // namespace

class qnNodeOutline : public MapTest {
protected:
    qnNodePtr Add(const qnNodePtr& parent, const QString& text, std::int32_t x, std::int32_t y) {
        auto t = AddAt(parent, x, y);
        t->text = text;
        return t;
    }
};

// Without options, entries get a dash and tabs, and a note is indented like its entry plus one
// space, which keeps it from being read as an entry. The dot form indents the top level too, as
// its pattern needs a dot on every entry.
TEST_F(qnNodeOutline, WritesTheThreeForms) {
    EXPECT_EQ(root->ToString(nullptr, 0), QString());
    const auto a = Add(root, QStringLiteral("A"), 300, 100);
    const auto b = Add(a, QStringLiteral("B"), 150, 0);
    b->note = QStringLiteral("n");
    root->Update(0);
    EXPECT_EQ(root->ToString(nullptr, 0), QStringLiteral("- A\n\n\t- B\n\t n\n"));
    EXPECT_EQ(root->ToString(Options(QStringLiteral("-"), QStringLiteral("\t"), false, true, false), 0),
              QStringLiteral("A\n\n\tB\n\t n\n"));
    EXPECT_EQ(root->ToString(Options({}, QStringLiteral("."), true, false, true), 0),
              QStringLiteral(".A\n\n..B\nn\n"));
    a->NodeRemove(b);
    Add(root, QStringLiteral("B"), 300, 400);
    root->Update(0);
    EXPECT_EQ(root->ToString(Options({}, {}, false, false, true), 0), QStringLiteral("A\n\nB\n"));
}

TEST_F(qnNodeOutline, LineBreaksOfTheTextAreDropped) {
    Add(root, QStringLiteral("x\ry"), 300, 100);
    EXPECT_EQ(root->ToString(Options({}, {}, false, false, true), 0), QStringLiteral("xy\n"));
}

TEST_F(qnNodeOutline, ReadsTheTabForm) {
    const auto parent = Add(root, QStringLiteral("P"), 300, 300);
    QString text = QStringLiteral("A\n\tB\n\tC\rD\n");
    auto collect = std::make_shared<HwArrayObject>();
    parent->TextAdd(text, kTabPattern, collect, -2);
    EXPECT_EQ(Describe(parent), QStringLiteral("P\n A\n  B\n  C\n D\n"));
    // Just the entries directly below the parent are collected, here A and D, not B and C.
    ASSERT_EQ(collect->objs.size(), 2u);
    EXPECT_EQ(std::static_pointer_cast<qnNode>(collect->objs[1])->text, QStringLiteral("D"));
}

TEST_F(qnNodeOutline, NotesAndSkippedLevels) {
    const auto parent = Add(root, QStringLiteral("P"), 300, 300);
    // The lines after A start with a blank, so they form its note, and the empty line among them
    // vanishes. D and E both have two tabs, yet E lands below D: the level under D is one step
    // below C, and two tabs still exceed it.
    QString text = QStringLiteral("- A\n\t note\n B\n\n  b2\nC\n\t\tD\n\t\tE\n");
    parent->TextAdd(text, kTabPattern, nullptr, -2);
    EXPECT_EQ(Describe(parent), QStringLiteral("P\n A [note|B|b2]\n C\n  D\n   E\n"));
}

TEST_F(qnNodeOutline, TabFormRoundTrip) {
    const auto a = Add(root, QStringLiteral("A"), 300, 100);
    const auto b = Add(a, QStringLiteral("B"), 150, 0);
    b->note = QStringLiteral("first\rsecond");
    Add(b, QStringLiteral("C"), 150, 0);
    root->Update(0);
    QString text = root->ToString(nullptr, 0);
    // Added after the text was written, so the target is not part of the outline it reads.
    const auto target = Add(root, QStringLiteral("T"), 300, 500);
    target->TextAdd(text, kTabPattern, nullptr, -2);
    EXPECT_EQ(Describe(target), QStringLiteral("T\n A\n  B [first|second]\n   C\n"));
}

TEST_F(qnNodeOutline, DotFormRoundTrip) {
    const auto a = Add(root, QStringLiteral("A"), 300, 100);
    const auto b = Add(a, QStringLiteral("B"), 150, 0);
    b->note = QStringLiteral("n");
    root->Update(0);
    QString text = root->ToString(Options({}, QStringLiteral("."), true, false, true), 0);
    const auto target = Add(root, QStringLiteral("T"), 300, 500);
    target->TextAdd(text, kDotPattern, nullptr, -2);
    EXPECT_EQ(Describe(target), QStringLiteral("T\n A\n  B [n]\n"));
}

TEST_F(qnNodeOutline, DeepOutlineIsRefused) {
    QString text;
    // Line i has i + 1 dots, so each entry is a child of the one before and the nesting passes the
    // limit by five.
    for (int i = 0; i < qnNode::kMaxReadDepth + 5; ++i)
        text += QString(i, QLatin1Char('.')) + QStringLiteral(".n\n");
    const auto parent = Add(root, QStringLiteral("P"), 300, 300);
    EXPECT_THROW(parent->TextAdd(text, kDotPattern, nullptr, -2), framework::RuntimeException);
}

TEST_F(qnNodeOutline, ArbitraryTextNeitherCrashesNorLoops) {
    RandomOutlineText random(12345);
    const auto parent = Add(root, QStringLiteral("P"), 300, 300);
    for (int round = 0; round < 60; ++round) {
        const QString text = random.Next(80);
        // Each form reads its own copy, while the parent keeps collecting entries over all rounds.
        QString tabText = text;
        parent->TextAdd(tabText, kTabPattern, nullptr, -2);
        QString dotText = text;
        parent->TextAdd(dotText, kDotPattern, nullptr, -2);
    }
    std::vector<qnNodePtr> all;
    parent->GetAllNodes(all);
    for (const auto& t : all)
        EXPECT_FALSE(t->text.contains(QChar(10)));
}

TEST_F(qnNodeOutline, ReadsAsCuttingEachEntryOutOfTheTextWould) {
    // Random text of markers, blanks, dashes, letters and line ends, read in both forms, and
    // random outlines whose levels step up and fall back.
    RandomOutlineText random(4711);
    RandomOutline outlines(815);
    for (int round = 0; round < 400; ++round) {
        const QString text = random.Next(60);
        const bool dots = round % 2;
        const QString outline = outlines.Next(dots);
        const QString forms[][2] = {
            {text, kTabPattern}, {text, kDotPattern}, {outline, dots ? kDotPattern : kTabPattern}};
        for (const auto& [input, pattern] : forms) {
            // CutOutRead removes what it reads from its argument, so it works on a copy.
            QString reference = input;
            ASSERT_EQ(ReadTree(input, pattern), CutOutRead(reference, pattern, -2, 0))
                << qPrintable(input.toUtf8().toPercentEncoding());
        }
    }
}

TEST_F(qnNodeOutline, AnEntryAfterManyLevelsIsSearchedOnce) {
    // A staircase of 999 levels, then a top entry with a title of 1 MB, or a title with a note
    // of 1 MB in short lines: the staircase's searches find that entry once, as they find it
    // read alone, however many levels it ends.
    QString staircase;
    for (int depth = 0; depth < 999; ++depth)
        staircase += QString(depth, QLatin1Char('\t')) + QStringLiteral("- step\n");
    const QString title(1 << 20, QLatin1Char('t'));
    const QString noteLine = QStringLiteral(" a note line of the outline\n");
    const auto found = [](const QString& text) {
        // The counters are running totals, so the difference between two readings isolates this
        // read.
        const qnNode::OutlineSearchCount before = qnNode::OutlineSearches();
        const auto parent = qnNode::New();
        QString source = text;
        parent->TextAdd(source, kTabPattern, nullptr, -2);
        const qnNode::OutlineSearchCount after = qnNode::OutlineSearches();
        return std::make_pair(after.entries - before.entries, after.characters - before.characters);
    };
    const auto stairs = found(staircase);
    EXPECT_EQ(stairs.first, 999);
    for (const QString& entry : {title + QStringLiteral("\n"),
                                 QStringLiteral("- N\n") + noteLine.repeated((1 << 20) / noteLine.size())}) {
        const auto alone = found(entry);
        const auto both = found(staircase + entry);
        // Equal sums mean that the long entry was searched once. A reader that finds it anew at
        // each level it ends, as CutOutRead does, would count it up to 999 times.
        EXPECT_EQ(both.first, stairs.first + alone.first);
        EXPECT_EQ(both.second, stairs.second + alone.second);
    }
    const auto parent = qnNode::New();
    QString text = staircase + title + QStringLiteral("\n") + noteLine;
    parent->TextAdd(text, kTabPattern, nullptr, -2);
    ASSERT_EQ(parent->Children().size(), 2u);
    EXPECT_TRUE(parent->Children().back()->text == title);
    EXPECT_EQ(parent->Children().back()->note, noteLine.trimmed());
    int depth = 0;
    // Going down from the first of 999 nested steps to the last takes 998 moves.
    for (qnNodePtr t = parent->Children().front(); !t->Children().empty(); t = t->Children().front())
        ++depth;
    EXPECT_EQ(depth, 998);
}

TEST_F(qnNodeOutline, LongOutlinesAndLongNotesReadWhole) {
    // 20,000 lines and a note of 3 MB, read into a tessel off the canvas; how long they take is
    // measured by bench/reading.
    const auto parent = qnNode::New();
    QString lines;
    for (int i = 0; i < 20000; ++i)
        lines += (i % 3 ? QStringLiteral("\tline %1\n") : QStringLiteral("line %1\n")).arg(i);
    parent->TextAdd(lines, kTabPattern, nullptr, -2);
    std::vector<qnNodePtr> all;
    parent->GetAllNodes(all);
    // The 20,000 entries and the parent itself.
    EXPECT_EQ(all.size(), 20001u);
    QString note = QStringLiteral("N\n") + QStringLiteral(" a note line of the outline\n").repeated(110000);
    parent->TextAdd(note, kTabPattern, nullptr, -2);
    // Each line has 28 characters with its line end and loses its leading blank, leaving 27; the
    // line end of the last one is trimmed off as well.
    EXPECT_EQ(parent->Children().back()->note.size(), 110000 * 27 - 1);
}

TEST_F(qnNodeOutline, AnEntryOfTenMillionCharactersIsReadWhole) {
    // A title line and a note line past the ten million steps a match may take by default, in
    // both forms; the entry after them is read too.
    const QString title(10'000'001, QLatin1Char('t'));
    const QString noteLine(10'000'001, QLatin1Char('n'));
    struct Form {
        QString pattern;
        QString text;
    };
    // The tab form's note line begins with a tab and a space, so it is not taken for an entry. The
    // dot form needs no such lead, as the line has no dot at its start.
    for (const Form& form : {Form{kTabPattern, QStringLiteral("- ") + title + QStringLiteral("\n\t ") +
                                                   noteLine + QStringLiteral("\nB\n")},
                             Form{kDotPattern, QStringLiteral(".") + title + QStringLiteral("\n") + noteLine +
                                                   QStringLiteral("\n.B\n")}}) {
        const auto parent = qnNode::New();
        QString text = form.text;
        parent->TextAdd(text, form.pattern, nullptr, -2);
        ASSERT_EQ(parent->Children().size(), 2u);
        const qnNodePtr& entry = parent->Children().front();
        EXPECT_EQ(entry->text.size(), title.size());
        // Comparing inside EXPECT_TRUE keeps ten million characters out of a failure message; the
        // size check above reports a cut text briefly.
        EXPECT_TRUE(entry->text == title);
        EXPECT_TRUE(entry->note == noteLine);
        EXPECT_EQ(parent->Children().back()->text, QStringLiteral("B"));
    }
}

TEST(qnNodeOutlineNotes, LineStartBlanksGoAsTheRepeatedReplacementTakesThem) {
    // Compared with the repeated replacement on random text of blanks, line ends and letters
    // (the reader has turned every CR into LF before).
    const QString alphabet = QStringLiteral(" \t\n\v\fab");
    quint32 seed = 99;
    for (int round = 0; round < 3000; ++round) {
        QString text;
        // Lengths run from 0 to 23, so the empty text is covered too. Five of the seven characters
        // are whitespace, which makes runs of blanks across several line starts common.
        const int length = int((seed = seed * 1103515245u + 12345u) >> 16) % 24;
        for (int i = 0; i < length; ++i)
            text += alphabet[int((seed = seed * 1103515245u + 12345u) >> 16) % alphabet.size()];
        ASSERT_EQ(qnNode::StripLineStartBlanks(text),
                  HwString::HwRegReplaceAll(text, QStringLiteral("^\\s"), QString()))
            << text.toUtf8().toHex().toStdString();
    }
}
