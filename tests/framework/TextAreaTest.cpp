// The text control's long lines, kept as pieces that are laid out one by one: where lines are
// cut, and that the text, its positions, keys, copies and pastes stay those of the whole line.
#include "framework/TextArea.h"
#include "framework/LongLineCuts.h"
#include "framework/Window.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMimeData>
#include <QTextBlock>
#include <gtest/gtest.h>
#include <memory>

using framework::kLongestPiece;
using framework::PieceCuts;

namespace {

class Field : public framework::TextArea {
public:
    using framework::TextArea::createMimeDataFromSelection;
    using framework::TextArea::insertFromMimeData;
    using framework::TextArea::TextArea;
};

struct Fixture {
    std::shared_ptr<framework::Window> window = std::make_shared<framework::Window>();
    Field* field = window->AddControl<Field>(QStringLiteral("Field"), -1);
    Fixture() { field->SetBounds(0, 0, 200, 120); }
    ~Fixture() { window->Close(); }
    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) const {
        QKeyEvent press(QEvent::KeyPress, key, modifiers);
        QCoreApplication::sendEvent(field, &press);
    }
    int LongestBlock() const {
        int longest = 0;
        for (QTextBlock b = field->document()->begin(); b.isValid(); b = b.next())
            longest = std::max(longest, b.length() - 1);
        return longest;
    }
};

QString Letters(qsizetype length) {
    QString text(length, Qt::Uninitialized);
    for (qsizetype i = 0; i < length; ++i)
        text[i] = QLatin1Char(char('a' + i % 26));
    return text;
}

} // namespace

TEST(LongLineCuts, OnlyLongLinesAreCutAndNeverInsideACharacter) {
    const QString run = Letters(100);
    QString spaced = run;
    spaced[75] = QLatin1Char(' ');
    QString pair = run;
    pair[79] = QChar(0xD83D); // a surrogate pair across offset 80
    pair[80] = QChar(0xDE00);
    QString mark = run;
    mark[80] = QChar(0x0301); // a combining acute accent on the letter before
    // A family of three joined by zero-width joiners, from offset 74 to 82; a flag from 79 to 83.
    const QString family =
        run.left(74) + QStringLiteral("\U0001F468\u200D\U0001F469\u200D\U0001F467") + run.left(18);
    const QString flag = run.left(79) + QStringLiteral("\U0001F1EF\U0001F1F5") + run.left(17);
    const struct {
        const char* what;
        QString text;
        std::vector<qsizetype> cuts;
    } rows[] = {
        {"a line as long as a piece", run.left(80), {}},
        {"a line of 100 without a space: at 80", run, {80}},
        {"a space in the piece's last eighth: after it", spaced, {76}},
        {"a surrogate pair: before it", pair, {79}},
        {"a combining mark: before its letter", mark, {79}},
        {"an emoji sequence: before it", family, {74}},
        {"a flag: before it", flag, {79}},
        {"only the long line among short ones", QStringLiteral("ab\n") + run + QStringLiteral("\ncd"), {83}},
        {"a line of 250: at 80, 160 and 240", Letters(250), {80, 160, 240}},
        {"a paragraph separator ends a line", run.left(60) + QChar::ParagraphSeparator + run.left(60), {}},
    };
    for (const auto& row : rows)
        EXPECT_EQ(PieceCuts(row.text, 80), row.cuts) << row.what;
}

// Each text set comes back as it was set (line ends read as carriage returns), however it was
// cut, while no block of the control holds more than a piece.
TEST(TextArea, ALongLineIsLaidOutInPiecesAndReadBackWhole) {
    const QString line = Letters(3 * kLongestPiece + 17);
    QString words;
    while (words.size() < 3 * kLongestPiece)
        words += QStringLiteral("資料 review ");
    const struct {
        const char* what;
        QString set, read;
    } rows[] = {
        {"one long run of letters", line, line},
        {"a long line of words", words, words},
        {"a long line among lines, with CR LF", QStringLiteral("a\r\n") + line + QStringLiteral("\rb\r"),
         QStringLiteral("a\r") + line + QStringLiteral("\rb\r")},
        {"two long lines and an empty one", line + QStringLiteral("\r\r") + words,
         line + QStringLiteral("\r\r") + words},
        {"a short text", QStringLiteral("one\rtwo"), QStringLiteral("one\rtwo")},
    };
    Fixture f;
    for (const auto& row : rows) {
        f.field->SetText(row.set);
        EXPECT_EQ(f.field->Text(), row.read) << row.what;
        EXPECT_LE(f.LongestBlock(), kLongestPiece) << row.what;
    }
    f.field->SetMultiLine(false);
    f.field->SetText(line);
    EXPECT_EQ(f.field->document()->blockCount(), 1) << "a line that is not wrapped stays whole";
    EXPECT_EQ(f.field->Text(), line);
}

