#pragma once

#include "framework/Color.h"
#include "framework/Control.h"

#include <QBasicTimer>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <utility>
#include <vector>

namespace framework {

class Window;

// The framework's text control. Its text separates lines by carriage returns (13). Key
// handlers receive the Mac character codes of MacKeys.h and answer whether they consumed the
// key; every event handler runs behind the event boundary.
class TextArea : public QPlainTextEdit, public Control {
    // For the invokable query, which input methods call by its name.
    Q_OBJECT

public:
    explicit TextArea(Window* window);

    QString ClassName() const override { return QStringLiteral("TextArea"); }

    QString Text() const;
    void SetText(const QString& text);

    int SelStart() const;
    int SelLength() const;
    // Puts the caret at position (clamped to the text), with nothing selected.
    void SetSelStart(int position);
    // Selects length characters from SelStart.
    void SetSelLength(int length);
    void SelectAll() { selectAll(); }

    bool MultiLine() const { return _multiLine; }
    void SetMultiLine(bool multiLine);
    bool ScrollBarVertical() const { return verticalScrollBarPolicy() != Qt::ScrollBarAlwaysOff; }
    void SetScrollBarVertical(bool on);
    void SetScrollBarHorizontal(bool on);
    // The line shown at the top; values outside the text's lines are clamped.
    int ScrollPosition() const;
    void SetScrollPosition(int line);
    // The line (as laid out, counting wrapped lines) that holds a character position.
    int LineNumAtCharPos(int position) const;
    int LineCount() const;

    // The size in points, or in pixels when it was set in pixels.
    float TextSize() const;
    void SetTextSize(double points);
    void SetTextPixelSize(int pixels);
    // The space between the field's edges and its text.
    void SetTextMargin(double pixels);
    void SetTextFont(const QString& family);
    void SetReadOnly(bool readOnly) { setReadOnly(readOnly); }
    void SetAcceptTabs(bool accept) { setTabChangesFocus(!accept); }
    void SetBorder(bool border);
    void SetColors(const Color& text, const Color& back);
    void SetIBeamCursor() { viewport()->setCursor(Qt::IBeamCursor); }

    // In the text's positions, as the control answers in a line of one block: asked by the
    // query event, and by the call of QInputMethod::queryFocusObject, whose argument is a point
    // of the viewport or the length of text wanted around the caret.
    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;
    Q_INVOKABLE QVariant inputMethodQuery(Qt::InputMethodQuery query, QVariant argument) const;

protected:
    // Answer True when the key is consumed; the control then does nothing more with it.
    virtual bool Event_KeyDown(const QString& key);
    virtual void Event_GotFocus() {}
    virtual void Event_LostFocus() {}
    virtual void Event_SelChange() {}
    virtual void Event_TextChange() {}

    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void timerEvent(QTimerEvent* event) override;
    void insertFromMimeData(const QMimeData* source) override;
    QMimeData* createMimeDataFromSelection() const override;
    void inputMethodEvent(QInputMethodEvent* event) override;

private:
    bool OfferKey(QKeyEvent& event);
    // A key that no handler consumed, as the control takes it.
    void EditKey(QKeyEvent& event);

