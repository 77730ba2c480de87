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

int CRubyRunner::Run(const CCommandTail& tail, const CString& folder) {
  if (m_strRubyPath.empty()) return -1;
  const platform::ProcessRequest request{m_strRubyPath, tail.GetWords(), folder};
  return platform::StartProcess(request, m_processEvents.Forwarder()) == -1 ? -1 : 0;
}

CString CRubyRunner::GetCommandLine(const CCommandTail& tail) const { return m_strRubyPath + " " + tail.GetText(); }

bool CRubyRunner::Stop(long long id) { return platform::StopProcess(id); }

platform::Connection CRubyRunner::ConnectProcessEvents(platform::ProcessReceiver receiver) {
  return m_processEvents.Connect(std::move(receiver));
}
