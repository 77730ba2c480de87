#include "app/entry_counts.h"

#include "app/long_line_folds.h"
#include "res/messages.h"

#include <QPlainTextEdit>

namespace zemta {

namespace {

// Pages of text, far more than a day's entry: a recount takes a fraction of a
// millisecond up to here.
constexpr int kCountAtOnceLimit = 50'000;
constexpr int kPauseMs = 300;

}  // namespace

EntryCounts::EntryCounts(QPlainTextEdit& editor, std::function<void(const QString&)> show)
    : m_editor(editor), m_show(std::move(show)) {
  m_pause.setSingleShot(true);
  // The timer gathers the changes of one edit (a paste, a replace-all) into one count.
  QObject::connect(&m_pause, &QTimer::timeout, [this] { Recount(); });
  QObject::connect(m_editor.document(), &QTextDocument::contentsChanged, &m_pause,
                   [this] { m_pause.start(m_editor.document()->characterCount() < kCountAtOnceLimit ? 0 : kPauseMs); });
  Recount();
}

EntryCounts::Counts EntryCounts::Count(const QString& text) {
  Counts counts;
  for (const QChar unit : text) {
    if (unit == u'\n') {
      ++counts.lines;
    } else if (!unit.isLowSurrogate()) {
      ++counts.characters;
    }
  }
  if (!text.isEmpty() && !text.endsWith(u'\n')) ++counts.lines;
  return counts;
}

void EntryCounts::Recount() {
  // A long line folded for display is one line.
  const Counts counts = Count(LongLineFolds::Text(*m_editor.document()));
  m_show(res::Message(res::MessageId::EntryCounts).arg(counts.characters).arg(counts.lines));
}

}  // namespace zemta
