#pragma once

#include "framework/Color.h"
#include "framework/Control.h"

#include <QPlainTextEdit>
#include <vector>

namespace framework {

class Window;

// The framework's text control. Its text separates lines by carriage returns (13). Key
// handlers receive the Mac character codes of MacKeys.h and answer whether they consumed the
// key; every event handler runs behind the event boundary.
class TextArea : public QPlainTextEdit, public Control {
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
    void insertFromMimeData(const QMimeData* source) override;
    QMimeData* createMimeDataFromSelection() const override;

private:
    bool OfferKey(QKeyEvent& event);
    // A key that no handler consumed, as the control takes it.
    void EditKey(QKeyEvent& event);

    // A wrapped line past a few thousand characters is kept as pieces, one block of the
    // document each, the blocks after the first marked as continuing the line before
    // (TextAreaLongLines.cpp; see framework/LongLineCuts.h).
    static bool ContinuesLine(const QTextBlock& block);
    // Inserts plain text (lines separated by line feeds) at the cursor, the lines cut at cuts.
    void InsertLines(QTextCursor& cursor, const QString& plain, const std::vector<qsizetype>& cuts);
    // The text between two positions of the control, its lines separated by lineBreak.
    QString PlainText(int from, int to, QChar lineBreak) const;
    // Positions in the text and in the control, which counts a place between two pieces.
    int ToTextPosition(int position) const;
    int ToControlPosition(int position) const;
    // Keys that would take a place between two pieces for a character or a line's start; true
    // when the key was handled whole.
    bool KeyAtPieceEdge(QKeyEvent& event);

    bool _multiLine = true;
    // Some line was cut into pieces since the text was last set.
    bool _hasPieces = false;
    // The focus left only for a pop-up menu or another application's window and comes back
    // to the same control: neither move is a focus change of the window.
    bool _focusParked = false;
};

} // namespace framework
