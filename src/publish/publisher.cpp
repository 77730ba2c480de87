/*
 * Compares a scan of the output folder with the manifest, or with the server when there is no
 * manifest yet, and carries out the resulting plan. MakePlan only reads from the server; Execute
 * takes the plan as given, without a new scan, and opens the manifest again to record each step.
 * Both reach the destination through the one transport that this object keeps.
 */
#include "publish/publisher.h"

#include "publish/curl_transport.h"
#include "publish/folder_transport.h"
#include "publish/known_hosts.h"
#include "publish/output_folder_scan.h"
#include "publish/publish_manifest.h"

#include <QStandardPaths>

#include <set>

namespace zemta {

namespace {

PublishFailure Failed(PublishErrorKind kind, const QString& path) { return PublishFailure{kind, path, {}, {}, {}, {}}; }

}  // namespace

QString PublishDataFolder() { return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation); }

Publisher::Publisher(const PublishDestination& destination, const QString& outputFolder, const QString& dataFolder,
                     const QString& password)
    : m_destination(destination), m_outputFolder(outputFolder), m_dataFolder(dataFolder), m_password(password) {}

Publisher::~Publisher() = default;

QString Publisher::ManifestPath() const { return m_dataFolder + "/publish/" + m_destination.Id() + ".manifest"; }

QString Publisher::KnownHostsPath() const { return m_dataFolder + "/known_hosts"; }

// Made at first use and then kept. Planning against an existing manifest needs no server and so
// makes no transport.
PublishTransport& Publisher::Transport() {
  if (!m_transport) {
    if (m_destination.kind == PublishDestination::Kind::LocalFolder)
      m_transport = std::make_unique<FolderTransport>(m_destination.remoteFolder);
    else
      m_transport = std::make_unique<CurlTransport>(m_destination, m_password, KnownHostsPath());
  }
  return *m_transport;
}

// Any other kind of failure, or one without a key type, is refused before the known hosts are
// touched.
bool Publisher::TrustHostKey(const PublishFailure& unknown) const {
  if (unknown.kind != PublishErrorKind::HostKeyUnknown || unknown.keyType.isEmpty()) return false;
  return KnownHosts(KnownHostsPath())
      .Trust(m_destination.host, m_destination.EffectivePort(), unknown.keyType, unknown.keyBase64);
}

PublishFailure Publisher::Check(QStringList& names) { return Transport().List(names); }

PublishFailure Publisher::CompareWithServer(const PublishedFile& file, bool& same) {
  QByteArray bytes;
  bool found = false;
  const PublishFailure failure = Transport().Fetch(file.path, file.size, bytes, found);
  // Fetch was given file.size as its limit, so for a file of 500 bytes at most 501 arrive: a
  // longer one on the server fails the size test and is not hashed. A missing file is an ok result
  // with same false.
  same = failure.ok() && found && bytes.size() == file.size && HashOfBytes(bytes) == file.sha256;
  return failure;
}

PublishFailure Publisher::MakePlan(PublishPlan& plan) {
  plan = PublishPlan{};
  const OutputFolderScan scan = ScanOutputFolder(m_outputFolder);
  // A scan with a gap could make a published file look gone and list it for removal, so planning
  // ends here.
  if (!scan.unreadable.isEmpty()) return Failed(PublishErrorKind::LocalReadFailed, scan.unreadable);
  const PublishManifest manifest(ManifestPath());
  plan.firstPublish = !manifest.Exists();
  // Before the first publish the server is asked what it holds; an empty or
  // missing folder holds nothing to compare with.
  bool serverMayHoldFiles = false;
  if (plan.firstPublish) {
    QStringList names;
    const PublishFailure failure = Transport().List(names);
    if (!failure.ok() && failure.kind != PublishErrorKind::NoSuchFolder) return failure;
    serverMayHoldFiles = !names.isEmpty();
  }
  std::set<QString> present;
  // With a, b and c in the manifest, and a, a changed b and a new d in the folder, unchanged
  // becomes 1, toSend gets b and d, and toRemove gets c, which is not in present.
  for (const PublishedFile& file : scan.files) {
    present.insert(file.path);
    if (!plan.firstPublish) {
      const auto published = manifest.Entries().find(file.path);
      if (published != manifest.Entries().end() && published->second.SameContent(file))
        ++plan.unchanged;
      else
        plan.toSend.push_back(file);
      continue;
    }
    bool same = false;
    if (serverMayHoldFiles)
      if (PublishFailure failure = CompareWithServer(file, same); !failure.ok()) return failure;
    (same ? plan.alreadyThere : plan.toSend).push_back(file);
  }
  for (const auto& [path, entry] : manifest.Entries())
    if (!present.count(path)) plan.toRemove.push_back(path);
  return {};
}

PublishFailure Publisher::Execute(const PublishPlan& plan, bool removeAgreed, const ProgressCallback& progress,
                                  const std::atomic<bool>& stop) {
  PublishManifest manifest(ManifestPath());
  // The exits of the send and removal loops pass through here, so a failed or stopped run is
  // compacted too. An earlier failure is kept; that of Compact is reported only when the run
  // itself went well.
  const auto finish = [&manifest](PublishFailure failure) {
    if (!manifest.Compact() && failure.ok()) failure = Failed(PublishErrorKind::ManifestWriteFailed, manifest.Path());
    return failure;
  };
  // Recorded before the first send, so that even a run stopped right away lets the next plan count
  // these files as unchanged.
  for (const PublishedFile& file : plan.alreadyThere)
    if (!manifest.Record(file)) return Failed(PublishErrorKind::ManifestWriteFailed, manifest.Path());
  PublishProgress done;
  done.filesTotal = int(plan.toSend.size());
  done.bytesTotal = plan.BytesToSend();
  for (const PublishedFile& file : plan.toSend) {
    if (stop) return finish(Failed(PublishErrorKind::Stopped, {}));
    done.currentFile = file.path;
    // Reported before and after each file: for files of 100 and 300 bytes, bytesDone reads 0, 100,
    // 100, 400.
    if (progress) progress(done);
    if (PublishFailure failure = Transport().Send(m_outputFolder + "/" + file.path, file.path); !failure.ok())
      return finish(failure);
    // Recorded after the send: a run killed between the two sends the file once more next time,
    // while the reverse order could list a file that never arrived.
    if (!manifest.Record(file)) return finish(Failed(PublishErrorKind::ManifestWriteFailed, manifest.Path()));
    ++done.filesDone;
    done.bytesDone += file.size;
    done.currentFile.clear();
    if (progress) progress(done);
  }
  // Old files go only after all sends succeeded. Without consent their entries stay in the
  // manifest, and the next plan lists them again if they are still gone from the folder.
  if (removeAgreed)
    for (const QString& path : plan.toRemove) {
      if (stop) return finish(Failed(PublishErrorKind::Stopped, {}));
      if (PublishFailure failure = Transport().Remove(path); !failure.ok()) return finish(failure);
      if (!manifest.Forget(path)) return finish(Failed(PublishErrorKind::ManifestWriteFailed, manifest.Path()));
    }
  return finish({});
}

}  // namespace zemta
