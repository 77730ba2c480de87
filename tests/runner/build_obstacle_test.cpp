#include "runner/build_obstacle.h"

#include "tests/support/stand_in_generator.h"
#include "tests/support/temp_folder.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

TEST(FindBuildObstacle, RubyThenTheScriptThenTheConfigurationEachNamedAsTheRunWouldReachIt) {
  testsupport::TempFolder temp;
  ASSERT_TRUE(QDir().mkpath(QString::fromStdString(temp.File("gen"))));
  const CString ruby = temp.File(std::string("ruby") + testsupport::kProgramSuffix);
  testsupport::WriteStandIn(ruby, "");
  temp.Write("gen/gen.rb", "");
  temp.Write("gen/velkin.conf", "");
  const CString folder = temp.File("gen");
  const struct {
    CString ruby, script, conf;
    zemta::BuildObstacle::Kind kind;
    CString path;
  } cases[] = {
      {ruby, temp.File("gen/gen.rb"), temp.File("gen/velkin.conf"), zemta::BuildObstacle::None, ""},
      // Relative paths are the generator's, from the folder it runs in.
      {ruby, "gen.rb", "velkin.conf", zemta::BuildObstacle::None, ""},
      {"", "gen.rb", "velkin.conf", zemta::BuildObstacle::NoRuby, ""},
      {temp.File("none"), "gen.rb", "velkin.conf", zemta::BuildObstacle::RubyNotFound, temp.File("none")},
      {temp.File("gen"), "gen.rb", "velkin.conf", zemta::BuildObstacle::RubyIsFolder, temp.File("gen")},
      {temp.File("gen/gen.rb"), "gen.rb", "velkin.conf", zemta::BuildObstacle::RubyNotExecutable, temp.File("gen/gen.rb")},
      {ruby, "none.rb", "velkin.conf", zemta::BuildObstacle::ScriptNotFound, folder + "\\none.rb"},
      {ruby, temp.Path(), "velkin.conf", zemta::BuildObstacle::ScriptIsFolder, temp.Path()},
      {ruby, "gen.rb", "other.conf", zemta::BuildObstacle::ConfNotFound, folder + "\\other.conf"},
      {temp.File("none"), "none.rb", "none.conf", zemta::BuildObstacle::RubyNotFound, temp.File("none")},
  };
  for (const auto& c : cases) {
    const zemta::BuildObstacle found = zemta::FindBuildObstacle(c.ruby, c.script, c.conf, folder);
    EXPECT_EQ(found.kind, c.kind) << c.ruby << " " << c.script << " " << c.conf;
    EXPECT_EQ(found.path, c.path);
  }
}

}  // namespace
