// Files that other programs and people made, fed to the whole window: it goes on
// working, says so where a message is due, and loses nothing.
#include "app/zemta_doc.h"
#include "app/zemta_view.h"
#include "entries/diary_entry.h"
#include "platform/ui/command_ids.h"
#include "tests/support/scripted_prompts.h"
#include "settings/generator_config.h"
#include "tests/support/test_application.h"
#include "tests/support/test_frame.h"
#include "tests/support/test_workspace.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace ui = platform::ui;

class BadInput : public testing::Test {
 protected:
  testsupport::TestFrame& Frame() { return m_app.Frame(); }
  CZemtaDoc& Doc() { return m_app.Doc(); }
  // The configuration file the workspace's "data.ini" names.
  std::string ConfPath() const { return m_workspace.Folder().File("velkin.conf"); }
  std::string LogLine() const { return "LOG_DIRECTORY = '" + m_workspace.Folder().File("log") + "'\r\n"; }
  // A file by the bytes of its name, which need not be UTF-8.
  std::string ReadByName(const std::string& name) const {
    std::ifstream file(m_workspace.Folder().File(name), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), {});
  }
  void Open(const char* month, const char* day) {
    QTreeWidgetItem* item = Frame().FindItem(QString::fromUtf8(month), QString::fromUtf8(day));
    ASSERT_NE(item, nullptr) << month << day << "\n" << Frame().TreeOutline().toStdString();
    Frame().Click(item);
  }

  testsupport::TestWorkspace m_workspace;
  testsupport::ScriptedPrompts m_prompts;
  testsupport::TestApplication m_app;
};

TEST_F(BadInput, AHugeConfigurationIsReadWhole) {
  m_workspace.WriteEntry("20021001.diary", "first\r\r\n");
  {
    std::ofstream conf(ConfPath(), std::ios::binary);
    const std::string comment = "# " + std::string(1020, 'c') + "\r\n";
    for (int i = 0; i < 50 * 1024; ++i) conf << comment;
    conf << "MAX_DIARY = 7\r\n" << LogLine();
  }
  ASSERT_GE(std::filesystem::file_size(ConfPath()), 50u << 20);
  ASSERT_TRUE(m_app.Start());
  EXPECT_EQ(Doc().GetEntryCount(), 1);
  GeneratorConfigHandle config;
  EXPECT_EQ(config->GetMaxDiary(), 7);
}

TEST_F(BadInput, ANulByteInTheConfigurationIsKeptAsAByte) {
  m_workspace.WriteEntry("20021001.diary", "first\r\r\n");
  const std::string conf = std::string("TOPIC_CHAR = 'a") + '\0' + "b'\r\n# a" + '\0' + "comment\r\n" + LogLine();
  m_workspace.Folder().Write("velkin.conf", conf);
  ASSERT_TRUE(m_app.Start());
  EXPECT_EQ(Doc().GetEntryCount(), 1);
  GeneratorConfigHandle config;
  EXPECT_EQ(config->GetTopicChar(), std::string("a\0b", 3));
  ASSERT_EQ(config->Save(), 0);
  const std::string line = std::string("TOPIC_CHAR = 'a") + '\0' + "b'\r\n";
  EXPECT_NE(m_workspace.Folder().Read("velkin.conf").find(line), std::string::npos);
}

TEST_F(BadInput, AConfigurationThatIsAFolderReadsAsNoneAndIsNeverReplaced) {
  m_workspace.WriteEntry("20021001.diary", "first\r\r\n");
  std::filesystem::remove(ConfPath());
  std::filesystem::create_directory(ConfPath());
  m_workspace.Folder().Write("velkin.conf/inside", "kept");
  ASSERT_TRUE(m_app.Start());
  EXPECT_EQ(Doc().GetEntryCount(), 0);
  GeneratorConfigHandle config;
  EXPECT_EQ(config->GetLogDirectory(), "");
  EXPECT_EQ(config->Save(), -1);
  EXPECT_EQ(m_workspace.Folder().Read("velkin.conf/inside"), "kept");
}

TEST_F(BadInput, AConfigurationOfOnlyEqualsSignsHasOneEmptyKey) {
  m_workspace.Folder().Write("velkin.conf", "=\r\n==\r\n = = \r\n=\r\n");
  ASSERT_TRUE(m_app.Start());
  EXPECT_EQ(Doc().GetEntryCount(), 0);
  GeneratorConfigHandle config;
  EXPECT_EQ(config->GetFilterCount(), 0);
  EXPECT_EQ(config->GetTopicCount(), 0);
  ASSERT_EQ(config->Save(), 0);
  // The last line wins; the reading of LOG_DIRECTORY above added that key, empty.
  EXPECT_EQ(m_workspace.Folder().Read("velkin.conf"), " = \r\nLOG_DIRECTORY = \r\n");
}

