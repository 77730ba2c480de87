// Files that other programs and people made, fed to the whole window: it goes on
// working, says so where a message is due, and loses nothing.
#include "app/zemta_doc.h"
#include "app/zemta_view.h"
#include "entries/diary_entry.h"
#include "platform/ui/command_ids.h"
#include "settings/generator_config.h"
#include "tests/support/scripted_prompts.h"
#include "tests/support/test_workspace.h"
#include "tests/support/window_input.h"
#include "tests/support/zemta_program.h"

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
  const testsupport::TestWorkspace& Workspace() const { return m_program.Workspace(); }
  CZemtaDoc& Doc() const { return m_program.Doc(); }
  // The configuration file the workspace's "data.ini" names.
  std::string ConfPath() const { return Workspace().Folder().File("velkin.conf"); }
  std::string LogLine() const { return "LOG_DIRECTORY = '" + Workspace().Folder().File("log") + "'\r\n"; }
  // A file by the bytes of its name, which need not be UTF-8 (on Windows, by
  // its wide name, which need not be UTF-16).
  std::string ReadByName(const std::filesystem::path& name) const {
    std::ifstream file(LogFolder() / name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), {});
  }
  std::filesystem::path LogFolder() const {
    const std::string folder = Workspace().Folder().File("log");
    return std::filesystem::path(std::u8string(folder.begin(), folder.end()));
  }
  void Open(const char* month, const char* day) const { m_program.OpenDay(month, day); }
  void Type(const QString& text) const { testsupport::TypeAtEnd(m_program.Editor(), text); }
  QString Editor() const { return m_program.Editor().toPlainText(); }

  testsupport::ScriptedPrompts m_prompts;
  testsupport::ZemtaProgram m_program;
};

TEST_F(BadInput, AHugeConfigurationIsReadWhole) {
  Workspace().WriteEntry("20021001.diary", "first\r\r\n");
  {
    std::ofstream conf(ConfPath(), std::ios::binary);
    const std::string comment = "# " + std::string(1020, 'c') + "\r\n";
    // Far beyond any buffer a reader could stop at.
    for (int i = 0; i < 4 * 1024; ++i) conf << comment;
    conf << "MAX_DIARY = 7\r\n" << LogLine();
  }
  ASSERT_GE(std::filesystem::file_size(ConfPath()), 4u << 20);
  ASSERT_TRUE(m_program.Start());
  EXPECT_EQ(Doc().GetEntryCount(), 1);
  GeneratorConfigHandle config;
  EXPECT_EQ(config->GetMaxDiary(), 7);
}

TEST_F(BadInput, ANulByteInTheConfigurationIsKeptAsAByte) {
  Workspace().WriteEntry("20021001.diary", "first\r\r\n");
  const std::string conf = std::string("TOPIC_CHAR = 'a") + '\0' + "b'\r\n# a" + '\0' + "comment\r\n" + LogLine();
  Workspace().Folder().Write("velkin.conf", conf);
  ASSERT_TRUE(m_program.Start());
  EXPECT_EQ(Doc().GetEntryCount(), 1);
  GeneratorConfigHandle config;
  EXPECT_EQ(config->GetTopicChar(), std::string("a\0b", 3));
  ASSERT_EQ(config->Save(), 0);
  const std::string line = std::string("TOPIC_CHAR = 'a") + '\0' + "b'\r\n";
  EXPECT_NE(Workspace().Folder().Read("velkin.conf").find(line), std::string::npos);
}

TEST_F(BadInput, AConfigurationThatIsAFolderReadsAsNoneAndIsNeverReplaced) {
  Workspace().WriteEntry("20021001.diary", "first\r\r\n");
  std::filesystem::remove(ConfPath());
  std::filesystem::create_directory(ConfPath());
  Workspace().Folder().Write("velkin.conf/inside", "kept");
  ASSERT_TRUE(m_program.Start());
  EXPECT_EQ(Doc().GetEntryCount(), 0);
  GeneratorConfigHandle config;
  EXPECT_EQ(config->GetLogDirectory(), "");
  EXPECT_EQ(config->Save(), -1);
  EXPECT_EQ(Workspace().Folder().Read("velkin.conf/inside"), "kept");
}

TEST_F(BadInput, AConfigurationOfOnlyEqualsSignsHasOneEmptyKey) {
  Workspace().Folder().Write("velkin.conf", "=\r\n==\r\n = = \r\n=\r\n");
  ASSERT_TRUE(m_program.Start());
  EXPECT_EQ(Doc().GetEntryCount(), 0);
  GeneratorConfigHandle config;
  EXPECT_EQ(config->GetFilterCount(), 0);
  EXPECT_EQ(config->GetTopicCount(), 0);
  ASSERT_EQ(config->Save(), 0);
  // Nothing was set, so every line stays as it was.
  EXPECT_EQ(Workspace().Folder().Read("velkin.conf"), "=\r\n==\r\n = = \r\n=\r\n");
}

