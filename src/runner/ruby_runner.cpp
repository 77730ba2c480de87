#include "runner/ruby_runner.h"

void CRubyRunner::Init() {
  if (!m_settings) m_settings.emplace();
  m_strRubyPath = (*m_settings)->GetRubyPath();
}

CString CRubyRunner::GetRubyPath() const { return m_strRubyPath; }

int CRubyRunner::SetRubyPath(const CString& path) {
  m_strRubyPath = path;
  return 0;
}

int CRubyRunner::Run(const zemta::CommandTail& tail, const CString& folder) {
  if (m_strRubyPath.empty()) return -1;
  zemta::BuildRun run{0, tail.GetWords(), folder, m_logs.NewPath(), {}};
  run.words.insert(run.words.begin(), m_strRubyPath);
  if (m_composeHeader) run.header = m_composeHeader(run);
  const platform::ProcessRequest request{m_strRubyPath, tail.GetWords(), folder, run.logPath, run.header};
  run.id = platform::StartProcess(request, m_processEvents.Forwarder());
  if (run.id == -1) return -1;
  m_lastRun = std::move(run);
  return 0;
}

CString CRubyRunner::GetCommandLine(const zemta::CommandTail& tail) const { return m_strRubyPath + " " + tail.GetText(); }

bool CRubyRunner::Stop(long long id) { return platform::StopProcess(id); }

platform::Connection CRubyRunner::ConnectProcessEvents(platform::ProcessReceiver receiver) {
  return m_processEvents.Connect(std::move(receiver));
}

void CRubyRunner::SetLogHeader(std::function<std::string(const zemta::BuildRun&)> compose) {
  m_composeHeader = std::move(compose);
}

const std::optional<zemta::BuildRun>& CRubyRunner::GetLastRun() const { return m_lastRun; }

CString CRubyRunner::GetLogFolder() const { return m_logs.Folder(); }
