#pragma once

#include "platform/prompt/prompts.h"
#include "platform/prompt/prompts_installation.h"

#include <QString>
#include <QStringList>

#include <deque>
#include <optional>
#include <vector>

namespace testsupport {

// Prompts for tests: answers are queued beforehand, every question is
// recorded. Installs itself while it lives; the prompts installed before come
// back after. A question with no queued answer is recorded as unanswered and
// gets Cancel (or a cancelled dialog).
class ScriptedPrompts : public platform::Prompts {
 public:
  enum class Kind { SaveChanges, Error, IntegerRequired, FileName, Folder, Font, Choice, Password, Printer, PrintPreview };
  struct Question {
    Kind kind;
    QString text;  // document name, message, dialog title, question
    platform::FileDialogRequest file;  // a folder browser's start folder too
    QWidget* widget = nullptr;  // owner or field
    bool answered = true;
    QStringList answers;  // a choice's answers
  };

  ScriptedPrompts();
  ~ScriptedPrompts() override;
  ScriptedPrompts(const ScriptedPrompts&) = delete;
  ScriptedPrompts& operator=(const ScriptedPrompts&) = delete;

  void QueueSaveAnswer(platform::SaveAnswer answer);
  // A path chooses it; nullopt cancels the dialog.
  void QueueFileName(std::optional<QString> path);
  void QueueFolder(std::optional<QString> folder);
  // A font as QFont::toString() describes it; nullopt cancels the chooser.
  void QueueFont(std::optional<QString> font);
  // The index of the answer a choice takes.
  void QueueChoice(int answer);
  // A password typed; nullopt cancels the box.
  void QueuePassword(std::optional<QString> password);
  // The print dialog's answer: printing into that PDF file; nullopt cancels.
  // A print preview takes one too: its pages go into the file.
  void QueuePdfPrinter(std::optional<QString> pdfPath);

  const std::vector<Question>& Questions() const;
  std::vector<Question> QuestionsOf(Kind kind) const;
  int UnansweredCount() const;

  platform::SaveAnswer AskSaveChanges(const QString& documentName) override;
  void ShowError(QWidget* owner, const QString& message) override;
  void ShowIntegerRequired(QWidget* field) override;
  bool AskFileName(const platform::FileDialogRequest& request, QString& chosenPath) override;
  bool BrowseForFolder(QWidget* owner, const QString& title, const QString& startFolder,
                       QString& chosenFolder) override;
  bool AskFont(QWidget* owner, const QString& current, QString& chosen) override;
  // Unanswered: the last answer, as closing the box gives.
  int AskChoice(QWidget* owner, const QString& question, const QStringList& answers) override;
  bool AskPassword(QWidget* owner, const QString& question, QString& password) override;
  bool AskPrinter(QWidget* owner, QPrinter& printer) override;
  void ShowPrintPreview(QWidget* owner, QPrinter& printer, const std::function<void(QPrinter&)>& printPages) override;

 private:
  static bool Take(std::deque<std::optional<QString>>& queue, QString& out, Question& question);

  std::deque<platform::SaveAnswer> m_saveAnswers;
  std::deque<std::optional<QString>> m_fileNames;
  std::deque<std::optional<QString>> m_folders;
  std::deque<std::optional<QString>> m_fonts;
  std::deque<int> m_choices;
  std::deque<std::optional<QString>> m_passwords;
  std::deque<std::optional<QString>> m_pdfPaths;
  std::vector<Question> m_questions;
  // Last, so that it ends first.
  platform::PromptsInstallation m_installation;
};

}  // namespace testsupport
