#include "tests/support/scripted_prompts.h"

#include <QPrinter>

#include <algorithm>

namespace testsupport {

using platform::FileDialogRequest;
using platform::SaveAnswer;

ScriptedPrompts::ScriptedPrompts() : m_installation(*this) {}

ScriptedPrompts::~ScriptedPrompts() = default;

void ScriptedPrompts::QueueSaveAnswer(SaveAnswer answer) { m_saveAnswers.push_back(answer); }

void ScriptedPrompts::QueueFileName(std::optional<QString> path) { m_fileNames.push_back(std::move(path)); }

void ScriptedPrompts::QueueFolder(std::optional<QString> folder) { m_folders.push_back(std::move(folder)); }

void ScriptedPrompts::QueueFont(std::optional<QString> font) { m_fonts.push_back(std::move(font)); }

void ScriptedPrompts::QueueChoice(int answer) { m_choices.push_back(answer); }

void ScriptedPrompts::QueuePassword(std::optional<QString> password) { m_passwords.push_back(std::move(password)); }

void ScriptedPrompts::QueuePdfPrinter(std::optional<QString> pdfPath) { m_pdfPaths.push_back(std::move(pdfPath)); }

const std::vector<ScriptedPrompts::Question>& ScriptedPrompts::Questions() const { return m_questions; }

std::vector<ScriptedPrompts::Question> ScriptedPrompts::QuestionsOf(Kind kind) const {
  std::vector<Question> found;
  std::copy_if(m_questions.begin(), m_questions.end(), std::back_inserter(found),
               [kind](const Question& question) { return question.kind == kind; });
  return found;
}

int ScriptedPrompts::UnansweredCount() const {
  return static_cast<int>(std::count_if(m_questions.begin(), m_questions.end(),
                                        [](const Question& question) { return !question.answered; }));
}

SaveAnswer ScriptedPrompts::AskSaveChanges(const QString& documentName) {
  Question question{Kind::SaveChanges, documentName, {}, nullptr, !m_saveAnswers.empty(), {}};
  m_questions.push_back(question);
  if (!question.answered) return SaveAnswer::Cancel;
  const SaveAnswer answer = m_saveAnswers.front();
  m_saveAnswers.pop_front();
  return answer;
}

void ScriptedPrompts::ShowError(QWidget* owner, const QString& message) {
  m_questions.push_back({Kind::Error, message, {}, owner, true, {}});
}

void ScriptedPrompts::ShowIntegerRequired(QWidget* field) {
  m_questions.push_back({Kind::IntegerRequired, QString(), {}, field, true, {}});
}

bool ScriptedPrompts::AskFileName(const FileDialogRequest& request, QString& chosenPath) {
  Question question{Kind::FileName, request.initialName, request, request.owner, true, {}};
  const bool chosen = Take(m_fileNames, chosenPath, question);
  m_questions.push_back(question);
  return chosen;
}

bool ScriptedPrompts::BrowseForFolder(QWidget* owner, const QString& title, const QString& startFolder,
                                      QString& chosenFolder) {
  Question question{Kind::Folder, title, {}, owner, true, {}};
  question.file.startFolder = startFolder;
  const bool chosen = Take(m_folders, chosenFolder, question);
  m_questions.push_back(question);
  return chosen;
}

bool ScriptedPrompts::AskFont(QWidget* owner, const QString& current, QString& chosen) {
  Question question{Kind::Font, current, {}, owner, true, {}};
  const bool picked = Take(m_fonts, chosen, question);
  m_questions.push_back(question);
  return picked;
}

int ScriptedPrompts::AskChoice(QWidget* owner, const QString& question, const QStringList& answers) {
  m_questions.push_back({Kind::Choice, question, {}, owner, !m_choices.empty(), answers});
  if (m_choices.empty()) return static_cast<int>(answers.size()) - 1;
  const int answer = m_choices.front();
  m_choices.pop_front();
  return answer;
}

bool ScriptedPrompts::AskPassword(QWidget* owner, const QString& text, QString& password) {
  Question question{Kind::Password, text, {}, owner, true, {}};
  const bool typed = Take(m_passwords, password, question);
  m_questions.push_back(question);
  return typed;
}

bool ScriptedPrompts::AskPrinter(QWidget* owner, QPrinter& printer) {
  Question question{Kind::Printer, QString(), {}, owner, true, {}};
  QString pdfPath;
  const bool chosen = Take(m_pdfPaths, pdfPath, question);
  m_questions.push_back(question);
  if (!chosen) return false;
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(pdfPath);
  return true;
}

void ScriptedPrompts::ShowPrintPreview(QWidget* owner, QPrinter& printer,
                                       const std::function<void(QPrinter&)>& printPages) {
  Question question{Kind::PrintPreview, QString(), {}, owner, true, {}};
  QString pdfPath;
  const bool shown = Take(m_pdfPaths, pdfPath, question);
  m_questions.push_back(question);
  if (!shown) return;
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(pdfPath);
  printPages(printer);
}

bool ScriptedPrompts::Take(std::deque<std::optional<QString>>& queue, QString& out, Question& question) {
  question.answered = !queue.empty();
  if (!question.answered) return false;
  const std::optional<QString> answer = queue.front();
  queue.pop_front();
  if (!answer) return false;
  out = *answer;
  return true;
}

}  // namespace testsupport
