#include "platform/ui/qt_prompts.h"

#include "tests/support/modal_answer.h"
#include "tests/support/temp_folder.h"

#include <QAbstractButton>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>
#include <gtest/gtest.h>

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

TEST(QtPromptsTest, TheChoiceOffersTheCallersAnswersAndEscGivesTheLast) {
  QtPrompts prompts;
  const QStringList answers = {QStringLiteral("読み込み直す(&R)"), QStringLiteral("上書きする(&O)"),
                               QStringLiteral("キャンセル")};
  for (int chosen = 0; chosen <= answers.size(); ++chosen) {
    QStringList buttons;
    QString title;
    QString text;
    ModalAnswer answerer([&](QWidget* dialog) {
      auto* box = qobject_cast<QMessageBox*>(dialog);
      ASSERT_NE(box, nullptr);
      title = box->windowTitle();
      text = box->text();
      for (QAbstractButton* button : box->buttons()) buttons << button->text();
      // One past the last button: the user presses Esc.
      if (chosen == answers.size())
        QTest::keyClick(box, Qt::Key_Escape);
      else
        box->buttons()[chosen]->click();
    });
    const int expected = chosen == answers.size() ? chosen - 1 : chosen;
    EXPECT_EQ(prompts.AskChoice(QStringLiteral("外部での変更"), QStringLiteral("question"), answers), expected);
    EXPECT_TRUE(answerer.Answered());
    EXPECT_EQ(buttons, answers);
    EXPECT_EQ(title, QStringLiteral("外部での変更"));
    EXPECT_EQ(text, QStringLiteral("question"));
  }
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
  EXPECT_EQ(chosen, QString::fromStdString(folder.File("page.html")));
  EXPECT_EQ(filters, QStringList{QStringLiteral("HTML ファイル(*.html,*htm) (*.html *.htm)")});

  ModalAnswer cancel([](QWidget* dialog) { qobject_cast<QDialog*>(dialog)->reject(); });
  EXPECT_FALSE(prompts.AskFileName(request, chosen));
  EXPECT_TRUE(cancel.Answered());
}

TEST(QtPromptsTest, TheFolderBrowserReturnsTheChosenFolder) {
  testsupport::TempFolder folder;
  QtPrompts prompts;
  QString title;
  ModalAnswer answerer([&](QWidget* dialog) {
    auto* fileDialog = qobject_cast<QFileDialog*>(dialog);
    ASSERT_NE(fileDialog, nullptr);
    title = fileDialog->windowTitle();
    EXPECT_EQ(fileDialog->fileMode(), QFileDialog::Directory);
    // It starts at the desktop (the home when there is none), not at what the field held.
    EXPECT_EQ(fileDialog->directory().absolutePath(), QDir::homePath());
    fileDialog->setDirectory(QString::fromStdString(folder.Path()));
    QMetaObject::invokeMethod(fileDialog, "accept");
  });
  QString chosen = QStringLiteral("/somewhere/else");
  ASSERT_TRUE(prompts.BrowseForFolder(nullptr, QStringLiteral("原稿のフォルダ"), chosen));
  EXPECT_EQ(chosen, QString::fromStdString(folder.Path()).chopped(1));
  EXPECT_EQ(title, QStringLiteral("原稿のフォルダ"));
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
