#include "app/long_line_folds.h"
#include "app/zemta_view.h"
#include "entries/entry_file.h"

#include "platform/io/file_io.h"
#include "platform/ui/command_ids.h"
#include "platform/ui/file_error_report.h"
#include "tests/support/scripted_prompts.h"
#include "tests/support/status_frame.h"
#include "tests/support/temp_folder.h"

#include <QDir>
#include <QFile>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextLayout>
#include <QTest>
#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace {

using platform::IoFault;

class ZemtaViewTest : public testing::Test {
 protected:
  // The fault is set through a free function and not on the view, so it would carry over into
  // later tests; clearing it here also covers a test that an ASSERT ended early.
  ~ZemtaViewTest() override {
    platform::InjectIoFault(platform::IoFault::None);
  }

  // Loads the bytes as an entry file and saves them back under another name.
  std::string RoundTrip(const std::string& bytes, QString* editorText = nullptr) {
    m_folder.Write("in.diary", bytes);
    EXPECT_EQ(m_view.LoadEntryText(m_folder.File("in.diary"), m_file), 0);
    if (editorText) *editorText = m_view.toPlainText();
    m_view.SaveEntryText(m_folder.File("out.diary"), m_file);
    return m_folder.Read("out.diary");
  }

  // What the user reads when saving to the file fails: the window layer's
  // report of the error the save raised; "" when it raised none.
  QString SaveFailureMessage(const std::string& name) {
    testsupport::ScriptedPrompts prompts;
    try {
      m_view.SaveEntryText(m_folder.File(name), m_file);
    } catch (const platform::FileError& error) {
      platform::ui::ReportFileError(error);
    }
    const auto errors = prompts.QuestionsOf(testsupport::ScriptedPrompts::Kind::Error);
    return errors.size() == 1 ? errors[0].text : QString();
  }

  QString NativeFile(const std::string& name) const { return QString::fromStdString(m_folder.File(name)); }

  testsupport::TempFolder m_folder;
  CZemtaView m_view;
  zemta::EntryFile m_file;
};

TEST_F(ZemtaViewTest, TextCp932CannotHoldIsRefusedWithItsLineAndNothingIsWritten) {
  m_folder.Write("e.diary", "old\r\r\n");
  const std::pair<QString, QString> characters[] = {{QStringLiteral("\u00A5"), QStringLiteral("00A5")},
                                                    {QStringLiteral("\u00E9"), QStringLiteral("00E9")},
                                                    {QString::fromUcs4(U"\U0001F600"), QStringLiteral("1F600")}};
  for (const auto& [bad, code] : characters) {
    m_view.SetTextQuietly(QStringLiteral("first line\nsecond ") + bad + QStringLiteral(" line\n"));
    try {
      m_view.SaveEntryText(m_folder.File("e.diary"), m_file);
      ADD_FAILURE() << "saved " << bad.toStdString();
    } catch (const platform::FileError& error) {
      const QString message = QString::fromUtf8(error.what());
      EXPECT_TRUE(message.contains(QStringLiteral("2 行目"))) << message.toStdString();
      EXPECT_TRUE(message.contains(bad)) << message.toStdString();
      EXPECT_EQ(error.Path(), m_folder.File("e.diary"));
      EXPECT_EQ(error.Detail(),
                QStringLiteral("2 行目の「%1」(U+%2) は CP932 で書けない文字です。何も書き込んでいません。")
                    .arg(bad, code)
                    .toStdString());
    }
    EXPECT_EQ(m_folder.Read("e.diary"), "old\r\r\n");
  }
}

// The typed character is fine; the lone lead byte before it is what would pair with it.
TEST_F(ZemtaViewTest, ATypedCharacterAfterALoneLeadByteIsRefusedNamingTheLeadByte) {
  m_folder.Write("e.diary", "x\x81 \r\r\n");
  ASSERT_EQ(m_view.LoadEntryText(m_folder.File("e.diary"), m_file), 0);
  QString text = m_view.toPlainText();
  text.replace(3, 1, QStringLiteral("A"));
  m_view.SetTextQuietly(text);
  try {
    m_view.SaveEntryText(m_folder.File("e.diary"), m_file);
    ADD_FAILURE() << "saved";
  } catch (const platform::FileError& error) {
    EXPECT_EQ(error.Detail(), "1 行目の「A」(U+0041) の直前に、対になる文字のない先行バイト 0x81 があります。"
                              "このまま書くと二つが別の一文字になるため、何も書き込んでいません。");
  }
  EXPECT_EQ(m_folder.Read("e.diary"), "x\x81 \r\r\n");
}

