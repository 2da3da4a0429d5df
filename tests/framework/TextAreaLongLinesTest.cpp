// The text control's long lines against a plain text control that holds each line whole: the
// same keys, clicks, cuts, pastes, input methods, undos and redos near the pieces' edges give
// the same text, selection, clipboard and answers to input methods.
#include "framework/TextAreaTwins.h"

#include <gtest/gtest.h>

// An edit across a piece's edge, from each side and from a short line before a piece, then
// undone step by step to the text set.
TEST(TextAreaLongLines, EditsAcrossAnEdgeAreThoseOfOneLine) {
    const QString run = Letters(5000);
    const int edge = int(framework::PieceCuts(run).front());
    const struct {
        const char* what;
        QString text;
        std::vector<Event> before;
        int from, to; // a selection across the edge
    } situations[] = {
        {"from a line's start into the next piece", QStringLiteral("short\r") + run, {}, 6, 6 + edge + 3},
        {"from a piece's start into the next line",
         run + QStringLiteral("\rtail end of note"),
         {},
         edge,
         int(run.size()) + 4},
        {"from the short line that Return leaves before a piece's end",
         run,
         {Select(edge - 2), Key(Qt::Key_Return, {}, QStringLiteral("\r"))},
         edge - 1,
         edge + 4},
    };
    const struct {
        const char* what;
        std::vector<Event> events; // after the selection; -1 and -2 stand for its start and end
    } edits[] = {
        {"Delete", {Key(Qt::Key_Delete)}},
        {"Backspace", {Key(Qt::Key_Backspace)}},
        {"typing over", {Key(Qt::Key_X, {}, QStringLiteral("X"))}},
        {"Ctrl+X", {Key(Qt::Key_X, Qt::ControlModifier)}},
        {"a paste", {ClipboardOf(QStringLiteral("p1\np2")), Key(Qt::Key_V, Qt::ControlModifier)}},
        {"Ctrl+Backspace at its end", {Select(-2), Key(Qt::Key_Backspace, Qt::ControlModifier)}},
        {"Ctrl+Delete at its start", {Select(-1), Key(Qt::Key_Delete, Qt::ControlModifier)}},
        {"Ctrl+Right from its start", {Select(-1), Key(Qt::Key_Right, Qt::ControlModifier)}},
        {"Ctrl+Shift+Left from its end",
         {Select(-2), Key(Qt::Key_Left, Qt::ControlModifier | Qt::ShiftModifier)}},
        {"a double click at its end", {Clicks(Event::DoubleClick, -2)}},
        {"a triple click at its start", {Clicks(Event::TripleClick, -1)}},
    };
    Twins twins;
    for (const auto& situation : situations) {
        for (const auto& edit : edits) {
            twins.SetText(situation.text);
            std::vector<Event> events = situation.before;
            events.push_back(Select(situation.from, situation.to - situation.from));
            for (Event e : edit.events) {
                if (e.from < 0)
                    e.from = e.from == -1 ? situation.from : situation.to;
                events.push_back(e);
            }
            for (int undo = 0; undo < 4; ++undo)
                events.push_back(Key(Qt::Key_Z, Qt::ControlModifier));
            for (const Event& e : events) {
                twins.Apply(e);
                ASSERT_EQ(twins.Difference().toStdString(), "")
                    << situation.what << ", " << edit.what << ", after " << e.Describe().toStdString();
            }
            EXPECT_EQ(twins.field->Text(), situation.text)
                << situation.what << ", " << edit.what << ", undone";
        }
    }
}