TEST(TextArea, PositionsAndKeysAtAPieceEdgeAreThoseOfTheWholeLine) {
    Fixture f;
    const QString line = Letters(2 * kLongestPiece);
    const int edge = int(PieceCuts(line).front());
    f.field->SetText(QStringLiteral("ab\r") + line);
    const int at = 3 + edge; // the first character of the second piece
    f.field->SetSelStart(at);
    EXPECT_EQ(f.field->SelStart(), at);
    f.field->SetSelLength(2);
    EXPECT_EQ(f.field->SelLength(), 2);
    EXPECT_EQ(f.field->textCursor().selectedText(), line.mid(edge, 2));

    // Each arrow press passes one character, the edge between the pieces being none.
    f.field->SetSelStart(at - 1);
    f.Key(Qt::Key_Right);
    EXPECT_EQ(f.field->SelStart(), at);
    f.Key(Qt::Key_Right);
    EXPECT_EQ(f.field->SelStart(), at + 1);
    f.Key(Qt::Key_Left);
    f.Key(Qt::Key_Left);
    EXPECT_EQ(f.field->SelStart(), at - 1);

    const QString before = QStringLiteral("ab\r") + line;
    // The caret at the edge as set (at the second piece's start) or as reached by Right (at
    // the first piece's end).
    const struct {
        const char* what;
        int caret;
        bool byRight;
        Qt::Key key;
        QString after;
    } rows[] = {
        {"Backspace at the second piece's start", at, false, Qt::Key_Backspace,
         QString(before).remove(at - 1, 1)},
        {"Backspace at the first piece's end", at, true, Qt::Key_Backspace,
         QString(before).remove(at - 1, 1)},
        {"Delete at the second piece's start", at, false, Qt::Key_Delete, QString(before).remove(at, 1)},
        {"Delete at the first piece's end", at, true, Qt::Key_Delete, QString(before).remove(at, 1)},
        {"Return at the second piece's start", at, false, Qt::Key_Return,
         QString(before).insert(at, QChar(13))},
        {"Return at the first piece's end", at, true, Qt::Key_Return, QString(before).insert(at, QChar(13))},
        {"Return inside the second piece", at + 5, false, Qt::Key_Return,
         QString(before).insert(at + 5, QChar(13))},
    };
    for (const auto& row : rows) {
        f.field->SetText(before);
        f.field->SetSelStart(row.byRight ? row.caret - 1 : row.caret);
        if (row.byRight)
            f.Key(Qt::Key_Right);
        f.Key(row.key);
        EXPECT_EQ(f.field->Text(), row.after) << row.what;
        f.field->undo();
        EXPECT_EQ(f.field->Text(), before) << row.what << ", undone";
    }
}

TEST(TextArea, ACopyAcrossPiecesIsTheLineAndAPasteIsKeptAsTyped) {
    Fixture f;
    const QString line = Letters(2 * kLongestPiece);
    const int edge = int(PieceCuts(line).front());
    f.field->SetText(line);
    f.field->SetSelStart(edge - 3);
    f.field->SetSelLength(6);
    const std::unique_ptr<QMimeData> copied(f.field->createMimeDataFromSelection());
    EXPECT_EQ(copied->text(), line.mid(edge - 3, 6));

    // Lines pasted into a piece start lines of their own; a long line pasted is cut as well.
    const struct {
        const char* what;
        QString pasted, read;
    } rows[] = {
        {"lines into a piece", QStringLiteral("x\ry\r\nz"), QStringLiteral("x\ry\rz")},
        {"a long line", line, line},
    };
    for (const auto& row : rows) {
        f.field->SetText(line);
        f.field->SetSelStart(edge + 2);
        QMimeData pasted;
        pasted.setText(row.pasted);
        f.field->insertFromMimeData(&pasted);
        EXPECT_EQ(f.field->Text(), QString(line).insert(edge + 2, row.read)) << row.what;
        EXPECT_EQ(f.field->SelStart(), edge + 2 + row.read.size()) << row.what;
        EXPECT_LE(f.LongestBlock(), 2 * kLongestPiece) << row.what;
    }
}

// A paste of nothing (a source without text, of no formats at all, or none) changes nothing:
// Qt's own paste crashes on a source of no formats, which an unowned clipboard hands on.
TEST(TextArea, APasteOfNothingChangesNothing) {
    Fixture f;
    const QString line = Letters(2 * kLongestPiece);
    for (const QString& text : {QStringLiteral("short\rtext"), line}) {
        f.field->SetText(text);
        f.field->SetSelStart(2);
        f.field->SetSelLength(3);
        QMimeData noFormats;
        QMimeData emptyText;
        emptyText.setText(QString());
        for (const QMimeData* source : {&noFormats, &emptyText, static_cast<QMimeData*>(nullptr)}) {
            f.field->insertFromMimeData(source);
            EXPECT_EQ(f.field->Text(), text);
            EXPECT_EQ(f.field->SelStart(), 2);
            EXPECT_EQ(f.field->SelLength(), 3);
        }
    }
}
