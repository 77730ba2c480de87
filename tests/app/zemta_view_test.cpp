#include "app/zemta_view.h"

#include "platform/io/file_io.h"
#include "platform/ui/command_ids.h"
#include "tests/support/modal_answer.h"
#include "tests/support/status_frame.h"
#include "tests/support/temp_folder.h"

#include <QComboBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPrintPreviewWidget>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextLayout>
#include <QTest>
#include <gtest/gtest.h>

#include <string>

namespace {

using testsupport::ReadFixture;

class ZemtaViewTest : public testing::Test {
 protected:
  ~ZemtaViewTest() override {
    platform::InjectIoFault(platform::IoFault::None);
  }

  // Loads the bytes as an entry file and saves them back under another name.
  std::string RoundTrip(const std::string& bytes, QString* editorText = nullptr) {
    m_folder.Write("in.diary", bytes);
    EXPECT_EQ(m_view.LoadEntryText(m_folder.File("in.diary")), 0);
    if (editorText) *editorText = m_view.toPlainText();
    m_view.SaveEntryText(m_folder.File("out.diary"));
    return m_folder.Read("out.diary");
  }

  testsupport::TempFolder m_folder;
  CZemtaView m_view;
};

TEST_F(ZemtaViewTest, LineBreaksFollowTheEntryRule) {
  struct Case {
    const char* name;
    std::string file;
    QString editor;  // one editor line break per CR LF of the entry's text
    std::string saved;
  };
  const Case cases[] = {
      {"no final line break", "a\r\nb", QStringLiteral("a\nb\n"), "a\r\r\nb\r\r\n"},
      {"the saved form", "x\r\r\n", QStringLiteral("x\n"), "x\r\r\n"},
      {"a lone CR inside a line", "a\rb\r\n", QStringLiteral("ab\n"), "ab\r\r\n"},
      {"0x1A ends the text", std::string("ab\r\ncd\x1A" "ef\r\n"), QStringLiteral("ab\ncd\n"), "ab\r\r\ncd\r\r\n"},
      {"LF alone", "a\n\nb\n", QStringLiteral("a\n\nb\n"), "a\r\r\n\r\r\nb\r\r\n"},
      {"empty", "", QString(), ""},
  };
  for (const Case& c : cases) {
    QString editor;
    const std::string saved = RoundTrip(c.file, &editor);
    EXPECT_EQ(editor, c.editor) << c.name;
    EXPECT_EQ(saved, c.saved) << c.name;
    EXPECT_EQ(RoundTrip(saved), saved) << c.name << ": stable over further rounds";
  }
}

TEST_F(ZemtaViewTest, AnUneditedEntryComesBackByteForByte) {
  const std::string bytes = ReadFixture("entry_cp932_forms.diary");
  QString editor;
  EXPECT_EQ(RoundTrip(bytes, &editor), bytes);
  EXPECT_TRUE(editor.startsWith(QStringLiteral("日記 表示\n")));
  EXPECT_TRUE(editor.contains(QStringLiteral("ｶﾀｶﾅ")));
}

TEST_F(ZemtaViewTest, TextCp932CannotHoldIsRefusedWithItsLineAndNothingIsWritten) {
  m_folder.Write("e.diary", "old\r\r\n");
  for (const QString& bad : {QStringLiteral("\u00A5"), QStringLiteral("\u2014"), QString::fromUcs4(U"\U0001F600")}) {
    m_view.SetTextQuietly(QStringLiteral("first line\nsecond ") + bad + QStringLiteral(" line\n"));
    try {
      m_view.SaveEntryText(m_folder.File("e.diary"));
      ADD_FAILURE() << "saved " << bad.toStdString();
    } catch (const platform::FileError& error) {
      const QString message = QString::fromUtf8(error.what());
      EXPECT_TRUE(message.contains(QStringLiteral("2 行目"))) << message.toStdString();
      EXPECT_TRUE(message.contains(bad)) << message.toStdString();
      EXPECT_EQ(error.Path(), m_folder.File("e.diary"));
    }
    EXPECT_EQ(m_folder.Read("e.diary"), "old\r\r\n");
  }
}

TEST_F(ZemtaViewTest, AFailedWriteRaisesTheFileErrorAndKeepsTheOldFile) {
  m_folder.Write("e.diary", "old\r\r\n");
  m_view.SetTextQuietly(QStringLiteral("new"));
  platform::InjectIoFault(platform::IoFault::Write);
  EXPECT_THROW(m_view.SaveEntryText(m_folder.File("e.diary")), platform::FileError);
  EXPECT_EQ(m_folder.Read("e.diary"), "old\r\r\n");
  EXPECT_THROW(m_view.SaveEntryText(m_folder.File("no folder/e.diary")), platform::FileError);
}

TEST_F(ZemtaViewTest, AnUnreadableEntryKeepsTheTextAndSaysSoInTheStatusBar) {
  testsupport::StatusFrame frame;
  auto* view = new CZemtaView(&frame);
  frame.setCentralWidget(view);
  view->SetTextQuietly(QStringLiteral("current"));
  EXPECT_EQ(view->LoadEntryText(m_folder.File("20020916.diary")), -1);
  EXPECT_EQ(view->toPlainText(), QStringLiteral("current"));
  const QString status = frame.StatusText();
  EXPECT_TRUE(status.contains(QStringLiteral("20020916.diary"))) << status.toStdString();
}

TEST_F(ZemtaViewTest, LongLinesWrapWithoutAHorizontalScrollBar) {
  EXPECT_EQ(m_view.lineWrapMode(), QPlainTextEdit::WidgetWidth);
  m_view.resize(200, 200);
  m_view.SetTextQuietly(QString(400, QLatin1Char('w')));
  m_view.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_view));
  EXPECT_FALSE(m_view.horizontalScrollBar()->isVisible());
  EXPECT_GT(m_view.document()->firstBlock().layout()->lineCount(), 1);
}

