#include "platform/ui/template_dialog.h"

#include "platform/ui/data_exchange.h"
#include "platform/ui/dialog_units.h"
#include "platform/ui/list_control.h"
#include "tests/support/scripted_prompts.h"
#include "tests/support/modal_answer.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using platform::ui::ControlKind;
using platform::ui::DialogKind;

const platform::ui::DialogTemplate& OuterTemplate() {
  static const platform::ui::DialogTemplate t = {
      .id = 901,
      .caption = "外側",
      .fontFace = "ＭＳ Ｐゴシック",
      .width = 200,
      .height = 120,
      .controls = {
          {.id = platform::ui::kIdOk,
           .kind = ControlKind::PushButton,
           .text = "OK",
           .rect = {100, 100, 40, 14},
           .style = platform::ui::kStyleDefaultButton},
          {.id = platform::ui::kIdCancel, .kind = ControlKind::PushButton, .text = "Cancel", .rect = {150, 100, 40, 14}},
          {.id = 50, .kind = ControlKind::Frame, .rect = {5, 5, 190, 90}},
      }};
  return t;
}

const platform::ui::DialogTemplate& InnerTemplate() {
  static const platform::ui::DialogTemplate t = {
      .id = 902,
      .kind = DialogKind::Child,
      .fontFace = "ＭＳ Ｐゴシック",
      .width = 190,
      .height = 90,
      .controls = {
          {.kind = ControlKind::Label, .text = "velkin.conf\n(設定ファイル):", .rect = {5, 5, 44, 18}, .buddy = 60},
          {.id = 60, .kind = ControlKind::Edit, .rect = {50, 5, 100, 12}},
          {.id = 61, .kind = ControlKind::PushButton, .text = "...", .rect = {155, 5, 10, 14}},
          {.id = 62, .kind = ControlKind::ListView, .rect = {5, 30, 150, 50}, .style = platform::ui::kStyleBorder},
      }};
  return t;
}

class InnerDialog : public platform::ui::TemplateDialog {
 public:
  InnerDialog() : TemplateDialog(InnerTemplate()) {
    MapClicked(61, [this] { ++m_nClicks; });
    MapNotify(60, platform::ui::Notification::KillFocus, [this](const platform::ui::NotifyHeader& header, long* result) {
      m_killFocusFrom = header.id;
      *result = 0;
    });
    MapNotify(62, platform::ui::Notification::Click,
              [this](const platform::ui::NotifyHeader&, long*) { m_clickedRow = m_list->NextSelectedRow(); });
  }

  CString m_strPath;
  platform::ui::ListControl* m_list = nullptr;
  int m_nClicks = 0;
  int m_killFocusFrom = 0;
  int m_clickedRow = -2;

 protected:
  void DoDataExchange(platform::ui::DataExchange& dx) override {
    dx.Control(62, m_list);
    dx.Text(60, m_strPath);
  }
};

class OuterDialog : public platform::ui::TemplateDialog {
 public:
  OuterDialog() : TemplateDialog(OuterTemplate()) {}

  InnerDialog m_inner;
  int m_nOkCount = 0;

 protected:
  bool OnInitDialog() override {
    TemplateDialog::OnInitDialog();
    m_inner.CreateChild(Control(50));
    m_inner.show();
    return true;
  }
  void OnOK() override {
    ++m_nOkCount;
    if (m_inner.ReadControls()) Finish(platform::ui::kIdOk);
  }
};

class TemplateDialogTest : public testing::Test {
 protected:
  testsupport::ScriptedPrompts m_prompts;
  OuterDialog m_dlg;
};

TEST(DialogUnitsTest, EdgesAreConvertedWithTheBaseUnitsAndRounded) {
  const platform::ui::DialogUnits units(7, 13);
  // x = 5*7/4 = 8.75, right = 20*7/4 = 35; y = 12*13/8 = 19.5, bottom = 20*13/8 = 32.5.
  EXPECT_EQ(units.ToPixels(platform::ui::DialogRect{5, 12, 15, 8}), QRect(9, 20, 26, 13));
  EXPECT_EQ(units.ToPixels(303, 221), QSize(530, 359));
  const platform::ui::DialogUnits windows(6, 12);
  EXPECT_EQ(windows.ToPixels(platform::ui::DialogRect{21, 15, 39, 12}), QRect(32, 23, 58, 18));
}

TEST_F(TemplateDialogTest, ControlsStandAtTheirTemplateRectanglesInTheDialogFont) {
  QRect okRect;
  QSize size;
  testsupport::ModalAnswer answer([&](QWidget* dialog) {
    okRect = m_dlg.Control(platform::ui::kIdOk)->geometry();
    size = dialog->size();
    dialog->close();
  });
  m_dlg.DoModal();
  const platform::ui::DialogUnits units(platform::ui::DialogFont("ＭＳ Ｐゴシック", 9));
  EXPECT_EQ(okRect, units.ToPixels(platform::ui::DialogRect{100, 100, 40, 14}));
  EXPECT_EQ(size, units.ToPixels(200, 120));
  EXPECT_EQ(m_dlg.Control(platform::ui::kIdOk), nullptr);  // the controls live only while open
}