// A piece emptied by a deletion, or left empty by Return at its start, goes; what is typed
// after it keeps its line breaks.
TEST(TextAreaLongLines, AnEmptiedPieceLeavesNoMarkOnWhatIsTyped) {
    const QString text = Letters(framework::kLongestPiece + 3) + QStringLiteral("\rnext");
    const int edge = int(framework::kLongestPiece);
    const Event typing[] = {
        Key(Qt::Key_X, {}, QStringLiteral("x")), Key(Qt::Key_Return, {}, QStringLiteral("\r")),
        Key(Qt::Key_Y, {}, QStringLiteral("y")), Key(Qt::Key_Return, {}, QStringLiteral("\r"))};
    const struct {
        const char* what;
        std::vector<Event> events;
    } rows[] = {
        {"the last piece deleted", {Select(edge, 3), Key(Qt::Key_Delete)}},
        {"the last piece cut", {Select(edge, 3), Key(Qt::Key_X, Qt::ControlModifier)}},
        {"Return at a piece's start", {Select(edge), Key(Qt::Key_Return, {}, QStringLiteral("\r"))}},
        {"Return at a piece's end",
         {Select(edge - 1), Key(Qt::Key_Right), Key(Qt::Key_Return, {}, QStringLiteral("\r"))}},
    };
    Twins twins;
    for (const auto& row : rows) {
        twins.SetText(text);
        std::vector<Event> events = row.events;
        events.insert(events.end(), std::begin(typing), std::end(typing));
        for (int undo = 0; undo < 6; ++undo)
            events.push_back(Key(Qt::Key_Z, Qt::ControlModifier));
        for (const Event& e : events) {
            twins.Apply(e);
            ASSERT_EQ(twins.Difference().toStdString(), "")
                << row.what << ", after " << e.Describe().toStdString();
        }
        EXPECT_EQ(twins.field->Text(), text) << row.what << ", undone";
    }
}

// Random events near the pieces' edges and the lines' ends under the platform's keys; the line
// keys of X11 desktops are tried in the gui tests, under X.
TEST(TextAreaLongLines, RandomEditsNearTheEdgesAreThoseOfOneLine) {
    const auto [runs, steps] = RandomRuns(12, 100);
    const QStringList differing = RandomEditsDiffering(runs, steps, X11KeysBound());
    EXPECT_TRUE(differing.isEmpty()) << differing.size() << " of " << runs << " runs of " << steps
                                     << " events differ:\n"
                                     << differing.join(QLatin1Char('\n')).toStdString();
}

// Runs events on both controls, comparing after each; false (with the failure) at the first
// difference.
::testing::AssertionResult SameAfterEach(Twins& twins, const std::vector<Event>& events) {
    for (const Event& e : events) {
        twins.Apply(e);
        const QString difference = twins.Difference();
        if (!difference.isEmpty())
            return ::testing::AssertionFailure()
                   << "after " << e.Describe().toStdString() << ": " << difference.toStdString();
    }
    return ::testing::AssertionSuccess();
}

const Event kUndo = Key(Qt::Key_Z, Qt::ControlModifier);
const Event kRedo = Key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);

