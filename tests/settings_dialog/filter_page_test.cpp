#include "settings_dialog_fixture.h"

namespace settingsdialogtest {
namespace {

using FilterPage = SettingsDialogTest;
constexpr int kPage = res::kFilterPage;

TEST_F(FilterPage, WithoutFilterLinesTheListIsEmptyAndOkStoresNone) {
  WriteConf("LF2BR = true\r\n");
  int rows = -1;
  Open([&] {
    SelectPage("フィルタ");
    rows = List(kPage)->RowCount();
    PressOk();
  });
  EXPECT_EQ(rows, 0);
  EXPECT_EQ(Conf().find("FILTER"), std::string::npos);
}

TEST_F(FilterPage, AnAddedNameGoesLastAndAnEmptyOneIsAddedAsItIs) {
  QStringList rows;
  QString entry;
  Open([&] {
    SelectPage("フィルタ");
    Type(kPage, res::kFilterNameEdit, QStringLiteral("emoji"));
    Click(kPage, res::kAddButton);
    entry = Text(kPage, res::kFilterNameEdit);
    Click(kPage, res::kAddButton);
    rows = Rows(kPage);
    PressOk();
  });
  EXPECT_EQ(entry, QString());
  EXPECT_EQ(rows, (QStringList{"smiley", "autolink", "emoji", ""}));
  EXPECT_EQ(Conf(),
            WithLine(Saved(), "FILTER = 'autolink'\r\n", "FILTER = 'autolink'\r\nFILTER = 'emoji'\r\nFILTER = ''\r\n"));
}

TEST_F(FilterPage, DeleteRemovesTheUpperOfTheSelectedRowsOnly) {
  QStringList rows;
  Open([&] {
    SelectPage("フィルタ");
    Type(kPage, res::kFilterNameEdit, QStringLiteral("third"));
    Click(kPage, res::kAddButton);
    ClickRow(kPage, 1);
    ClickRow(kPage, 2, Qt::ControlModifier);
    Click(kPage, res::kDeleteFilterButton);
    rows = Rows(kPage);
    PressOk();
  });
  EXPECT_EQ(rows, (QStringList{"smiley", "third"}));
  EXPECT_EQ(Conf(), WithLine(Saved(), "FILTER = 'autolink'\r\n", "FILTER = 'third'\r\n"));
}

TEST_F(FilterPage, DeleteWithNothingSelectedKeepsRowsAndTypedName) {
  QStringList rows;
  QString entry;
  Open([&] {
    SelectPage("フィルタ");
    Type(kPage, res::kFilterNameEdit, QStringLiteral("typed"));
    Click(kPage, res::kDeleteFilterButton);
    rows = Rows(kPage);
    entry = Text(kPage, res::kFilterNameEdit);
  });
  EXPECT_EQ(rows, (QStringList{"smiley", "autolink"}));
  EXPECT_EQ(entry, QStringLiteral("typed"));
}

TEST_F(FilterPage, AClickedRowFillsTheEntryEditWhichOkDoesNotStore) {
  QString clicked;
  Open([&] {
    SelectPage("フィルタ");
    ClickRow(kPage, 1);
    clicked = Text(kPage, res::kFilterNameEdit);
    Type(kPage, res::kFilterNameEdit, QStringLiteral("never added"));
    PressOk();
  });
  EXPECT_EQ(clicked, QStringLiteral("autolink"));
  EXPECT_EQ(Conf(), Saved());
  // The entry edit starts the next opening with what was last read into it.
  QString nextOpening;
  Open([&] { nextOpening = Text(kPage, res::kFilterNameEdit); });
  EXPECT_EQ(nextOpening, QStringLiteral("autolink"));
}

TEST_F(FilterPage, CancelAfterAddAndDeleteKeepsTheEntries) {
  const std::string conf = Conf();
  Open([&] {
    SelectPage("フィルタ");
    ClickRow(kPage, 0);
    Click(kPage, res::kDeleteFilterButton);
    Click(kPage, res::kAddButton);
    PressCancel();
  });
  EXPECT_EQ(Conf(), conf);
}

}  // namespace
}  // namespace settingsdialogtest
