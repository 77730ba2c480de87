#include "app/build_output_pane.h"
#include "app/main_frame.h"
#include "platform/io/native_path.h"
#include "runner/ruby_runner.h"
#include "res/command_ids.h"
#include "tests/support/stand_in_generator.h"
#include "tests/support/window_input.h"
#include "tests/support/temp_folder.h"
#include "tests/support/zemta_program.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QTextBlock>
#include <QProcess>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSplitter>
#include <QTest>
#include <gtest/gtest.h>

#include <string>

namespace {

using testsupport::StandInGenerator;
using testsupport::ZemtaProgram;

QString U(const char* text) { return QString::fromUtf8(text); }
QString Q(const std::string& text) { return QString::fromStdString(text); }
// A path as the pane names it: absolute, in the system's own form.
QString Shown(const std::string& path) { return QDir::toNativeSeparators(QFileInfo(Q(path)).absoluteFilePath()); }

class BuildOutputTest : public testing::Test {
 protected:
  void UseGenerator(const StandInGenerator& generator) { generator.WriteTo(m_program.File(testsupport::kStandInRuby)); }

  zemta::BuildOutputPane& Pane() const { return *m_program.Frame().findChild<zemta::BuildOutputPane*>(); }
  QStringList PaneLines() const { return Pane().Text().toPlainText().split(QLatin1Char('\n')); }
  // Builds and waits for the message pane's word on the run's end.
  void BuildUntil(const QString& status) {
    ASSERT_TRUE(m_program.Run(ID_BUILD));
    ASSERT_TRUE(m_program.WaitForStatus(status)) << m_program.StatusText().toStdString();
  }
  void SetDataIni(const std::string& ruby, const std::string& script, const std::string& conf) const {
    m_program.Workspace().Folder().Write(
        "data.ini", "[Main]\r\nConfPath=" + conf + "\r\nVelkinPath=" + script + "\r\nRubyPath=" + ruby + "\r\n");
  }

