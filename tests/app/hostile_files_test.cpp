// Things in the place of files (pipes, devices), files the editor cannot show
// whole, and files that cannot be read: the window never waits on them, says
// what it refused, and writes back every byte it did not show.
#include "app/zemta_doc.h"
#include "app/zemta_view.h"
#include "app/left_view.h"
#include "platform/io/file_io.h"
#include "platform/ui/command_ids.h"
#include "settings/generator_config.h"
#include "tests/support/scripted_prompts.h"
#include "tests/support/window_input.h"
#include "tests/support/zemta_program.h"

#include <QTest>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <sys/stat.h>

namespace {

namespace ui = platform::ui;
using platform::IoFault;

const QString kNotAFile = QStringLiteral("通常のファイルではありません");

class HostileFiles : public testing::Test {
 protected:
  HostileFiles() { Workspace().WriteEntry("20021001.diary", "first\r\r\n"); }
  ~HostileFiles() override { platform::InjectIoFault(IoFault::None); }

  const testsupport::TestWorkspace& Workspace() const { return m_program.Workspace(); }
  CZemtaDoc& Doc() const { return m_program.Doc(); }
  QString Editor() const { return m_program.Editor().toPlainText(); }
  QString Status() const { return m_program.StatusText(); }
#ifndef _WIN32
  void MakeFifo(const std::string& path) const { ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0) << path; }
#endif

  testsupport::ScriptedPrompts m_prompts;
  testsupport::ZemtaProgram m_program;
};

TEST_F(HostileFiles, AnEntryThatIsAPipeOrADeviceIsRefusedAtOnceAndNamed) {
#ifdef _WIN32
  GTEST_SKIP() << "Windows has no named pipes in the file system";
#else
  MakeFifo(Workspace().Entry("20021002.diary"));
  std::filesystem::create_symlink("/dev/zero", Workspace().Entry("20021003.diary"));
  std::filesystem::create_symlink("/dev/urandom", Workspace().Entry("20021004.diary"));
  ASSERT_TRUE(m_program.Start());
  m_program.OpenDay("10月", "01日");
  for (const char* day : {"02日", "03日", "04日"}) {
    m_program.OpenDay("10月", day);
    EXPECT_EQ(Editor(), QStringLiteral("first\n")) << day;
    EXPECT_EQ(Doc().Path(), Workspace().Entry("20021001.diary")) << day;
    EXPECT_TRUE(Status().contains(QStringLiteral("200210") + QString::fromLatin1(day, 2))) << Status().toStdString();
    EXPECT_TRUE(Status().contains(kNotAFile)) << Status().toStdString();
  }
#endif
}

TEST_F(HostileFiles, APipeOnTheCommandLineStartsAsWithoutAFile) {
#ifdef _WIN32
  GTEST_SKIP() << "Windows has no named pipes in the file system";
#else
  MakeFifo(Workspace().Entry("20021002.diary"));
  ASSERT_TRUE(m_program.Start({QString::fromStdString(Workspace().Entry("20021002.diary"))}));
  EXPECT_EQ(Doc().Path(), "");
  EXPECT_TRUE(Status().contains(kNotAFile)) << Status().toStdString();
#endif
}

// The start reads both; neither may hold it up, and neither is replaced.
TEST_F(HostileFiles, DataIniOrTheConfigurationAsAPipeDoesNotHoldUpTheStart) {
#ifdef _WIN32
  GTEST_SKIP() << "Windows has no named pipes in the file system";
#else
  for (const char* name : {"velkin.conf", "data.ini"}) {
    testsupport::ZemtaProgram program;
    const std::string path = program.Workspace().Folder().File(name);
    std::filesystem::remove(path);
    MakeFifo(path);
    ASSERT_TRUE(program.Start()) << name;
    EXPECT_EQ(program.Doc().GetEntryCount(), 0) << name;
    EXPECT_TRUE(std::filesystem::is_fifo(path)) << name;
  }
#endif
}

