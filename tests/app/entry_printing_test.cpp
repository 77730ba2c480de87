#include "app/main_frame.h"
#include "app/zemta_view.h"
#include "app/left_view.h"
#include "platform/text/cp932_codec.h"
#include "platform/ui/command_actions.h"
#include "platform/ui/command_ids.h"
#include "tests/support/pdf_text.h"
#include "tests/support/scripted_prompts.h"
#include "tests/support/window_input.h"
#include "tests/support/zemta_program.h"

#include <QAction>
#include <QFileInfo>
#include <QToolBar>
#include <gtest/gtest.h>

#include <string>

namespace {

namespace ui = platform::ui;
using testsupport::ScriptedPrompts;
using testsupport::ZemtaProgram;

QString U(const char* text) { return QString::fromUtf8(text); }

constexpr int kLines = 150;
// Far wider than a page: printed whole, it wraps.
const QString kLongLine = QString(300, QChar(0x3042)) + U("ここで終わり");

// The entry's text, each line with its number, and a long line in the middle.
QString EntryText() {
  QStringList lines;
  for (int line = 1; line <= kLines; ++line) lines << U("本文の%1行目").arg(line);
  lines.insert(kLines / 2, kLongLine);
  return lines.join(QLatin1Char('\n'));
}

class EntryPrinting : public testing::Test {
 protected:
  void SetUp() override {
    std::string bytes = platform::EncodeCp932(EntryText()).bytes;
    for (std::string::size_type at = 0; (at = bytes.find('\n', at)) != std::string::npos; at += 3)
      bytes.replace(at, 1, "\r\r\n");
    m_program.Workspace().WriteEntry("20241124.diary", bytes);
    m_program.Workspace().WriteEntry("20241125.diary", "");
    ASSERT_TRUE(m_program.Start());
  }

  QString Pdf() const { return QString::fromStdString(m_program.File("entry.pdf")); }

  QAction* ToolBarButton(int command) const {
    for (QAction* action : m_program.Frame().findChild<QToolBar*>()->actions())
      if (ui::CommandOf(action) == command) return action;
    return nullptr;
  }

  ScriptedPrompts m_prompts;
  ZemtaProgram m_program;
};

TEST_F(EntryPrinting, CtrlPInTheTreePrintsTheOpenEntryWithItsDateAndPageNumbers) {
#ifdef _WIN32
  if (!testsupport::PdfTextsReadable()) GTEST_SKIP() << "no pdftotext on this Windows to read the printed pages";
#endif
  m_program.OpenDay("11月", "24日");
  testsupport::FocusPane(&m_program.Tree());
  m_prompts.QueuePdfPrinter(Pdf());
  m_program.Press(Qt::Key_P, Qt::ControlModifier);
  ASSERT_EQ(m_prompts.QuestionsOf(ScriptedPrompts::Kind::Printer).size(), 1u);

  const QStringList pages = testsupport::PdfPageTexts(Pdf());
  ASSERT_GT(pages.size(), 1);
  QString body;
  for (qsizetype page = 0; page < pages.size(); ++page) {
    const QStringList lines = pages[page].split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_GE(lines.size(), 2) << pages[page].toStdString();
    EXPECT_EQ(lines.front().trimmed(), U("2024年11月24日 (日)"));
    // pdftotext reads the narrow blanks around the "/" as none.
    EXPECT_EQ(lines.back().trimmed(), QStringLiteral("%1/%2").arg(page + 1).arg(pages.size()));
    body += lines.mid(1, lines.size() - 2).join(QString());
  }
  // Every line once, in its order, and the long one whole.
  qsizetype from = 0;
  for (int line = 1; line <= kLines; ++line) {
    const qsizetype at = body.indexOf(U("本文の%1行目").arg(line), from);
    ASSERT_GE(at, from) << line;
    from = at + 1;
  }
  EXPECT_TRUE(body.contains(kLongLine));
}

TEST_F(EntryPrinting, ThePreviewFromTheEditorShowsTheSamePages) {
#ifdef _WIN32
  if (!testsupport::PdfTextsReadable()) GTEST_SKIP() << "no pdftotext on this Windows to read the printed pages";
#endif
  m_program.OpenDay("11月", "24日");
  testsupport::FocusPane(&m_program.Editor());
  m_prompts.QueuePdfPrinter(Pdf());
  EXPECT_TRUE(m_program.Run(ui::kCommandPrintPreview));
  const QStringList pages = testsupport::PdfPageTexts(Pdf());
  ASSERT_GT(pages.size(), 1);
  EXPECT_TRUE(pages.front().startsWith(U("2024年11月24日 (日)\n本文の1行目"))) << pages.front().toStdString();
}

TEST_F(EntryPrinting, WithNoEntryOpenThePrintCommandsAreDisabled) {
  testsupport::FocusPane(&m_program.Tree());
  m_program.Frame().Router().Refresh();
  EXPECT_FALSE(ToolBarButton(ui::kCommandPrint)->isEnabled());
  m_prompts.QueuePdfPrinter(Pdf());
  m_program.Press(Qt::Key_P, Qt::ControlModifier);
  for (const int command : {ui::kCommandPrint, ui::kCommandPrintDirect, ui::kCommandPrintPreview})
    EXPECT_FALSE(m_program.Run(command)) << command;
  EXPECT_TRUE(m_prompts.Questions().empty());
  EXPECT_FALSE(QFileInfo::exists(Pdf()));

  m_program.OpenDay("11月", "25日");
  m_program.Frame().Router().Refresh();
  EXPECT_TRUE(ToolBarButton(ui::kCommandPrint)->isEnabled());
}

TEST_F(EntryPrinting, APrinterThatCannotBeDrawnOnIsReported) {
  m_program.OpenDay("11月", "25日");
  m_prompts.QueuePdfPrinter(QString::fromStdString(m_program.File("missing/entry.pdf")));
  EXPECT_TRUE(m_program.Run(ui::kCommandPrint));
  const auto errors = m_prompts.QuestionsOf(ScriptedPrompts::Kind::Error);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0].text, U("印刷できませんでした。プリンターまたは出力先のファイルを確かめてください。"));
}

}  // namespace
