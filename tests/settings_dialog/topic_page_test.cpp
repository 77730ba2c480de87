/*
 * Works the topics page, where a list of file names and conditions stands for the TOPIC lines of
 * velkin.conf. Two entry edits feed the list through the add button, a delete button removes the
 * selected row, and two further edits hold the date formats. Changes to the list reach the file
 * only at OK, in the order of the rows. Rows joins columns with "|", which a condition may contain
 * too: "outing.html|紅葉|祭り" is two columns, not three.
 */
#include "settings_dialog_fixture.h"

namespace settingsdialogtest {
namespace {

using TopicPage = SettingsDialogTest;
constexpr int kPage = res::kTopicPage;

// In the order of the fixture file: file name, tab, condition, CRLF. Only the Japanese part needs
// Cp932, as ASCII has the same bytes in both encodings.
const std::string kTopicLines[] = {"TOPIC = book.html\t" + Cp932("読書") + "\r\n",
                                   "TOPIC = outing.html\t" + Cp932("紅葉|祭り") + "\r\n",
                                   "TOPIC = misc.html\t" + Cp932("その他") + "\r\n"};

TEST_F(TopicPage, WithoutTopicLinesTheListIsEmptyAndOkStoresTheFormatsAlone) {
  WriteConf(Cp932("TOPIC_MONTH_FORMAT = '%Y年%m月'\r\nTOPIC_DATE_FORMAT = '%m月%d日'\r\n"));
  // Starts at -1, so that a count never taken cannot pass for an empty list.
  int rows = -1;
  QStringList formats;
  Open([&] {
    SelectPage("トピックス");
    rows = List(kPage)->RowCount();
    formats << Text(kPage, res::kTopicMonthFormatEdit) << Text(kPage, res::kDateFormatEdit);
    PressOk();
  });
  EXPECT_EQ(rows, 0);
  EXPECT_EQ(formats, (QStringList{"%Y年%m月", "%m月%d日"}));
  const std::string conf = Conf();
  EXPECT_NE(conf.find(Cp932("TOPIC_MONTH_FORMAT = '%Y年%m月'\r\n")), std::string::npos);
  EXPECT_NE(conf.find(Cp932("TOPIC_DATE_FORMAT = '%m月%d日'\r\n")), std::string::npos);
  // The line feed and the space after TOPIC keep the two TOPIC_..._FORMAT keys from matching.
  EXPECT_EQ(conf.find("\nTOPIC = "), std::string::npos);
}

TEST_F(TopicPage, ADeletedRowAddedAgainGoesToTheEndAndOkStoresTheNewOrder) {
  QStringList before, after;
  Open([&] {
    SelectPage("トピックス");
    before = Rows(kPage);
    ClickRow(kPage, 1);
    Click(kPage, res::kDeleteTopicButton);
    Type(kPage, res::kFileNameEdit, QStringLiteral("outing.html"));
    Type(kPage, res::kConditionEdit, QStringLiteral("紅葉|祭り"));
    Click(kPage, res::kAddButton);
    after = Rows(kPage);
    PressOk();
  });
  EXPECT_EQ(before, (QStringList{"book.html|読書", "outing.html|紅葉|祭り", "misc.html|その他"}));
  EXPECT_EQ(after, (QStringList{"book.html|読書", "misc.html|その他", "outing.html|紅葉|祭り"}));
  // The last two lines change places: book, outing, misc becomes book, misc, outing.
  EXPECT_EQ(Conf(), WithLine(Saved(), kTopicLines[1] + kTopicLines[2], kTopicLines[2] + kTopicLines[1]));
}

TEST_F(TopicPage, AddWithEmptyEditsAppendsAnEmptyEntry) {
  Open([&] {
    SelectPage("トピックス");
    Type(kPage, res::kFileNameEdit, QString());
    Click(kPage, res::kAddButton);
    PressOk();
  });
  // With both edits empty the entry is written without the tab that otherwise parts name and
  // condition.
  EXPECT_EQ(Conf(), Saved() + "TOPIC = \r\n");
}

TEST_F(TopicPage, ClickingARowFillsTheEntryEditsAndKeepsTheFormatTyped) {
  QStringList clicked, belowRows, afterDelete;
  QString format;
  int rows = 0;
  Open([&] {
    SelectPage("トピックス");
    Type(kPage, res::kDateFormatEdit, QStringLiteral("%d"));
    ClickRow(kPage, 2);
    clicked << Text(kPage, res::kFileNameEdit) << Text(kPage, res::kConditionEdit);
    ClickBelowRows(kPage);  // nothing selected: the entry edits empty
    belowRows << Text(kPage, res::kFileNameEdit) << Text(kPage, res::kConditionEdit);
    Type(kPage, res::kFileNameEdit, QStringLiteral("draft.html"));
    // No row goes, so the count stays 3, yet the entry edits are emptied and "draft.html" is lost.
    // The format edit is not part of an entry and keeps "%d".
    Click(kPage, res::kDeleteTopicButton);  // with no row selected
    afterDelete << Text(kPage, res::kFileNameEdit) << Text(kPage, res::kConditionEdit);
    rows = List(kPage)->RowCount();
    format = Text(kPage, res::kDateFormatEdit);
  });
  EXPECT_EQ(clicked, (QStringList{"misc.html", "その他"}));
  EXPECT_EQ(belowRows, (QStringList{"", ""}));
  EXPECT_EQ(afterDelete, (QStringList{"", ""}));
  EXPECT_EQ(rows, 3);
  EXPECT_EQ(format, QStringLiteral("%d"));
}

TEST_F(TopicPage, AHeaderClickSortsNothing) {
  QStringList rows;
  Open([&] {
    SelectPage("トピックス");
    platform::ui::ListControl* list = List(kPage);
    QHeaderView* header = list->header();
    // Ten pixels into the first column, clear of its edge. Sorting by name would show: ascending
    // gives book, misc, outing, descending the reverse, and neither is the file's order.
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                      QPoint(header->sectionPosition(0) + 10, header->height() / 2));
    rows = Rows(kPage);
  });
  EXPECT_EQ(rows, (QStringList{"book.html|読書", "outing.html|紅葉|祭り", "misc.html|その他"}));
}

TEST_F(TopicPage, CancelAfterAddAndDeleteListsTheEntriesAgain) {
  const std::string conf = Conf();
  Open([&] {
    SelectPage("トピックス");
    ClickRow(kPage, 0);
    Click(kPage, res::kDeleteTopicButton);
    Click(kPage, res::kAddButton);
    PressCancel();
  });
  EXPECT_EQ(Conf(), conf);
  QStringList rows;
  // The same dialog object lists the entries anew, so neither the deletion nor the added row
  // outlives Cancel.
  Open([&] { rows = Rows(kPage); });
  EXPECT_EQ(rows, (QStringList{"book.html|読書", "outing.html|紅葉|祭り", "misc.html|その他"}));
}

TEST_F(TopicPage, TheEntryEditsStartTheNextOpeningWithWhatOkRead) {
  QStringList nextOpening;
  Open([&] {
    SelectPage("トピックス");
    Type(kPage, res::kFileNameEdit, QStringLiteral("draft.html"));
    Type(kPage, res::kConditionEdit, QStringLiteral("下書き"));
    PressOk();
  });
  // The texts come from the dialog object, not from a file: velkin.conf is unchanged, as checked
  // below.
  Open([&] { nextOpening << Text(kPage, res::kFileNameEdit) << Text(kPage, res::kConditionEdit); });
  EXPECT_EQ(nextOpening, (QStringList{"draft.html", "下書き"}));
  EXPECT_EQ(Conf(), Saved());  // the entry edits are no entry until added
}

}  // namespace
}  // namespace settingsdialogtest