  ZemtaProgram m_program;
};

TEST_F(BuildOutputTest, ARunShowsItsHeaderItsOutputInTheOrderItCameAndItsEnd) {
  UseGenerator(StandInGenerator()
                   .Out("out 1\n")
                   .Err("err 1\n")
                   .Out("out 2\n")
                   .Err("LASTEST_FILENAME is not set\n")
                   .Out("\n")
                   .Exit(1));
  ASSERT_TRUE(m_program.Start());
  EXPECT_TRUE(Pane().isHidden());
  // The generator's own last word, not just its code.
  BuildUntil(U("ビルドが失敗しました (終了コード 1): LASTEST_FILENAME is not set"));
  EXPECT_FALSE(Pane().isHidden());  // opened by itself on the failure
  EXPECT_TRUE(m_program.OpenMenuOf(ID_VIEW_BUILD_OUTPUT)->isChecked());

  const QStringList lines = PaneLines();
  ASSERT_EQ(lines.size(), 7) << Pane().Text().toPlainText().toStdString();
  const QString header = U("] ビルド開始: ") + Q(m_program.File(testsupport::kStandInRuby)) + " " +
                         Q(m_program.File("generator/gen.rb")) + " " + Q(m_program.File("velkin.conf")) +
                         U(" (作業フォルダ: ") + QDir::toNativeSeparators(QDir(Q(m_program.File("generator"))).absolutePath()) + ")";
  EXPECT_TRUE(QRegularExpression(U("^\\[\\d{4}/\\d\\d/\\d\\d \\d\\d:\\d\\d:\\d\\d\\]")).match(lines[0]).hasMatch())
      << lines[0].toStdString();
  EXPECT_TRUE(lines[0].endsWith(header)) << lines[0].toStdString() << "\n" << header.toStdString();
  EXPECT_EQ(lines.mid(1, 5), (QStringList{"out 1", "err 1", "out 2", "LASTEST_FILENAME is not set", ""}));
  EXPECT_TRUE(QRegularExpression(U("^ビルド終了: 終了コード 1 \\(\\d+\\.\\d 秒\\)$")).match(lines[6]).hasMatch())
      << lines[6].toStdString();

  // The log holds the same header, the output as the generator wrote it, and the end line.
  const std::vector<std::string> logs = testsupport::BuildLogs();
  ASSERT_EQ(logs.size(), 1u);
  QFile log(Q(logs.front()));
  ASSERT_TRUE(log.open(QIODevice::ReadOnly));
  EXPECT_EQ(QString::fromUtf8(log.readAll()),
            lines[0] + "\nout 1\nerr 1\nout 2\nLASTEST_FILENAME is not set\n\n" + lines[6] + "\n");
}

TEST_F(BuildOutputTest, ASucceedingRunLeavesTheHiddenPaneHiddenAndCP932AndUtf8ReadRight) {
  UseGenerator(StandInGenerator()
                   .Out("\x93\xFA\x8B\x4C cp932\r\n")
                   .Err("\xE6\x97\xA5\xE8\xA8\x98 utf-8\n")
                   .Out("lone \x82\n")
                   .Out("no line end \xFF"));
  ASSERT_TRUE(m_program.Start());
  BuildUntil(U("ビルドが終わりました (終了コード 0)"));
  EXPECT_TRUE(Pane().isHidden());
  EXPECT_FALSE(m_program.OpenMenuOf(ID_VIEW_BUILD_OUTPUT)->isChecked());
  m_program.OpenMenuOf(ID_VIEW_BUILD_OUTPUT)->trigger();
  EXPECT_FALSE(Pane().isHidden());
  EXPECT_EQ(PaneLines().mid(1, 4),
            (QStringList{U("日記 cp932"), U("日記 utf-8"), U("lone \\x82"), U("no line end \\xFF")}));
}

TEST_F(BuildOutputTest, ProgressLinesOddBytesAndLongLinesShowAsOneLineEach) {
  std::string long_line;
  for (int i = 0; i < 100000; ++i) long_line += "\xE3\x81\x82";
  UseGenerator(StandInGenerator()
                   .Out("10%\r")
                   .Out("50%\r")
                   .Out("100%\n")
                   .Err("\xE6\x97\xA5\xE8\xA8\x98 \xFF utf-8\n")
                   .Out("a\xE2\x80\xA9" "b\xE2\x80\xA8" "c\n")
                   .Out(long_line + "\n")
                   .Out("last\n"));
  ASSERT_TRUE(m_program.Start());
  BuildUntil(U("ビルドが終わりました (終了コード 0)"));
  const QStringList lines = PaneLines();
  ASSERT_EQ(lines.size(), 1 + 5 + 1) << Pane().Text().toPlainText().left(300).toStdString();
  EXPECT_EQ(lines.mid(1, 3), (QStringList{"100%", U("日記 \\xFF utf-8"), "a\\u2029b\\u2028c"}));
  EXPECT_EQ(lines[4], QString(10000, QChar(0x3042)) +
                          U(" …(長すぎる行のため、ここから先は省略しました。行の全体は記録ファイルにあります)"));
  EXPECT_EQ(lines[5], "last");
  EXPECT_EQ(Pane().Text().document()->blockCount(), lines.size());
}

TEST_F(BuildOutputTest, ALogFolderThatCannotBeMadeIsNamedInTheRefusal) {
  const QString folder = platform::ToNativePath(CRubyRunner().GetLogFolder());
  QDir(folder).removeRecursively();
  QDir().mkpath(QFileInfo(folder).path());
  QFile blocker(folder);  // a file where the folder should be
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  blocker.close();
  ASSERT_TRUE(m_program.Start());
  BuildUntil(U("ビルドを開始できませんでした: ビルドの記録ファイルを作成できません (フォルダ: ") + folder + ")");
  EXPECT_FALSE(Pane().isHidden());
  EXPECT_TRUE(m_program.Runs().empty());
}

TEST_F(BuildOutputTest, WhatARunNeedsIsLookedAtFirstAndNothingStartsWithoutIt) {
  const testsupport::TempFolder& folder = m_program.Workspace().Folder();
  QDir().mkpath(Q(folder.File("a folder")));
  const std::string ruby = folder.File(testsupport::kStandInRuby);
  const std::string script = folder.File("generator/gen.rb");
  const std::string conf = folder.File("velkin.conf");
  const struct {
    std::string ruby, script, conf;
    const char* sentence;
    std::string named;
  } cases[] = {
      {folder.File("no-ruby"), script, conf, "Ruby が見つからないため、ビルドできません: ", folder.File("no-ruby")},
      {folder.File("a folder"), script, conf,
       "Ruby のパスがフォルダを指しているため、ビルドできません: ", folder.File("a folder")},
      {ruby, folder.File("a folder"), conf,
       "Velkin のスクリプトのパスがフォルダを指しているため、ビルドできません: ", folder.File("a folder")},
      {ruby, folder.File("generator/none.rb"), conf,
       "Velkin のスクリプトが見つからないため、ビルドできません: ", folder.File("generator/none.rb")},
      {ruby, script, folder.File("no.conf"),
       "velkin.conf が見つからないため、ビルドできません: ", folder.File("no.conf")},
      {"", script, conf, "Ruby のパスが設定されていないため、ビルドできません", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.sentence);
    SetDataIni(c.ruby, c.script, c.conf);
    ASSERT_TRUE(m_program.Start());
    const QString sentence = U(c.sentence) + Q(c.named);
    EXPECT_TRUE(m_program.Run(ID_BUILD));
    EXPECT_EQ(m_program.StatusText(), sentence);
    EXPECT_FALSE(Pane().isHidden());
    EXPECT_EQ(PaneLines().last(), sentence);
    QTest::qWait(100);
    EXPECT_TRUE(m_program.Runs().empty());
    EXPECT_TRUE(testsupport::BuildLogs().empty());
  }
}

TEST_F(BuildOutputTest, AProgramThatPassesTheChecksButCannotStartOpensThePane) {
  m_program.Workspace().Folder().Write(testsupport::kStandInRuby, "#!/no/such/interpreter\n");
  ASSERT_TRUE(m_program.Start());
  EXPECT_TRUE(m_program.Run(ID_BUILD));
  const QString said = U("ビルドを開始できませんでした: プログラムを起動できませんでした");
  ASSERT_TRUE(m_program.WaitForStatus(said)) << m_program.StatusText().toStdString();
  EXPECT_FALSE(Pane().isHidden());
  EXPECT_EQ(PaneLines().last(), said);
}

TEST_F(BuildOutputTest, OnlyTheLastTenThousandLinesOfARunStayWithANoteNamingTheLog) {
  UseGenerator(StandInGenerator().Lines(1, 12345, "line ").Exit(2));
  ASSERT_TRUE(m_program.Start());
  BuildUntil(U("ビルドが失敗しました (終了コード 2): line 12345"));
  const QStringList lines = PaneLines();
  ASSERT_EQ(lines.size(), 1 + 1 + 10000 + 1)
      << lines.mid(0, 4).join("|").toStdString() << " ... " << lines.mid(lines.size() - 3).join("|").toStdString();
  const std::vector<std::string> logs = testsupport::BuildLogs();
  ASSERT_EQ(logs.size(), 1u);
  EXPECT_EQ(lines[1],
            U("(この前の 2345 行は省略しました。すべての出力はこのファイルにあります: ") + Q(logs.front()) + ")");
  EXPECT_EQ(lines[2], "line 2346");
  EXPECT_EQ(lines[10001], "line 12345");
  EXPECT_TRUE(lines[10002].startsWith(U("ビルド終了: 終了コード 2")));
  // The view follows the end of the output.
  const QScrollBar& bar = *Pane().Text().verticalScrollBar();
  EXPECT_GT(bar.maximum(), 0);
  EXPECT_EQ(bar.value(), bar.maximum());
}

// The pane on its own, following runs whose logs a test writes.
class BuildOutputPaneTest : public testing::Test {
 protected:
  // A finished run's log: its header, then the output.
  zemta::BuildRun WriteRun(const std::string& output) {
    const std::string name = "run" + std::to_string(++m_runs) + ".log";
    const zemta::BuildRun run{m_runs, {"ruby", "gen.rb"}, "", m_folder.File(name), "header " + std::to_string(m_runs) + "\n"};
    m_folder.Write(name, run.header + output);
    return run;
  }
  void FollowToEnd(const zemta::BuildRun& run) {
    m_pane.Follow(run);
    Finish(run);
  }
  void Finish(const zemta::BuildRun& run, int exitCode = 0) {
    platform::ProcessEvent end;
    end.kind = platform::ProcessEvent::Finished;
    end.id = run.id;
    end.exitCode = exitCode;
    m_pane.Finish(end);
  }
  QString Block(int number) const { return m_pane.Text().document()->findBlockByNumber(number).text(); }
  QString LastBlock(int fromEnd = 0) const { return Block(m_pane.LinesHeld() - 1 - fromEnd); }

