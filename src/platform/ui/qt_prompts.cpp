#include "platform/ui/qt_prompts.h"

#include "platform/ui/ui_texts.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QStandardPaths>

#include <algorithm>
#include <vector>

namespace platform::ui {

namespace {

QString BoxTitle() { return QApplication::applicationDisplayName(); }

QWidget* WindowOf(QWidget* widget) { return widget ? widget->window() : QApplication::activeWindow(); }

}  // namespace

SaveAnswer QtPrompts::AskSaveChanges(const QString& documentName) {
  const auto button = QMessageBox::question(QApplication::activeWindow(), BoxTitle(),
                                            CurrentUiTexts().saveQuestion(documentName),
                                            QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Yes);
  if (button == QMessageBox::Yes) return SaveAnswer::Yes;
  if (button == QMessageBox::No) return SaveAnswer::No;
  return SaveAnswer::Cancel;
}

void QtPrompts::ShowError(QWidget* owner, const QString& message) {
  QMessageBox::warning(WindowOf(owner), BoxTitle(), message);
}

void QtPrompts::ShowIntegerRequired(QWidget* field) {
  QMessageBox::warning(WindowOf(field), BoxTitle(), CurrentUiTexts().integerRequired());
}

bool QtPrompts::AskFileName(const FileDialogRequest& request, QString& chosenPath) {
  QFileDialog dialog(WindowOf(request.owner));
  dialog.setAcceptMode(request.forOpening ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
  dialog.setFileMode(request.forOpening && request.mustExist ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
  dialog.setOption(QFileDialog::HideNameFilterDetails);
  const QStringList filters = NameFilters(request.filter);
  if (!filters.isEmpty()) dialog.setNameFilters(filters);
  dialog.setDefaultSuffix(request.defaultExtension);
  if (!request.initialName.isEmpty()) dialog.selectFile(request.initialName);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return false;
  chosenPath = dialog.selectedFiles().first();
  return true;
}

bool QtPrompts::BrowseForFolder(QWidget* owner, const QString& title, QString& chosenFolder) {
  // The browser starts at the desktop, never at the folder the field holds.
  QString start = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
  if (!QFileInfo(start).isDir()) start = QDir::homePath();
  QFileDialog dialog(WindowOf(owner), title, start);
  dialog.setFileMode(QFileDialog::Directory);
  dialog.setOption(QFileDialog::ShowDirsOnly);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return false;
  chosenFolder = dialog.selectedFiles().first();
  return true;
}

bool QtPrompts::AskFont(QWidget* owner, const QString& current, QString& chosen) {
  QFont font;
  font.fromString(current);
  bool accepted = false;
  const QFont picked = QFontDialog::getFont(&accepted, font, WindowOf(owner));
  if (!accepted) return false;
  chosen = picked.toString();
  return true;
}

int QtPrompts::AskChoice(QWidget* owner, const QString& question, const QStringList& answers) {
  QMessageBox box(QMessageBox::Question, BoxTitle(), question, QMessageBox::NoButton, WindowOf(owner));
  // A question may quote a name from a file: "<b>" in it is text, not markup.
  box.setTextFormat(Qt::PlainText);
  std::vector<QAbstractButton*> buttons;
  for (const QString& answer : answers) buttons.push_back(box.addButton(answer, QMessageBox::AcceptRole));
  if (buttons.empty()) return -1;
  box.setDefaultButton(static_cast<QPushButton*>(buttons.front()));
  box.setEscapeButton(buttons.back());
  box.exec();
  const auto chosen = std::find(buttons.begin(), buttons.end(), box.clickedButton());
  return static_cast<int>((chosen == buttons.end() ? buttons.end() - 1 : chosen) - buttons.begin());
}

QStringList QtPrompts::NameFilters(const QString& filter) {
  const QStringList parts = filter.split(QLatin1Char('|'));
  QStringList filters;
  // Pairs of description and patterns; the empty part after the last pair ends the list.
  for (qsizetype i = 0; i + 1 < parts.size() && !parts[i].isEmpty(); i += 2) {
    const QString patterns = parts[i + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts).join(QLatin1Char(' '));
    filters << QStringLiteral("%1 (%2)").arg(parts[i], patterns);
  }
  return filters;
}

}  // namespace platform::ui
