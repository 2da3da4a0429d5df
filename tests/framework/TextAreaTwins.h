// A plain text control that holds each line whole beside the text field, driven by the same
// events, for the tests of the field's long lines: what differs in their text, selection,
// clipboard and answers to input methods after each event.
#pragma once

#include "framework/LongLineCuts.h"
#include "framework/TextArea.h"
#include "framework/Window.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QRandomGenerator>
#include <QScrollBar>
#include <QStyleHints>
#include <QTextBlock>
#include <QThread>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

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
// make one), a click, a double or a triple click on a character, a text put on the clipboard,
// or an input method's event: its commit (text) replacing length characters from the caret
// and from, its preedit with the method's cursor in it, and the selection the method sets
// (its start counted from the start of the caret's line, and its length).
struct Event {
    enum Kind { Key, Select, Click, DoubleClick, TripleClick, Clipboard, InputMethod } kind = Key;
    Qt::Key key = Qt::Key_unknown;
    Qt::KeyboardModifiers modifiers = {};
    QString text;
    int from = 0, length = 0;
    QString preedit;
    std::optional<int> preeditCursor;
    std::optional<std::pair<int, int>> selection;

    bool IsClick() const { return kind == Click || kind == DoubleClick || kind == TripleClick; }

    QString Describe() const {
        switch (kind) {
        case Key:
            return QStringLiteral("key %1 %2 '%3'").arg(key, 0, 16).arg(int(modifiers), 0, 16).arg(text);
        case Select:
            return QStringLiteral("select %1+%2").arg(from).arg(length);
        case Click:
            return QStringLiteral("click %1").arg(from);
        case InputMethod: {
            QString described = QStringLiteral("input method commit '%1' (%2, %3) preedit '%4'")
                                    .arg(text)
                                    .arg(from)
                                    .arg(length)
                                    .arg(preedit);
            if (preeditCursor)
                described += QStringLiteral(" cursor %1").arg(*preeditCursor);
            if (selection)
                described +=
                    QStringLiteral(" selection (%1, %2)").arg(selection->first).arg(selection->second);
            return described;
        }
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
    return {Event::Key, key, modifiers, text, 0, 0, {}, {}, {}};
}
Event Select(int from, int length = 0) {
    return {Event::Select, Qt::Key_unknown, {}, {}, from, length, {}, {}, {}};
}
Event Clicks(Event::Kind kind, int at) {
    return {kind, Qt::Key_unknown, {}, {}, at, 0, {}, {}, {}};
}
Event ClipboardOf(const QString& text) {
    return {Event::Clipboard, Qt::Key_unknown, {}, text, 0, 0, {}, {}, {}};
}
Event Commit(const QString& text, int start = 0, int length = 0) {
    return {Event::InputMethod, Qt::Key_unknown, {}, text, start, length, {}, {}, {}};
}
// A preedit with the method's cursor at its end, or an event of nothing for an empty one.
Event Preedit(const QString& preedit) {
    Event e{Event::InputMethod, Qt::Key_unknown, {}, {}, 0, 0, preedit, {}, {}};
    if (!preedit.isEmpty())
        e.preeditCursor = int(preedit.size());
    return e;
}
// The selection an input method sets, with the preedit it shows and the cursor in it.
Event MethodSelects(int start, int length, const QString& preedit = {}, std::optional<int> cursor = {}) {
    Event e{Event::InputMethod, Qt::Key_unknown, {}, {}, 0, 0, preedit, {}, {}};
    e.preeditCursor = cursor;
    e.selection = std::pair{start, length};
    return e;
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
        if (e.IsClick()) {
            // Clicks only as far apart as that make no third click of a double click before.
            QThread::msleep(QGuiApplication::styleHints()->mouseDoubleClickInterval() + 1);
            QCoreApplication::processEvents();
            fieldAt = OnCharacter(*field, true, e.from);
            plainAt = OnCharacter(*plain, false, e.from);
            if (!fieldAt || !plainAt)
                return;
        }
        // Each control finds the clipboard as it was; what each leaves there is compared.
        const QString before = clipboard->text();
        ApplyTo(*field, e, true);
        fieldClipboard = clipboard->text();
        clipboard->setText(before);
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
        // What an input method learns of the text around the caret, by each way it asks.
        const std::vector<std::pair<QString, QVariant>> ours = Answers(*field), due = Answers(*plain);
        for (std::size_t i = 0; i < ours.size(); ++i) {
            if (ours[i].second != due[i].second)
                difference += QStringLiteral("%1 '%2' where '%3'; ")
                                  .arg(ours[i].first, ours[i].second.toString().left(40),
                                       due[i].second.toString().left(40));
        }
        // And of the places of the screen near the caret, where both controls show them.
        const int caret = FieldPosition();
        for (const int offset : {-6, -2, 3, 7}) {
            const auto fieldPoint = PointOf(*field, FromText(caret + offset));
            const auto plainPoint = PointOf(*plain, caret + offset);
            if (!fieldPoint || !plainPoint)
                continue;
            for (const Qt::InputMethodQuery query : {Qt::ImCursorPosition, Qt::ImAbsolutePosition}) {
                const QVariant mine = Invoked(*field, query, *fieldPoint);
                const QVariant plains = Invoked(*plain, query, *plainPoint);
                if (mine != plains)
                    difference += QStringLiteral("query %1 at the point of %2: %3 where %4; ")
                                      .arg(int(query))
                                      .arg(caret + offset)
                                      .arg(mine.toString(), plains.toString());
            }
        }
        return difference;
    }

    // For clicks apart from the events: a point of either control on text position at,
    // scrolled into view; a click there, or a click and a double click; a position of the
    // control's document as a text position.
    std::optional<QPoint> PointOn(QPlainTextEdit& control, int at) const {
        return OnCharacter(control, &control == field, at);
    }
    static void ClickAt(QPlainTextEdit& control, QPoint at, bool andDoubleClick = false) {
        Mouse(control, QEvent::MouseButtonPress, at);
        Mouse(control, QEvent::MouseButtonRelease, at);
        if (!andDoubleClick)
            return;
        Mouse(control, QEvent::MouseButtonDblClick, at);
        Mouse(control, QEvent::MouseButtonRelease, at);
    }
    int TextPosition(const QPlainTextEdit& control, int position) const {
        return &control == field ? ToText(position) : position;
    }
    // The field's document position of a text position: where two pieces meet, the start of
    // the later one.
    int FromText(int position) const {
        const QString text = field->Text();
        int at = 0, edges = 0;
        for (QTextBlock b = field->document()->begin(); b.isValid() && b.next().isValid(); b = b.next()) {
            at += b.length() - 1;
            if (at > position)
                break;
            if (at < text.size() && text[at] == QChar(13))
                ++at;
            else
                ++edges;
        }
        return position + edges;
    }
    // A point of the control's viewport that hits document position at, where it is in view;
    // none where no point does (a space that the line's wrapping leaves beyond its end).
    static std::optional<QPoint> PointOf(const QPlainTextEdit& control, int at) {
        if (at < 0 || at >= control.document()->characterCount())
            return std::nullopt;
        QTextCursor c(control.document());
        c.setPosition(at);
        const QRect caret = control.cursorRect(c);
        for (const int dx : {2, -2, 0}) {
            const QPoint point(caret.x() + dx, caret.center().y());
            if (control.viewport()->rect().contains(point) &&
                control.cursorForPosition(point).position() == at)
                return point;
        }
        return std::nullopt;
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

    // A point that hits text position at, scrolled into view.
    static std::optional<QPoint> OnCharacter(QPlainTextEdit& control, bool isField, int at) {
        if (isField)
            static_cast<framework::TextArea&>(control).SetSelStart(at);
        else {
            QTextCursor c = control.textCursor();
            c.setPosition(at);
            control.setTextCursor(c);
        }
        control.ensureCursorVisible();
        return PointOf(control, control.textCursor().position());
    }

    // The answer to an input method's query by the invokable call of
    // QInputMethod::queryFocusObject.
    static QVariant Invoked(QPlainTextEdit& control, Qt::InputMethodQuery query, const QVariant& argument) {
        QVariant answer;
        QMetaObject::invokeMethod(&control, "inputMethodQuery", Qt::DirectConnection,
                                  Q_RETURN_ARG(QVariant, answer), Q_ARG(Qt::InputMethodQuery, query),
                                  Q_ARG(QVariant, argument));
        return answer;
    }

    // What an input method learns of the text around the caret: by the query event, by the
    // invokable call without an argument, and by that call with the length of text it wants.
    static std::vector<std::pair<QString, QVariant>> Answers(QPlainTextEdit& control) {
        static const std::pair<Qt::InputMethodQuery, const char*> queries[] = {
            {Qt::ImSurroundingText, "surrounding text"},   {Qt::ImCursorPosition, "cursor position"},
            {Qt::ImAnchorPosition, "anchor position"},     {Qt::ImAbsolutePosition, "absolute position"},
            {Qt::ImCurrentSelection, "current selection"}, {Qt::ImTextBeforeCursor, "text before cursor"},
            {Qt::ImTextAfterCursor, "text after cursor"},
        };
        std::vector<std::pair<QString, QVariant>> answers;
        for (const auto& [query, name] : queries) {
            QInputMethodQueryEvent event(query);
            QCoreApplication::sendEvent(&control, &event);
            answers.emplace_back(QLatin1String(name), event.value(query));
            answers.emplace_back(QLatin1String(name) + QStringLiteral(" (invoked)"),
                                 Invoked(control, query, {}));
        }
        for (const int most : {0, 5, 3000}) {
            answers.emplace_back(QStringLiteral("text before cursor of %1").arg(most),
                                 Invoked(control, Qt::ImTextBeforeCursor, most));
            answers.emplace_back(QStringLiteral("text after cursor of %1").arg(most),
                                 Invoked(control, Qt::ImTextAfterCursor, most));
        }
        return answers;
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
        case Event::Click:
        case Event::DoubleClick:
        case Event::TripleClick: {
            const QPoint at = *(isField ? fieldAt : plainAt);
            ClickAt(control, at, e.kind != Event::Click);
            if (e.kind == Event::TripleClick)
                ClickAt(control, at);
            break;
        }
        case Event::InputMethod: {
            QList<QInputMethodEvent::Attribute> attributes;
            if (e.preeditCursor)
                attributes.append({QInputMethodEvent::Cursor, *e.preeditCursor, 1});
            if (e.selection)
                attributes.append({QInputMethodEvent::Selection, e.selection->first, e.selection->second});
            QInputMethodEvent event(e.preedit, attributes);
            event.setCommitString(e.text, e.from, e.length);
            QCoreApplication::sendEvent(&control, &event);
            break;
        }
        case Event::Clipboard:
            break;
        }
    }
};

// The keys that the key scheme of X11 desktops binds and others do not.
bool X11KeysBound() {
    return QKeySequence::keyBindings(QKeySequence::DeleteCompleteLine)
               .contains(QKeySequence(Qt::CTRL | Qt::Key_U)) &&
           QKeySequence::keyBindings(QKeySequence::DeleteEndOfLine)
               .contains(QKeySequence(Qt::CTRL | Qt::Key_K));
}

// How many runs of how many random events: those given, or those of the environment's
// QUORLANE_TEXTAREA_RANDOM ("200x200") for a longer check than the suite makes.
std::pair<int, int> RandomRuns(int runs, int steps) {
    const QStringList given = qEnvironmentVariable("QUORLANE_TEXTAREA_RANDOM").split(QLatin1Char('x'));
    if (given.size() == 2 && given[0].toInt() > 0 && given[1].toInt() > 0)
        return {given[0].toInt(), given[1].toInt()};
    return {runs, steps};
}

// Random events near the pieces' edges and the lines' ends, in texts of letters, of words, of
// Japanese with emoji and of two long lines, each compared after every step: keys (with the
// line keys of the X11 scheme where x11Keys), clicks, cuts, copies, long and short pastes,
// input methods' commits, preedits with their cursors and selections that they set, undos
// and redos. Each run stops at its first difference;
// the runs that differed, described.
QStringList RandomEditsDiffering(int runs, int steps, bool x11Keys) {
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
    const QString committed[] = {QStringLiteral("漢字"), QStringLiteral("か"), QStringLiteral("\u00E9"),
                                 QStringLiteral("x"), QStringLiteral("\U0001F600")};
    const QString preedits[] = {QStringLiteral("か"), QStringLiteral("かん"), QStringLiteral("漢")};
    const QString pasted[] = {Letters(4500, 'k'), Words(9000), QStringLiteral("pasted\nlines"),
                              QStringLiteral("start")};
    QStringList differing;
    Twins twins;
    for (int seed = 1; seed <= runs; ++seed) {
        const QString& text = texts[(seed - 1) % std::size(texts)];
        twins.SetText(text);
        QRandomGenerator random{quint32(seed)};
        std::vector<Event> done;
        bool composing = false;
        for (int step = 0; step < steps; ++step) {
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
            const auto onCharacter = [&] { return std::min(place(), std::max(0, int(now.size()) - 1)); };
            const int roll = random.bounded(100);
            const Qt::KeyboardModifiers shift = random.bounded(2) ? Qt::ShiftModifier : Qt::NoModifier;
            const Qt::Key arrow = random.bounded(2) ? Qt::Key_Left : Qt::Key_Right;
            static const Qt::Key lineKeys[] = {Qt::Key_K, Qt::Key_U, Qt::Key_D};
            // A preedit with the method's cursor somewhere in it, shown or hidden.
            const auto preedit = [&] {
                Event p = Preedit(preedits[random.bounded(int(std::size(preedits)))]);
                if (random.bounded(2))
                    p.preeditCursor = random.bounded(int(p.preedit.size()) + 1);
                return p;
            };
            // A selection that the method sets near the caret, counted from its line's start,
            // with or without a preedit.
            const auto methodSelects = [&] {
                const int inLine = twins.plain->inputMethodQuery(Qt::ImCursorPosition).toInt();
                const QString shown =
                    random.bounded(2) ? preedits[random.bounded(int(std::size(preedits)))] : QString();
                return MethodSelects(inLine + random.bounded(-8, 9), random.bounded(-4, 9), shown,
                                     shown.isEmpty() ? std::nullopt
                                                     : std::optional(random.bounded(int(shown.size()) + 1)));
            };
            Event e;
            if (composing) {
                // Keys go to the input method while it composes: it shows another preedit,
                // selects text around the caret, commits what it composed or a conversion of
                // text around the caret.
                if (roll < 30)
                    e = preedit();
                else if (roll < 45)
                    e = methodSelects();
                else if (roll < 70)
                    e = Commit(QStringLiteral("漢"));
                else
                    e = Commit(committed[random.bounded(int(std::size(committed)))], random.bounded(-8, 3),
                               random.bounded(0, 9));
            } else if (roll < 10)
                e = Key(Qt::Key_A, {}, typed[random.bounded(int(std::size(typed)))]);
            else if (roll < 12)
                e = Key(Qt::Key_Return, {}, QStringLiteral("\r"));
            else if (roll < 18)
                e = Key(Qt::Key_Backspace);
            else if (roll < 24)
                e = Key(Qt::Key_Delete);
            else if (roll < 27)
                e = Key(Qt::Key_Backspace, Qt::ControlModifier);
            else if (roll < 30)
                e = Key(Qt::Key_Delete, Qt::ControlModifier);
            else if (roll < 36)
                e = Key(arrow, shift);
            else if (roll < 41)
                e = Key(arrow, shift | Qt::ControlModifier);
            else if (roll < 44)
                e = Key(lineKeys[random.bounded(x11Keys ? 3 : 2)], Qt::ControlModifier);
            else if (roll < 53)
                e = Select(place());
            else if (roll < 59) {
                const int from = place();
                e = Select(from, std::min(random.bounded(1, 40), int(now.size()) - from));
            } else if (roll < 62)
                e = Clicks(Event::Click, onCharacter());
            else if (roll < 65)
                e = Clicks(Event::DoubleClick, onCharacter());
            else if (roll < 67)
                e = Clicks(Event::TripleClick, onCharacter());
            else if (roll < 69)
                e = Key(Qt::Key_X, Qt::ControlModifier);
            else if (roll < 71)
                e = Key(Qt::Key_C, Qt::ControlModifier);
            else if (roll < 75)
                e = Key(Qt::Key_V, Qt::ControlModifier);
            else if (roll < 77)
                e = ClipboardOf(pasted[random.bounded(int(std::size(pasted)))]);
            else if (roll < 82)
                e = Commit(committed[random.bounded(int(std::size(committed)))], random.bounded(-8, 3),
                           random.bounded(0, 9));
            else if (roll < 85)
                e = preedit();
            else if (roll < 87)
                e = Commit(QStringLiteral("漢"));
            else if (roll < 89)
                e = methodSelects();
            else if (roll < 95)
                e = Key(Qt::Key_Z, Qt::ControlModifier);
            else
                e = Key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
            twins.Apply(e);
            composing = e.kind == Event::InputMethod && !e.preedit.isEmpty();
            done.push_back(e);
            const QString difference = twins.Difference();
            if (difference.isEmpty())
                continue;
            QString events;
            for (std::size_t i = done.size() > 10 ? done.size() - 10 : 0; i < done.size(); ++i)
                events += done[i].Describe() + QStringLiteral("; ");
            differing += QStringLiteral("seed %1, step %2: %3\nlast events: %4")
                             .arg(seed)
                             .arg(step)
                             .arg(difference, events);
            break;
        }
    }
    return differing;
}

} // namespace
