#pragma once

#include "publish/publish_destination.h"
#include "publish/publish_failure.h"
#include "publish/publish_plan.h"
#include "publish/publish_progress.h"
#include "publish/publish_transport.h"

#include <QString>
#include <QStringList>

#include <atomic>
#include <functional>
#include <memory>

namespace zemta {

// Publishes the output folder to one destination, sending only what changed.
// Its operations block on the network: call them off the interface thread
// (PublishWorker does). The manifest and the known hosts live in the data
// folder given, one manifest per destination.
class Publisher {
 public:
  using ProgressCallback = std::function<void(const PublishProgress&)>;

  Publisher(const PublishDestination& destination, const QString& outputFolder, const QString& dataFolder,
            const QString& password);
  ~Publisher();

  // Connects and lists the remote folder: the names found there.
  PublishFailure Check(QStringList& names);
  // Files whose bytes differ from the manifest, or that it lacks; before the
  // first publish, those that differ from the server's (size, then bytes).
  PublishFailure MakePlan(PublishPlan& plan);
  // Sends the plan's files one by one, each recorded in the manifest once it
  // is on the server; removes the files listed for removal only when the
  // caller agreed. A stop request ends the run after the current file.
  PublishFailure Execute(const PublishPlan& plan, bool removeAgreed, const ProgressCallback& progress,
                         const std::atomic<bool>& stop);
  // Adds the key that a HostKeyUnknown failure showed: on the user's yes only.
  bool TrustHostKey(const PublishFailure& unknown) const;

  QString ManifestPath() const;
  QString KnownHostsPath() const;

 private:
  PublishTransport& Transport();
  PublishFailure CompareWithServer(const PublishedFile& file, bool& same);

  PublishDestination m_destination;
  QString m_outputFolder;
  QString m_dataFolder;
  QString m_password;
  std::unique_ptr<PublishTransport> m_transport;
};

// Zemta's per-user data folder, where the manifests and the known hosts live.
QString PublishDataFolder();

}  // namespace zemta
