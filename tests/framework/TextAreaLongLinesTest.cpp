// The text control's long lines against a plain text control that holds each line whole: the
// same keys, clicks, cuts, pastes, undos and redos near the pieces' edges give the same text,
// selection and clipboard.
#include "framework/LongLineCuts.h"
#include "framework/TextArea.h"
#include "framework/Window.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QRandomGenerator>
#include <QScrollBar>
#include <QStyleHints>
#include <QTextBlock>
#include <QThread>
#include <gtest/gtest.h>
#include <memory>
#include <optional>

namespace {

QString Letters(qsizetype length, char first = 'a') {
    QString text(length, Qt::Uninitialized);
    for (qsizetype i = 0; i < length; ++i)
        text[i] = QLatin1Char(char(first + i % 26));
    return text;
}

QString Words(qsizetype length) {
    static const QString words[] = {QStringLiteral("note "), QStringLiteral("tessels, "),
                                    QStringLiteral("a "), QStringLiteral("map's ")};
    QString text;
    for (int i = 0; text.size() < length; ++i)
        text += words[i % 4];
    return text.left(length);
}

QString Japanese(qsizetype length) {
    static const QString words[] = {QStringLiteral("資料を"), QStringLiteral("まとめる。"),
                                    QStringLiteral("\U0001F468\u200D\U0001F469\u200D\U0001F467"),
                                    QStringLiteral("地図 ")};
    QString text;
    for (int i = 0; text.size() < length; ++i)
        text += words[i % 4];
    return text.left(length);
}

// One event, given to both controls: a key, a selection set (as Shift and the arrows or a drag
// make one), a double or a triple click on a character, or a text put on the clipboard.
struct Event {
    enum Kind { Key, Select, DoubleClick, TripleClick, Clipboard } kind = Key;
    Qt::Key key = Qt::Key_unknown;
    Qt::KeyboardModifiers modifiers = {};
    QString text;
    int from = 0, length = 0;

    QString Describe() const {
        switch (kind) {
        case Key:
            return QStringLiteral("key %1 %2 '%3'").arg(key, 0, 16).arg(int(modifiers), 0, 16).arg(text);
        case Select:
            return QStringLiteral("select %1+%2").arg(from).arg(length);
        case DoubleClick:
            return QStringLiteral("double click %1").arg(from);
        case TripleClick:
            return QStringLiteral("triple click %1").arg(from);
        case Clipboard:
            return QStringLiteral("clipboard of %1").arg(text.size());
        }
        return {};
    }
};

Event Key(Qt::Key key, Qt::KeyboardModifiers modifiers = {}, const QString& text = {}) {
    return {Event::Key, key, modifiers, text};
}
Event Select(int from, int length = 0) {
    return {Event::Select, Qt::Key_unknown, {}, {}, from, length};
}
Event Clicks(Event::Kind kind, int at) {
    return {kind, Qt::Key_unknown, {}, {}, at, 0};
}

// The field and a plain text control, each in a window of its own, driven by the same events.
class Twins {
public:
    Twins() {
        QGuiApplication::styleHints()->setMouseDoubleClickInterval(1);
        field->SetBounds(0, 0, 260, 200);
        window->Show();
        // Not wrapped, which takes Qt time in the square of a long word's length; nothing
        // compared depends on where lines wrap.
        plain->setLineWrapMode(QPlainTextEdit::NoWrap);
        plain->resize(260, 200);
        plain->show();
    }
    ~Twins() {
        window->Close();
        QGuiApplication::styleHints()->setMouseDoubleClickInterval(doubleClickInterval);
    }

    void SetText(const QString& text) {
        field->SetText(text);
        plain->setPlainText(QString(text).replace(QChar(13), QChar(10)));
        plain->document()->clearUndoRedoStacks();
    }

    // The text as the field reads it: lines separated by carriage returns.
    QString PlainText() const {
        QStringList lines;
        for (QTextBlock b = plain->document()->begin(); b.isValid(); b = b.next())
            lines += b.text();
        return lines.join(QChar(13));
    }

    // The positions of the text where the field's pieces meet: a block of the field ends
    // there, and the text has no line break.
    std::vector<int> Edges() const {
        std::vector<int> edges;
        const QString text = field->Text();
        int at = 0;
        for (QTextBlock b = field->document()->begin(); b.isValid() && b.next().isValid(); b = b.next()) {
            at += b.length() - 1;
            if (at < text.size() && text[at] == QChar(13))
                ++at;
            else
                edges.push_back(at);
        }
        return edges;
    }

