// The text control's long lines in its undo steps: the join of two pieces that Backspace or
// Delete at an edge makes first is taken back and made again with the deletion, and with the
// deletion before it where the control, holding the line as one block, makes one step of
// both.
#include "framework/TextArea.h"

#include <QKeyEvent>
#include <QScopedValueRollback>
#include <QTextBlock>
#include <QTextDocument>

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

void TextArea::FollowUndoSteps(int position, int added) {
    // The characters on both sides of an edge cease to be one run where an edit's ends reach
    // the edge (the text it brings in makes its own edges); an undo brings back the characters
    // it removed.
    const QTextDocument* doc = document();
    for (const int edge : {position - 1, position, position + added}) {
        QTextBlock later = doc->findBlock(edge + 1);
        if (later.position() == edge + 1 && ContinuesLine(later))
            later.setUserState(_undoing ? -1 : kEdgeEdited);
    }
    // The steps undone before an edit are gone with it, and the joins and deletions among them.
    if (_undoing)
        return;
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
    const bool withLast = before > 0 && last != _removals.end() && last->second == std::pair{caret, true};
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
    _removals[document()->availableUndoSteps()] = {ToTextPosition(textCursor().position()), beforeOneRun};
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
    // Where the deletion before took the character on the other side of the edge at the same
    // place of the text, the pieces are joined as well, the caret on either side of the edge:
    // the two deletions are one step.
    const int position = cursor.position();
    const QTextBlock block = cursor.block();
    const bool backspace = !event.matches(QKeySequence::Delete);
    const bool atStart = position == block.position() && ContinuesLine(block);
    const bool atEnd = position == block.position() + block.length() - 1 && ContinuesLine(block.next());
    const auto last = _removals.find(document()->availableUndoSteps());
    const bool follows = (atStart || atEnd) && last != _removals.end() &&
                         last->second == std::pair{ToTextPosition(position), true};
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
        // does not continue.
        const int steps = document()->availableUndoSteps();
        const bool besideJoined = last != _removals.end() && last->second.first == ToTextPosition(position) &&
                                  _undoGoesOn.count(steps - 1) != 0 && _undoGoesOn.count(steps - 2) != 0;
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
