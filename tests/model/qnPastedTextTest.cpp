// Clipboard text as a paste reads it: an outline as it stands, other text a line each.
#include "model/qnPastedText.h"

#include "framework/Exceptions.h"
#include "model/qnNode.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace {

// The titles of the tessels read from the text at its top level, and whether any has children
// or a note.
QStringList ReadTitles(QString text, bool& nested) {
    const auto parent = qnNode::New();
    parent->TextAdd(text, qnPastedText::PatternOf(text), nullptr, -2);
    QStringList titles;
    nested = false;
    for (const auto& t : parent->Children()) {
        titles << t->text;
        nested = nested || !t->Children().empty() || !t->note.isEmpty();
    }
    return titles;
}

} // namespace

TEST(qnPastedText, TextThatStartsNoEntryReadsBackALineEach) {
    // Random text of blanks, dashes, dots, letters and line ends, in which a line seldom starts
    // with anything but a blank: each of its lines that holds more than blanks comes back as
    // the title of one top entry, trimmed, in order.
    const QString alphabet = QStringLiteral("  \t\t\v\f\u2028\u3000-.ab\n\r");
    quint32 seed = 2024;
    const auto draw = [&seed] { return ((seed = seed * 1103515245u + 12345u) >> 16) & 0x7FFF; };
    int lineTexts = 0;
    for (int round = 0; round < 2000; ++round) {
        QString text = QStringLiteral(" ");
        for (int i = int(draw() % 30); i > 0; --i) {
            text += alphabet[int(draw() % alphabet.size())];
            if (text.back() == u'\n' || text.back() == u'\r')
                text += QLatin1Char(' ');
        }
        const std::optional<QString> outline = qnPastedText::OutlineOf(text);
        QStringList lines;
        for (const QString& line : QString(text).replace(QChar(13), QChar(10)).split(QChar(10)))
            if (!line.trimmed().isEmpty())
                lines << line.trimmed();
        if (outline && *outline == text)
            continue; // read as an outline
        ++lineTexts;
        ASSERT_EQ(outline.has_value(), !lines.isEmpty()) << qPrintable(text.toUtf8().toPercentEncoding());
        if (!outline)
            continue;
        bool nested = false;
        ASSERT_EQ(ReadTitles(*outline, nested), lines) << qPrintable(text.toUtf8().toPercentEncoding());
        EXPECT_FALSE(nested);
    }
    EXPECT_GT(lineTexts, 1000);
}

TEST(qnPastedText, AnOutlineIsReadAsItStands) {
    for (const QString& text : {QStringLiteral("A\n\tB\n"), QStringLiteral("  intro\r- A\r\t note"),
                                QStringLiteral("  .A\n..B\n"), QStringLiteral("\u3000x")})
        EXPECT_EQ(qnPastedText::OutlineOf(text), text) << qPrintable(text);
}

TEST(qnPastedText, TheEntryCountIsWhatTheReaderMakesAtMost) {
    // Counted before a paste to tell the memory it needs: exactly the tessels of a well-formed
    // outline, of either form, and of the lines OutlineOf makes of other text; never fewer than
    // the reader makes of any text.
    const struct {
        QString outline;
        std::int64_t entries;
    } rows[] = {
        {QStringLiteral("- a\n- b\n- c\n"), 3},
        {QStringLiteral("a\n\tb\n\t\tc\r\ta note line\n\t  \u3000wide\n"), 4},
        {QStringLiteral("A\n  note\n\n\tB\n   more note\nC"), 3},
        {QStringLiteral(".A\n..B\n  note\n.C\n"), 3},
        {QStringLiteral("intro. text\n.A\n"), 2},
        {QStringLiteral("\t\t\n   \n"), 0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.outline.toStdString());
        QString text = row.outline;
        const auto parent = qnNode::New();
        parent->TextAdd(text, qnPastedText::PatternOf(row.outline), nullptr, -2);
        std::vector<qnNodePtr> read;
        parent->GetAllNodes(read);
        EXPECT_EQ(std::int64_t(read.size()) - 1, row.entries) << "the reader";
        EXPECT_EQ(qnPastedText::EntryCount(row.outline), row.entries);
    }

    const QString alphabet = QStringLiteral("  \t\t\t\v\u3000-..ab\n\n\r");
    quint32 seed = 57;
    const auto draw = [&seed] { return ((seed = seed * 1103515245u + 12345u) >> 16) & 0x7FFF; };
    for (int round = 0; round < 3000; ++round) {
        QString text;
        for (int i = int(draw() % 40); i > 0; --i)
            text += alphabet[int(draw() % alphabet.size())];
        const std::optional<QString> outline = qnPastedText::OutlineOf(text);
        if (!outline)
            continue;
        QString source = *outline;
        const auto parent = qnNode::New();
        try {
            parent->TextAdd(source, qnPastedText::PatternOf(*outline), nullptr, -2);
        } catch (const framework::RuntimeException&) {
            continue; // nested deeper than the reader takes
        }
        std::vector<qnNodePtr> read;
        parent->GetAllNodes(read);
        ASSERT_GE(qnPastedText::EntryCount(*outline), std::int64_t(read.size()) - 1)
            << qPrintable(outline->toUtf8().toPercentEncoding());
    }
}
