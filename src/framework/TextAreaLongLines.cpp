// The text control's long lines kept as pieces: how the pieces are made, read back as the line
// they make, counted out of positions, and kept out of the way of keys, the clipboard and drops.
#include "framework/TextArea.h"

#include "framework/LongLineCuts.h"

#include <QKeyEvent>
#include <QMimeData>
#include <QTextBlock>
#include <algorithm>
#include <cstdlib>

namespace framework {

namespace {

// The block format property that marks a block as continuing the line of the block before.
constexpr int kContinuesLine = QTextFormat::UserProperty + 1;

QTextBlockFormat PieceFormat() {
    QTextBlockFormat format;
    format.setProperty(kContinuesLine, true);
    return format;
}

} // namespace

bool TextArea::ContinuesLine(const QTextBlock& block) {
    return block.isValid() && block.blockFormat().boolProperty(kContinuesLine);
}

void TextArea::InsertLines(QTextCursor& cursor, const QString& plain, const std::vector<qsizetype>& cuts) {
    // One edit, so that the document lays out the blocks as they come into view, not each as
    // it is made; and one insertion of the text with a line feed at each cut, which the
    // document copies once.
    QString joined;
    joined.reserve(plain.size() + qsizetype(cuts.size()));
    qsizetype from = 0;
    for (const qsizetype cut : cuts) {
        joined += QStringView(plain).mid(from, cut - from);
        joined += QLatin1Char('\n');
        from = cut;
    }
    joined += QStringView(plain).mid(from);
    cursor.beginEditBlock();
    cursor.removeSelectedText();
    const int first = cursor.position();
    cursor.insertText(joined);
    // A new block would keep the format of the block it was cut from: each takes its own.
    auto cut = cuts.begin();
    qsizetype cutsBefore = 0;
    for (QTextBlock block = document()->findBlock(first).next();
         block.isValid() && block.position() <= first + joined.size(); block = block.next()) {
        const bool isPiece = cut != cuts.end() && block.position() - first == *cut + cutsBefore + 1;
        if (isPiece) {
            ++cut;
            ++cutsBefore;
        }
        QTextCursor(block).setBlockFormat(isPiece ? PieceFormat() : QTextBlockFormat());
    }
    cursor.endEditBlock();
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

bool TextArea::KeyAtPieceEdge(QKeyEvent& event) {
    QTextCursor cursor = textCursor();
    const int position = cursor.position();
    const int key = event.key();
    if ((key == Qt::Key_Return || key == Qt::Key_Enter) && !(event.modifiers() & Qt::ShiftModifier)) {
        // The control's own line break would take the piece's format and continue the line.
        if (!ContinuesLine(document()->findBlock(cursor.selectionStart())))
            return false;
        cursor.beginEditBlock();
        cursor.removeSelectedText();
        cursor.insertBlock(QTextBlockFormat(), cursor.charFormat());
        cursor.endEditBlock();
        setTextCursor(cursor);
        ensureCursorVisible();
        event.accept();
        return true;
    }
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
    if (cursor.hasSelection())
        return false;
    // Backspace at a piece's start and Delete at a piece's end take the character beyond.
    const QTextBlock block = cursor.block();
    if (key == Qt::Key_Backspace && position == block.position() && ContinuesLine(block)) {
        cursor.setPosition(position - 1);
        setTextCursor(cursor);
    } else if (key == Qt::Key_Delete && position == block.position() + block.length() - 1 &&
               ContinuesLine(block.next())) {
        cursor.setPosition(position + 1);
        setTextCursor(cursor);
    }
    return false;
}

void TextArea::insertFromMimeData(const QMimeData* source) {
    QTextCursor cursor = textCursor();
    const bool intoPiece = _hasPieces && ContinuesLine(document()->findBlock(cursor.selectionStart()));
    const QString plain = source && source->hasText() ? WithLineFeeds(source->text()) : QString();
    // A source without text pastes nothing into plain text. Qt's own paste is not asked: a
    // source of no formats at all (the clipboard or the selection with no owner) crashes it.
    if (plain.isEmpty())
        return;
    const std::vector<qsizetype> cuts = _multiLine ? PieceCuts(plain) : std::vector<qsizetype>();
    if (cuts.empty() && !intoPiece) {
        QPlainTextEdit::insertFromMimeData(source);
        return;
    }
    _hasPieces = true;
    InsertLines(cursor, plain, cuts);
    setTextCursor(cursor);
    ensureCursorVisible();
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