// An input method's commit replaces the range it gives from the caret, counted in the text's
// positions: before, at and after a piece's edge and across it, with the caret put on either
// side of the edge; its preedit at an edge; and what the method is told of the text around.
TEST(TextAreaLongLines, InputMethodsCountInTheTextsPositions) {
    Twins twins;
    // The cases met in the program, with the text's size and what it holds where the commit
    // began.
    const struct {
        const char* what;
        QString text;
        std::vector<Event> events;
        int size, from;
        QString there;
    } met[] = {
        {"words, 漢字 for (-6, 1) from 4,090",
         Words(10000),
         {Clicks(Event::Click, 4090), Commit(QStringLiteral("漢字"), -6, 1)},
         10001,
         4084,
         QStringLiteral("漢字 map's n")},
        {"two long lines, é for (-7, 7) from 4,099",
         Letters(5000) + QStringLiteral("\r") + Words(6000),
         {Clicks(Event::Click, 4099), Commit(QStringLiteral("\u00E9"), -7, 7)},
         10995,
         4092,
         QStringLiteral("\u00E9") + Letters(5000).mid(4099, 5)},
        {"letters, か for (0, 6) from 36,862",
         Letters(100000),
         {Clicks(Event::Click, 36862), Commit(QStringLiteral("か"), 0, 6)},
         99995,
         36862,
         QStringLiteral("か") + Letters(100000).mid(36868, 5)},
    };
    for (const auto& row : met) {
        twins.SetText(row.text);
        ASSERT_TRUE(SameAfterEach(twins, row.events)) << row.what;
        EXPECT_EQ(twins.field->Text().size(), row.size) << row.what;
        EXPECT_EQ(twins.field->Text().mid(row.from, row.there.size()), row.there) << row.what;
        EXPECT_TRUE(SameAfterEach(twins, {kUndo, kRedo, kUndo})) << row.what << ", undone";
    }

    const QString texts[] = {Letters(5000), Words(10000), Japanese(10000)};
    const struct {
        const char* what;
        int start, length;
    } ranges[] = {
        {"before the caret", -6, 1}, {"up to the caret", -4, 4}, {"from the caret", 0, 3},
        {"around the caret", -2, 5}, {"after the caret", 2, 2},  {"none", 0, 0},
    };
    const QString commits[] = {QStringLiteral("漢字"), QStringLiteral("x\U0001F600")};
    for (const QString& text : texts) {
        twins.SetText(text);
        const int edge = twins.Edges().front();
        for (const int offset : {-2, 0, 1}) {
            for (const Event::Kind placed : {Event::Select, Event::Click}) {
                for (const auto& range : ranges) {
                    const QString& commit = commits[(&range - ranges) % 2];
                    {
                        twins.SetText(text);
                        const Event caret = placed == Event::Select ? Select(edge + offset)
                                                                    : Clicks(Event::Click, edge + offset);
                        EXPECT_TRUE(SameAfterEach(
                            twins, {caret, Commit(commit, range.start, range.length), kUndo, kRedo}))
                            << text.left(8).toStdString() << ", caret at the edge " << offset << ", "
                            << range.what;
                    }
                }
            }
        }
        // A preedit at the edge, over a selection across it, then its commit.
        for (const Event::Kind placed : {Event::Select, Event::Click}) {
            twins.SetText(text);
            const Event caret = placed == Event::Select ? Select(edge) : Clicks(Event::Click, edge);
            EXPECT_TRUE(
                SameAfterEach(twins, {caret, Preedit(QStringLiteral("かん")), Preedit(QStringLiteral("漢")),
                                      Commit(QStringLiteral("漢"), -1, 2), kUndo}))
                << text.left(8).toStdString() << ", preedit at the edge";
        }
        twins.SetText(text);
        EXPECT_TRUE(SameAfterEach(twins, {Select(edge - 2, 4), Preedit(QStringLiteral("か")),
                                          Commit(QStringLiteral("か")), kUndo, kRedo}))
            << text.left(8).toStdString() << ", preedit over a selection across the edge";
    }
}

