#include "bench/publish_cases.h"

#include "bench/case_support.h"
#include "bench/median_reporter.h"
#include "bench/result_table.h"
#include "publish/publisher.h"
#include "tests/support/sftp_test_server.h"
#include "tests/support/temp_folder.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>

#include <memory>
#include <stdexcept>
#include <string>

namespace bench {

namespace {

// The two files one changed entry rewrites: its page and the index.
const char* const kChanged[] = {"d00/0000.html", "index.html"};

// An output folder, the server it goes to, and Zemta's data folder.
class PublishFixture {
 public:
  explicit PublishFixture(int files) {
    if (!m_server.Start())
      throw std::runtime_error("the SSH server did not start: " + m_server.Failure().toStdString());
    const std::string page(4000, 'x');
    for (int i = 0; i + 1 < files; ++i) {
      char name[32];
      std::snprintf(name, sizeof name, "d%02d/%04d.html", i / 100, i);
      Write(name, "<p>" + std::to_string(i) + "</p>" + page);
    }
    Write("index.html", "<p>index</p>" + page);
    QFile knownHosts(Data() + "/known_hosts");
    if (!knownHosts.open(QIODevice::WriteOnly)) throw std::runtime_error("cannot write the known hosts");
    knownHosts.write(m_server.KnownHostsLine().toUtf8());
    knownHosts.close();
    if (Publish() != files) throw std::runtime_error("the first publish did not send every file");
  }

  // Rewrites the changed entry's files with new bytes.
  void ChangeOneEntry() {
    ++m_version;
    for (const char* name : kChanged) Write(name, "<p>version " + std::to_string(m_version) + "</p>");
  }

  // A whole publish as Zemta runs it: the files sent.
  int Publish() {
    zemta::Publisher publisher(Destination(), Output(), Data(), QString());
    zemta::PublishPlan plan;
    if (!publisher.MakePlan(plan).ok()) return -1;
    const std::atomic<bool> stop = false;
    return publisher.Execute(plan, false, nullptr, stop).ok() ? int(plan.toSend.size()) : -1;
  }

  // The changed files with curl's own upload, in one connection.
  bool UploadChangedWithCurl() {
    QStringList arguments{"-sS",
                          "--user",
                          Destination().user + ":",
                          "--key",
                          m_server.ClientKey(),
                          "--pubkey",
                          "",
                          "--hostpubsha256",
                          m_server.HostKeyFingerprint().mid(int(sizeof "SHA256:") - 1)};
    const QString base = QString("sftp://127.0.0.1:%1%2/").arg(m_server.Port()).arg(Remote());
    for (const char* name : kChanged) arguments << "--upload-file" << Output() + "/" + name << base + name;
    return QProcess::execute("curl", arguments) == 0;
  }

  QString Output() const { return QString::fromStdString(m_output.Path()).chopped(1); }

 private:
  void Write(const std::string& name, const std::string& bytes) {
    QDir().mkpath(QString::fromStdString(m_output.File(name)).section('/', 0, -2));
    m_output.Write(name, bytes);
  }
  QString Data() const { return QString::fromStdString(m_data.Path()).chopped(1); }
  QString Remote() const { return QString::fromStdString(m_remote.Path()).chopped(1); }
  zemta::PublishDestination Destination() const { return m_server.Destination(Remote()); }

  testsupport::SftpTestServer m_server;
  testsupport::TempFolder m_output;
  testsupport::TempFolder m_remote;
  testsupport::TempFolder m_data;
  int m_version = 0;
};

// The plainest account of an output folder: every file walked and hashed.
int WalkAndHash(const QString& folder) {
  int files = 0;
  QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
  while (it.hasNext()) {
    QFile file(it.next());
    QCryptographicHash hash(QCryptographicHash::Sha256);
    if (file.open(QIODevice::ReadOnly) && hash.addData(&file) && !hash.result().isEmpty()) ++files;
  }
  return files;
}

std::unique_ptr<PublishFixture> g_fixture;

}  // namespace

void RegisterPublishCases(int files, int repetitions) {
  g_fixture = std::make_unique<PublishFixture>(files);
  RegisterCase(CaseName("publish-one", "zemta", files), repetitions, [](benchmark::State& state) {
    int sent = 0;
    TimeIterations(
        state, [] { g_fixture->ChangeOneEntry(); }, [&] { sent = g_fixture->Publish(); });
    if (sent != 2) state.SkipWithError("the publish did not send just the two changed files");
  });
  RegisterCase(CaseName("publish-one", "baseline", files), repetitions, [](benchmark::State& state) {
    bool uploaded = false;
    TimeIterations(
        state, [] { g_fixture->ChangeOneEntry(); }, [&] { uploaded = g_fixture->UploadChangedWithCurl(); });
    if (!uploaded) state.SkipWithError("curl did not upload the changed files");
  });
  RegisterCase(CaseName("publish-none", "zemta", files), repetitions, [](benchmark::State& state) {
    int sent = -1;
    // The other cases leave changes behind: published untimed first.
    TimeIterations(
        state, [] { g_fixture->Publish(); }, [&] { sent = g_fixture->Publish(); });
    if (sent != 0) state.SkipWithError("a publish with nothing changed sent files");
  });
  RegisterCase(CaseName("publish-none", "baseline", files), repetitions, [files](benchmark::State& state) {
    int hashed = 0;
    TimeIterations(
        state, [] {}, [&] { hashed = WalkAndHash(g_fixture->Output()); });
    if (hashed != files) state.SkipWithError("the walk did not hash every file");
  });
}

void AddPublishRows(int files, const MedianReporter& runs, ResultTable& table) {
  const auto ms = [&runs](const std::string& name) { return runs.Median(name) * 1000; };
  const std::string n = std::to_string(files);
  table.Add({"publish " + n + " files over SFTP, one entry changed, against curl --upload-file of the two changed",
             ms(CaseName("publish-one", "zemta", files)), ms(CaseName("publish-one", "baseline", files)), "ms", 1.5});
  table.Add({"publish " + n + " files, nothing changed, against a walk that hashes every file",
             ms(CaseName("publish-none", "zemta", files)), ms(CaseName("publish-none", "baseline", files)), "ms", 1.3});
}

}  // namespace bench
