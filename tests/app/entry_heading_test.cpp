#include "app/entry_heading.h"

#include "app/main_frame.h"
#include "app/zemta_doc.h"
#include "app/zemta_view.h"
#include "tests/support/scripted_prompts.h"
#include "tests/support/window_input.h"
#include "tests/support/zemta_program.h"

#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

namespace {

QString U(const char* text) { return QString::fromUtf8(text); }

TEST(EntryHeading, ShowsTheDateAndWeekdayOfTheEntrysFileNameAndTheMarkWhileUnsaved) {
  struct Case {
    CString path;
    bool modified;
    const char* shown;
  };
  const Case cases[] = {
      {"C:\\diary\\log\\20241124.diary", false, "2024年11月24日 (日)"},
      {"log/2024/20240105.diary", true, "2024年01月05日 (金) *"},
      {"/home/user/log/20000229.diary", false, "2000年02月29日 (火)"},
      // A file that is not an entry goes by its name.
      {"C:\\notes\\todo.txt", true, "todo.txt *"},
      {"", true, ""},
  };
  zemta::EntryHeading heading;
  for (const Case& c : cases) {
    heading.Show(c.path, c.modified);
    EXPECT_EQ(heading.text(), U(c.shown)) << c.path;
    EXPECT_EQ(heading.toolTip().isEmpty(), !c.modified || c.path.empty()) << c.path;
  }
  // Every weekday, from a Sunday on.
  const QString weekdays = U("日月火水木金土");
  for (int day = 0; day < 7; ++day) {
    heading.Show("202411" + std::to_string(24 + day) + ".diary", false);
    EXPECT_TRUE(heading.text().endsWith(QStringLiteral("(%1)").arg(weekdays[day]))) << heading.text().toStdString();
  }
}

TEST(EntryHeading, FollowsTheEntryOpenedInTheTreeItsEditsAndItsSave) {
  testsupport::ScriptedPrompts prompts;
  testsupport::ZemtaProgram program;
  program.Workspace().WriteEntry("20241124.diary", "first\r\r\n");
  program.Workspace().WriteEntry("20241125.diary", "second\r\r\n");
  ASSERT_TRUE(program.Start());
  auto* heading = program.Frame().findChild<zemta::EntryHeading*>();
  ASSERT_NE(heading, nullptr);
  EXPECT_TRUE(heading->isVisible());
  EXPECT_EQ(heading->text(), QString());
  // Above the editor, and as high with a date as without, so that the editor stays put.
  EXPECT_LT(heading->mapTo(&program.Frame(), QPoint()).y(), program.Editor().mapTo(&program.Frame(), QPoint()).y());
  const int editorTop = program.Editor().mapTo(&program.Frame(), QPoint()).y();

  program.OpenDay("11月", "24日");
  EXPECT_EQ(heading->text(), U("2024年11月24日 (日)"));
  EXPECT_EQ(program.Editor().mapTo(&program.Frame(), QPoint()).y(), editorTop);
  testsupport::FocusPane(&program.Editor());
  testsupport::TypeAtEnd(program.Editor(), QStringLiteral("x"));
  EXPECT_EQ(heading->text(), U("2024年11月24日 (日) *"));
  QApplication::processEvents();
  program.Press(Qt::Key_S, Qt::ControlModifier);
  EXPECT_EQ(program.Workspace().ReadEntry("20241124.diary"), "first\r\r\nx");
  EXPECT_EQ(heading->text(), U("2024年11月24日 (日)"));

  program.OpenDay("11月", "25日");
  EXPECT_EQ(heading->text(), U("2024年11月25日 (月)"));
  // A document that stands for no file any more (a recovered copy without its entry, say).
  program.Doc().ClearPath();
  EXPECT_EQ(heading->text(), QString());
}

}  // namespace