// A line of megabytes is shown in pieces the editor can lay out; none of the
// pieces' breaks reaches the file.
TEST_F(ZemtaViewTest, AVeryLongLineIsShownFoldedAndSavedAsItWas) {
  std::string line;
  for (int i = 0; line.size() < (1u << 20); ++i) line += "QUJD" + std::to_string(i % 10) + "+/=";
  const std::string file = "head\r\r\n" + line + "\r\r\ntail\r\r\n";
  QString editor;
  EXPECT_EQ(RoundTrip(file, &editor), file);
  const QTextDocument& shown = *m_view.document();
  EXPECT_GT(shown.blockCount(), static_cast<int>(line.size() / zemta::LongLineFolds::kFoldWidth));
  for (QTextBlock block = shown.begin(); block.isValid(); block = block.next()) {
    ASSERT_LE(block.length() - 1, zemta::LongLineFolds::kFoldWidth) << block.blockNumber();
  }
  EXPECT_EQ(shown.findBlockByNumber(0).text(), QStringLiteral("head"));
  EXPECT_EQ(shown.lastBlock().previous().text(), QStringLiteral("tail"));
}

// What the user does to a folded line is what reaches the file: typed text, a
// line break of the user's own (also where a fold break was removed), a cut
// across a fold break.
TEST_F(ZemtaViewTest, EditsOfAFoldedLineReachTheFileAndTheFoldBreaksDoNot) {
  const qsizetype width = zemta::LongLineFolds::kFoldWidth;
  const std::string line(20000, 'a');
  m_folder.Write("e.diary", line + "\r\r\n");
  ASSERT_EQ(m_view.LoadEntryText(m_folder.File("e.diary"), m_file), 0);
  const auto at = [this](qsizetype position) {
    QTextCursor cursor(m_view.document());
    cursor.setPosition(static_cast<int>(position));
    m_view.setTextCursor(cursor);
  };
  // Shown: pieces of width characters, each followed by its fold break.
  at(10);
  QTest::keyClicks(&m_view, "X");                       // into the first piece
  at(width + 1);
  QTest::keyClicks(&m_view, "Y");                       // at the end of the first piece, before its fold break
  at(width + 3 + 5);
  QTest::keyClick(&m_view, Qt::Key_Return);             // the user's own break inside the second piece
  const qsizetype thirdPiece = 3 * (width + 1) + 3;     // after the three added characters
  at(thirdPiece);
  QTest::keyClick(&m_view, Qt::Key_Backspace);          // the fold break before the third piece goes
  QTest::keyClick(&m_view, Qt::Key_Return);             // and the user breaks the line there
  m_view.SaveEntryText(m_folder.File("e.diary"), m_file);
  std::string expected = line;
  expected.insert(10, "X");
  expected.insert(width + 1, "Y");
  expected.insert(width + 2 + 5, "\r\r\n");
  expected.insert(3 * width + 2 + 3, "\r\r\n");
  EXPECT_EQ(m_folder.Read("e.diary"), expected + "\r\r\n");

  // A cut from one piece across a fold break into the next joins what is left.
  m_folder.Write("e.diary", line + "\r\r\n");
  ASSERT_EQ(m_view.LoadEntryText(m_folder.File("e.diary"), m_file), 0);
  QTextCursor cut(m_view.document());
  cut.setPosition(static_cast<int>(width - 2));
  cut.setPosition(static_cast<int>(width + 3), QTextCursor::KeepAnchor);
  cut.removeSelectedText();
  m_view.SaveEntryText(m_folder.File("e.diary"), m_file);
  EXPECT_EQ(m_folder.Read("e.diary"), std::string(line).erase(width - 2, 4) + "\r\r\n");
}

TEST_F(ZemtaViewTest, AFailedWriteRaisesTheFileErrorAndKeepsTheOldFile) {
  m_folder.Write("e.diary", "old\r\r\n");
  m_view.SetTextQuietly(QStringLiteral("new"));
  platform::InjectIoFault(platform::IoFault::Write);
  EXPECT_THROW(m_view.SaveEntryText(m_folder.File("e.diary"), m_file), platform::FileError);
  EXPECT_EQ(m_folder.Read("e.diary"), "old\r\r\n");
  EXPECT_THROW(m_view.SaveEntryText(m_folder.File("no folder/e.diary"), m_file), platform::FileError);
}

