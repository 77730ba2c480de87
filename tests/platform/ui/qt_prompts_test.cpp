#include "platform/ui/qt_prompts.h"

#include "tests/support/modal_answer.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>
#include <QAbstractButton>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QStandardPaths>
#include <QTest>

#include <optional>

namespace {

using platform::ui::QtPrompts;
using platform::SaveAnswer;
using testsupport::ModalAnswer;

// Clicks the message box's button of the given role and records the box's text.
ModalAnswer::Answer ClickButton(QMessageBox::StandardButton which, QString& text) {
  return [which, &text](QWidget* dialog) {
    auto* box = qobject_cast<QMessageBox*>(dialog);
    ASSERT_NE(box, nullptr);
    text = box->text();
    box->button(which)->click();
  };
}

TEST(QtPromptsTest, TheSaveQuestionOffersYesNoAndCancel) {
  QtPrompts prompts;
  const std::pair<QMessageBox::StandardButton, SaveAnswer> cases[] = {
      {QMessageBox::Yes, SaveAnswer::Yes}, {QMessageBox::No, SaveAnswer::No}, {QMessageBox::Cancel, SaveAnswer::Cancel}};
  for (const auto& [button, answer] : cases) {
    QString text;
    ModalAnswer answerer(ClickButton(button, text));
    EXPECT_EQ(prompts.AskSaveChanges(QStringLiteral("20020916.diary")), answer);
    EXPECT_TRUE(answerer.Answered());
    EXPECT_TRUE(text.contains(QStringLiteral("20020916.diary")));
    EXPECT_EQ(text, QStringLiteral("20020916.diary への変更を保存しますか?"));
  }
}

TEST(QtPromptsTest, AChoiceOffersItsOwnAnswersAndClosingTakesTheLast) {
  QtPrompts prompts;
  const QStringList answers = {QStringLiteral("復元する"), QStringLiteral("破棄する"), QStringLiteral("あとで決める")};
  for (int chosen = 0; chosen < 3; ++chosen) {
    QStringList shown;
    QString text;
    ModalAnswer answerer([&](QWidget* dialog) {
      auto* box = qobject_cast<QMessageBox*>(dialog);
      ASSERT_NE(box, nullptr);
      text = box->text();
      QAbstractButton* choice = nullptr;
      for (QAbstractButton* button : box->buttons()) {
        shown.append(button->text());
        if (button->text() == answers[chosen]) choice = button;
      }
      ASSERT_NE(choice, nullptr);
      choice->click();
    });
    EXPECT_EQ(prompts.AskChoice(nullptr, QStringLiteral("restore?"), answers), chosen);
    EXPECT_TRUE(answerer.Answered());
    EXPECT_EQ(text, QStringLiteral("restore?"));
    shown.sort();
    QStringList expected = answers;
    expected.sort();
    EXPECT_EQ(shown, expected);
  }
  ModalAnswer escape([](QWidget* dialog) { QTest::keyClick(dialog, Qt::Key_Escape); });
  EXPECT_EQ(prompts.AskChoice(nullptr, QStringLiteral("restore?"), answers), 2);
  EXPECT_TRUE(escape.Answered());
}

// A question that quotes a path from a file shows it as it is, never as markup.
TEST(QtPromptsTest, AChoiceShowsItsQuestionAsPlainText) {
  QtPrompts prompts;
  const QString question = QStringLiteral("/tmp/<b>x</b><img src=\"/etc\">/20021001.diary\n復元しますか?");
  std::optional<Qt::TextFormat> format;
  QString shown;
  ModalAnswer answerer([&](QWidget* dialog) {
    auto* label = dialog->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    ASSERT_NE(label, nullptr);
    format = label->textFormat();
    shown = label->text();
    QTest::keyClick(dialog, Qt::Key_Escape);
  });
  prompts.AskChoice(nullptr, question, {QStringLiteral("復元する"), QStringLiteral("あとで決める")});
  ASSERT_TRUE(answerer.Answered());
  EXPECT_EQ(format, Qt::PlainText);
  EXPECT_EQ(shown.toStdString(), question.toStdString());
}

TEST(QtPromptsTest, TheErrorAndTheIntegerPromptAreMessageBoxes) {
  QtPrompts prompts;
  QString text;
  {
    ModalAnswer answerer(ClickButton(QMessageBox::Ok, text));
    prompts.ShowError(nullptr, QStringLiteral("cannot write x.diary"));
    EXPECT_TRUE(answerer.Answered());
    EXPECT_EQ(text, QStringLiteral("cannot write x.diary"));
  }
  QWidget window;
  auto* field = new QLineEdit(&window);
  window.show();
  ModalAnswer answerer(ClickButton(QMessageBox::Ok, text));
  prompts.ShowIntegerRequired(field);
  EXPECT_TRUE(answerer.Answered());
  EXPECT_EQ(text, QStringLiteral("整数を入力してください。"));
}

TEST(QtPromptsTest, TheFileDialogReturnsTheChosenFile) {
  testsupport::TempFolder folder;
  folder.Write("page.html", "");
  QtPrompts prompts;
  platform::FileDialogRequest request;
  request.filter = QStringLiteral("HTML ファイル(*.html,*htm)|*.html;*.htm||");
  request.initialName = QString::fromStdString(folder.File("page.html"));
  QStringList filters;
  ModalAnswer answerer([&](QWidget* dialog) {
    auto* fileDialog = qobject_cast<QFileDialog*>(dialog);
    ASSERT_NE(fileDialog, nullptr);
    filters = fileDialog->nameFilters();
    QMetaObject::invokeMethod(fileDialog, "accept");
  });
  QString chosen;
  ASSERT_TRUE(prompts.AskFileName(request, chosen));
  EXPECT_EQ(QDir::toNativeSeparators(chosen), QString::fromStdString(folder.File("page.html")));
  EXPECT_EQ(filters, QStringList{QStringLiteral("HTML ファイル(*.html,*htm) (*.html *.htm)")});

  ModalAnswer cancel([](QWidget* dialog) { qobject_cast<QDialog*>(dialog)->reject(); });
  EXPECT_FALSE(prompts.AskFileName(request, chosen));
  EXPECT_TRUE(cancel.Answered());
}

TEST(QtPromptsTest, TheFolderBrowserStartsAtItsFolderAndReturnsTheChosenOne) {
  testsupport::TempFolder folder;
  const QString log = QString::fromStdString(folder.File("log"));
  ASSERT_TRUE(QDir().mkpath(log));
  QtPrompts prompts;
  struct Case {
    QString start;
    QString shown;
  };
  // Without a folder of its own it starts at the desktop (the home when there is none).
  const QString desktop = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
  const QString start = QFileInfo(desktop).isDir() ? desktop : QDir::homePath();
  const Case cases[] = {{QString(), start}, {log, log}, {log + "/gone/deeper", log}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.start.toStdString());
    QString title;
    QString shown;
    ModalAnswer answerer([&](QWidget* dialog) {
      auto* fileDialog = qobject_cast<QFileDialog*>(dialog);
      ASSERT_NE(fileDialog, nullptr);
      title = fileDialog->windowTitle();
      shown = QDir::toNativeSeparators(fileDialog->directory().absolutePath());
      EXPECT_EQ(fileDialog->fileMode(), QFileDialog::Directory);
      fileDialog->setDirectory(QString::fromStdString(folder.Path()));
      QMetaObject::invokeMethod(fileDialog, "accept");
    });
    QString chosen = QStringLiteral("/somewhere/else");
    ASSERT_TRUE(prompts.BrowseForFolder(nullptr, QStringLiteral("原稿のフォルダ"), c.start, chosen));
    EXPECT_EQ(QDir::toNativeSeparators(chosen), QString::fromStdString(folder.Path()).chopped(1));
    EXPECT_EQ(title, QStringLiteral("原稿のフォルダ"));
    EXPECT_EQ(shown, QDir::toNativeSeparators(c.shown));
  }
}