// Undo and redo take back the steps that the control takes back and leave the caret where
// it leaves it: a character typed after a long paste goes with it, two deletions after a line
// break made next to an edge go together, a paste at a line's start and a long paste undone and
// redone, deletions by keys across an edge, which the control takes back together, also with
// one by the other key after them but not with the deletion of a character typed next to them
// (after an undo or with the caret set on the edge's other side), and one that leaves a piece
// empty.
TEST(TextAreaLongLines, UndoStepsAndTheCaretAfterThemAreTheControls) {
    const int edge = int(framework::PieceCuts(Letters(5000)).front());
    const Event del = Key(Qt::Key_Delete), backspace = Key(Qt::Key_Backspace);
    const struct {
        const char* what;
        QString text;
        std::vector<Event> events;
        int size, caret;
    } rows[] = {
        {"a character typed after a long paste",
         Letters(5000),
         {Select(5000), ClipboardOf(Words(9000)), Key(Qt::Key_V, Qt::ControlModifier),
          Key(Qt::Key_Period, {}, QStringLiteral(".")), kUndo},
         5000,
         5000},
        {"two deletions after a line break",
         Words(100000),
         {Key(Qt::Key_Delete), Clicks(Event::Click, 61418), Key(Qt::Key_Return, {}, QStringLiteral("\r")),
          Key(Qt::Key_Left, Qt::ShiftModifier), Key(Qt::Key_Right, Qt::ShiftModifier), Key(Qt::Key_Delete),
          Key(Qt::Key_Delete), kUndo},
         100000,
         61421},
        {"a paste at a line's start",
         Letters(100000),
         {Key(Qt::Key_Return, {}, QStringLiteral("\r")), ClipboardOf(QStringLiteral("start")),
          Key(Qt::Key_V, Qt::ControlModifier), kUndo},
         100001,
         1},
        {"a long paste undone and redone",
         Letters(5000),
         {Select(2), ClipboardOf(Letters(4500, 'k')), Key(Qt::Key_V, Qt::ControlModifier), kUndo, kRedo},
         9500,
         4502},
        {"two Deletes across an edge",
         Letters(5000),
         {Select(edge - 1), del, del, kUndo, kRedo, kUndo},
         5000,
         edge + 1},
        {"three Backspaces across an edge",
         Letters(5000),
         {Select(edge + 1), backspace, backspace, backspace, kUndo, kRedo, kUndo},
         5000,
         edge + 1},
        {"Backspace and Delete at an edge",
         Letters(5000),
         {Select(edge), backspace, del, kUndo, kRedo, kUndo},
         5000,
         edge + 1},
        {"a character typed at an edge, then Backspaces across it",
         Letters(5000),
         {Select(edge), Key(Qt::Key_X, {}, QStringLiteral("x")), backspace, backspace, kUndo, kUndo, kRedo},
         5000,
         edge},
        {"a Delete at an edge undone, then Deletes across it",
         Letters(5000),
         {Select(edge - 1), del, kUndo, del, del, kUndo, kUndo, kRedo},
         4998,
         edge},
        {"a Delete, another step undone, then a Delete across the edge",
         Letters(5000),
         {Select(edge - 1), del, Key(Qt::Key_Backspace, Qt::ControlModifier), kUndo, del, kUndo},
         5000,
         edge + 1},
        {"a Delete and a Backspace that empty a piece",
         Letters(framework::kLongestPiece + 1),
         {Select(int(framework::kLongestPiece)), del, kUndo, kRedo, kUndo, Key(Qt::Key_End), backspace,
          kUndo},
         int(framework::kLongestPiece) + 1,
         int(framework::kLongestPiece) + 1},
        {"two Deletes across an edge, then a Backspace",
         Letters(5000),
         {Select(edge - 1), del, del, backspace, kUndo, kRedo, kUndo},
         5000,
         edge + 1},
        {"two Backspaces across an edge, then a Delete",
         Letters(5000),
         {Select(edge + 1), backspace, backspace, del, kUndo, kRedo, kUndo},
         5000,
         edge + 2},
        {"a character typed before an edge, then two Deletes and two Backspaces",
         Letters(5000),
         {Select(edge - 2), Key(Qt::Key_X, {}, QStringLiteral("x")), del, del, backspace, backspace, kUndo,
          kUndo},
         4999,
         edge - 1},
        {"a character typed next to an edge, then two Deletes and two Backspaces",
         Letters(5000),
         {Select(edge - 1), Key(Qt::Key_X, {}, QStringLiteral("x")), del, del, backspace, backspace, kUndo,
          kUndo},
         4999,
         edge},
        {"a character typed before an edge, Deletes to it, a word deleted and undone, then Backspace",
         Letters(5000),
         {Select(edge - 2), Key(Qt::Key_X, {}, QStringLiteral("x")), del, del,
          Key(Qt::Key_Backspace, Qt::ControlModifier), kUndo, backspace, kUndo},
         4999,
         edge - 1},
        {"a character typed before an edge, Deletes to it, the caret set there, then Backspace",
         Letters(5000),
         {Select(edge - 2), Key(Qt::Key_X, {}, QStringLiteral("x")), del, del, Select(edge - 1), backspace,
          kUndo, kUndo},
         5001,
         edge + 1},
        {"a Delete across an edge after a paste",
         Letters(5000),
         {ClipboardOf(QStringLiteral("p")), Select(edge - 1), Key(Qt::Key_V, Qt::ControlModifier),
          Key(Qt::Key_Left), del, del, kUndo, kUndo, kRedo, kRedo},
         4999,
         edge - 1},
    };
    Twins twins;
    for (const auto& row : rows) {
        twins.SetText(row.text);
        EXPECT_TRUE(SameAfterEach(twins, row.events)) << row.what;
        EXPECT_EQ(twins.field->Text().size(), row.size) << row.what;
        EXPECT_EQ(twins.field->SelStart(), row.caret) << row.what;
    }
}

