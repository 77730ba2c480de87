#include "app/entry_heading.h"

#include "entries/diary_entry.h"
#include "platform/io/native_path.h"
#include "platform/ui/document.h"
#include "res/messages.h"

#include <QDate>
#include <QFileInfo>
#include <QLocale>

namespace zemta {

using res::MessageId;

EntryHeading::EntryHeading(QWidget* parent) : QLabel(parent) {
  setObjectName(QStringLiteral("entryHeading"));
  setContentsMargins(6, 2, 6, 2);
  setTextFormat(Qt::PlainText);
  // The height of a line of text, also while there is none.
  setMinimumHeight(fontMetrics().height() + contentsMargins().top() + contentsMargins().bottom());
}

// The one place that says which signals move the heading.
void EntryHeading::Follow(const platform::ui::Document& document) {
  const auto show = [this, &document] { Show(document.Path(), document.Modified()); };
  connect(&document, &platform::ui::Document::PathChanged, this, show);
  connect(&document, &platform::ui::Document::ModifiedChanged, this, show);
  show();
}

void EntryHeading::Show(const CString& path, bool modified) {
  if (path.empty()) {
    clear();
    setToolTip(QString());
    return;
  }
  setText(TextOf(path) + (modified ? res::Message(MessageId::EntryUnsavedMark) : QString()));
  setToolTip(modified ? res::Message(MessageId::EntryUnsavedTip) : QString());
}

QString EntryHeading::TextOf(const CString& path) {
  CDiaryEntry entry;
  entry.SetPath(path);
  std::tm local{};
  if (!entry.GetTime().GetLocalTm(local))
    return QFileInfo(platform::ToNativePath(path)).fileName();
  const QDate day(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
  return QLocale(QString::fromLatin1(res::kInterfaceLanguage)).toString(day, res::Message(MessageId::EntryHeadingDate));
}

}  // namespace zemta
