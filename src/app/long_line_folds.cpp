#include "app/long_line_folds.h"

#include "platform/ui/plain_text_view.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>

namespace zemta {

namespace {

// On the character of a fold break: the document keeps it through every edit and undo.
constexpr int kFoldBreakProperty = QTextFormat::UserProperty + 1;

bool HasLongLine(const QString& text) {
  for (qsizetype start = 0; start < text.size();) {
    qsizetype end = text.indexOf(u'\n', start);
    if (end < 0) end = text.size();
    if (end - start > LongLineFolds::kLongestShown) return true;
    start = end + 1;
  }
  return false;
}

// A piece never ends between the two halves of a surrogate pair.
qsizetype PieceEnd(const QString& text, qsizetype start, qsizetype lineEnd) {
  qsizetype end = std::min(start + LongLineFolds::kFoldWidth, lineEnd);
  if (end < lineEnd && text[end - 1].isHighSurrogate()) --end;
  return end;
}

// The text with a "\n" after each piece of its long lines; breaks gets their places.
QString Folded(const QString& text, std::vector<int>& breaks) {
  if (!HasLongLine(text)) return text;
  QString shown;
  shown.reserve(text.size() + text.size() / LongLineFolds::kFoldWidth);
  for (qsizetype lineStart = 0; lineStart < text.size();) {
    qsizetype lineEnd = text.indexOf(u'\n', lineStart);
    if (lineEnd < 0) lineEnd = text.size();
    const bool isLong = lineEnd - lineStart > LongLineFolds::kLongestShown;
    for (qsizetype start = lineStart; start < lineEnd;) {
      const qsizetype end = isLong ? PieceEnd(text, start, lineEnd) : lineEnd;
      shown += QStringView(text).sliced(start, end - start);
      if (end < lineEnd) {
        breaks.push_back(static_cast<int>(shown.size()));
        shown += u'\n';
      }
      start = end;
    }
    if (lineEnd < text.size()) shown += u'\n';
    lineStart = lineEnd + 1;
  }
  return shown;
}

void MarkBreaks(QTextDocument& document, const std::vector<int>& breaks) {
  QTextCharFormat mark;
  mark.setProperty(kFoldBreakProperty, true);
  // Part of showing the text, not a step to undo.
  document.setUndoRedoEnabled(false);
  QTextCursor cursor(&document);
  cursor.beginEditBlock();
  for (const int at : breaks) {
    cursor.setPosition(at);
    cursor.setPosition(at + 1, QTextCursor::KeepAnchor);
    cursor.mergeCharFormat(mark);
  }
  cursor.endEditBlock();
  document.setUndoRedoEnabled(true);
}

// The places of the fold breaks from the position from on, before the position to.
std::vector<int> FoldBreaks(QTextDocument& document, int from, int to) {
  std::vector<int> marks;
  const QList<QTextFormat> formats = document.allFormats();
  for (int index = 0; index < formats.size(); ++index)
    if (formats[index].hasProperty(kFoldBreakProperty)) marks.push_back(index);
  std::vector<int> breaks;
  if (marks.empty()) return breaks;
  // A block's character format is the one of the break before it.
  for (QTextBlock block = document.findBlock(from).next(); block.isValid() && block.position() <= to;
       block = block.next()) {
    if (std::ranges::find(marks, block.charFormatIndex()) != marks.end()) breaks.push_back(block.position() - 1);
  }
  return breaks;
}

// As QTextDocument::toPlainText gives the document's own characters: a selection's are raw.
void AsPlainText(QString& text) {
  for (QChar& unit : text) {
    switch (unit.unicode()) {
      case QChar::ParagraphSeparator:
      case QChar::LineSeparator:
      case 0xFDD0:  // the beginning and end of a frame
      case 0xFDD1:
        unit = u'\n';
        break;
      case QChar::Nbsp:
        unit = u' ';
        break;
      default:
        break;
    }
  }
}

// The text of the document from the position start on, less the breaks at those places.
QString WithoutBreaks(QString text, int start, const std::vector<int>& breaks) {
  if (breaks.empty()) return text;
  QString joined;
  joined.reserve(text.size());
  qsizetype from = 0;
  for (const int at : breaks) {
    joined += QStringView(text).sliced(from, at - start - from);
    from = at - start + 1;
  }
  joined += QStringView(text).sliced(from);
  return joined;
}

}  // namespace

void LongLineFolds::Show(platform::ui::PlainTextView& editor, const QString& text) {
  std::vector<int> breaks;
  const QString shown = Folded(text, breaks);
  editor.ChangeQuietly([&] {
    editor.setPlainText(shown);
    if (!breaks.empty()) MarkBreaks(*editor.document(), breaks);
  });
}

QString LongLineFolds::Text(QTextDocument& document) {
  return WithoutBreaks(document.toPlainText(), 0, FoldBreaks(document, 0, document.characterCount()));
}

QString LongLineFolds::Text(const QTextCursor& selection) {
  QString text = selection.selectedText();
  AsPlainText(text);
  const int start = selection.selectionStart();
  return WithoutBreaks(std::move(text), start, FoldBreaks(*selection.document(), start, selection.selectionEnd()));
}

void LongLineFolds::Insert(QTextCursor& cursor, const QString& text) {
  // Typed next to a fold break, the text would take the break's format, mark and all.
  QTextCharFormat format = cursor.charFormat();
  format.clearProperty(kFoldBreakProperty);
  format.clearProperty(QTextFormat::ObjectType);
  cursor.insertText(text, format);
}

LongLineFolds::LongLineFolds(QTextDocument& document)
    : m_document(document), m_breaks(FoldBreaks(document, 0, document.characterCount())) {
  m_cuts.reserve(m_breaks.size());
  for (size_t index = 0; index < m_breaks.size(); ++index)
    m_cuts.push_back(m_breaks[index] - static_cast<qsizetype>(index));
}

// A position at a fold is the start of the piece after it.
int LongLineFolds::DocumentPosition(qsizetype position) const {
  const auto foldsBefore = std::upper_bound(m_cuts.begin(), m_cuts.end(), position) - m_cuts.begin();
  return static_cast<int>(position + foldsBefore);
}

qsizetype LongLineFolds::TextPosition(int position) const {
  const auto foldsBefore = std::lower_bound(m_breaks.begin(), m_breaks.end(), position) - m_breaks.begin();
  return position - foldsBefore;
}

// Within the document as it is now: a place found in an older text may lie beyond its end.
QTextCursor LongLineFolds::Select(qsizetype position, qsizetype length) const {
  const int last = m_document.characterCount() - 1;
  const int start = std::min(DocumentPosition(position), last);
  const int end = length > 0 ? std::min(DocumentPosition(position + length - 1) + 1, last) : start;
  QTextCursor selection(&m_document);
  selection.setPosition(start);
  selection.setPosition(end, QTextCursor::KeepAnchor);
  return selection;
}

}  // namespace zemta