TEST_F(TemplateDialogTest, EnterAndEscapeInAChildReachTheDialogThatHoldsIt) {
  for (const auto& [key, expected] :
       {std::pair{Qt::Key_Return, platform::ui::kIdOk}, {Qt::Key_Escape, platform::ui::kIdCancel}}) {
    bool stayedOpen = false;
    testsupport::ModalAnswer answer([&, key = key](QWidget* dialog) {
      ASSERT_TRUE(QTest::qWaitForWindowActive(dialog));
      auto* edit = m_dlg.m_inner.ControlAs<QLineEdit>(60);
      QTest::keyClicks(edit, QStringLiteral("typed"));
      QTest::keyClick(edit, key);
      stayedOpen = dialog->isVisible();
      if (stayedOpen) dialog->close();
    });
    EXPECT_EQ(m_dlg.DoModal(), expected);
    EXPECT_FALSE(stayedOpen);
    EXPECT_EQ(m_dlg.m_inner.m_nClicks, 0);  // the child's own button was not pressed
  }
  EXPECT_EQ(m_dlg.m_nOkCount, 1);
  EXPECT_EQ(m_dlg.m_inner.m_strPath, "typed");
  EXPECT_EQ(m_dlg.m_inner.Control(60), nullptr);
  EXPECT_EQ(m_dlg.m_inner.parent(), nullptr);
}

TEST_F(TemplateDialogTest, EachOpeningStartsFromTheTemplateAndTheMembers) {
  m_dlg.m_inner.m_strPath = "kept";
  QStringList shown;
  for (int opening = 0; opening < 2; ++opening) {
    testsupport::ModalAnswer answer([&](QWidget* dialog) {
      auto* edit = m_dlg.m_inner.ControlAs<QLineEdit>(60);
      shown << edit->text() << QString::number(m_dlg.m_inner.m_list->RowCount());
      edit->setText(QStringLiteral("typed, then cancelled"));
      m_dlg.m_inner.m_list->InsertRow(-1, "row");
      dialog->close();
    });
    m_dlg.DoModal();
  }
  EXPECT_EQ(shown, (QStringList{"kept", "0", "kept", "0"}));
}

TEST_F(TemplateDialogTest, TheMessageMapReachesButtonsListsAndFocusChanges) {
  testsupport::ModalAnswer answer([&](QWidget* dialog) {
    ASSERT_TRUE(QTest::qWaitForWindowActive(dialog));  // focus changes need an active window
    InnerDialog& inner = m_dlg.m_inner;
    QTest::mouseClick(inner.ControlAs<QPushButton>(61), Qt::LeftButton);
    inner.m_list->InsertColumn(0, QStringLiteral("名前"), 100);
    inner.m_list->InsertRow(-1, "first");
    inner.m_list->InsertRow(-1, "second");
    const QRect second = inner.m_list->visualItemRect(inner.m_list->topLevelItem(1));
    QTest::mouseClick(inner.m_list->viewport(), Qt::LeftButton, {}, second.center());
    inner.Control(60)->setFocus();
    inner.Control(61)->setFocus();
    dialog->close();
  });
  m_dlg.DoModal();
  EXPECT_EQ(m_dlg.m_inner.m_nClicks, 1);
  EXPECT_EQ(m_dlg.m_inner.m_clickedRow, 1);
  EXPECT_EQ(m_dlg.m_inner.m_killFocusFrom, 60);
}

TEST_F(TemplateDialogTest, TheFieldNameIsItsLabelWithoutTheColonOnOneLine) {
  testsupport::ModalAnswer answer([&](QWidget* dialog) { dialog->close(); });
  m_dlg.DoModal();
  EXPECT_EQ(m_dlg.m_inner.FieldName(60), QStringLiteral("velkin.conf (設定ファイル)"));
}

TEST(ListControlTest, RowsKeepTheirBytesAndSelectionIsFoundFromTheTop) {
  platform::ui::ListControl list(true, nullptr);
  list.InsertColumn(0, QStringLiteral("a"), 100);
  list.InsertColumn(1, QStringLiteral("b"), 100);
  EXPECT_EQ(list.InsertRow(-1, "x\x80"), 0);
  EXPECT_EQ(list.InsertRow(-1, "\x83\x5C"), 1);  // a trail byte 0x5C
  EXPECT_EQ(list.InsertRow(0, "top"), 0);
  list.SetRowText(2, 1, "cond");
  EXPECT_EQ(list.RowCount(), 3);
  EXPECT_EQ(list.RowText(1, 0), "x\x80");
  EXPECT_EQ(list.RowText(2, 0), "\x83\x5C");
  EXPECT_EQ(list.RowText(2, 1), "cond");
  EXPECT_EQ(list.headerItem()->text(1), QStringLiteral("b"));
  EXPECT_EQ(list.NextSelectedRow(), -1);
  list.topLevelItem(2)->setSelected(true);
  list.topLevelItem(1)->setSelected(true);
  EXPECT_EQ(list.NextSelectedRow(), 1);
  EXPECT_EQ(list.NextSelectedRow(1), 2);
  EXPECT_TRUE(list.DeleteRow(1));
  EXPECT_FALSE(list.DeleteRow(5));
  EXPECT_EQ(list.RowText(1, 0), "\x83\x5C");
}

}  // namespace
