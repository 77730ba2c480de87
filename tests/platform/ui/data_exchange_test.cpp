#include "platform/ui/data_exchange.h"

#include "platform/ui/list_control.h"
#include "tests/support/scripted_prompts.h"
#include "platform/ui/template_dialog.h"
#include "tests/support/modal_answer.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using platform::ui::ControlKind;
using platform::ui::ExchangeDirection;
using Kind = testsupport::ScriptedPrompts::Kind;

const platform::ui::DialogTemplate& ExchangeTemplate() {
  static const platform::ui::DialogTemplate t = {
      .id = 900,
      .caption = "exchange",
      .fontFace = "ＭＳ Ｐゴシック",
      .width = 200,
      .height = 160,
      .controls = {
          {.kind = ControlKind::Label, .text = "名前:", .rect = {5, 5, 30, 8}, .buddy = 10},
          {.id = 10, .kind = ControlKind::Edit, .rect = {40, 5, 100, 12}},
          {.kind = ControlKind::Label, .text = "タグ:", .rect = {5, 20, 30, 8}, .buddy = 11},
          {.id = 11, .kind = ControlKind::Edit, .rect = {40, 20, 100, 24}, .style = platform::ui::kStyleMultiLine},
          {.kind = ControlKind::Label, .text = "表示数:", .rect = {5, 50, 30, 8}, .buddy = 12},
          {.id = 12, .kind = ControlKind::Edit, .rect = {40, 50, 40, 12}},
          {.id = 13, .kind = ControlKind::CheckBox, .text = "check", .rect = {5, 65, 60, 10}},
          {.id = 20,
           .kind = ControlKind::RadioButton,
           .text = "a",
           .rect = {5, 80, 30, 10},
           .style = platform::ui::kStyleGroupStart},
          {.id = 21, .kind = ControlKind::RadioButton, .text = "b", .rect = {40, 80, 30, 10}},
          {.id = 22, .kind = ControlKind::CheckBox, .text = "in the group", .rect = {75, 80, 60, 10}},
          {.id = 23, .kind = ControlKind::RadioButton, .text = "c", .rect = {140, 80, 30, 10}},
          {.id = 30,
           .kind = ControlKind::RadioButton,
           .text = "d",
           .rect = {5, 95, 30, 10},
           .style = platform::ui::kStyleGroupStart},
          {.id = 31, .kind = ControlKind::RadioButton, .text = "e", .rect = {40, 95, 30, 10}},
          {.id = 40, .kind = ControlKind::ListView, .rect = {5, 110, 150, 40}},
      }};
  return t;
}

class ExchangeDialog : public platform::ui::TemplateDialog {
 public:
  ExchangeDialog() : TemplateDialog(ExchangeTemplate()) {}

  CString m_strName;
  CString m_strTag;
  int m_nCount = 0;
  int m_bCheck = 0;
  int m_nFirstGroup = -1;
  int m_nSecondGroup = -1;
  platform::ui::ListControl* m_list = nullptr;

 protected:
  void DoDataExchange(platform::ui::DataExchange& dx) override {
    dx.Control(40, m_list);
    dx.Text(10, m_strName);
    dx.Text(11, m_strTag);
    dx.Integer(12, m_nCount);
    dx.CheckBox(13, m_bCheck);
    dx.RadioGroup(20, m_nFirstGroup);
    dx.RadioGroup(30, m_nSecondGroup);
  }
};

// The dialog open (modal) while body acts on it, then cancelled.
class DataExchangeTest : public testing::Test {
 protected:
  void WhileOpen(const std::function<void()>& body) {
    testsupport::ModalAnswer answer([&](QWidget* dialog) {
      ASSERT_TRUE(QTest::qWaitForWindowActive(dialog));  // focus arrives only then
      body();
      dialog->close();
    });
    m_dlg.DoModal();
    ASSERT_TRUE(answer.Answered());
  }

  QLineEdit* Line(int id) { return m_dlg.ControlAs<QLineEdit>(id); }
  QAbstractButton* Button(int id) { return m_dlg.ControlAs<QAbstractButton>(id); }

  testsupport::ScriptedPrompts m_prompts;
  ExchangeDialog m_dlg;
};

TEST_F(DataExchangeTest, TextsComeBackByteForByteWithTheirFormsAndInvalidBytes) {
  // An IBM code with an NEC-selected twin, an escaped invalid byte, a lone lead byte.
  m_dlg.m_strName = "a\xFA\x54\x80z\x81";
  m_dlg.m_strTag = "line1\r\nline2";
  WhileOpen([&] {
    EXPECT_EQ(m_dlg.ControlAs<QPlainTextEdit>(11)->toPlainText(), QStringLiteral("line1\nline2"));
    EXPECT_TRUE(m_dlg.ReadControls());
  });
  EXPECT_EQ(m_dlg.m_strName, "a\xFA\x54\x80z\x81");
  EXPECT_EQ(m_dlg.m_strTag, "line1\r\nline2");
}

TEST_F(DataExchangeTest, LinesTypedIntoAMultiLineEditAreHeldWithCrLf) {
  WhileOpen([&] {
    auto* tag = m_dlg.ControlAs<QPlainTextEdit>(11);
    QTest::keyClicks(tag, QStringLiteral("<hr>"));
    QTest::keyClick(tag, Qt::Key_Return);
    QTest::keyClicks(tag, QStringLiteral("<br>"));
    EXPECT_TRUE(m_dlg.ReadControls());
  });
  EXPECT_EQ(m_dlg.m_strTag, "<hr>\r\n<br>");
}