    // A wrapped line past a few thousand characters is kept as pieces, one block of the
    // document each, the separator before each piece after the first marked as the place
    // where the line goes on (TextAreaLongLines.cpp; see framework/LongLineCuts.h).
    static bool ContinuesLine(const QTextBlock& block);
    // The block is one piece of a line of several.
    static bool InPiecedLine(const QTextBlock& block);
    // The last piece of the line that block is a piece of.
    static QTextBlock LastPiece(const QTextBlock& block);
    void WatchPieces();
    // Inserts plain text (lines separated by line feeds) at the cursor, the lines cut at cuts.
    void InsertLines(QTextCursor& cursor, const QString& plain, const std::vector<qsizetype>& cuts);
    // Joins the pieces at the edges next to an empty block near an edit.
    void JoinAtEmptyPieces(int position, int added);
    // The text between two positions of the control, its lines separated by lineBreak.
    QString PlainText(int from, int to, QChar lineBreak) const;
    // Positions in the text and in the control, which counts a place between two pieces.
    int ToTextPosition(int position) const;
    int ToControlPosition(int position) const;
    // The anchor and position (in the control) that act gives a cursor at position, acting as
    // in a control that holds each line as one block.
    std::pair<int, int> OnWholeLine(int position, const std::function<void(QTextCursor&)>& act) const;
    // The control positions of the start and the end of the line a block is a piece of.
    std::pair<int, int> LineEnds(const QTextBlock& block) const;
    // The top of a block in the viewport, for a block shown or next to those shown; none for
    // one further than reach from the viewport's edges.
    std::optional<qreal> TopInView(const QTextBlock& block, qreal reach) const;
    // Whether a press at a point of the viewport is a third click: at the place of the
    // double click before it, as the control counts or as a line of one block does.
    bool ThirdForControl(QPointF at) const;
    bool ThirdOnLine(QPointF at) const;
    bool NearDoubleClickInDocument(QPointF at) const;
    // Sets the cursor as a key (which scrolls the caret into view) or a click of the control
    // sets it.
    void SetCursorAsTyped(const QTextCursor& cursor, bool byKey = true);
    // Keys that would take a place between two pieces for a character or a line's start, or
    // stop at it; true when the key was handled whole.
    bool KeyAtPieceEdge(QKeyEvent& event);
    bool WordOrLineKey(QKeyEvent& event);
    // Undo steps around the joins of pieces (TextAreaLongLinesUndo.cpp). Undo and Redo, which
    // take along the steps that go with the one they take back or make again.
    bool UndoKey(QKeyEvent& event);
    // Backspace and Delete, joining two pieces first at an edge.
    bool RemovalAtPieceEdge(QKeyEvent& event);
    void RemovalKey(QKeyEvent& event, int joinAt);
    // Where the caret stands after a deletion by a key, and whether the character it took and
    // the one the same key takes next are of one run.
    void RememberRemoval(bool beforeOneRun);
    // Follows an edit (or an undo) for the joins' steps and the runs at the edges.
    void FollowUndoSteps(int position, int removed, int added);
    // Pastes text that needs no cuts as the control pastes it into a line that is one block.
    void PasteAsOnOneLine(const QMimeData* source);
    // Input methods count in the text's positions (TextAreaLongLinesInput.cpp). The control
    // positions of the range that an input method's commit replaces, given from the caret.
    std::pair<int, int> ReplacedRange(int caret, int start, int length) const;
    // The control position of a text position, -1 outside the text.
    int ToControlInText(int position) const;
    // A preedit that a piece of the caret's line other than the caret's holds: it moves to
    // the caret's piece, or goes where that piece holds the method's new one.
    enum class OtherPreedits { MoveToCaret, Drop };
    void GatherPreedit(OtherPreedits others);
    // The text before and after the caret as the control gives it to an input method: at
    // least most characters where the text has them, ending and starting at a line's end.
    QString TextBeforeCaret(int most) const;
    QString TextAfterCaret(int most) const;

    bool _multiLine = true;
    // Some line was cut into pieces since the text was last set.
    bool _hasPieces = false;
    // The focus left only for a pop-up menu or another application's window and comes back
    // to the same control: neither move is a focus change of the window.
    bool _focusParked = false;
    // The pieces are being made or joined: the edits this makes are not looked at again.
    bool _joiningPieces = false;
    // The numbers of undo steps (as the document counts them) at which an undo goes on to the
    // step before and a redo to the step after: a join of pieces and the deletions it stands
    // between. The number the document had at the last edit, and while this field undoes.
    std::set<int> _undoGoesOn;
    int _knownUndoSteps = 0;
    bool _undoing = false;
    // The deletions by keys among the undo steps, by the number of steps after each: the
    // caret's place after it, in the text and in the control (which tells the sides of an
    // edge apart), and whether it took a character of one run with the next one.
    struct Removal {
        int caret = 0;
        int inControl = 0;
        bool oneRun = false;
    };
    std::map<int, Removal> _removals;
    // The control positions of the start and the end of the text last put in by an edit, as
    // the edits since have moved it.
    std::pair<int, int> _lastInsertion{0, 0};
    // Runs from a double click for as long as a click at the same place is a third click.
    QBasicTimer _tripleClick;
    // The double click's place as the control measures it, from the top of the first block
    // shown, and in the document: in the block clicked, from that block's top; the first
    // block shown then. Whether the control and the line still take a third click.
    QPointF _doubleClickForControl;
    std::optional<std::pair<QTextBlock, QPointF>> _doubleClickInBlock;
    QTextBlock _doubleClickTop;
    bool _controlTakesThird = false;
    bool _lineTakesThird = false;
};

} // namespace framework
