// Publishing to a local folder, the manifest's file and the worker thread.
#include "tests/support/publish_site.h"
#include "tests/support/temp_folder.h"

#include "publish/publish_manifest.h"
#include "publish/publish_worker.h"
#include "publish/publisher.h"

#include <gtest/gtest.h>
#include <QFile>
#include <QSignalSpy>
#include <QThread>

namespace {

using testsupport::PublishSite;
using zemta::PublishDestination;
using zemta::PublishErrorKind;

PublishDestination FolderDestination(const PublishSite& site) {
  PublishDestination destination;
  destination.kind = PublishDestination::Kind::LocalFolder;
  destination.remoteFolder = QString::fromStdString(site.ServerPath());
  return destination;
}

TEST(FolderPublish, ConvergesOnTheOutputFolderAndRemovesOnlyWhatItPublished) {
  PublishSite site;
  testsupport::WriteExampleSite(site);
  site.WriteOutput(".htaccess", "Options -Indexes\n");
  ASSERT_TRUE(site.Publish(FolderDestination(site)).failure.ok());
  EXPECT_EQ(site.ServerTree(), site.OutputTree());

  site.Server().Write("site/README.md", "kept by the repository\n");
  site.RemoveOutput("style.css");
  site.WriteOutput("2024/11/26.html", "<p>曇り。</p>\n");
  const PublishSite::Run run = site.Publish(FolderDestination(site), true);
  ASSERT_TRUE(run.failure.ok());
  EXPECT_EQ(run.plan.toSend.size(), 1u);
  EXPECT_EQ(run.plan.toRemove, (std::vector<QString>{"style.css"}));
  auto expected = site.OutputTree();
  expected["README.md"] = "kept by the repository\n";
  EXPECT_EQ(site.ServerTree(), expected);
}

TEST(PublishManifest, KeepsEachRecordedFileAcrossATornLastLineAndCompacts) {
  testsupport::TempFolder folder;
  const QString path = QString::fromStdString(folder.File("publish/a.manifest"));
  {
    zemta::PublishManifest manifest(path);
    EXPECT_FALSE(manifest.Exists());
    ASSERT_TRUE(manifest.Record({"index.html", 10, "aa"}));
    ASSERT_TRUE(manifest.Record({"日記 まとめ/a b.html", 20, "bb"}));
    ASSERT_TRUE(manifest.Record({"index.html", 11, "cc"}));
    ASSERT_TRUE(manifest.Forget("日記 まとめ/a b.html"));
  }
  // Killed in the middle of a line.
  QFile torn(path);
  ASSERT_TRUE(torn.open(QIODevice::Append));
  torn.write("{\"path\":\"style.css\",\"si");
  torn.close();

  zemta::PublishManifest reread(path);
  EXPECT_TRUE(reread.Exists());
  ASSERT_EQ(reread.Entries().size(), 1u);
  EXPECT_TRUE(reread.Entries().at("index.html").SameContent({"index.html", 11, "cc"}));
  ASSERT_TRUE(reread.Record({"style.css", 5, "dd"}));
  EXPECT_EQ(zemta::PublishManifest(path).Entries().size(), 2u);
  ASSERT_TRUE(reread.Compact());
  QFile compacted(path);
  ASSERT_TRUE(compacted.open(QIODevice::ReadOnly));
  EXPECT_EQ(compacted.readAll(),
            "{\"path\":\"index.html\",\"sha256\":\"cc\",\"size\":11}\n"
            "{\"path\":\"style.css\",\"sha256\":\"dd\",\"size\":5}\n");
}

TEST(PublishWorker, WorksOnAThreadOfItsOwnAndReportsInTheCallersThread) {
  PublishSite site;
  testsupport::WriteExampleSite(site);
  zemta::PublishWorker worker(FolderDestination(site), QString::fromStdString(site.OutputPath()), site.DataFolder(),
                              QString());
  QSignalSpy planned(&worker, &zemta::PublishWorker::Planned);
  ASSERT_TRUE(worker.StartPlan());
  ASSERT_TRUE(planned.wait(10000));
  const auto plan = planned.at(0).at(1).value<zemta::PublishPlan>();
  ASSERT_EQ(plan.toSend.size(), 5u);

  std::vector<zemta::PublishProgress> progress;
  bool allInTheCallersThread = true;
  QObject::connect(&worker, &zemta::PublishWorker::Progressed, &worker, [&](const zemta::PublishProgress& p) {
    progress.push_back(p);
    allInTheCallersThread = allInTheCallersThread && QThread::currentThread() == worker.thread();
  });
  QSignalSpy published(&worker, &zemta::PublishWorker::Published);
  ASSERT_TRUE(worker.StartPublish(plan, false));
  ASSERT_TRUE(published.wait(10000));
  EXPECT_TRUE(published.at(0).at(0).value<zemta::PublishFailure>().ok());
  EXPECT_TRUE(allInTheCallersThread);
  ASSERT_EQ(progress.size(), 10u);
  EXPECT_EQ(progress.front().currentFile, plan.toSend.front().path);
  EXPECT_EQ(progress.back().filesDone, 5);
  EXPECT_EQ(progress.back().bytesDone, plan.BytesToSend());
  EXPECT_EQ(progress.back().bytesTotal, plan.BytesToSend());
  EXPECT_EQ(site.ServerTree(), site.OutputTree());
}

}  // namespace