TEST_F(DataExchangeTest, ATypedCharacterCp932CannotHoldIsRefusedNamingTheField) {
  m_dlg.m_nCount = 7;
  m_dlg.m_strName = "old";
  bool focused = false;
  WhileOpen([&] {
    Line(10)->setText(QStringLiteral("new\U0001F600"));
    Line(12)->setText(QStringLiteral("9"));
    EXPECT_FALSE(m_dlg.ReadControls());
    focused = QApplication::focusWidget() == Line(10) && Line(10)->selectedText() == Line(10)->text();
  });
  EXPECT_TRUE(focused);
  EXPECT_EQ(m_dlg.m_strName, "old");
  EXPECT_EQ(m_dlg.m_nCount, 7);  // the transfer stopped at the refused field
  const auto errors = m_prompts.QuestionsOf(Kind::Error);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_TRUE(errors[0].text.contains(QStringLiteral("「名前」"))) << errors[0].text.toStdString();
  EXPECT_TRUE(errors[0].text.contains(QStringLiteral("U+1F600"))) << errors[0].text.toStdString();
}

TEST_F(DataExchangeTest, CheckingRefusesLikeReadingButLeavesTheMembers) {
  m_dlg.m_nCount = 7;
  bool refused = false;
  bool accepted = false;
  WhileOpen([&] {
    Line(12)->setText(QStringLiteral("x"));
    refused = !m_dlg.CheckControls();
    Line(12)->setText(QStringLiteral("12"));
    accepted = m_dlg.CheckControls();
  });
  EXPECT_TRUE(refused);
  EXPECT_TRUE(accepted);
  EXPECT_EQ(m_dlg.m_nCount, 7);
  ASSERT_EQ(m_prompts.QuestionsOf(Kind::IntegerRequired).size(), 1u);
}

TEST_F(DataExchangeTest, RadioGroupsCountTheirButtonsInTemplateOrderUpToTheNextGroup) {
  struct Case {
    int click;
    int first;
    int second;
  };
  for (const Case& c : {Case{20, 0, -1}, Case{21, 1, -1}, Case{23, 2, -1}, Case{31, -1, 1}}) {
    m_dlg.m_nFirstGroup = -1;
    m_dlg.m_nSecondGroup = -1;
    WhileOpen([&] {
      QTest::mouseClick(Button(c.click), Qt::LeftButton);
      QTest::mouseClick(Button(22), Qt::LeftButton);  // a check box inside the group counts for nothing
      EXPECT_TRUE(m_dlg.ReadControls());
    });
    EXPECT_EQ(m_dlg.m_nFirstGroup, c.first) << c.click;
    EXPECT_EQ(m_dlg.m_nSecondGroup, c.second) << c.click;
  }
}

TEST_F(DataExchangeTest, ShowingAnIndexChecksThatButtonAndMinusOneChecksNone) {
  m_dlg.m_nFirstGroup = 2;
  m_dlg.m_nSecondGroup = 0;
  std::vector<bool> checked;
  WhileOpen([&] {
    for (int id : {20, 21, 23, 30, 31}) checked.push_back(Button(id)->isChecked());
    m_dlg.m_nFirstGroup = -1;
    m_dlg.ShowMembers();
    for (int id : {20, 21, 23}) checked.push_back(Button(id)->isChecked());
  });
  EXPECT_EQ(checked, (std::vector<bool>{false, false, true, true, false, false, false, false}));
}

TEST_F(DataExchangeTest, CheckBoxesAndBoundControls) {
  m_dlg.m_bCheck = 1;
  bool shownChecked = false;
  bool bound = false;
  WhileOpen([&] {
    shownChecked = Button(13)->isChecked();
    bound = m_dlg.m_list == m_dlg.Control(40) && m_dlg.m_list != nullptr;
    QTest::mouseClick(Button(13), Qt::LeftButton);
    EXPECT_TRUE(m_dlg.ReadControls());
  });
  EXPECT_TRUE(shownChecked);
  EXPECT_TRUE(bound);
  EXPECT_EQ(m_dlg.m_bCheck, 0);
}

TEST(ParseWholeNumberTest, BlanksAroundASignAndDigitsOnly) {
  struct Case {
    const char* text;
    bool ok;
    int value;
  };
  const Case cases[] = {
      {"15", true, 15},
      {" 20 ", true, 20},
      {"\t-5", true, -5},
      {"+3", true, 3},
      {"0", true, 0},
      {"2147483647", true, 2147483647},
      {"-2147483648", true, -2147483647 - 1},
      {"2147483648", false, 0},
      {"-2147483649", false, 0},
      {"", false, 0},
      {"  ", false, 0},
      {"-", false, 0},
      {"1 2", false, 0},
      {"12a", false, 0},
      {"0x10", false, 0},
      {"--1", false, 0},
      {"１２", false, 0},
  };
  for (const Case& c : cases) {
    int value = 0;
    EXPECT_EQ(platform::ui::ParseWholeNumber(QString::fromUtf8(c.text), value), c.ok) << c.text;
    if (c.ok) {
      EXPECT_EQ(value, c.value) << c.text;
    }
  }
}

}  // namespace
