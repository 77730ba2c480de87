#include "platform/ui/single_document_manager.h"

#include "platform/ui/command_ids.h"
#include "platform/ui/command_target.h"
#include "platform/ui/document.h"
#include "platform/ui/plain_text_view.h"
#include "tests/support/scripted_prompts.h"
#include "tests/support/temp_folder.h"

#include <QFile>
#include <QSettings>
#include <QTest>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using platform::SaveAnswer;
using testsupport::ScriptedPrompts;
using platform::ui::Document;
using platform::ui::SingleDocumentManager;

std::vector<std::string>* g_log = nullptr;

class LoggedView : public platform::ui::PlainTextView {
 public:
  void Prepare() override { g_log->push_back("prepare"); }
};

class LoggedDocument : public Document {
 public:
  bool OnNewDocument() override {
    g_log->push_back("new");
    return Document::OnNewDocument();
  }
  bool OnOpenDocument(const CString& path) override {
    g_log->push_back("read " + path.substr(path.find_last_of("/\\") + 1));
    return path.find("unreadable") == CString::npos;
  }
  bool OnSaveDocument(const CString&) override { return true; }
};

class SingleDocumentManagerTest : public testing::Test {
 protected:
  SingleDocumentManagerTest() { g_log = &m_log; }
  ~SingleDocumentManagerTest() override { g_log = nullptr; }

  SingleDocumentManager::Template MakeTemplate() {
    SingleDocumentManager::Template docTemplate;
    docTemplate.makeDocument = [this] {
      m_log.push_back("document");
      return std::make_unique<LoggedDocument>();
    };
    docTemplate.makeFrame = [this](Document& document) {
      m_log.push_back("frame");
      auto view = std::make_unique<LoggedView>();
      document.AttachView(view.get());
      return std::unique_ptr<QWidget>(std::move(view));
    };
    docTemplate.newTitle = QStringLiteral("Zemta");
    docTemplate.settingsOrganisation = QStringLiteral("Local AppWizard-Generated Applications");
    docTemplate.settingsApplication = QStringLiteral("zemta");
    return docTemplate;
  }

  testsupport::TempFolder m_folder;
  ScriptedPrompts m_prompts;
  std::vector<std::string> m_log;
};

TEST_F(SingleDocumentManagerTest, StartMakesDocumentFrameThenRunsTheNewOrOpenFlow) {
  {
    SingleDocumentManager manager(MakeTemplate());
    ASSERT_TRUE(manager.Start(""));
    EXPECT_EQ(m_log, (std::vector<std::string>{"document", "frame", "new", "prepare"}));
    EXPECT_EQ(manager.ActiveDocument()->Title(), QStringLiteral("Zemta"));
  }
  m_log.clear();
  SingleDocumentManager manager(MakeTemplate());
  ASSERT_TRUE(manager.Start(m_folder.File("20020916.diary")));
  EXPECT_EQ(m_log, (std::vector<std::string>{"document", "frame", "read 20020916.diary", "prepare"}));
  EXPECT_EQ(manager.ActiveDocument()->Path(), m_folder.File("20020916.diary"));
}

TEST_F(SingleDocumentManagerTest, ACancelledSaveQuestionStopsTheFlow) {
  SingleDocumentManager manager(MakeTemplate());
  ASSERT_TRUE(manager.Start(""));
  manager.ActiveDocument()->SetModified(true);
  m_log.clear();
  m_prompts.QueueSaveAnswer(SaveAnswer::Cancel);
  m_prompts.QueueSaveAnswer(SaveAnswer::Cancel);
  m_prompts.QueueSaveAnswer(SaveAnswer::Cancel);
  EXPECT_FALSE(manager.NewDocument());
  EXPECT_FALSE(manager.OpenDocument(m_folder.File("a.diary")));
  EXPECT_FALSE(manager.CanClose());
  EXPECT_TRUE(m_log.empty());
  EXPECT_TRUE(manager.ActiveDocument()->Modified());

  m_prompts.QueueSaveAnswer(SaveAnswer::No);
  EXPECT_TRUE(manager.OpenDocument(m_folder.File("a.diary")));
  EXPECT_FALSE(manager.ActiveDocument()->Modified());
  EXPECT_EQ(m_prompts.UnansweredCount(), 0);
}

