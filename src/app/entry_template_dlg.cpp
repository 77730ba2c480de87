#include "app/entry_template_dlg.h"

#include "app/entry_template.h"
#include "platform/io/file_io.h"
#include "platform/io/native_path.h"
#include "platform/prompt/prompts.h"
#include "res/messages.h"
#include "wording/wording.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLocale>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace zemta {

namespace {

using res::MessageId;

constexpr int kChoices = 8;

QString ReadTemplate(int choice) {
  QFile file(EntryTemplate::PathOf(choice));
  return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

}  // namespace

EntryTemplateDlg::EntryTemplateDlg(QWidget* parent) : QDialog(parent) {
  setWindowTitle(res::Message(MessageId::TemplateDialogTitle));
  m_choice = new QComboBox(this);
  m_choice->addItem(res::Message(MessageId::TemplateChoiceEveryDay));
  const QLocale japanese(QString::fromLatin1(res::kInterfaceLanguage));
  for (int weekday = 1; weekday < kChoices; ++weekday) m_choice->addItem(japanese.dayName(weekday));
  m_text = new QPlainTextEdit(this);
  auto* help = new QLabel(res::Message(MessageId::TemplateHelp), this);
  help->setTextFormat(Qt::PlainText);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(m_choice);
  layout->addWidget(m_text, 1);
  layout->addWidget(help);
  layout->addWidget(buttons);
  for (int choice = 0; choice < kChoices; ++choice) m_loaded << ReadTemplate(choice);
  m_edited = m_loaded;
  m_text->setPlainText(m_edited.front());
  connect(m_choice, &QComboBox::currentIndexChanged, this, &EntryTemplateDlg::ShowChoice);
  connect(buttons, &QDialogButtonBox::accepted, this, &EntryTemplateDlg::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &EntryTemplateDlg::reject);
  resize(480, 320);
}

void EntryTemplateDlg::ShowChoice(int choice) {
  m_edited[m_shown] = m_text->toPlainText();
  m_shown = choice;
  m_text->setPlainText(m_edited[choice]);
}

void EntryTemplateDlg::accept() {
  m_edited[m_shown] = m_text->toPlainText();
  for (int choice = 0; choice < kChoices; ++choice)
    if (m_edited[choice] != m_loaded[choice] && !Store(choice)) return;
  QDialog::accept();
}

bool EntryTemplateDlg::Store(int choice) {
  const QString path = EntryTemplate::PathOf(choice);
  platform::FileResult result;
  if (m_edited[choice].isEmpty()) {
    if (QFileInfo::exists(path)) result = platform::RemoveFile(platform::FromNativePath(path));
  } else if (!QDir().mkpath(QFileInfo(path).absolutePath())) {
    result.error = platform::FileErrorKind::FolderNotFound;
  } else {
    const QByteArray bytes = m_edited[choice].toUtf8();
    result =
        platform::WriteFileAtomic(platform::FromNativePath(path), std::string_view(bytes.constData(), bytes.size()));
  }
  if (result.ok()) {
    m_loaded[choice] = m_edited[choice];
    return true;
  }
  const QString reason = FileErrorReason(result.error);
  platform::CurrentPrompts().ShowError(
      this, res::Message(MessageId::TemplateNotSaved).arg(QDir::toNativeSeparators(path), reason));
  return false;
}

}  // namespace zemta
