/*
 * Inserts line breaks into overlong lines and takes the same breaks out again. Fold records each
 * break's position in the folded text in m_breaks, which Unfold and ShownPosition read. Call
 * Follow only once the document holds the folded text, or loading it would count as an edit and
 * shift the breaks.
 */
#include "app/long_line_folds.h"

#include <QTextDocument>

#include <algorithm>

namespace {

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

}  // namespace

QString LongLineFolds::Fold(const QString& text) {
  // Also disconnects from the document, so that loading the next text cannot move the new breaks.
  Clear();
  if (!HasLongLine(text)) return text;
  QString shown;
  shown.reserve(text.size() + text.size() / kFoldWidth);
  for (qsizetype lineStart = 0; lineStart < text.size();) {
    qsizetype lineEnd = text.indexOf(u'\n', lineStart);
    if (lineEnd < 0) lineEnd = text.size();
    for (qsizetype start = lineStart; start < lineEnd;) {
      const qsizetype end = lineEnd - lineStart > kLongestShown ? PieceEnd(text, start, lineEnd) : lineEnd;
      shown += QStringView(text).sliced(start, end - start);
      if (end < lineEnd) {
        // Counts the breaks already inserted: without surrogate pairs, a first line of 8193
        // characters breaks at 1024, 2049, 3074 and so on.
        m_breaks.push_back(shown.size());
        shown += u'\n';
      }
      start = end;
    }
    // The text's own line break is not recorded, so Unfold keeps it.
    if (lineEnd < text.size()) shown += u'\n';
    lineStart = lineEnd + 1;
  }
  return shown;
}

void LongLineFolds::Follow(QTextDocument* document) {
  if (m_breaks.empty()) return;
  m_document = document;
  connect(document, &QTextDocument::contentsChange, this, &LongLineFolds::OnContentsChange);
}

QString LongLineFolds::Unfold(const QString& shown) const {
  if (m_breaks.empty()) return shown;
  QString text;
  text.reserve(shown.size());
  qsizetype start = 0;
  for (const qsizetype position : m_breaks) {
    // A recorded place that no longer holds a line break is skipped, so no other character is
    // lost.
    if (position < start || position >= shown.size() || shown[position] != u'\n') continue;
    text += QStringView(shown).sliced(start, position - start);
    start = position + 1;
  }
  text += QStringView(shown).sliced(start);
  return text;
}

qsizetype LongLineFolds::ShownPosition(qsizetype position) const {
  qsizetype shown = position;
  for (const qsizetype fold : m_breaks) {
    // Relies on ascending order, as shown already counts the earlier breaks: with breaks at 1024
    // and 2049, position 1024 gives 1025.
    if (fold > shown) break;
    ++shown;
  }
  return shown;
}

void LongLineFolds::Clear() {
  if (m_document) disconnect(m_document, nullptr, this, nullptr);
  m_document = nullptr;
  m_breaks.clear();
}

// A break inside the changed range is gone, unless only its format changed: a
// line break typed later at the same place is the user's own.
void LongLineFolds::OnContentsChange(int from, int removed, int added) {
  std::erase_if(m_breaks, [&](qsizetype& position) {
    if (position < from) return false;
    if (position >= from + removed) {
      position += added - removed;
      return false;
    }
    // Equal counts can mean a format change, which leaves the separator in place.
    return removed != added || m_document->characterAt(static_cast<int>(position)) != QChar::ParagraphSeparator;
  });
}
