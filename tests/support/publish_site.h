#pragma once

#include "temp_folder.h"

#include "publish/publish_destination.h"
#include "publish/publish_failure.h"
#include "publish/publish_plan.h"

#include <QString>

#include <functional>
#include <map>
#include <string>

namespace testsupport {

// A generator's output folder, the server's folder it is published to and
// Zemta's data folder, each a fresh temporary folder, with one publish run
// as the window runs it: the plan, then the files.
class PublishSite {
 public:
  struct Run {
    zemta::PublishFailure planFailure;
    zemta::PublishPlan plan;
    zemta::PublishFailure failure;  // of the transfer; planFailure's when the plan failed
  };
  // Told after each file that reached the server; returning true stops the run there.
  using AfterFile = std::function<bool(int filesDone)>;

  PublishSite();

  // Writes a file below the output folder, making its folders.
  void WriteOutput(const std::string& path, const std::string& bytes) const;
  void RemoveOutput(const std::string& path) const;

  Run Publish(const zemta::PublishDestination& destination, bool removeAgreed = false,
              const QString& password = QString(), const AfterFile& afterFile = nullptr) const;

  // Every file below the folder by its relative path, with its bytes.
  static std::map<std::string, std::string> Tree(const std::string& folder);
  std::map<std::string, std::string> OutputTree() const { return Tree(m_output.Path()); }
  std::map<std::string, std::string> ServerTree() const { return Tree(ServerPath()); }

  // The server's folder below the temporary folder (made by the publish).
  std::string ServerPath() const { return m_server.Path() + "site"; }
  std::string OutputPath() const { return m_output.Path(); }
  const TempFolder& Server() const { return m_server; }
  QString DataFolder() const { return QString::fromStdString(m_data.Path()); }

 private:
  TempFolder m_output;
  TempFolder m_server;
  TempFolder m_data;
};

// A small site as the generator writes it, a Japanese name with blanks among its files.
void WriteExampleSite(const PublishSite& site);

}  // namespace testsupport