TEST(QtPromptsTest, ThePrintDialogSetsThePrinterUp) {
#ifdef _WIN32
  GTEST_SKIP() << "Windows's print dialog is the system's own, not Qt widgets a test can fill in";
#endif
  testsupport::TempFolder folder;
  const QString pdf = QString::fromStdString(folder.File("out.pdf"));
  QtPrompts prompts;
  ModalAnswer answerer([&](QWidget* dialog) {
    auto* printDialog = qobject_cast<QPrintDialog*>(dialog);
    ASSERT_NE(printDialog, nullptr);
    // The user picks printing to a PDF file and names the file.
    auto* printers = printDialog->findChild<QComboBox*>(QStringLiteral("printers"));
    ASSERT_NE(printers, nullptr);
    printers->setCurrentIndex(printers->count() - 1);  // the PDF file comes after the printers
    printDialog->findChild<QLineEdit*>(QStringLiteral("filename"))->setText(pdf);
    QMetaObject::invokeMethod(printDialog, "accept");
  });
  QPrinter printer;
  ASSERT_TRUE(prompts.AskPrinter(nullptr, printer));
  EXPECT_EQ(printer.outputFormat(), QPrinter::PdfFormat);
  EXPECT_EQ(printer.outputFileName(), pdf);

  ModalAnswer cancel([](QWidget* dialog) { qobject_cast<QDialog*>(dialog)->reject(); });
  EXPECT_FALSE(prompts.AskPrinter(nullptr, printer));
  EXPECT_TRUE(cancel.Answered());
}

TEST(QtPromptsTest, ThePrintPreviewShowsThePagesDrawn) {
  QtPrompts prompts;
  int pages = 0;
  ModalAnswer answerer([&](QWidget* dialog) {
    auto* preview = dialog->findChild<QPrintPreviewWidget*>();
    ASSERT_NE(preview, nullptr);
    preview->updatePreview();
    pages = preview->pageCount();
    dialog->close();
  });
  QPrinter printer;
  prompts.ShowPrintPreview(nullptr, printer, [](QPrinter& printer) {
    QPainter painter(&printer);
    printer.newPage();
    printer.newPage();
  });
  EXPECT_TRUE(answerer.Answered());
  EXPECT_EQ(pages, 3);
}

TEST(QtPromptsTest, FilterStringsBecomeNameFilters) {
  const std::pair<QString, QStringList> cases[] = {
      {QString(), {}},
      {QStringLiteral("||"), {}},
      {QStringLiteral("Text (*.txt)|*.txt||"), {QStringLiteral("Text (*.txt) (*.txt)")}},
      {QStringLiteral("Ruby|*.rb;*.rbw|All|*.*||"), {QStringLiteral("Ruby (*.rb *.rbw)"), QStringLiteral("All (*.*)")}},
  };
  for (const auto& [filter, expected] : cases) EXPECT_EQ(QtPrompts::NameFilters(filter), expected) << filter.toStdString();
}

}  // namespace