// An input method's selection, set in another piece than the caret's, across an edge or with
// a commit, takes the preedit along as in a line of one block: the events after it delete
// nothing that the plain control keeps.
TEST(TextAreaLongLines, InputMethodSelectionsActOnTheTextsPositions) {
    const QString letters = Letters(5000) + QStringLiteral("\rtail end of note");
    const int edge = int(framework::PieceCuts(Letters(5000)).front());
    const QString japanese = Japanese(10000);
    const int japaneseEdge = int(framework::PieceCuts(japanese).front());
    Event commitAndSelect = MethodSelects(edge - 3, 6, QStringLiteral("x"), 1);
    commitAndSelect.text = QStringLiteral("漢字");
    const Event typed = Key(Qt::Key_Z, {}, QStringLiteral("z"));
    const struct {
        const char* what;
        QString text;
        std::vector<Event> events;
    } rows[] = {
        {"a selection in the piece before the caret's",
         letters,
         {Select(4994), Preedit(QStringLiteral("x")), MethodSelects(0, 22), Preedit({}), Preedit({}), typed}},
        {"a selection in the caret's own piece",
         letters,
         {Select(4994), Preedit(QStringLiteral("x")), MethodSelects(4990, 3), Preedit({}), typed}},
        {"a selection in the piece after the caret's, with a preedit",
         letters,
         {Select(20), Preedit(QStringLiteral("かん")), MethodSelects(4900, 5, QStringLiteral("漢"), 0),
          Preedit({}), Commit(QStringLiteral("漢"))}},
        {"a selection across an edge",
         letters,
         {Select(edge + 2), Preedit(QStringLiteral("x")), MethodSelects(edge - 4, 8), Preedit({}),
          Preedit(QStringLiteral("y")), Commit(QStringLiteral("y"))}},
        {"a selection with a commit",
         letters,
         {Select(edge + 2), Preedit(QStringLiteral("x")), commitAndSelect, Preedit({}), typed}},
        {"a selection after a commit",
         letters,
         {Select(4994), Preedit(QStringLiteral("か")), Commit(QStringLiteral("か")),
          Preedit(QStringLiteral("x")), MethodSelects(0, 22), Preedit({}), typed}},
        {"Japanese with an emoji sequence, the selection ending inside it",
         japanese,
         {Select(japaneseEdge + 10), Preedit(QStringLiteral("x")), MethodSelects(0, 10), Preedit({}), typed}},
        {"a selection into the line before",
         QStringLiteral("short\r") + Letters(5000),
         {Select(5000), Preedit(QStringLiteral("x")), MethodSelects(-3, 6), Preedit({}), typed}},
    };
    Twins twins;
    for (const auto& row : rows) {
        twins.SetText(row.text);
        std::vector<Event> events = row.events;
        events.push_back(kUndo);
        events.push_back(kUndo);
        EXPECT_TRUE(SameAfterEach(twins, events)) << row.what;
    }
    // The first case as it was met: nothing goes.
    twins.SetText(letters);
    ASSERT_TRUE(SameAfterEach(
        twins, {Select(4994), Preedit(QStringLiteral("x")), MethodSelects(0, 22), Preedit({})}));
    EXPECT_EQ(twins.field->Text(), letters);
}