// One message: the file once, then why, in Japanese.
TEST_F(ZemtaViewTest, AFailedSaveSaysWhyInJapaneseNamingTheFileOnce) {
  m_folder.Write("e.diary", "old\r\r\n");
  ASSERT_TRUE(QDir().mkdir(NativeFile("folder.diary")));
  struct Case {
    const char* name;
    IoFault fault;
    QString text;
    std::string file;
    QString reason;
  };
  // The first three rows inject their fault and the others meet a real obstacle. The last text
  // holds two characters that cannot be written, and the first is the one named.
  const Case cases[] = {
      {"a full disk", IoFault::Write, QStringLiteral("new"), "e.diary", QStringLiteral("ディスクの空きが足りません。")},
      {"a failed replace", IoFault::Replace, QStringLiteral("new"), "e.diary",
       QStringLiteral("書き込んだ内容で元のファイルを置き換えられませんでした。元のファイルはそのまま残っています。")},
      {"a refused open", IoFault::Open, QStringLiteral("new"), "e.diary",
       QStringLiteral("このファイルを扱う権限がありません。")},
      {"a missing folder", IoFault::None, QStringLiteral("new"), "no folder/e.diary",
       QStringLiteral("保存先のフォルダがありません。")},
      {"a folder in the file's place", IoFault::None, QStringLiteral("new"), "folder.diary",
       QStringLiteral("同じ名前のフォルダがあります。")},
      {"a character CP932 cannot hold", IoFault::None, QStringLiteral("\u00e9t\u00e9"), "e.diary",
       QStringLiteral("1 行目の「\u00e9」(U+00E9) は CP932 で書けない文字です。何も書き込んでいません。")},
  };
  for (const Case& c : cases) {
    m_view.SetTextQuietly(c.text);
    // Set anew in every round, so None also clears the fault of the row before.
    platform::InjectIoFault(c.fault);
    // Compared as a whole and not by contains, so a second mention of the file would fail.
    const QString expected = NativeFile(c.file) + u'\n' + c.reason;
    EXPECT_EQ(SaveFailureMessage(c.file).toStdString(), expected.toStdString()) << c.name;
    EXPECT_EQ(m_folder.Read("e.diary"), "old\r\r\n") << c.name;
  }
}

TEST_F(ZemtaViewTest, AnUnreadableEntrySaysWhyInJapaneseNamingTheFileOnce) {
  testsupport::StatusFrame frame;
  auto* view = new CZemtaView(&frame);
  frame.setCentralWidget(view);
  ASSERT_TRUE(QDir().mkdir(NativeFile("folder.diary")));
  // One byte past the editor's limit, sparse: nothing of it is read.
  QFile large(NativeFile("large.diary"));
  ASSERT_TRUE(large.open(QIODevice::WriteOnly) && large.resize((16 << 20) + 1));
  large.close();
  const std::pair<std::string, QString> cases[] = {
      {"20020916.diary", QStringLiteral("ファイルがありません。")},
      {"no folder/20020916.diary", QStringLiteral("ファイルがありません。")},
      {"folder.diary", QStringLiteral("同じ名前のフォルダがあります。")},
      {"large.diary", QStringLiteral("16 MB を超えるファイルは日記として開きません。")},
  };
  view->SetTextQuietly(QStringLiteral("current"));
  for (const auto& [file, reason] : cases) {
    EXPECT_EQ(view->LoadEntryText(m_folder.File(file), m_file), -1) << file;
    EXPECT_EQ(frame.StatusText().toStdString(),
              (NativeFile(file) + QStringLiteral(" を読み込めませんでした。") + reason).toStdString());
    EXPECT_EQ(view->toPlainText(), QStringLiteral("current")) << file;
  }
}

TEST_F(ZemtaViewTest, AnUnreadableEntryKeepsTheTextAndSaysSoInTheStatusBar) {
  testsupport::StatusFrame frame;
  auto* view = new CZemtaView(&frame);
  frame.setCentralWidget(view);
  view->SetTextQuietly(QStringLiteral("current"));
  EXPECT_EQ(view->LoadEntryText(m_folder.File("20020916.diary"), m_file), -1);
  EXPECT_EQ(view->toPlainText(), QStringLiteral("current"));
  const QString status = frame.StatusText();
  EXPECT_TRUE(status.contains(QStringLiteral("20020916.diary"))) << status.toStdString();
}

TEST_F(ZemtaViewTest, LongLinesWrapWithoutAHorizontalScrollBar) {
  EXPECT_EQ(m_view.lineWrapMode(), QPlainTextEdit::WidgetWidth);
  m_view.resize(200, 200);
  // A single word without blanks, far wider than 200 pixels, so wrapping has to break inside it.
  m_view.SetTextQuietly(QString(400, QLatin1Char('w')));
  m_view.show();
  // Children of a hidden window count as not visible, so without showing the view the scroll bar
  // check would prove nothing.
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_view));
  EXPECT_FALSE(m_view.horizontalScrollBar()->isVisible());
  EXPECT_GT(m_view.document()->firstBlock().layout()->lineCount(), 1);
}

}  // namespace
