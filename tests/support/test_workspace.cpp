#include "tests/support/test_workspace.h"

#include "platform/io/executable_path.h"
#include "platform/text/ctime.h"
#include "tests/support/environment.h"

#include <QDir>

namespace testsupport {

TestWorkspace::TestWorkspace() : TestWorkspace(Options{}) {}

TestWorkspace::TestWorkspace(const Options& options)
    : m_folder(options.folder.empty() ? TempFolder() : TempFolder(options.folder)) {
  SetTimeZone("JST-9");
  if (options.makeLogFolder) QDir().mkpath(QString::fromStdString(m_folder.File("log")));
  const std::string logDirectory = options.logDirectory.empty() ? m_folder.File("log") : options.logDirectory;
  m_folder.Write("velkin.conf", "LOG_DIRECTORY = '" + logDirectory + "'\r\n");
  std::string ini = "[Main]\r\nConfPath=" + m_folder.File("velkin.conf") + "\r\n";
  if (!options.scriptName.empty()) ini += "VelkinPath=" + m_folder.File(options.scriptName) + "\r\n";
  m_folder.Write("data.ini", ini);
  platform::SetExecutablePathForTesting(m_folder.File("zemta"));
}

TestWorkspace::~TestWorkspace() { platform::SetExecutablePathForTesting(""); }

const TempFolder& TestWorkspace::Folder() const { return m_folder; }

std::string TestWorkspace::Entry(const std::string& name) const { return m_folder.File("log/" + name); }

void TestWorkspace::WriteEntry(const std::string& name, const std::string& bytes) const {
  m_folder.Write("log/" + name, bytes);
}

std::string TestWorkspace::ReadEntry(const std::string& name) const { return m_folder.Read("log/" + name); }

bool TestWorkspace::EntryExists(const std::string& name) const { return m_folder.Exists("log/" + name); }

std::string TodaysEntryName() { return CTime::GetCurrentTime().Format("%Y%m%d.diary"); }

QDate TodaysDate() {
  std::tm local{};
  CTime::GetCurrentTime().GetLocalTm(local);
  return QDate(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
}

}  // namespace testsupport
