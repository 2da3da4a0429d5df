// The text control's long lines as input methods see them: the range a commit replaces, the
// selection a method sets and the answers to its queries are counted in the text's own
// positions, where the place between two pieces is none, as in a line of one block.
#include "framework/TextArea.h"

#include <QInputMethodEvent>
#include <QTextBlock>
#include <QTextLayout>

namespace framework {

void TextArea::inputMethodEvent(QInputMethodEvent* event) {
    if (!_hasPieces || isReadOnly()) {
        QPlainTextEdit::inputMethodEvent(event);
        return;
    }
    GatherPreedit(OtherPreedits::MoveToCaret);
    QTextCursor cursor = textCursor();
    // As the control does, in one edit: what is selected goes when the method brings text or
    // changes its preedit, and the commit takes the place of its range.
    const bool commits = !event->commitString().isEmpty() || event->replacementLength() != 0;
    const bool input = commits || event->preeditString() != cursor.block().layout()->preeditAreaText();
    if (!input && event->attributes().isEmpty()) {
        QPlainTextEdit::inputMethodEvent(event);
        return;
    }
    cursor.beginEditBlock();
    if (input)
        cursor.removeSelectedText();
    if (commits) {
        const auto [from, to] =
            ReplacedRange(cursor.position(), event->replacementStart(), event->replacementLength());
        QTextCursor replaced = cursor;
        replaced.setPosition(from);
        replaced.setPosition(to, QTextCursor::KeepAnchor);
        replaced.insertText(event->commitString());
    }
    cursor.endEditBlock();
    // The rest (the preedit and its formats, a selection) the control makes, the selection
    // counted from the start of the caret's block.
    QList<QInputMethodEvent::Attribute> attributes = event->attributes();
    const int lineStart = ToTextPosition(LineEnds(textCursor().block()).first);
    const int blockStart = textCursor().block().position();
    for (QInputMethodEvent::Attribute& a : attributes) {
        if (a.type != QInputMethodEvent::Selection)
            continue;
        const int start = ToControlInText(lineStart + a.start);
        const int end = ToControlInText(lineStart + a.start + a.length);
        a.start = start - blockStart;
        a.length = end - start;
    }
    QInputMethodEvent rest(event->preeditString(), attributes);
    QPlainTextEdit::inputMethodEvent(&rest);
    // The control has put the new preedit in the piece where the method's selection left the
    // caret: the one it replaces goes from the piece that showed it, as from a line's block.
    if (input)
        GatherPreedit(OtherPreedits::Drop);
    if (commits)
        event->accept();
    else
        event->setAccepted(rest.isAccepted());
}

std::pair<int, int> TextArea::ReplacedRange(int caret, int start, int length) const {
    // A position outside the text leaves the control's cursor where it was, as it does here.
    const int inText = ToTextPosition(caret);
    const int size = ToTextPosition(document()->characterCount() - 1);
    int from = inText + start;
    if (from < 0 || from > size)
        from = inText;
    int to = from + length;
    if (to < 0 || to > size)
        to = from;
    const auto toControl = [&](int position, bool ends) {
        if (position == inText)
            return caret;
        const int at = ToControlPosition(position);
        // A range that ends where two pieces meet ends in the first: the pieces stay.
        const QTextBlock block = document()->findBlock(at);
        return ends && at == block.position() && ContinuesLine(block) ? at - 1 : at;
    };
    return {toControl(from, from > to), toControl(to, to > from)};
}

int TextArea::ToControlInText(int position) const {
    const int size = ToTextPosition(document()->characterCount() - 1);
    return position < 0 || position > size ? -1 : ToControlPosition(position);
}

void TextArea::GatherPreedit(OtherPreedits others) {
    // The control holds a preedit in the caret's line, and looks for it in the caret's
    // block, where another piece of the line may hold it here.
    const QTextCursor cursor = textCursor();
    const QTextBlock caretBlock = cursor.block();
    const auto [start, end] = LineEnds(caretBlock);
    for (QTextBlock block = document()->findBlock(start); block.isValid() && block.position() <= end;
         block = block.next()) {
        QTextLayout* layout = block.layout();
        if (block == caretBlock || !layout || layout->preeditAreaText().isEmpty())
            continue;
        if (others == OtherPreedits::MoveToCaret) {
            caretBlock.layout()->setPreeditArea(cursor.position() - caretBlock.position(),
                                                layout->preeditAreaText());
            caretBlock.layout()->setFormats(layout->formats());
        }
        layout->setPreeditArea(-1, QString());
        layout->clearFormats();
    }
}

QVariant TextArea::inputMethodQuery(Qt::InputMethodQuery query) const {
    return inputMethodQuery(query, QVariant());
}

QVariant TextArea::inputMethodQuery(Qt::InputMethodQuery query, QVariant argument) const {
    if (!_hasPieces)
        return QPlainTextEdit::inputMethodQuery(query, argument);
    const QTextCursor cursor = textCursor();
    const auto [lineStart, lineEnd] = LineEnds(cursor.block());
    const auto inLine = [&, start = lineStart](int position) {
        return ToTextPosition(position) - ToTextPosition(start);
    };
    // The control's position at the point given, or the caret's without one.
    const auto atPoint = [&] {
        return QPlainTextEdit::inputMethodQuery(Qt::ImAbsolutePosition, argument).toInt();
    };
    // The method asks for the text around without a length: the control then gives 1,024.
    const int around = argument.isValid() ? argument.toInt() : 1024;
    switch (query) {
    case Qt::ImSurroundingText:
        return PlainText(lineStart, lineEnd, QLatin1Char('\n'));
    case Qt::ImCursorPosition:
        return inLine(atPoint());
    case Qt::ImAnchorPosition:
        return inLine(cursor.anchor());
    case Qt::ImAbsolutePosition:
        return ToTextPosition(atPoint());
    case Qt::ImCurrentSelection:
        return PlainText(cursor.selectionStart(), cursor.selectionEnd(), QChar::ParagraphSeparator);
    case Qt::ImTextBeforeCursor:
        return TextBeforeCaret(around);
    case Qt::ImTextAfterCursor:
        return TextAfterCaret(around);
    default:
        return QPlainTextEdit::inputMethodQuery(query, argument);
    }
}

QString TextArea::TextBeforeCaret(int most) const {
    // As the control: the caret's line up to the caret, after as many whole lines before it as
    // make it most characters long or more.
    const QTextCursor cursor = textCursor();
    QTextBlock block = cursor.block();
    int length = cursor.position() - block.position();
    for (;;) {
        if (ContinuesLine(block)) {
            block = block.previous();
            length += block.length() - 1;
            continue;
        }
        if (length >= most || !block.previous().isValid())
            break;
        block = block.previous();
        length += block.length();
    }
    return PlainText(block.position(), cursor.position(), QLatin1Char('\n'));
}

QString TextArea::TextAfterCaret(int most) const {
    const QTextCursor cursor = textCursor();
    QTextBlock block = cursor.block();
    int length = block.position() + block.length() - 1 - cursor.position();
    for (QTextBlock next = block.next(); next.isValid(); next = block.next()) {
        if (!ContinuesLine(next) && length >= most)
            break;
        length += next.length() - (ContinuesLine(next) ? 1 : 0);
        block = next;
    }
    return PlainText(cursor.position(), block.position() + block.length() - 1, QLatin1Char('\n'));
}

} // namespace framework