  testsupport::TempFolder m_folder;
  zemta::BuildOutputPane m_pane;
  long long m_runs = 0;
};

std::string NumberedLines(int count, size_t width) {
  std::string lines;
  for (int i = 1; i <= count; ++i) {
    std::string line = "line " + std::to_string(i) + " ";
    line.resize(width, 'x');
    lines += line + "\n";
  }
  return lines;
}

TEST_F(BuildOutputPaneTest, ThirtyRunsLeaveTheirLastTenThousandLinesWithALineNamingTheOlderLogs) {
  QStringList goneLogs;
  for (int i = 0; i < 30; ++i) {
    const zemta::BuildRun run = WriteRun(NumberedLines(1000, 100));
    if (i < 20) goneLogs.append(Shown(run.logPath));
    FollowToEnd(run);
  }
  // The line naming the older runs' logs, then the last ten runs: header, lines, end line.
  ASSERT_EQ(m_pane.LinesHeld(), 1 + 10 * (1 + 1000 + 1));
  EXPECT_LT(m_pane.CharactersHeld(), m_pane.LinesHeld() * 120);
  EXPECT_EQ(Block(0), U("(これより前のビルド 20 回分の出力は省略しました。それぞれの出力は次のファイルにあります: ") +
                          goneLogs.join(", ") + ")");
  EXPECT_EQ(Block(1), "header 21");
  EXPECT_TRUE(Block(2).startsWith("line 1 x"));
  EXPECT_TRUE(LastBlock(1).startsWith("line 1000 x"));
  EXPECT_TRUE(LastBlock().startsWith(U("ビルド終了: 終了コード 0")));
}

TEST_F(BuildOutputPaneTest, OlderRunsGoWholeAndOnlyAsManyAsNeededBeforeTheFirstLinesOfTheRunShown) {
  FollowToEnd(WriteRun("first\n"));
  FollowToEnd(WriteRun(NumberedLines(5, 10)));
  FollowToEnd(WriteRun(NumberedLines(9990, 10)));
  EXPECT_EQ(m_pane.LinesHeld(), (1 + 1 + 1) + (1 + 5 + 1) + (1 + 9990 + 1));
  // One line more than 10,000 of all runs: the oldest run goes with its line.
  FollowToEnd(WriteRun(NumberedLines(5, 10)));
  EXPECT_EQ(m_pane.LinesHeld(), 1 + (1 + 5 + 1) + (1 + 9990 + 1) + (1 + 5 + 1));
  EXPECT_TRUE(Block(0).contains(U(" 1 回分")) && Block(0).endsWith("run1.log)")) << Block(0).toStdString();
  EXPECT_EQ(Block(1), "header 2");

  // A run of more than 10,000 lines: every older run goes, then its own first lines.
  FollowToEnd(WriteRun(NumberedLines(10005, 10)));
  EXPECT_EQ(m_pane.LinesHeld(), 1 + 1 + 1 + 10000 + 1);
  EXPECT_TRUE(Block(0).contains(U(" 4 回分")) && Block(0).endsWith("run4.log)")) << Block(0).toStdString();
  EXPECT_EQ(Block(1), "header 5");
  EXPECT_EQ(Block(2), U("(この前の 5 行は省略しました。すべての出力はこのファイルにあります: ") +
                          Shown(m_folder.File("run5.log")) + ")");
  EXPECT_TRUE(Block(3).startsWith("line 6 "));
}

TEST_F(BuildOutputPaneTest, FewerThanTenThousandLongLinesStayWhenTheyHoldMillionsOfCharacters) {
  FollowToEnd(WriteRun(NumberedLines(5000, 1000)));
  EXPECT_LE(m_pane.CharactersHeld(), 4000000);
  const int linesShown = m_pane.LinesHeld() - 3;
  EXPECT_GT(linesShown, 3900);
  EXPECT_EQ(Block(1), U("(この前の %1 行は省略しました。すべての出力はこのファイルにあります: %2)")
                          .arg(5000 - linesShown)
                          .arg(Shown(m_folder.File("run1.log"))));
  EXPECT_TRUE(Block(2).startsWith(QStringLiteral("line %1 ").arg(5000 - linesShown + 1)));
  EXPECT_TRUE(LastBlock(1).startsWith("line 5000 x"));
}

TEST_F(BuildOutputPaneTest, TheLineBeingWrittenShowsAsItStandsAndGivesWayToTheLinesThatCome) {
  const zemta::BuildRun run = WriteRun("start\n10%\r50%");
  m_pane.Follow(run);
  ASSERT_TRUE(QTest::qWaitFor([&] { return LastBlock() == "50%"; }, 10000)) << LastBlock().toStdString();
  EXPECT_EQ(m_pane.LinesHeld(), 1 + 2);
  ASSERT_TRUE(platform::AppendToOutputFile(run.logPath, "\r100%\ndone\n"));
  ASSERT_TRUE(QTest::qWaitFor([&] { return LastBlock() == "done"; }, 10000)) << LastBlock().toStdString();
  Finish(run);
  EXPECT_EQ(m_pane.Text().toPlainText().split('\n').mid(1, 3), (QStringList{"start", "100%", "done"}));
  EXPECT_EQ(m_pane.LinesHeld(), 1 + 3 + 1);
}

TEST_F(BuildOutputPaneTest, AGiantLineIsHeldCutAndTheRunEndsAtOnce) {
  std::string output(5 << 20, 'g');
  output += "\nlast\n";
  bool told = false;
  m_pane.SetRunShown([&](const platform::ProcessEvent&, const QString& lastLine) {
    told = true;
    EXPECT_EQ(lastLine, "last");
  });
  FollowToEnd(WriteRun(output));
  EXPECT_TRUE(told);  // without a turn of the event loop
  EXPECT_EQ(m_pane.LinesHeld(), 1 + 2 + 1);
  EXPECT_LT(m_pane.CharactersHeld(), 10200);
  EXPECT_EQ(Block(1), QString(10000, 'g') + U(" …(長すぎる行のため、ここから先は省略しました。行の全体は記録ファイルにあります)"));
  EXPECT_EQ(LastBlock(1), "last");
}

TEST_F(BuildOutputPaneTest, AChattyRunThatEndedShowsItsLastLinesAndEndsAtOnceWithItsEndInTheLog) {
  const std::string output = NumberedLines(200000, 60);  // 12 MB
  const zemta::BuildRun run = WriteRun(output);
  platform::ProcessEvent told;
  m_pane.SetRunShown([&](const platform::ProcessEvent& end, const QString&) { told = end; });
  m_pane.Follow(run);
  QApplication::processEvents();  // a first slice, read while the run goes on
  Finish(run, 3);
  EXPECT_EQ(told.exitCode, 3);
  ASSERT_EQ(m_pane.LinesHeld(), 1 + 1 + 10000 + 1);
  EXPECT_EQ(Block(1), U("(この前の出力は読まずに省略しました。すべての出力はこのファイルにあります: ") +
                          Shown(run.logPath) + ")");
  EXPECT_TRUE(Block(2).startsWith("line 190001 x"));
  EXPECT_TRUE(LastBlock(1).startsWith("line 200000 x"));
  const QString endLine = LastBlock();
  EXPECT_TRUE(QRegularExpression(U("^ビルド終了: 終了コード 3 \\(\\d+\\.\\d 秒\\)$")).match(endLine).hasMatch());
  // The log keeps all of the output, and then says how the run ended.
  EXPECT_EQ(m_folder.Read("run1.log"), run.header + output + endLine.toStdString() + "\n");
}

TEST_F(BuildOutputPaneTest, ARunThatEndedReadsOnlyItsLastLinesAndCountsThoseLeftOut) {
  const zemta::BuildRun run = WriteRun(NumberedLines(100000, 20));
  FollowToEnd(run);
  ASSERT_EQ(m_pane.LinesHeld(), 1 + 1 + 10000 + 1);
  EXPECT_EQ(Block(1), U("(この前の 90000 行は省略しました。すべての出力はこのファイルにあります: ") +
                          Shown(run.logPath) + ")");
  EXPECT_TRUE(Block(2).startsWith("line 90001 x"));
  EXPECT_TRUE(LastBlock(1).startsWith("line 100000 x"));
}

TEST_F(BuildOutputTest, TheViewMenuShowsAndHidesThePaneWhichKeepsItsStateAndHeightAcrossStarts) {
  ASSERT_TRUE(m_program.Start());
  QAction* item = m_program.OpenMenuOf(ID_VIEW_BUILD_OUTPUT);
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(item->text(), U("ビルド結果(&B)"));
  EXPECT_TRUE(item->isCheckable());
  item->trigger();
  ASSERT_FALSE(Pane().isHidden());
  EXPECT_TRUE(Pane().Text().isReadOnly());
  auto* splitter = qobject_cast<QSplitter*>(Pane().parentWidget());
  ASSERT_NE(splitter, nullptr);
  QApplication::processEvents();
  const int before = splitter->sizes().last();
  testsupport::DragSplitterHandle(*splitter, QPoint(0, -40));
  const int height = splitter->sizes().last();
  EXPECT_EQ(height, before + 40);

  ASSERT_TRUE(m_program.Restart());
  EXPECT_FALSE(Pane().isHidden());
  EXPECT_TRUE(m_program.OpenMenuOf(ID_VIEW_BUILD_OUTPUT)->isChecked());
  QApplication::processEvents();
  EXPECT_EQ(qobject_cast<QSplitter*>(Pane().parentWidget())->sizes().last(), height);

  m_program.OpenMenuOf(ID_VIEW_BUILD_OUTPUT)->trigger();
  EXPECT_TRUE(Pane().isHidden());
  ASSERT_TRUE(m_program.Restart());
  EXPECT_TRUE(Pane().isHidden());
  EXPECT_FALSE(m_program.OpenMenuOf(ID_VIEW_BUILD_OUTPUT)->isChecked());
}

// Run only by the next test, in a program of its own that quits while its build goes on.
TEST(BuildChild, DISABLED_BuildsAndQuits) {
  ZemtaProgram program({.workspaceFolder = qEnvironmentVariable("ZEMTA_TEST_WORKSPACE").toStdString()});
  StandInGenerator()
      .Out("first\n")
      .Sleep(1.5)
      .Err("second\n")
      .Lines(1, 1000, "line ")
      .Out("last\n")
      .WriteTo(program.File(testsupport::kStandInRuby));
  ASSERT_TRUE(program.Start());
  ASSERT_TRUE(program.Run(ID_BUILD));
  const auto& pane = *program.Frame().findChild<zemta::BuildOutputPane*>();
  ASSERT_TRUE(QTest::qWaitFor([&] { return pane.Text().toPlainText().contains("first"); }, 10000));
}

TEST(BuildOutputAfterQuit, TheRunGoesOnAfterZemtaQuitsAndItsLogHoldsAllItsOutput) {
  testsupport::TempFolder workspace;
  QProcess child;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(U("ZEMTA_TEST_HOME"), QDir::homePath());
  environment.insert(U("ZEMTA_TEST_WORKSPACE"), Q(workspace.Path()));
  child.setProcessEnvironment(environment);
  child.setProcessChannelMode(QProcess::MergedChannels);
  child.start(QCoreApplication::applicationFilePath(),
              {U("--gtest_also_run_disabled_tests"), U("--gtest_filter=BuildChild.DISABLED_BuildsAndQuits")});
  ASSERT_TRUE(child.waitForFinished(20000));
  ASSERT_EQ(child.exitCode(), 0) << child.readAll().toStdString();

  const std::vector<std::string> logs = testsupport::BuildLogs();
  ASSERT_EQ(logs.size(), 1u);
  const auto logText = [&] {
    QFile log(Q(logs.front()));
    return log.open(QIODevice::ReadOnly) ? QString::fromUtf8(log.readAll()) : QString();
  };
  EXPECT_FALSE(logText().contains("last"));  // Zemta quit while the run went on
  ASSERT_TRUE(QTest::qWaitFor([&] { return logText().endsWith("line 1000\nlast\n"); }, 20000))
      << logText().toStdString();
  const QStringList lines = logText().split('\n');
  EXPECT_TRUE(lines[0].contains(U("ビルド開始")));
  EXPECT_EQ(lines.mid(1, 3), (QStringList{"first", "second", "line 1"}));
  EXPECT_EQ(lines.size(), 1 + 2 + 1000 + 1 + 1);
}

}  // namespace
