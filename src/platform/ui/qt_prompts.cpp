#include "platform/ui/qt_prompts.h"

#include "platform/ui/ui_texts.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QStandardPaths>

#include <algorithm>
#include <vector>

namespace platform::ui {

namespace {

QString BoxTitle() { return QApplication::applicationDisplayName(); }

// Without an owner the active window serves as parent; if there is none either, the result is null
// and the dialog has no parent.
QWidget* WindowOf(QWidget* widget) { return widget ? widget->window() : QApplication::activeWindow(); }

// A message box in the middle of its owner's window. Qt places a box by the
// frame sizes the window system gave, and guesses them before it has: the box
// stood off the middle, over the window's edge.
class CentredMessageBox : public QMessageBox {
 public:
  using QMessageBox::QMessageBox;

 protected:
  // The box has its final size here, and is not on the screen yet: its frame
  // is taken to be as wide as the window's.
  void showEvent(QShowEvent* event) override {
    QMessageBox::showEvent(event);
    if (parentWidget() == nullptr) return;
    const QWidget* window = parentWidget()->window();
    QRect placed(QPoint(), size() + window->frameGeometry().size() - window->size());
    placed.moveCenter(window->frameGeometry().center());
    // Never past the screen's edges, where a window near them would put it.
    const QRect screen = window->screen()->availableGeometry();
    placed.moveLeft(std::max(screen.left(), std::min(placed.left(), screen.right() - placed.width() + 1)));
    placed.moveTop(std::max(screen.top(), std::min(placed.top(), screen.bottom() - placed.height() + 1)));
    move(placed.topLeft());
  }
};

int ShowBox(QMessageBox::Icon icon, QWidget* owner, const QString& text,
            QMessageBox::StandardButtons buttons = QMessageBox::Ok,
            QMessageBox::StandardButton defaultButton = QMessageBox::NoButton) {
  CentredMessageBox box(icon, BoxTitle(), text, buttons, owner);
  if (defaultButton != QMessageBox::NoButton) box.setDefaultButton(defaultButton);
  return box.exec();
}

// The folder itself when it is there, else its nearest parent that is; "" for none.
QString NearestFolder(const QString& folder) {
  if (folder.isEmpty()) return QString();
  QFileInfo candidate(QDir::cleanPath(QFileInfo(folder).absoluteFilePath()));
  while (!candidate.isDir()) {
    if (candidate.isRoot()) return QString();
    candidate = QFileInfo(candidate.absolutePath());
  }
  return candidate.absoluteFilePath();
}

}  // namespace

SaveAnswer QtPrompts::AskSaveChanges(const QString& documentName) {
  const int button = ShowBox(QMessageBox::Question, QApplication::activeWindow(),
                             CurrentUiTexts().saveQuestion(documentName),
                             QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Yes);
  if (button == QMessageBox::Yes) return SaveAnswer::Yes;
  if (button == QMessageBox::No) return SaveAnswer::No;
  return SaveAnswer::Cancel;
}

void QtPrompts::ShowError(QWidget* owner, const QString& message) {
  ShowBox(QMessageBox::Warning, WindowOf(owner), message);
}

void QtPrompts::ShowIntegerRequired(QWidget* field) {
  ShowBox(QMessageBox::Warning, WindowOf(field), CurrentUiTexts().integerRequired());
}

bool QtPrompts::AskFileName(const FileDialogRequest& request, QString& chosenPath) {
  QFileDialog dialog(WindowOf(request.owner));
  dialog.setAcceptMode(request.forOpening ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
  dialog.setFileMode(request.forOpening && request.mustExist ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
  dialog.setOption(QFileDialog::HideNameFilterDetails);
  const QStringList filters = NameFilters(request.filter);
  if (!filters.isEmpty()) dialog.setNameFilters(filters);
  dialog.setDefaultSuffix(request.defaultExtension);
  if (const QString start = NearestFolder(request.startFolder); !start.isEmpty()) dialog.setDirectory(start);
  if (!request.initialName.isEmpty()) dialog.selectFile(request.initialName);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return false;
  chosenPath = dialog.selectedFiles().first();
  return true;
}

bool QtPrompts::BrowseForFolder(QWidget* owner, const QString& title, const QString& startFolder,
                                QString& chosenFolder) {
  // Without a folder of its own the browser starts at the desktop.
  QString start = NearestFolder(startFolder);
  if (start.isEmpty()) start = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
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
  // Both strings use QFont's own text form, so a chosen font can be stored and passed back as
  // current.
  font.fromString(current);
  bool accepted = false;
  const QFont picked = QFontDialog::getFont(&accepted, font, WindowOf(owner));
  if (!accepted) return false;
  chosen = picked.toString();
  return true;
}

int QtPrompts::AskChoice(QWidget* owner, const QString& question, const QStringList& answers) {
  CentredMessageBox box(QMessageBox::Question, BoxTitle(), question, QMessageBox::NoButton, WindowOf(owner));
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

bool QtPrompts::AskPassword(QWidget* owner, const QString& question, QString& password) {
  bool accepted = false;
  const QString typed =
      QInputDialog::getText(WindowOf(owner), BoxTitle(), question, QLineEdit::Password, QString(), &accepted);
  if (!accepted) return false;
  password = typed;
  return true;
}

bool QtPrompts::AskPrinter(QWidget* owner, QPrinter& printer) {
  QPrintDialog dialog(&printer, WindowOf(owner));
  return dialog.exec() == QDialog::Accepted;
}

void QtPrompts::ShowPrintPreview(QWidget* owner, QPrinter& printer,
                                 const std::function<void(QPrinter&)>& printPages) {
  QPrintPreviewDialog dialog(&printer, WindowOf(owner));
  QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, [&printPages](QPrinter* printer) { printPages(*printer); });
  dialog.exec();
}

// "Text|*.txt;*.log||" splits into "Text", "*.txt;*.log" and two empty parts. The first pair
// becomes "Text (*.txt *.log)", with the spaces Qt expects between patterns, and the empty part at
// index 2 ends the loop. An empty filter gives an empty list.
QStringList QtPrompts::NameFilters(const QString& filter) {
  const QStringList parts = filter.split(QLatin1Char('|'));
  QStringList filters;
  // Pairs of description and patterns; the empty part after the last pair ends the list.
  for (qsizetype i = 0; i + 1 < parts.size() && !parts[i].isEmpty(); i += 2) {
    const QString patterns = parts[i + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts).join(QLatin1Char(' '));
    // Passing both values to one arg call fills the places in a single pass, so a "%2" inside a
    // description stays as it is.
    filters << QStringLiteral("%1 (%2)").arg(parts[i], patterns);
  }
  return filters;
}

}  // namespace platform::ui