TEST_F(SingleDocumentManagerTest, AFileThatCannotBeReadLeavesTheDocumentAsItWas) {
  SingleDocumentManager manager(MakeTemplate());
  ASSERT_TRUE(manager.Start(m_folder.File("a.diary")));
  m_log.clear();
  EXPECT_FALSE(manager.OpenDocument(m_folder.File("unreadable.diary")));
  EXPECT_EQ(m_log, (std::vector<std::string>{"read unreadable.diary"}));  // no initial update
  EXPECT_EQ(manager.ActiveDocument()->Path(), m_folder.File("a.diary"));
}

TEST_F(SingleDocumentManagerTest, OpenCommandAsksForAFileThenOpensIt) {
  SingleDocumentManager manager(MakeTemplate());
  platform::ui::CommandTarget application;
  manager.AddCommandsTo(application);
  ASSERT_TRUE(manager.Start(""));
  m_log.clear();
  m_prompts.QueueFileName(std::nullopt);
  m_prompts.QueueFileName(QString::fromStdString(m_folder.File("b.diary")));
  EXPECT_TRUE(application.Handle(platform::ui::kCommandFileOpen));
  EXPECT_TRUE(m_log.empty());
  EXPECT_TRUE(application.Handle(platform::ui::kCommandFileOpen));
  EXPECT_EQ(m_log, (std::vector<std::string>{"read b.diary", "prepare"}));
  EXPECT_TRUE(m_prompts.Questions()[0].file.forOpening);
  EXPECT_EQ(m_prompts.Questions()[0].file.owner, manager.Frame());
}

TEST_F(SingleDocumentManagerTest, TheRecentFileListKeepsFourPlacesAcrossRuns) {
  for (const char* name : {"1.diary", "2.diary", "3.diary", "4.diary", "2.diary", "5.diary"}) {
    m_folder.Write(name, "");
  }
  {
    SingleDocumentManager manager(MakeTemplate());
    ASSERT_TRUE(manager.Start(""));
    for (const char* name : {"1.diary", "2.diary", "3.diary", "4.diary", "2.diary", "5.diary"})
      ASSERT_TRUE(manager.OpenDocument(m_folder.File(name)));
    EXPECT_EQ(manager.RecentFiles().Paths(),
              (std::vector<CString>{m_folder.File("5.diary"), m_folder.File("2.diary"), m_folder.File("4.diary"),
                                    m_folder.File("3.diary")}));
    EXPECT_EQ(manager.RecentFiles().MenuText(1), QStringLiteral("&2 ") + QString::fromStdString(m_folder.File("2.diary")));
  }
  QSettings settings(QStringLiteral("Local AppWizard-Generated Applications"), QStringLiteral("zemta"));
  EXPECT_EQ(settings.value(QStringLiteral("Recent File List/File1")).toString(),
            QString::fromStdString(m_folder.File("5.diary")));

  SingleDocumentManager manager(MakeTemplate());
  platform::ui::CommandTarget application;
  manager.AddCommandsTo(application);
  ASSERT_TRUE(manager.Start(""));
  ASSERT_EQ(manager.RecentFiles().Paths().size(), 4u);
  m_log.clear();
  EXPECT_TRUE(application.Handle(platform::ui::kCommandRecentFirst + 2));
  EXPECT_EQ(m_log, (std::vector<std::string>{"read 4.diary", "prepare"}));
  EXPECT_EQ(manager.RecentFiles().Paths().front(), m_folder.File("4.diary"));

  QFile::remove(QString::fromStdString(m_folder.File("3.diary")));  // a file no longer there leaves the list
  EXPECT_FALSE(manager.OpenRecent(3));
  EXPECT_EQ(manager.RecentFiles().Paths().size(), 3u);
  settings.sync();
  EXPECT_FALSE(settings.contains(QStringLiteral("Recent File List/File4")));
}

TEST_F(SingleDocumentManagerTest, ExitClosesTheFrame) {
  SingleDocumentManager manager(MakeTemplate());
  platform::ui::CommandTarget application;
  manager.AddCommandsTo(application);
  ASSERT_TRUE(manager.Start(""));
  manager.Frame()->show();
  EXPECT_TRUE(application.Handle(platform::ui::kCommandExit));
  EXPECT_FALSE(manager.Frame()->isVisible());
}

}  // namespace
