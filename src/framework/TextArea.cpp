/*
 * Adapts QPlainTextEdit to the framework's text control. Callers count positions in the text, the
 * document counts its own, and ToTextPosition and ToControlPosition translate at each crossing.
 * SetText decides whether the text is stored in pieces, and _hasPieces then steers key handling. A
 * key goes to Event_KeyDown first, then through the line break rules, and last to EditKey.
 * Signals, keys and focus changes reach the Event_ methods inside CatchAtEventBoundary.
 */
#include "framework/TextArea.h"

#include "framework/LongLineCuts.h"
#include "framework/MacKeys.h"
#include "framework/UnhandledException.h"
#include "framework/Window.h"

#include <QKeyEvent>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextLayout>
#include <algorithm>

namespace framework {

TextArea::TextArea(Window* window) : QPlainTextEdit(window), Control(static_cast<QPlainTextEdit&>(*this)) {
    setTabChangesFocus(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    connect(this, &QPlainTextEdit::cursorPositionChanged,
            [this] { CatchAtEventBoundary([this] { Event_SelChange(); }); });
    // Both signals lead to Event_SelChange, so one user action can run it twice; an override must
    // bear repeated calls.
    connect(this, &QPlainTextEdit::selectionChanged,
            [this] { CatchAtEventBoundary([this] { Event_SelChange(); }); });
    connect(this, &QPlainTextEdit::textChanged,
            [this] { CatchAtEventBoundary([this] { Event_TextChange(); }); });
    WatchPieces();
}

QString TextArea::Text() const {
    // Block by block, so that no character is translated on the way out.
    return PlainText(0, document()->characterCount() - 1, QChar(13));
}

void TextArea::SetText(const QString& text) {
    const QString plain = WithLineFeeds(text);
    // A single-line field is never cut, so its text takes the plain path below.
    const std::vector<qsizetype> cuts = _multiLine ? PieceCuts(plain) : std::vector<qsizetype>();
    _hasPieces = !cuts.empty();
    // These records describe the old text. They are reset before the document changes, because
    // setPlainText emits signals while it runs.
    _undoGoesOn.clear();
    _removals.clear();
    _lastInsertion = {0, 0};
    if (!_hasPieces) {
        setPlainText(plain);
        return;
    }
    setPlainText(QString());
    const bool undoable = document()->isUndoRedoEnabled();
    // With undo off, filling the document leaves no steps that the user could undo into a
    // half-loaded text. The earlier setting is restored below.
    document()->setUndoRedoEnabled(false);
    QTextCursor cursor(document());
    InsertLines(cursor, plain, cuts);
    if (plain.contains(QLatin1Char('\n'))) {
        // The control's document stores a text set with line breaks ahead of them: a character
        // typed at the text's end is no run with its last one, and the two deletions of them
        // are two undo steps. The character stored here stands for the line breaks.
        cursor.insertText(QStringLiteral(" "));
        cursor.deletePreviousChar();
    }
    document()->setUndoRedoEnabled(undoable);
    // The control's own cursor stood where the text went in and was carried along to its end; this
    // puts the caret at the start, as setPlainText does.
    moveCursor(QTextCursor::Start);
}

int TextArea::SelStart() const {
    return ToTextPosition(textCursor().selectionStart());
}

int TextArea::SelLength() const {
    const QTextCursor cursor = textCursor();
    // Both ends are converted before subtracting, since a document length can't be translated
    // without knowing where it lies.
    return ToTextPosition(cursor.selectionEnd()) - ToTextPosition(cursor.selectionStart());
}

void TextArea::SetSelStart(int position) {
    QTextCursor cursor = textCursor();
    const int end = document()->characterCount() - 1;
    // A negative position becomes 0 and one past the end becomes the end. Moving without
    // KeepAnchor drops the selection, so SetSelLength has to come after this call.
    cursor.setPosition(std::clamp(ToControlPosition(std::max(0, position)), 0, std::max(0, end)));
    setTextCursor(cursor);
}

void TextArea::SetSelLength(int length) {
    QTextCursor cursor = textCursor();
    const int start = cursor.selectionStart();
    const int end = std::max(0, document()->characterCount() - 1);
    cursor.setPosition(start);
    // The length is added in text positions and only the sum is converted: start 3 and length 4
    // look up text position 7. The clamp then holds the result inside the document.
    const int last = ToControlPosition(ToTextPosition(start) + std::max(0, length));
    cursor.setPosition(std::clamp(last, 0, end), QTextCursor::KeepAnchor);
    setTextCursor(cursor);
}

void TextArea::SetMultiLine(bool multiLine) {
    // The flag also decides whether SetText cuts the text and whether Return is taken. Text
    // already in the control is not stored anew, so set this before SetText.
    _multiLine = multiLine;
    setLineWrapMode(multiLine ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
}

void TextArea::SetScrollBarVertical(bool on) {
    setVerticalScrollBarPolicy(on ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
}

void TextArea::SetScrollBarHorizontal(bool on) {
    setHorizontalScrollBarPolicy(on ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
}

int TextArea::ScrollPosition() const {
    return verticalScrollBar()->value();
}

void TextArea::SetScrollPosition(int line) {
    // The plain text control scrolls by lines; the scroll bar clamps to its range.
    QScrollBar* bar = verticalScrollBar();
    bar->setValue(std::clamp(line, bar->minimum(), bar->maximum()));
}

int TextArea::LineNumAtCharPos(int position) const {
    const QTextDocument* doc = document();
    position =
        std::clamp(ToControlPosition(std::max(0, position)), 0, std::max(0, doc->characterCount() - 1));
    const QTextBlock target = doc->findBlock(position);
    int line = 0;
    // Counts wrapped lines, from 0. If the earlier blocks wrap into 3 and 1 lines and the position
    // is on the second line of its block, the result is 3 + 1 + 1 = 5.
    for (QTextBlock block = doc->begin(); block.isValid() && block != target; block = block.next())
        line += std::max(1, block.lineCount());
    // A block not laid out yet has no lines to search; the answer is then its first line.
    if (const QTextLayout* layout = target.layout(); layout && layout->lineCount() > 0) {
        const QTextLine inBlock = layout->lineForTextPosition(position - target.position());
        if (inBlock.isValid())
            line += inBlock.lineNumber();
    }
    return line;
}

int TextArea::LineCount() const {
    int lines = 0;
    for (QTextBlock block = document()->begin(); block.isValid(); block = block.next())
        lines += std::max(1, block.lineCount());
    return lines;
}

void TextArea::SetTextSize(double points) {
    if (points <= 0)
        return;
    QFont f = font();
    f.setPointSizeF(points);
    setFont(f);
}

float TextArea::TextSize() const {
    const QFont& f = font();
    // Qt reports a point size of -1 for a font sized in pixels, so after SetTextPixelSize the
    // result is in pixels.
    return float(f.pointSizeF() > 0 ? f.pointSizeF() : f.pixelSize());
}

void TextArea::SetTextPixelSize(int pixels) {
    if (pixels <= 0)
        return;
    QFont f = font();
    f.setPixelSize(pixels);
    setFont(f);
}

void TextArea::SetTextMargin(double pixels) {
    document()->setDocumentMargin(std::max(0.0, pixels));
}

void TextArea::SetTextFont(const QString& family) {
    if (family.isEmpty())
        return;
    QFont f = font();
    f.setFamily(family);
    setFont(f);
}

void TextArea::SetBorder(bool border) {
    setFrameShape(border ? QFrame::StyledPanel : QFrame::NoFrame);
}

void TextArea::SetColors(const Color& text, const Color& back) {
    QPalette p = palette();
    p.setColor(QPalette::Text, text.ToQColor());
    p.setColor(QPalette::Base, back.ToQColor());
    setPalette(p);
}

bool TextArea::Event_KeyDown(const QString&) {
    return false;
}

bool TextArea::OfferKey(QKeyEvent& event) {
    const QString key = MacKeyText(event);
    if (key.isEmpty())
        return false;
    // Starts as false so that a handler that throws has not claimed the key.
    bool consumed = false;
    CatchAtEventBoundary([&] { consumed = Event_KeyDown(key); });
    return consumed;
}

bool TextArea::event(QEvent* e) {
    // Tab and Backtab never reach keyPressEvent when they move the focus: offer them here.
    if (e->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(e);
        if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) {
            if (OfferKey(*key)) {
                key->accept();
                return true;
            }
            if (tabChangesFocus()) {
                // Only Tab without Shift moves forward; Backtab and Shift+Tab move back.
                focusNextPrevChild(key->key() == Qt::Key_Tab && !(key->modifiers() & Qt::ShiftModifier));
                return true;
            }
            // Calls the base class directly: the override would offer the same key to
            // Event_KeyDown a second time.
            QPlainTextEdit::keyPressEvent(key);
            return true;
        }
    }
    return QPlainTextEdit::event(e);
}

void TextArea::keyPressEvent(QKeyEvent* event) {
    if (OfferKey(*event)) {
        event->accept();
        return;
    }
    const bool isLineBreak = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (isLineBreak && !_multiLine) {
        event->ignore(); // a single line takes no line break; the window may use the key
        return;
    }
    if (isLineBreak && event->matches(QKeySequence::InsertLineSeparator)) {
        // The control would break the line inside its paragraph (U+2028), which the text does
        // not hold as a line break: every key that breaks a line makes the text's line break.
        QKeyEvent plain(QEvent::KeyPress, event->key(), event->modifiers() & ~Qt::ShiftModifier,
                        event->text(), event->isAutoRepeat(), ushort(event->count()));
        EditKey(plain);
        // Qt reads the original event to decide whether the parent gets the key, so the copy's
        // answer is carried back.
        event->setAccepted(plain.isAccepted());
        return;
    }
    EditKey(*event);
}

void TextArea::EditKey(QKeyEvent& event) {
    // True from KeyAtPieceEdge means the key is dealt with and must not reach the control as well.
    if (_hasPieces && KeyAtPieceEdge(event))
        return;
    QPlainTextEdit::keyPressEvent(&event);
}

namespace {
// Focus that goes to a popup or leaves with the whole window counts as parked, not lost, and
// raises no focus events.
bool ParksFocus(Qt::FocusReason reason) {
    return reason == Qt::PopupFocusReason || reason == Qt::ActiveWindowFocusReason;
}
} // namespace

void TextArea::focusInEvent(QFocusEvent* event) {
    QPlainTextEdit::focusInEvent(event);
    // The exchange stands first so that every focus-in clears the flag. Closing a menu returns
    // focus silently, while a mouse click after parking still runs Event_GotFocus.
    if (std::exchange(_focusParked, false) && ParksFocus(event->reason()))
        return;
    CatchAtEventBoundary([this] { Event_GotFocus(); });
}

void TextArea::focusOutEvent(QFocusEvent* event) {
    QPlainTextEdit::focusOutEvent(event);
    if (ParksFocus(event->reason())) {
        _focusParked = true;
        return;
    }
    CatchAtEventBoundary([this] { Event_LostFocus(); });
}

} // namespace framework