    // Gives the event to both controls; the clipboard each leaves after it, when it copied.
    void Apply(const Event& e) {
        QClipboard* clipboard = QGuiApplication::clipboard();
        if (e.kind == Event::Clipboard) {
            clipboard->setText(e.text);
            return;
        }
        if (e.kind == Event::DoubleClick || e.kind == Event::TripleClick) {
            // Clicks only as far apart as that make no third click of a double click before.
            QThread::msleep(QGuiApplication::styleHints()->mouseDoubleClickInterval() + 1);
            QCoreApplication::processEvents();
            fieldAt = OnCharacter(*field, true, e.from);
            plainAt = OnCharacter(*plain, false, e.from);
            if (!fieldAt || !plainAt)
                return;
        }
        clipboard->setText(QStringLiteral("before"));
        ApplyTo(*field, e, true);
        fieldClipboard = clipboard->text();
        clipboard->setText(QStringLiteral("before"));
        ApplyTo(*plain, e, false);
        plainClipboard = clipboard->text();
        clipboard->setText(fieldClipboard);
    }

    // Both controls' text, selection and clipboard, and what differs; empty when none does.
    QString Difference() const {
        QString difference;
        const QString text = field->Text();
        const QString expected = PlainText();
        if (text != expected) {
            qsizetype at = 0;
            while (at < text.size() && at < expected.size() && text[at] == expected[at])
                ++at;
            difference += QStringLiteral("text (%1 and %2 characters) differs from %3: '%4' where '%5'; ")
                              .arg(text.size())
                              .arg(expected.size())
                              .arg(at)
                              .arg(text.mid(at, 12), expected.mid(at, 12));
        }
        const QTextCursor theirs = plain->textCursor();
        const int anchor = FieldAnchor(), position = FieldPosition();
        if (anchor != theirs.anchor() || position != theirs.position())
            difference += QStringLiteral("selection %1-%2 where %3-%4; ")
                              .arg(anchor)
                              .arg(position)
                              .arg(theirs.anchor())
                              .arg(theirs.position());
        if (fieldClipboard != plainClipboard)
            difference += QStringLiteral("clipboard '%1' where '%2'; ")
                              .arg(fieldClipboard.left(40), plainClipboard.left(40));
        return difference;
    }

    std::shared_ptr<framework::Window> window = std::make_shared<framework::Window>();
    framework::TextArea* field = window->AddControl<framework::TextArea>(QStringLiteral("Field"), -1);
    std::unique_ptr<QPlainTextEdit> plain = std::make_unique<QPlainTextEdit>();
    QString fieldClipboard, plainClipboard;

private:
    const int doubleClickInterval = QGuiApplication::styleHints()->mouseDoubleClickInterval();
    // Where the click of the event falls in each control.
    std::optional<QPoint> fieldAt, plainAt;
    int FieldPosition() const { return ToText(field->textCursor().position()); }
    int FieldAnchor() const { return ToText(field->textCursor().anchor()); }
    // The text position of a position of the field's document: less the pieces' edges before.
    int ToText(int position) const {
        const QString text = field->Text();
        int at = 0, edges = 0;
        for (QTextBlock b = field->document()->begin(); b.isValid() && b.next().isValid(); b = b.next()) {
            at += b.length() - 1;
            if (b.next().position() > position)
                break;
            if (at < text.size() && text[at] == QChar(13))
                ++at;
            else
                ++edges;
        }
        return position - edges;
    }

    // A point of the control's viewport that hits text position at, scrolled into view; none
    // where no point does (a space that the line's wrapping leaves beyond its end).
    static std::optional<QPoint> OnCharacter(QPlainTextEdit& control, bool isField, int at) {
        if (isField)
            static_cast<framework::TextArea&>(control).SetSelStart(at);
        else {
            QTextCursor c = control.textCursor();
            c.setPosition(at);
            control.setTextCursor(c);
        }
        control.ensureCursorVisible();
        const int target = control.textCursor().position();
        const QRect caret = control.cursorRect();
        for (const int dx : {2, -2, 0}) {
            const QPoint point(caret.x() + dx, caret.center().y());
            if (control.viewport()->rect().contains(point) &&
                control.cursorForPosition(point).position() == target)
                return point;
        }
        return std::nullopt;
    }