TEST_F(BadInput, AnEntryPastTheEditorsLimitIsRefusedWithAMessage) {
  Workspace().WriteEntry("20021001.diary", "first\r\r\n");
  // One byte past the 16 MB an entry may have, sparse: no disk is spent on it.
  Workspace().WriteEntry("20021002.diary");
  std::filesystem::resize_file(Workspace().Entry("20021002.diary"), (16u << 20) + 1);
  ASSERT_TRUE(m_program.Start());
  Open("10月", "01日");
  Type(QStringLiteral("typed"));
  m_prompts.QueueSaveAnswer(platform::SaveAnswer::No);
  Open("10月", "02日");
  EXPECT_EQ(Editor(), QStringLiteral("first\ntyped"));
  EXPECT_EQ(Doc().Path(), Workspace().Entry("20021001.diary"));
  EXPECT_TRUE(Doc().Modified());
  EXPECT_TRUE(m_program.StatusText().contains(QStringLiteral("20021002.diary"))) << m_program.StatusText().toStdString();
  EXPECT_TRUE(m_program.StatusText().contains(QStringLiteral("16 MB"))) << m_program.StatusText().toStdString();
}

TEST_F(BadInput, ABinaryFileNamedLikeAnEntryKeepsItsBytes) {
  // NUL, bytes that are no CP932, a lead byte without its trail byte at the end.
  const std::string binary("\x00\x01\x7F\x80\xA0\xFD\xFE\xFF\x85\x40 \x81", 12);
  Workspace().WriteEntry("20021001.diary", binary);
  ASSERT_TRUE(m_program.Start());
  Open("10月", "01日");
  Type(QStringLiteral("!"));
  ASSERT_TRUE(m_program.Run(ui::kCommandFileSave));
  EXPECT_EQ(Workspace().ReadEntry("20021001.diary"), binary + "\r\r\n!");
}

TEST_F(BadInput, NamesTheSystemCannotSpellInItsEncoding) {
  // A name whose é CP932 cannot hold, and a name that is no UTF-8 (no UTF-16
  // on Windows, where names are wide: a lone surrogate).
#ifdef _WIN32
  const std::filesystem::path notCp932 = L"20021003\u00E9.diary";
  const std::filesystem::path notUtf8 = std::wstring(L"20021004") + wchar_t(0xD800) + L".diary";
#else
  const std::filesystem::path notCp932 = "20021003\xC3\xA9.diary";
  const std::filesystem::path notUtf8 = "20021004\xFF.diary";
#endif
  std::ofstream(LogFolder() / notCp932, std::ios::binary) << "third";
  std::ofstream(LogFolder() / notUtf8, std::ios::binary) << "fourth";
  // Wine makes no name with a lone surrogate, which Windows itself can.
  const bool oddNameMade = std::filesystem::exists(LogFolder() / notUtf8);
#ifndef _WIN32
  ASSERT_TRUE(oddNameMade);
#endif
  // Qt cannot spell that name to remove it with the folder.
  struct RemoveByBytes {
    std::filesystem::path path;
    ~RemoveByBytes() { std::filesystem::remove(path); }
  } removeAtEnd{LogFolder() / notUtf8};
  ASSERT_TRUE(m_program.Start());
  ASSERT_EQ(Doc().GetEntryCount(), oddNameMade ? 2 : 1);

  // The first opens and saves as any other.
  Open("10月", "03日");
  EXPECT_EQ(Editor(), QStringLiteral("third\n"));
  Type(QStringLiteral("!"));
  ASSERT_TRUE(m_program.Run(ui::kCommandFileSave));
  EXPECT_FALSE(Doc().Modified());
  EXPECT_EQ(ReadByName(notCp932), "third\r\r\n!");
  if (!oddNameMade) GTEST_SKIP() << "the name with a lone surrogate could not be made here (wine)";

  // The second opens; saving it over its odd name is refused with a message, and
  // the file and the typed text both stay.
  Open("10月", "04日");
  EXPECT_EQ(Editor(), QStringLiteral("fourth\n"));
  // Said at once, before the user types anything.
  EXPECT_TRUE(m_program.StatusText().contains(QStringLiteral("名前を付けて保存"))) << m_program.StatusText().toStdString();
  Type(QStringLiteral("!"));
  ASSERT_TRUE(m_program.Run(ui::kCommandFileSave));
  EXPECT_TRUE(Doc().Modified());
  EXPECT_EQ(Editor(), QStringLiteral("fourth\n!"));
  EXPECT_EQ(ReadByName(notUtf8), "fourth");
  const auto errors = m_prompts.QuestionsOf(testsupport::ScriptedPrompts::Kind::Error);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_TRUE(errors[0].text.contains(QStringLiteral("20021004"))) << errors[0].text.toStdString();
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(Workspace().Folder().File("log")), {}), 2);
}

TEST_F(BadInput, LinksBackToAParentFolderAreScannedOnce) {
#ifdef _WIN32
  GTEST_SKIP() << "symbolic links need a privilege on Windows, and a shortcut (.lnk) is a plain file to a folder scan";
#endif
  Workspace().WriteEntry("20021001.diary", "first\r\r\n");
  QDir().mkpath(QString::fromStdString(Workspace().Entry("old.diary")));
  Workspace().WriteEntry("old.diary/20010101.diary", "old\r\r\n");
  // Two links, so that following them would branch at every level.
  std::filesystem::create_directory_symlink("..", Workspace().Entry("old.diary/up.diary"));
  std::filesystem::create_directory_symlink(".", Workspace().Entry("x.diary"));
  ASSERT_TRUE(m_program.Start());
  ASSERT_EQ(Doc().GetEntryCount(), 2);
  EXPECT_EQ(Doc().GetEntry(0)->GetPath(), Workspace().Entry("20021001.diary"));
  EXPECT_EQ(Doc().GetEntry(1)->GetPath(), Workspace().Entry("old.diary/20010101.diary"));
}

}  // namespace
