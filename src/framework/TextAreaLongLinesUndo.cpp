// The text control's long lines in its undo steps: the join of two pieces that Backspace or
// Delete at an edge makes first is taken back and made again with the deletion, and with the
// deletion before it where the control, holding the line as one block, makes one step of
// both.
#include "framework/TextArea.h"

#include <QKeyEvent>
#include <QScopedValueRollback>
#include <QTextBlock>
#include <QTextDocument>
#include <algorithm>

namespace framework {

namespace {

bool IsRemovalKey(const QKeyEvent& event) {
    return event.matches(QKeySequence::Delete) ||
           (event.key() == Qt::Key_Backspace && !(event.modifiers() & ~Qt::ShiftModifier));
}

} // namespace

// A piece's user state: its edge lies between characters that the document took in as one
// run, as the control took the line (the state of a new block), or not since an edit next to it.
constexpr int kEdgeEdited = 0;

void TextArea::FollowUndoSteps(int position, int removed, int added) {
    // The characters on both sides of an edge cease to be one run where an edit's ends reach
    // the edge (the text it brings in makes its own edges); an undo brings back the characters
    // it removed.
    const QTextDocument* doc = document();
    for (const int edge : {position - 1, position, position + added}) {
        QTextBlock later = doc->findBlock(edge + 1);
        if (later.position() == edge + 1 && ContinuesLine(later))
            later.setUserState(_undoing ? -1 : kEdgeEdited);
    }
    // The last text put in moves with the edits after it, and loses what they remove; text
    // brought in at one of its ends is not of it.
    const auto moved = [&](int at, bool start) {
        return at < position || (at == position && !start) ? at : std::max(position, at - removed) + added;
    };
    _lastInsertion = {moved(_lastInsertion.first, true), moved(_lastInsertion.second, false)};
    // The steps undone before an edit are gone with it, and the joins and deletions among them.
    if (_undoing)
        return;
    // A change of format reports its range as removed and added again.
    if (added > 0 && added != removed && !_joiningPieces)
        _lastInsertion = {position, position + added};
    _undoGoesOn.erase(_undoGoesOn.upper_bound(_knownUndoSteps), _undoGoesOn.end());
    _removals.erase(_removals.upper_bound(_knownUndoSteps), _removals.end());
    _knownUndoSteps = doc->availableUndoSteps();
}

void TextArea::RemovalKey(QKeyEvent& event, int joinAt) {
    // Two deletions by keys in a row, at the same place of the text (Delete) or each where the
    // one before ended (Backspace), are one step of the control's undo: here the join between
    // them stands as a step of its own, which the undo and redo of the deletion take along.
    QTextDocument* doc = document();
    const int caret = ToTextPosition(textCursor().position());
    const int before = doc->availableUndoSteps();
    const auto last = _removals.find(before);
    const bool withLast =
        before > 0 && last != _removals.end() && last->second.caret == caret && last->second.oneRun;
    QTextCursor separator(doc);
    separator.setPosition(joinAt);
    separator.deleteChar();
    const int joined = doc->availableUndoSteps();
    QPlainTextEdit::keyPressEvent(&event);
    if (doc->availableUndoSteps() > joined) {
        _undoGoesOn.insert(joined);
        if (withLast)
            _undoGoesOn.insert(before);
    }
    RememberRemoval(false);
}

void TextArea::RememberRemoval(bool beforeOneRun) {
    const int position = textCursor().position();
    _removals[document()->availableUndoSteps()] = {ToTextPosition(position), position, beforeOneRun};
}

bool TextArea::UndoKey(QKeyEvent& event) {
    const bool isUndo = event.matches(QKeySequence::Undo);
    if ((!isUndo && !event.matches(QKeySequence::Redo)) || isReadOnly())
        return false;
    QTextDocument* doc = document();
    const auto size = [this] { return ToTextPosition(document()->characterCount() - 1); };
    const auto goesOn = [this, doc] { return _undoGoesOn.count(doc->availableUndoSteps()) != 0; };
    {
        const QScopedValueRollback undoing(_undoing, true);
        int before = size();
        QPlainTextEdit::keyPressEvent(&event);
        if (goesOn()) {
            // The control's undo of one deletion puts the caret after all the text it brings
            // back: the text the steps taken along bring back is counted with it.
            int end = ToTextPosition(textCursor().position());
            while (goesOn()) {
                before = size();
                isUndo ? undo() : redo();
                const int added = size() - before;
                if (isUndo && added > 0 && ToTextPosition(textCursor().position()) - added <= end)
                    end += added;
            }
            if (isUndo)
                SetSelStart(end);
        }
    }
    _knownUndoSteps = doc->availableUndoSteps();
    event.accept();
    return true;
}

bool TextArea::RemovalAtPieceEdge(QKeyEvent& event) {
    QTextCursor cursor = textCursor();
    if (!IsRemovalKey(event) || cursor.hasSelection() || isReadOnly())
        return false;
    // Backspace at a piece's start and Delete at a piece's end reach the character beyond: the
    // two pieces are joined first, and the control deletes as in one line.
    const bool backspace = !event.matches(QKeySequence::Delete);
    const auto last = _removals.find(document()->availableUndoSteps());
    const bool lastHere = last != _removals.end() && last->second.caret == ToTextPosition(cursor.position());
    // The deletion before left the caret at the same place of the text, on one side of an edge
    // or the other, next to the character it took. Where the character this key takes lies on
    // that side, it is taken from there: the document, holding both in one piece, makes one step
    // of them as the control does, or not.
    if (lastHere && last->second.inControl != cursor.position()) {
        const QTextBlock there = document()->findBlock(last->second.inControl);
        const bool takesThere = backspace ? last->second.inControl > there.position()
                                          : last->second.inControl < there.position() + there.length() - 1;
        if (takesThere) {
            cursor.setPosition(last->second.inControl);
            setTextCursor(cursor);
        }
    }
    // Where the character lies on the other side, the pieces are joined as well: the two
    // deletions are one step where the characters are of one run across the edge.
    const int position = cursor.position();
    const QTextBlock block = cursor.block();
    const bool atStart = position == block.position() && ContinuesLine(block);
    const bool atEnd = position == block.position() + block.length() - 1 && ContinuesLine(block.next());
    const bool follows =
        (atStart || atEnd) && lastHere && last->second.inControl != position && last->second.oneRun;
    if (atStart && (backspace || follows))
        RemovalKey(event, position - 1);
    else if (atEnd && (!backspace || follows))
        RemovalKey(event, position);
    else {
        // Whether the character taken and the one the same key takes next are of one run,
        // which the control's undo takes together: across an edge, as the edge was.
        const QTextBlock later = backspace ? block : block.next();
        const bool oneRun = later.isValid() && ContinuesLine(later) && later.userState() != kEdgeEdited;
        // Next to two deletions that a join of two pieces stands between, at the caret they
        // left: the control, the line one block, takes all back together, where the document
        // here ends their step with the part after the join, which the other key's deletion
        // does not continue. A character put in since is of no one run with those, which the
        // text held before it.
        const int steps = document()->availableUndoSteps();
        const int taken = backspace ? position - 1 : position;
        const bool takenPutIn = taken >= _lastInsertion.first && taken < _lastInsertion.second;
        const bool besideJoined =
            lastHere && !takenPutIn && _undoGoesOn.count(steps - 1) != 0 && _undoGoesOn.count(steps - 2) != 0;
        QPlainTextEdit::keyPressEvent(&event);
        if (besideJoined && document()->availableUndoSteps() > steps)
            _undoGoesOn.insert(steps);
        const QTextCursor after = textCursor();
        const bool atEdge =
            backspace ? after.position() == later.position() : after.position() == later.position() - 1;
        RememberRemoval(!atEdge || oneRun);
    }
    return true;
}

} // namespace framework
