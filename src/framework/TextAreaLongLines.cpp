// The text control's long lines kept as pieces: how the pieces are made, read back as the line
// they make, counted out of positions, and kept out of the way of edits, word and line keys,
// clicks, the clipboard and drops.
#include "framework/TextArea.h"

#include "framework/LongLineCuts.h"

#include <QAbstractTextDocumentLayout>
#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QScrollBar>
#include <QStyleHints>
#include <QTextBlock>
#include <QTextDocument>
#include <algorithm>
#include <cstdlib>

namespace framework {

namespace {

// The character format property that marks a block separator as the place where a line goes
// on in its next piece, not a line break. The separator holds it (a block's character format
// is that of the separator before it), so an edit takes the mark away only with the separator,
// whichever blocks it joins, and a line break typed or pasted takes the format of the text.
constexpr int kPieceEdge = QTextFormat::UserProperty + 1;

// A word found this close to the edge of the stretch of a line that was searched may go on
// past it: the search is made again on a longer stretch.
constexpr int kWordContext = 64;

} // namespace

bool TextArea::ContinuesLine(const QTextBlock& block) {
    return block.isValid() && block.charFormat().boolProperty(kPieceEdge);
}

bool TextArea::InPiecedLine(const QTextBlock& block) {
    return ContinuesLine(block) || ContinuesLine(block.next());
}

void TextArea::WatchPieces() {
    connect(document(), &QTextDocument::contentsChange, this, [this](int position, int removed, int added) {
        FollowUndoSteps(position, removed, added);
        JoinAtEmptyPieces(position, added);
    });
}

void TextArea::InsertLines(QTextCursor& cursor, const QString& plain, const std::vector<qsizetype>& cuts) {
    // One edit, so that the document lays out the blocks as they come into view, not each as
    // it is made. The line breaks and the pieces' edges come first, each separator with its
    // format, and then the text between them in order, which the document keeps as one run:
    // a deletion reaching over an edge then joins the deletions next to it as along a line,
    // a character typed after the text joins its undo step and a redo leaves the caret after
    // it, as after the control's paste. The pieces made are never empty, and what the
    // removal joins takes the text inserted.
    const bool joining = std::exchange(_joiningPieces, true);
    // The control's paste at the text's start changes the first block's format too, and its
    // undo puts the caret after that block: here after the first line's last piece.
    const bool atStart = cursor.selectionEnd() == 0 && document()->isUndoRedoEnabled();
    QTextCursor edit = atStart ? QTextCursor(LastPiece(document()->begin())) : cursor;
    edit.beginEditBlock();
    if (atStart)
        edit.setBlockFormat(edit.blockFormat());
    cursor.removeSelectedText();
    QTextCharFormat format = cursor.charFormat();
    format.clearProperty(kPieceEdge);
    QTextCharFormat edge = format;
    edge.setProperty(kPieceEdge, true);
    const QTextBlockFormat blockFormat = cursor.blockFormat();
    // The separators in order, each after the offset of plain where its block ends: a line
    // break takes its line feed, an edge no character.
    std::vector<std::pair<qsizetype, bool>> separators;
    auto cut = cuts.begin();
    for (qsizetype i = plain.indexOf(QLatin1Char('\n'));; i = plain.indexOf(QLatin1Char('\n'), i + 1)) {
        for (; cut != cuts.end() && (i < 0 || *cut < i); ++cut)
            separators.emplace_back(*cut, true);
        if (i < 0)
            break;
        separators.emplace_back(i, false);
    }
    const int start = cursor.position();
    for (const auto& [at, isEdge] : separators)
        cursor.insertBlock(blockFormat, isEdge ? edge : format);
    cursor.setPosition(start);
    qsizetype from = 0;
    for (const auto& [at, isEdge] : separators) {
        cursor.insertText(plain.mid(from, at - from), format);
        // Not by a move of the cursor, which lays out the block it leaves.
        cursor.setPosition(cursor.block().next().position());
        from = isEdge ? at : at + 1;
    }
    cursor.insertText(plain.mid(from), format);
    edit.endEditBlock();
    _joiningPieces = joining;
}

void TextArea::JoinAtEmptyPieces(int position, int added) {
    // An undo or a redo brings back the pieces as they were, which it goes on to where it
    // took back or made again such a join.
    if (!_hasPieces || _joiningPieces || _undoing)
        return;
    const int steps = document()->availableUndoSteps();
    // A piece left empty, or one after an empty line, would stand as a line of its own, and
    // text typed into an empty piece would take its edge's format: the edge goes, within the
    // edit that emptied it, which the text does not notice.
    _joiningPieces = true;
    QTextDocument* doc = document();
    QTextCursor cursor(doc);
    bool joined = false;
    for (;;) {
        int edge = -1;
        const QTextBlock end = doc->findBlock(position + added).next().next();
        for (QTextBlock block = doc->findBlock(position); block.isValid() && block != end;
             block = block.next()) {
            if (ContinuesLine(block) && (block.length() == 1 || block.previous().length() == 1)) {
                edge = block.position() - 1;
                break;
            }
        }
        if (edge < 0)
            break;
        if (!std::exchange(joined, true))
            cursor.joinPreviousEditBlock();
        cursor.setPosition(edge);
        cursor.deleteChar();
    }
    if (joined) {
        cursor.endEditBlock();
        // After an edit that is no step of several changes, the join is a step of its own,
        // which the edit's undo and redo take along.
        _undoGoesOn.insert(steps);
    }
    _joiningPieces = false;
}

QString TextArea::PlainText(int from, int to, QChar lineBreak) const {
    QString text;
    text.reserve(std::max(0, to - from));
    // The blocks' positions counted along: asking each block for its own takes a search.
    QTextBlock block = document()->findBlock(from);
    for (int at = block.position(); block.isValid() && at <= to; at += block.length(), block = block.next()) {
        if (at > from && !(_hasPieces && ContinuesLine(block)))
            text += lineBreak;
        const int start = std::max(0, from - at);
        const int end = std::min(to - at, block.length() - 1);
        text += QStringView(block.text()).mid(start, std::max(0, end - start));
    }
    return text;
}

int TextArea::ToTextPosition(int position) const {
    if (!_hasPieces)
        return position;
    int pieces = 0;
    for (QTextBlock block = document()->begin().next(); block.isValid() && block.position() <= position;
         block = block.next())
        pieces += ContinuesLine(block);
    return position - pieces;
}

int TextArea::ToControlPosition(int position) const {
    if (!_hasPieces)
        return position;
    // A position between two pieces becomes the start of the later one.
    int pieces = 0;
    for (QTextBlock block = document()->begin().next(); block.isValid(); block = block.next()) {
        if (block.position() - pieces > position + 1)
            break;
        if (ContinuesLine(block) && block.position() - pieces - 1 <= position)
            ++pieces;
    }
    return position + pieces;
}

std::pair<int, int> TextArea::OnWholeLine(int position, const std::function<void(QTextCursor&)>& act) const {
    // Qt's cursor finds words in one block at a time. The blocks around position are copied to
    // a document of their own, each line there one block, where the cursor finds words as in
    // the plain control; more blocks are taken while what it found nears the edge of what was
    // taken, where the words might go on.
    const QTextBlock at = document()->findBlock(position);
    for (int reach = 2;; reach *= 4) {
        QTextBlock from = at;
        for (int i = 0; i < reach && from.previous().isValid(); ++i)
            from = from.previous();
        QTextBlock to = at;
        for (int i = 0; i < reach && to.next().isValid(); ++i)
            to = to.next();
        QString text;
        int offset = 0;
        // Each block of the window with its offset in the copy.
        std::vector<std::pair<QTextBlock, int>> blocks;
        for (QTextBlock block = from;; block = block.next()) {
            if (block != from && !ContinuesLine(block))
                text += QLatin1Char('\n');
            if (block == at)
                offset = int(text.size()) + position - block.position();
            blocks.emplace_back(block, int(text.size()));
            text += block.text();
            if (block == to)
                break;
        }
        QTextDocument copy;
        copy.setPlainText(text);
        QTextCursor cursor(&copy);
        cursor.setPosition(offset);
        act(cursor);
        const int low = std::min(cursor.anchor(), cursor.position());
        const int high = std::max(cursor.anchor(), cursor.position());
        if ((!from.previous().isValid() || low > kWordContext) &&
            (!to.next().isValid() || high < text.size() - kWordContext)) {
            // An offset where two pieces meet is the start of the later one.
            const auto toControl = [&blocks](int inCopy) {
                auto block = std::prev(std::upper_bound(
                    blocks.begin(), blocks.end(), inCopy,
                    [](int value, const std::pair<QTextBlock, int>& b) { return value < b.second; }));
                return block->first.position() + inCopy - block->second;
            };
            return {toControl(cursor.anchor()), toControl(cursor.position())};
        }
    }
}

QTextBlock TextArea::LastPiece(const QTextBlock& block) {
    QTextBlock last = block;
    while (ContinuesLine(last.next()))
        last = last.next();
    return last;
}

std::pair<int, int> TextArea::LineEnds(const QTextBlock& block) const {
    QTextBlock first = block;
    while (ContinuesLine(first))
        first = first.previous();
    const QTextBlock last = LastPiece(block);
    return {first.position(), last.position() + last.length() - 1};
}

void TextArea::SetCursorAsTyped(const QTextCursor& cursor, bool byKey) {
    // The control scrolls the caret into view for a key, not for a click. The text stays where
    // it was on the screen: the lines scrolled are counted from the first block shown, whose
    // own first line may have moved where the caret's moving laid out the blocks before it.
    const QTextBlock top = firstVisibleBlock();
    const int intoTop = verticalScrollBar()->value() - top.firstLineNumber();
    setTextCursor(cursor);
    if (byKey)
        ensureCursorVisible();
    else
        verticalScrollBar()->setValue(top.firstLineNumber() + intoTop);
    // As the control does for a selection made by keys or by the mouse.
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (cursor.hasSelection() && clipboard->supportsSelection())
        clipboard->setMimeData(createMimeDataFromSelection(), QClipboard::Selection);
}

bool TextArea::WordOrLineKey(QKeyEvent& event) {
    // The keys that move or delete by words or to the line's end, as the control carries them
    // out, there on one block.
    struct WordKey {
        QKeySequence::StandardKey key;
        QTextCursor::MoveOperation move;
        bool select, remove;
    };
    static constexpr WordKey kWordKeys[] = {
        {QKeySequence::MoveToNextWord, QTextCursor::WordRight, false, false},
        {QKeySequence::MoveToPreviousWord, QTextCursor::WordLeft, false, false},
        {QKeySequence::SelectNextWord, QTextCursor::WordRight, true, false},
        {QKeySequence::SelectPreviousWord, QTextCursor::WordLeft, true, false},
        {QKeySequence::DeleteEndOfWord, QTextCursor::NextWord, true, true},
        {QKeySequence::DeleteStartOfWord, QTextCursor::PreviousWord, true, true},
    };
    QTextCursor cursor = textCursor();
    if (!InPiecedLine(cursor.block()))
        return false;
    // The control takes no key for deleting the whole line (Ctrl+U under X11): it leaves it.
    if (event.matches(QKeySequence::DeleteEndOfLine)) {
        if (isReadOnly())
            return false;
        cursor.setPosition(LineEnds(cursor.block()).second, QTextCursor::KeepAnchor);
        cursor.removeSelectedText();
        SetCursorAsTyped(cursor);
        event.accept();
        return true;
    }
    const auto key = std::find_if(std::begin(kWordKeys), std::end(kWordKeys),
                                  [&event](const WordKey& k) { return event.matches(k.key); });
    if (key == std::end(kWordKeys) || (key->remove && isReadOnly()))
        return false;
    if (!(key->remove && cursor.hasSelection())) {
        const QTextCursor::MoveOperation move = key->move;
        const int reached =
            OnWholeLine(cursor.position(), [move](QTextCursor& c) { c.movePosition(move); }).second;
        cursor.setPosition(reached, key->select ? QTextCursor::KeepAnchor : QTextCursor::MoveAnchor);
    }
    if (key->remove)
        cursor.removeSelectedText();
    SetCursorAsTyped(cursor);
    event.accept();
    return true;
}

bool TextArea::KeyAtPieceEdge(QKeyEvent& event) {
    if (WordOrLineKey(event))
        return true;
    QTextCursor cursor = textCursor();
    const int position = cursor.position();
    const int key = event.key();
    if (key == Qt::Key_Left || key == Qt::Key_Right) {
        // The place between two pieces is no character: a step onto it goes on past it.
        QPlainTextEdit::keyPressEvent(&event);
        const int moved = textCursor().position();
        const QTextBlock later = document()->findBlock(std::max(moved, position));
        if (std::abs(moved - position) == 1 && later.position() == std::max(moved, position) &&
            ContinuesLine(later))
            QPlainTextEdit::keyPressEvent(&event);
        return true;
    }
    return UndoKey(event) || RemovalAtPieceEdge(event);
}

std::optional<qreal> TextArea::TopInView(const QTextBlock& target, qreal reach) const {
    // The control gives no place to a block above the first one shown: the blocks' heights
    // are counted from that one, as the control lays them out.
    const QAbstractTextDocumentLayout* layout = document()->documentLayout();
    const QTextBlock first = firstVisibleBlock();
    const qreal firstTop = blockBoundingGeometry(first).translated(contentOffset()).top();
    qreal top = firstTop;
    for (QTextBlock block = first; block.isValid() && top <= viewport()->height() + reach;
         block = block.next()) {
        if (block == target)
            return top;
        top += layout->blockBoundingRect(block).height();
    }
    top = firstTop;
    for (QTextBlock block = first.previous(); block.isValid() && top >= -reach; block = block.previous()) {
        top -= layout->blockBoundingRect(block).height();
        if (block == target)
            return top;
    }
    return std::nullopt;
}

namespace {
bool WithinDragDistance(QPointF offset) {
    return offset.toPoint().manhattanLength() < QGuiApplication::styleHints()->startDragDistance();
}
} // namespace

bool TextArea::ThirdForControl(QPointF at) const {
    return _tripleClick.isActive() && _controlTakesThird &&
           WithinDragDistance(at - contentOffset() - _doubleClickForControl);
}

bool TextArea::ThirdOnLine(QPointF at) const {
    if (!_tripleClick.isActive() || !_lineTakesThird)
        return false;
    // The control measures from the top of the first block shown, a line of one block from
    // that of the first line shown: the same where each block shown first starts its line.
    if (!ContinuesLine(firstVisibleBlock()) && !ContinuesLine(_doubleClickTop))
        return WithinDragDistance(at - contentOffset() - _doubleClickForControl);
    return NearDoubleClickInDocument(at);
}

bool TextArea::NearDoubleClickInDocument(QPointF at) const {
    if (!_doubleClickInBlock || !_doubleClickInBlock->first.isValid())
        return false;
    const auto& [block, inBlock] = *_doubleClickInBlock;
    const int reach = QGuiApplication::styleHints()->startDragDistance();
    const std::optional<qreal> top =
        TopInView(block, document()->documentLayout()->blockBoundingRect(block).height() + reach);
    return top && WithinDragDistance(QPointF(at.x() - contentOffset().x(), at.y() - *top) - inBlock);
}

void TextArea::mousePressEvent(QMouseEvent* event) {
    // A click ends the preedit that the control looks for in the caret's line.
    if (_hasPieces)
        GatherPreedit(OtherPreedits::MoveToCaret);
    // A third click, known as the control knows it in a line of one block, selects the line
    // where the control selects its block, a piece; where the control takes for one a press
    // that the line does not, the press is a click.
    const bool left = _hasPieces && event->button() == Qt::LeftButton;
    const bool controlThird = left && ThirdForControl(event->position());
    const bool third = left && ThirdOnLine(event->position());
    const QTextCursor before = textCursor();
    if (third && !controlThird) {
        // Nothing selected, so that the control takes the press for no start of a drag, whose
        // release would leave only the caret.
        QTextCursor caret = before;
        caret.clearSelection();
        SetCursorAsTyped(caret, false);
    }
    QPlainTextEdit::mousePressEvent(event);
    _controlTakesThird &= !controlThird;
    _lineTakesThird &= !third;
    if (!_hasPieces || (!third && !controlThird))
        return;
    QTextCursor cursor = before;
    if (third) {
        const auto [start, end] = LineEnds(document()->findBlock(textCursor().selectionStart()));
        cursor.setPosition(start);
        cursor.setPosition(std::min(end + 1, document()->characterCount() - 1), QTextCursor::KeepAnchor);
    } else {
        // The control took for a third click what is a click elsewhere in the line.
        const bool extends = event->modifiers() == Qt::ShiftModifier;
        cursor.setPosition(cursorForPosition(event->position().toPoint()).position(),
                           extends ? QTextCursor::KeepAnchor : QTextCursor::MoveAnchor);
    }
    SetCursorAsTyped(cursor, false);
}

void TextArea::mouseDoubleClickEvent(QMouseEvent* event) {
    const QPointF point = event->position();
    const QTextCursor clicked = cursorForPosition(point.toPoint());
    const int at = clicked.position();
    if (_hasPieces && event->button() == Qt::LeftButton) {
        _doubleClickForControl = point - contentOffset();
        _doubleClickTop = firstVisibleBlock();
        _doubleClickInBlock.reset();
        if (const std::optional<qreal> top = TopInView(clicked.block(), 0))
            _doubleClickInBlock = {clicked.block(),
                                   QPointF(point.x() - contentOffset().x(), point.y() - *top)};
        _controlTakesThird = _lineTakesThird = true;
    }
    QPlainTextEdit::mouseDoubleClickEvent(event);
    if (!_hasPieces || event->button() != Qt::LeftButton)
        return;
    _tripleClick.start(QGuiApplication::styleHints()->mouseDoubleClickInterval(), this);
    if (!InPiecedLine(document()->findBlock(at)))
        return;
    // The word clicked on, as the control selects it in one line.
    const auto [anchor, position] =
        OnWholeLine(at, [](QTextCursor& c) { c.select(QTextCursor::WordUnderCursor); });
    QTextCursor cursor = textCursor();
    cursor.setPosition(anchor);
    cursor.setPosition(position, QTextCursor::KeepAnchor);
    SetCursorAsTyped(cursor, false);
}

void TextArea::timerEvent(QTimerEvent* event) {
    if (event->timerId() == _tripleClick.timerId())
        _tripleClick.stop();
    QPlainTextEdit::timerEvent(event);
}

void TextArea::insertFromMimeData(const QMimeData* source) {
    const QString plain = source && source->hasText() ? WithLineFeeds(source->text()) : QString();
    // A source without text pastes nothing into plain text. Qt's own paste is not asked: a
    // source of no formats at all (the clipboard or the selection with no owner) crashes it.
    if (plain.isEmpty())
        return;
    const std::vector<qsizetype> cuts = _multiLine ? PieceCuts(plain) : std::vector<qsizetype>();
    if (cuts.empty()) {
        PasteAsOnOneLine(source);
        return;
    }
    _hasPieces = true;
    QTextCursor cursor = textCursor();
    InsertLines(cursor, plain, cuts);
    setTextCursor(cursor);
    ensureCursorVisible();
}

void TextArea::PasteAsOnOneLine(const QMimeData* source) {
    QTextCursor cursor = textCursor();
    const QTextBlock block = document()->findBlock(cursor.selectionStart());
    if (!_hasPieces || cursor.selectionStart() != block.position() || !InPiecedLine(block)) {
        QPlainTextEdit::insertFromMimeData(source);
        return;
    }
    // The control pastes at a block's start as at a line's start, and the undo of such a paste
    // puts the caret after the block it changed.
    if (ContinuesLine(block)) {
        // A piece's start lies inside its line: the paste goes in from the end of the piece
        // before, at the same place of the text.
        const bool forward = cursor.anchor() <= cursor.position();
        const int start = block.position() - 1;
        const int end = cursor.selectionEnd();
        cursor.setPosition(forward ? start : end);
        cursor.setPosition(forward ? end : start, QTextCursor::KeepAnchor);
        setTextCursor(cursor);
        QPlainTextEdit::insertFromMimeData(source);
        return;
    }
    if (cursor.hasSelection() || block.position() != 0) {
        // Its undo puts the caret back after the text the paste took the place of, or at the
        // line's start.
        QPlainTextEdit::insertFromMimeData(source);
        return;
    }
    // At the text's start: undone, the paste leaves the caret after the first line, the
    // line's last piece changed with it.
    QTextCursor lastPiece(LastPiece(block));
    lastPiece.beginEditBlock();
    lastPiece.setBlockFormat(lastPiece.blockFormat());
    QPlainTextEdit::insertFromMimeData(source);
    lastPiece.endEditBlock();
}

QMimeData* TextArea::createMimeDataFromSelection() const {
    if (!_hasPieces)
        return QPlainTextEdit::createMimeDataFromSelection();
    // The pieces of a line go out as the line; the rest as the control gives plain text.
    const QTextCursor cursor = textCursor();
    QString text = PlainText(cursor.selectionStart(), cursor.selectionEnd(), QLatin1Char('\n'));
    text.replace(QChar::LineSeparator, QLatin1Char('\n'));
    text.replace(QChar::Nbsp, QLatin1Char(' '));
    auto* mime = new QMimeData;
    mime->setText(text);
    return mime;
}

} // namespace framework