TEST_F(ZemtaViewTest, PrintPreviewShowsTheEditorsText) {
  QStringList lines;
  for (int i = 0; i < 300; ++i) lines << QStringLiteral("line %1").arg(i);
  m_view.SetTextQuietly(lines.join(QLatin1Char('\n')));
  int pages = 0;
  testsupport::ModalAnswer answer([&](QWidget* dialog) {
    auto* preview = dialog->findChild<QPrintPreviewWidget*>();
    ASSERT_NE(preview, nullptr);
    preview->updatePreview();
    pages = preview->pageCount();
    dialog->close();
  });
  EXPECT_TRUE(m_view.Handle(platform::ui::kCommandPrintPreview));
  EXPECT_TRUE(answer.Answered());
  EXPECT_GT(pages, 1);
}

}  // namespace

namespace {

TEST_F(ZemtaViewTest, PrintingGoesThroughThePrintDialog) {
  m_view.SetTextQuietly(QStringLiteral("日記の本文"));
  const QString pdf = QString::fromStdString(m_folder.File("out.pdf"));
  testsupport::ModalAnswer answer([&](QWidget* dialog) {
    auto* printDialog = qobject_cast<QPrintDialog*>(dialog);
    ASSERT_NE(printDialog, nullptr);
    // The user picks printing to a PDF file and names the file.
    auto* printers = printDialog->findChild<QComboBox*>(QStringLiteral("printers"));
    ASSERT_NE(printers, nullptr);
    printers->setCurrentIndex(printers->count() - 1);  // the PDF file comes after the printers
    printDialog->findChild<QLineEdit*>(QStringLiteral("filename"))->setText(pdf);
    QMetaObject::invokeMethod(printDialog, "accept");
  });
  EXPECT_TRUE(m_view.Handle(platform::ui::kCommandPrint));
  EXPECT_TRUE(answer.Answered());
  EXPECT_GT(QFileInfo(pdf).size(), 0);
}

}  // namespace