// data.ini that cannot be read: the start says so, naming it, and it stays as it was.
TEST_F(HostileFiles, ADataIniPastTheReadersLimitIsNamedAtTheStart) {
  const std::string ini = Workspace().Folder().File("data.ini");
  std::filesystem::resize_file(ini, platform::kWholeFileLimit + 1);
  ASSERT_TRUE(m_program.Start());
  EXPECT_EQ(Status(), QString::fromStdString(ini) + QStringLiteral(" を読み込めませんでした。") +
                          QStringLiteral("ファイルが大きすぎます。 このファイルには書き込みません。"));
  EXPECT_EQ(std::filesystem::file_size(ini), static_cast<uintmax_t>(platform::kWholeFileLimit) + 1);
}

TEST_F(HostileFiles, AConfigurationPastTheReadersLimitIsNotRead) {
  const std::string conf = Workspace().Folder().File("velkin.conf");
  std::filesystem::resize_file(conf, platform::kWholeFileLimit + 1);
  ASSERT_TRUE(m_program.Start());
  EXPECT_EQ(Doc().GetEntryCount(), 0);
  EXPECT_EQ(std::filesystem::file_size(conf), static_cast<uintmax_t>(platform::kWholeFileLimit) + 1);
}

TEST_F(HostileFiles, TheBytesFromAnEndOfFileMarkOnAreWrittenBackAfterTheText) {
  const std::string head = "shown\r\r\n";
  std::string tail = "\x1A" + std::string(400, 'x') + "\r\n\x1A" "more\r\n";
  Workspace().WriteEntry("20021002.diary", head + tail);
  ASSERT_TRUE(m_program.Start());
  m_program.OpenDay("10月", "02日");
  EXPECT_EQ(Editor(), QStringLiteral("shown\n"));
  EXPECT_TRUE(Status().contains(QStringLiteral("20021002.diary"))) << Status().toStdString();
  EXPECT_TRUE(Status().contains(QStringLiteral("0x1A"))) << Status().toStdString();
  testsupport::TypeAtEnd(m_program.Editor(), QStringLiteral("!"));
  ASSERT_TRUE(m_program.Run(ui::kCommandFileSave));
  EXPECT_EQ(Workspace().ReadEntry("20021002.diary"), head + "!" + tail);
  // Another entry has no such bytes, and the word about them goes.
  m_program.OpenDay("10月", "01日");
  EXPECT_EQ(Status(), QString());
  testsupport::TypeAtEnd(m_program.Editor(), QStringLiteral("?"));
  ASSERT_TRUE(m_program.Run(ui::kCommandFileSave));
  EXPECT_EQ(Workspace().ReadEntry("20021001.diary"), "first\r\r\n?");
}

// The keyboard moves on past an entry that cannot be read, and the next entry
// that loads takes the word about it away.
TEST_F(HostileFiles, TheDownKeyMovesOnPastAnEntryThatCannotBeRead) {
#ifdef _WIN32
  GTEST_SKIP() << "Windows has no named pipes in the file system";
#else
  MakeFifo(Workspace().Entry("20021002.diary"));
  Workspace().WriteEntry("20021003.diary", "third\r\r\n");
  ASSERT_TRUE(m_program.Start());
  m_program.OpenDay("10月", "01日");
  QTest::keyClick(&m_program.Tree(), Qt::Key_Down);
  EXPECT_EQ(Editor(), QStringLiteral("first\n"));
  EXPECT_TRUE(Status().contains(QStringLiteral("20021002.diary"))) << Status().toStdString();
  QTest::keyClick(&m_program.Tree(), Qt::Key_Down);
  EXPECT_EQ(Editor(), QStringLiteral("third\n"));
  EXPECT_EQ(Doc().Path(), Workspace().Entry("20021003.diary"));
  EXPECT_EQ(Status(), QString());
  QTest::keyClick(&m_program.Tree(), Qt::Key_Up);
  EXPECT_EQ(Editor(), QStringLiteral("third\n"));
  EXPECT_TRUE(Status().contains(QStringLiteral("20021002.diary"))) << Status().toStdString();
  QTest::keyClick(&m_program.Tree(), Qt::Key_Up);
  EXPECT_EQ(Editor(), QStringLiteral("first\n"));
#endif
}

}  // namespace