TEST_F(BadInput, AnEntryOfAHundredMegabytesIsRefusedWithAMessage) {
  m_workspace.WriteEntry("20021001.diary", "first\r\r\n");
  {
    std::ofstream big(m_workspace.Entry("20021002.diary"), std::ios::binary);
    const std::string line(1023, 'x');
    for (int i = 0; i < 100 * 1024; ++i) big << line << '\n';
  }
  ASSERT_TRUE(m_app.Start());
  Open("10月", "01日");
  Frame().TypeAtEnd(QStringLiteral("typed"));
  m_prompts.QueueSaveAnswer(platform::SaveAnswer::No);
  Open("10月", "02日");
  EXPECT_EQ(Frame().Editor().toPlainText(), QStringLiteral("first\ntyped"));
  EXPECT_EQ(Doc().Path(), m_workspace.Entry("20021001.diary"));
  EXPECT_TRUE(Doc().Modified());
  EXPECT_TRUE(Frame().StatusText().contains(QStringLiteral("20021002.diary"))) << Frame().StatusText().toStdString();
  EXPECT_TRUE(Frame().StatusText().contains(QStringLiteral("16 MB"))) << Frame().StatusText().toStdString();
}

TEST_F(BadInput, ABinaryFileNamedLikeAnEntryKeepsItsBytes) {
  // NUL, bytes that are no CP932, a lead byte without its trail byte at the end.
  const std::string binary("\x00\x01\x7F\x80\xA0\xFD\xFE\xFF\x85\x40 \x81", 12);
  m_workspace.WriteEntry("20021001.diary", binary);
  ASSERT_TRUE(m_app.Start());
  Open("10月", "01日");
  Frame().TypeAtEnd(QStringLiteral("!"));
  ASSERT_TRUE(Frame().Run(ui::kCommandFileSave));
  EXPECT_EQ(m_workspace.ReadEntry("20021001.diary"), binary + "\r\r\n!");
}

TEST_F(BadInput, NamesTheSystemCannotSpellInItsEncoding) {
  // A name whose é CP932 cannot hold, and a name that is no UTF-8.
  const std::string notCp932 = "20021003\xC3\xA9.diary";
  const std::string notUtf8 = "20021004\xFF.diary";
  std::ofstream(m_workspace.Folder().File("log/" + notCp932), std::ios::binary) << "third";
  std::ofstream(m_workspace.Folder().File("log/" + notUtf8), std::ios::binary) << "fourth";
  // Qt cannot spell that name to remove it with the folder.
  struct RemoveByBytes {
    std::string path;
    ~RemoveByBytes() { std::filesystem::remove(path); }
  } removeAtEnd{m_workspace.Folder().File("log/" + notUtf8)};
  ASSERT_TRUE(m_app.Start());
  ASSERT_EQ(Doc().GetEntryCount(), 2);

  // The first opens and saves as any other.
  Open("10月", "03日");
  EXPECT_EQ(Frame().Editor().toPlainText(), QStringLiteral("third\n"));
  Frame().TypeAtEnd(QStringLiteral("!"));
  ASSERT_TRUE(Frame().Run(ui::kCommandFileSave));
  EXPECT_FALSE(Doc().Modified());
  EXPECT_EQ(ReadByName("log/" + notCp932), "third\r\r\n!");

  // The second opens; saving it over its odd name is refused with a message, and
  // the file and the typed text both stay.
  Open("10月", "04日");
  EXPECT_EQ(Frame().Editor().toPlainText(), QStringLiteral("fourth\n"));
  Frame().TypeAtEnd(QStringLiteral("!"));
  ASSERT_TRUE(Frame().Run(ui::kCommandFileSave));
  EXPECT_TRUE(Doc().Modified());
  EXPECT_EQ(Frame().Editor().toPlainText(), QStringLiteral("fourth\n!"));
  EXPECT_EQ(ReadByName("log/" + notUtf8), "fourth");
  const auto errors = m_prompts.QuestionsOf(testsupport::ScriptedPrompts::Kind::Error);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_TRUE(errors[0].text.contains(QStringLiteral("20021004"))) << errors[0].text.toStdString();
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(m_workspace.Folder().File("log")), {}), 2);
}

TEST_F(BadInput, AHundredThousandOtherFilesBesideTheEntries) {
  m_workspace.WriteEntry("20021001.diary", "first\r\r\n");
  m_workspace.WriteEntry("20021002.diary", "second\r\r\n");
  for (int i = 0; i < 100000; ++i) {
    std::ofstream(m_workspace.Folder().Path() + "log/note" + std::to_string(i) + ".txt");
  }
  ASSERT_TRUE(m_app.Start());
  EXPECT_EQ(Doc().GetEntryCount(), 2);
  EXPECT_EQ(Frame().TreeOutline(), QStringLiteral("原稿 +\n  10月 +\n    01日\n    02日\n")) << Frame().TreeOutline().toStdString();
}

TEST_F(BadInput, LinksBackToAParentFolderAreScannedOnce) {
  m_workspace.WriteEntry("20021001.diary", "first\r\r\n");
  QDir().mkpath(QString::fromStdString(m_workspace.Entry("old.diary")));
  m_workspace.WriteEntry("old.diary/20010101.diary", "old\r\r\n");
  // Two links, so that following them would branch at every level.
  std::filesystem::create_directory_symlink("..", m_workspace.Entry("old.diary/up.diary"));
  std::filesystem::create_directory_symlink(".", m_workspace.Entry("x.diary"));
  ASSERT_TRUE(m_app.Start());
  ASSERT_EQ(Doc().GetEntryCount(), 2);
  EXPECT_EQ(Doc().GetEntry(0)->GetPath(), m_workspace.Entry("20021001.diary"));
  EXPECT_EQ(Doc().GetEntry(1)->GetPath(), m_workspace.Entry("old.diary/20010101.diary"));
}

}  // namespace