// A press within the double-click interval is a third click at the place of the double click
// in the document, also where the view scrolled, there across a piece's edge at its top; at the
// same place of the screen after a scroll it is a click.
TEST(TextAreaLongLines, AThirdClickIsAtThePlaceOfTheDoubleClickInTheDocument) {
    const QString text = Words(10000);
    const int edge = int(framework::PieceCuts(text)[1]);
    const struct {
        const char* what;
        int at;
        bool scrolls, acrossAnEdge, atTheCharacter;
    } rows[] = {
        {"without a scroll", 8150, false, false, true},
        {"after a scroll, at the same place of the screen", 8150, true, false, false},
        {"after a scroll, at the same character", 8150, true, false, true},
        {"after a scroll across an edge, at the same character", edge + 40, true, true, true},
    };
    for (const auto& row : rows) {
        // New controls, which know of no double click before.
        Twins twins;
        QGuiApplication::styleHints()->setMouseDoubleClickInterval(60000);
        twins.SetText(text);
        for (QPlainTextEdit* control : {static_cast<QPlainTextEdit*>(twins.field), twins.plain.get()}) {
            const bool isField = control == twins.field;
            const QPoint point = *twins.PointOn(*control, row.at);
            twins.ClickAt(*control, point, true);
            if (row.scrolls) {
                // The field wraps its lines, and scrolls across an edge until the later piece
                // is the first block shown; the plain control does not wrap.
                QScrollBar* bar = isField ? control->verticalScrollBar() : control->horizontalScrollBar();
                const auto topBlock = [control] { return control->cursorForPosition(QPoint(0, 0)).block(); };
                const QTextBlock top = topBlock();
                bar->setValue(bar->value() + (isField ? 2 : 40));
                for (int line = 0; isField && row.acrossAnEdge && line < 20 && topBlock() == top; ++line)
                    bar->setValue(bar->value() + 1);
                if (isField && row.acrossAnEdge) {
                    ASSERT_NE(topBlock(), top);
                }
            }
            const std::optional<QPoint> onIt =
                twins.PointOf(*control, isField ? twins.FromText(row.at) : row.at);
            ASSERT_TRUE(onIt) << row.what;
            const QPoint pressAt = row.atTheCharacter ? *onIt : point;
            const int hit = twins.TextPosition(*control, control->cursorForPosition(pressAt).position());
            twins.ClickAt(*control, pressAt);
            const QTextCursor c = control->textCursor();
            const std::pair selection{twins.TextPosition(*control, c.anchor()),
                                      twins.TextPosition(*control, c.position())};
            if (row.atTheCharacter)
                EXPECT_EQ(selection, std::pair(0, int(text.size())))
                    << row.what << (isField ? "" : ", the plain control");
            else
                EXPECT_EQ(selection, std::pair(hit, hit))
                    << row.what << (isField ? "" : ", the plain control");
        }
    }
}

// The invokable query that QInputMethod::queryFocusObject calls answers in the text's
// positions, as the query event does.
TEST(TextAreaLongLines, TheInvokableQueryCountsInTheTextsPositions) {
    Twins twins;
    twins.SetText(Letters(10000));
    EXPECT_TRUE(SameAfterEach(twins, {Clicks(Event::Click, 8190)}));
    const auto invoked = [&twins](Qt::InputMethodQuery query) {
        QVariant answer;
        QMetaObject::invokeMethod(twins.field, "inputMethodQuery", Qt::DirectConnection,
                                  Q_RETURN_ARG(QVariant, answer), Q_ARG(Qt::InputMethodQuery, query),
                                  Q_ARG(QVariant, QVariant()));
        return answer;
    };
    EXPECT_EQ(invoked(Qt::ImCursorPosition).toInt(), 8190);
    EXPECT_EQ(invoked(Qt::ImSurroundingText).toString(), Letters(10000));
}