    static void Mouse(QPlainTextEdit& control, QEvent::Type type, QPoint at) {
        QMouseEvent event(type, at, control.viewport()->mapToGlobal(at), Qt::LeftButton,
                          type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(control.viewport(), &event);
    }

    void ApplyTo(QPlainTextEdit& control, const Event& e, bool isField) {
        switch (e.kind) {
        case Event::Key: {
            QKeyEvent press(QEvent::KeyPress, e.key, e.modifiers, e.text);
            QCoreApplication::sendEvent(&control, &press);
            QKeyEvent release(QEvent::KeyRelease, e.key, e.modifiers, e.text);
            QCoreApplication::sendEvent(&control, &release);
            break;
        }
        case Event::Select:
            if (isField) {
                auto& area = static_cast<framework::TextArea&>(control);
                area.SetSelStart(e.from);
                area.SetSelLength(e.length);
            } else {
                QTextCursor c = control.textCursor();
                c.setPosition(e.from);
                c.setPosition(e.from + e.length, QTextCursor::KeepAnchor);
                control.setTextCursor(c);
            }
            break;
        case Event::DoubleClick:
        case Event::TripleClick: {
            const QPoint at = *(isField ? fieldAt : plainAt);
            Mouse(control, QEvent::MouseButtonPress, at);
            Mouse(control, QEvent::MouseButtonRelease, at);
            Mouse(control, QEvent::MouseButtonDblClick, at);
            Mouse(control, QEvent::MouseButtonRelease, at);
            if (e.kind == Event::TripleClick) {
                Mouse(control, QEvent::MouseButtonPress, at);
                Mouse(control, QEvent::MouseButtonRelease, at);
            }
            break;
        }
        case Event::Clipboard:
            break;
        }
    }
};

} // namespace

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
        {"a paste",
         {{Event::Clipboard, {}, {}, QStringLiteral("p1\np2")}, Key(Qt::Key_V, Qt::ControlModifier)}},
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

// Random events near the pieces' edges and the lines' ends, in texts of letters, of words,
// of Japanese with emoji and of two long lines, each compared after every step.
TEST(TextAreaLongLines, RandomEditsNearTheEdgesAreThoseOfOneLine) {
    const QString texts[] = {
        QStringLiteral("short\r") + Letters(5000),
        Letters(5000) + QStringLiteral("\rtail end of note"),
        Words(10000),
        Japanese(10000),
        Letters(5000) + QStringLiteral("\r") + Words(6000),
        Letters(100000),
    };
    const QString typed[] = {QStringLiteral("x"), QStringLiteral(" "), QStringLiteral("資"),
                             QStringLiteral("\U0001F600"), QStringLiteral(".")};
    Twins twins;
    for (int seed = 1; seed <= 12; ++seed) {
        const QString& text = texts[(seed - 1) % std::size(texts)];
        twins.SetText(text);
        QRandomGenerator random{quint32(seed)};
        std::vector<Event> done;
        for (int step = 0; step < 100; ++step) {
            // A place near an edge, a line's start or a line's end.
            const QString now = twins.field->Text();
            std::vector<int> near = twins.Edges();
            near.push_back(0);
            near.push_back(int(now.size()));
            for (qsizetype i = now.indexOf(QChar(13)); i >= 0; i = now.indexOf(QChar(13), i + 1)) {
                near.push_back(int(i));
                near.push_back(int(i) + 1);
            }
            const auto place = [&] {
                const int at = near[random.bounded(int(near.size()))] + random.bounded(-5, 6);
                return std::clamp(at, 0, int(now.size()));
            };
            const int roll = random.bounded(100);
            const Qt::KeyboardModifiers shift = random.bounded(2) ? Qt::ShiftModifier : Qt::NoModifier;
            const Qt::Key arrow = random.bounded(2) ? Qt::Key_Left : Qt::Key_Right;
            Event e;
            if (roll < 12)
                e = Key(Qt::Key_A, {}, typed[random.bounded(int(std::size(typed)))]);
            else if (roll < 15)
                e = Key(Qt::Key_Return, {}, QStringLiteral("\r"));
            else if (roll < 22)
                e = Key(Qt::Key_Backspace);
            else if (roll < 29)
                e = Key(Qt::Key_Delete);
            else if (roll < 33)
                e = Key(Qt::Key_Backspace, Qt::ControlModifier);
            else if (roll < 37)
                e = Key(Qt::Key_Delete, Qt::ControlModifier);
            else if (roll < 44)
                e = Key(arrow, shift);
            else if (roll < 51)
                e = Key(arrow, shift | Qt::ControlModifier);
            else if (roll < 53)
                e = Key(random.bounded(2) ? Qt::Key_K : Qt::Key_U, Qt::ControlModifier);
            else if (roll < 65)
                e = Select(place());
            else if (roll < 73) {
                const int from = place();
                e = Select(from, std::min(random.bounded(1, 40), int(now.size()) - from));
            } else if (roll < 77)
                e = Clicks(Event::DoubleClick, std::min(place(), std::max(0, int(now.size()) - 1)));
            else if (roll < 79)
                e = Clicks(Event::TripleClick, std::min(place(), std::max(0, int(now.size()) - 1)));
            else if (roll < 82)
                e = Key(Qt::Key_X, Qt::ControlModifier);
            else if (roll < 84)
                e = Key(Qt::Key_C, Qt::ControlModifier);
            else if (roll < 88)
                e = Key(Qt::Key_V, Qt::ControlModifier);
            else if (roll < 89)
                e = {Event::Clipboard,
                     {},
                     {},
                     random.bounded(2) ? Letters(4500, 'k') : QStringLiteral("pasted\nlines")};
            else if (roll < 96)
                e = Key(Qt::Key_Z, Qt::ControlModifier);
            else
                e = Key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
            twins.Apply(e);
            done.push_back(e);
            const QString difference = twins.Difference();
            if (!difference.isEmpty()) {
                QString events;
                for (std::size_t i = done.size() > 8 ? done.size() - 8 : 0; i < done.size(); ++i)
                    events += done[i].Describe() + QStringLiteral("; ");
                FAIL() << "seed " << seed << ", step " << step << ": " << difference.toStdString()
                       << "\nlast events: " << events.toStdString();
            }
        }
    }
}
