#include "publish_site.h"

#include "publish/publisher.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <atomic>

namespace testsupport {

PublishSite::PublishSite() = default;

void PublishSite::WriteOutput(const std::string& path, const std::string& bytes) const {
  const QString full = QString::fromStdString(m_output.File(path));
  QDir().mkpath(QFileInfo(full).absolutePath());
  m_output.Write(path, bytes);
}

void PublishSite::RemoveOutput(const std::string& path) const {
  QFile::remove(QString::fromStdString(m_output.File(path)));
}

PublishSite::Run PublishSite::Publish(const zemta::PublishDestination& destination, bool removeAgreed,
                                      const QString& password, const AfterFile& afterFile) const {
  zemta::Publisher publisher(destination, QString::fromStdString(m_output.Path()), DataFolder(), password);
  Run run;
  run.planFailure = publisher.MakePlan(run.plan);
  if (!run.planFailure.ok()) {
    run.failure = run.planFailure;
    return run;
  }
  std::atomic<bool> stop = false;
  const auto progress = [&](const zemta::PublishProgress& progress) {
    if (afterFile && progress.currentFile.isEmpty() && afterFile(progress.filesDone)) stop = true;
  };
  run.failure = publisher.Execute(run.plan, removeAgreed, progress, stop);
  return run;
}

std::map<std::string, std::string> PublishSite::Tree(const std::string& folder) {
  std::map<std::string, std::string> tree;
  const QDir root(QString::fromStdString(folder));
  QDirIterator it(root.path(), QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
  while (it.hasNext()) {
    QFile file(it.next());
    file.open(QIODevice::ReadOnly);
    tree[root.relativeFilePath(file.fileName()).toStdString()] = file.readAll().toStdString();
  }
  return tree;
}

void WriteExampleSite(const PublishSite& site) {
  site.WriteOutput("index.html", "<html><body>2024年11月</body></html>\n");
  site.WriteOutput("style.css", "body { margin: 0 }\n");
  site.WriteOutput("2024/11/24.html", "<p>晴れ。散歩に出た。</p>\n");
  site.WriteOutput("2024/11/25.html", "<p>雨。家で本を読んだ。</p>\n");
  site.WriteOutput("日記 まとめ/十一月 の 記録.html", "<p>十一月のまとめ</p>\n");
}

}  // namespace testsupport
