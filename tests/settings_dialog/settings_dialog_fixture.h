#pragma once

// A prepared workspace (velkin.conf, data.ini) and a user's hands on the real
// settings dialog while it is open.

#include "platform/io/executable_path.h"
#include "platform/io/file_io.h"
#include "platform/text/cp932_codec.h"
#include "platform/ui/list_control.h"
#include "platform/ui/template_dialog.h"
#include "platform/ui/tree_control.h"
#include "res/dialog_ids.h"
#include "settings_dialog/settings_dlg.h"
#include "tests/support/modal_answer.h"
#include "tests/support/scripted_prompts.h"
#include "tests/support/temp_folder.h"
#include "tests/support/window_input.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace settingsdialogtest {

using Kind = testsupport::ScriptedPrompts::Kind;

// The bytes of text with the first occurrence of from replaced by to.
inline std::string WithLine(std::string text, const std::string& from, const std::string& to) {
  const size_t pos = text.find(from);
  EXPECT_NE(pos, std::string::npos) << from;
  if (pos != std::string::npos) text.replace(pos, from.size(), to);
  return text;
}

// CP932 bytes of a UTF-8 literal.
inline std::string Cp932(const char* utf8) { return platform::EncodeCp932(QString::fromUtf8(utf8)).bytes; }
// A chosen path as the dialog shows and keeps it: in the system's own form.
inline QString Native(const char* utf8) { return QDir::toNativeSeparators(QString::fromUtf8(utf8)); }

class SettingsDialogTest : public testing::Test {
 protected:
  void SetUp() override {
    WriteConf(testsupport::ReadFixture("settings_dialog_velkin.conf"));
    m_folder.Write("data.ini", IniWith(ConfPath(), "/opt/velkin/velkin.rb", "/usr/bin/ruby"));
    platform::SetExecutablePathForTesting(m_folder.File("zemta"));
  }

  void TearDown() override {
    m_dlg.reset();
    platform::SetExecutablePathForTesting("");
  }

  void WriteConf(const std::string& bytes) { m_folder.Write("velkin.conf", bytes); }
  std::string Conf() const { return m_folder.Read("velkin.conf"); }
  std::string Ini() const { return m_folder.Read("data.ini"); }
  std::string ConfPath() const { return m_folder.File("velkin.conf"); }
  // What OK without edits leaves: the file as it was.
  static std::string Saved() { return testsupport::ReadFixture("settings_dialog_velkin.conf"); }

  static std::string IniWith(const std::string& conf, const std::string& script, const std::string& ruby) {
    return "[Main]\r\nConfPath=" + conf + "\r\nVelkinPath=" + script + "\r\nRubyPath=" + ruby + "\r\n";
  }

  // Opens the dialog (built on first use, after the files are in place), lets
  // act work on it and cancels it if act left it open; the dialog's result.
  int Open(const std::function<void()>& act) {
    if (!m_dlg) m_dlg = std::make_unique<CSettingsDlg>();
    testsupport::ModalAnswer answer([&](QWidget* dialog) {
      m_open = dialog;
      EXPECT_TRUE(QTest::qWaitForWindowActive(dialog));  // focus arrives only then
      act();
      if (dialog->isVisible()) PressCancel();
      m_open = nullptr;
    });
    const int result = m_dlg->DoModal();
    EXPECT_TRUE(answer.Answered());
    return result;
  }

  bool IsOpen() const { return m_open != nullptr && m_open->isVisible(); }

  platform::ui::TemplateDialog* Page(int pageId) const {
    for (auto* page : m_open->findChildren<platform::ui::TemplateDialog*>()) {
      if (page->Template().id == pageId) return page;
    }
    ADD_FAILURE() << "no page " << pageId;
    return nullptr;
  }

  // The one page shown; 0 when none or several are.
  int VisiblePage() const {
    int shown = 0;
    for (auto* page : m_open->findChildren<platform::ui::TemplateDialog*>()) {
      if (page->isVisible()) shown = shown == 0 ? page->Template().id : -1;
    }
    return shown < 0 ? 0 : shown;
  }

  template <class T = QWidget>
  T* ControlOf(int pageId, int id) const {
    T* control = Page(pageId)->ControlAs<T>(id);
    EXPECT_NE(control, nullptr) << pageId << "/" << id;
    return control;
  }

  platform::ui::TreeControl* Tree() const { return m_open->findChild<platform::ui::TreeControl*>(); }

  QTreeWidgetItem* TreeItem(const char* label) const {
    const auto found = Tree()->findItems(QString::fromUtf8(label), Qt::MatchExactly | Qt::MatchRecursive);
    EXPECT_EQ(found.size(), 1) << label;
    return found.value(0, nullptr);
  }

  void SelectPage(const char* label) const { testsupport::ClickTreeItem(*Tree(), TreeItem(label)); }

  // The text of an edit as the user sees it.
  QString Text(int pageId, int id) const {
    QWidget* field = ControlOf(pageId, id);
    if (auto* line = qobject_cast<QLineEdit*>(field)) return line->text();
    return qobject_cast<QPlainTextEdit*>(field)->toPlainText();
  }

  // Replaces an edit's text as the user would: select all, type.
  void Type(int pageId, int id, const QString& text) const { testsupport::ReplaceText(ControlOf(pageId, id), text); }

  // A click where a check box or radio button has its mark, or on a push button.
  void Click(int pageId, int id) const {
    auto* button = ControlOf<QAbstractButton>(pageId, id);
    const bool pushButton = button->inherits("QPushButton");
    const QPoint where = pushButton ? button->rect().center() : QPoint(6, button->height() / 2);
    QTest::mouseClick(button, Qt::LeftButton, {}, where);
  }

  bool IsChecked(int pageId, int id) const { return ControlOf<QAbstractButton>(pageId, id)->isChecked(); }

  platform::ui::ListControl* List(int pageId) const { return ControlOf<platform::ui::ListControl>(pageId, res::kListControl); }

  void ClickRow(int pageId, int row, Qt::KeyboardModifiers modifiers = {}) const {
    platform::ui::ListControl* list = List(pageId);
    testsupport::ClickTreeItem(*list, list->topLevelItem(row), modifiers);
  }

  // A click in the list below its last row.
  void ClickBelowRows(int pageId) const {
    platform::ui::ListControl* list = List(pageId);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, QPoint(20, list->viewport()->height() - 5));
  }

  // Every row's texts, columns joined by "|".
  QStringList Rows(int pageId) const {
    platform::ui::ListControl* list = List(pageId);
    QStringList rows;
    for (int row = 0; row < list->RowCount(); ++row) {
      QStringList columns;
      for (int column = 0; column < list->columnCount(); ++column) {
        columns << platform::DecodeCp932(list->RowText(row, column));
      }
      rows << columns.join(u'|');
    }
    return rows;
  }

  void PressOk() const { QTest::mouseClick(m_dlg->ControlAs<QAbstractButton>(platform::ui::kIdOk), Qt::LeftButton); }
  void PressCancel() const {
    QTest::mouseClick(m_dlg->ControlAs<QAbstractButton>(platform::ui::kIdCancel), Qt::LeftButton);
  }

  bool HasFocus(int pageId, int id) const { return QApplication::focusWidget() == ControlOf(pageId, id); }

  testsupport::ScriptedPrompts m_prompts;
  testsupport::TempFolder m_folder;
  std::unique_ptr<CSettingsDlg> m_dlg;
  QWidget* m_open = nullptr;
};

}  // namespace settingsdialogtest
