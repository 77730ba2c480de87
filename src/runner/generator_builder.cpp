#include "runner/generator_builder.h"

#include "platform/io/file_io.h"
#include "util/path_splitter.h"

CGeneratorConfig* CGeneratorBuilder::GetConfig() const { return m_config ? m_config->get() : nullptr; }

int CGeneratorBuilder::Build(int mode, const CString& text) {
  zemta::CommandTail tail;
  if (!m_pRunner || !ComposeTail(mode, text, tail)) return -1;
  return m_pRunner->Run(tail, GetRunFolder());
}

// A script folder that is not there cannot be entered: the run starts in the
// current folder, as for a script path without a folder.
CString CGeneratorBuilder::GetRunFolder() const {
  CString folder = CPathSplitter().GetDirectory(m_strScriptPath);
  if (!platform::FolderExists(folder)) folder.clear();
  return folder;
}

CString CGeneratorBuilder::GetScriptPath() const { return m_strScriptPath; }

int CGeneratorBuilder::SetScriptPath(const CString& path) {
  m_strScriptPath = path;
  return 0;
}

void CGeneratorBuilder::Init() {
  if (!m_pRunner) {
    m_settings.emplace();
    m_pRunner = std::make_unique<CRubyRunner>();
    m_config.emplace();
  }
  m_pRunner->Init();
  m_strScriptPath = (*m_settings)->GetScriptPath();
}

CGeneratorBuilder::~CGeneratorBuilder() {
  m_settings.reset();
  m_config.reset();
  m_pRunner.reset();
}

CString CGeneratorBuilder::GetCommandLine(int mode, const CString& text) const {
  zemta::CommandTail tail;
  return ComposeTail(mode, text, tail) ? m_pRunner->GetCommandLine(tail) : CString();
}

platform::Connection CGeneratorBuilder::ConnectProcessEvents(platform::ProcessReceiver receiver) {
  return m_pRunner->ConnectProcessEvents(std::move(receiver));
}

bool CGeneratorBuilder::Stop(long long id) { return m_pRunner->Stop(id); }

bool CGeneratorBuilder::ComposeTail(int mode, const CString& text, zemta::CommandTail& tail) const {
  if (mode < BuildNormal || mode > BuildCustom) return false;
  // Ruby takes a first word that starts with "-" as its own option, "-e" even as
  // code to run: a relative path so named goes in as "./-…", a file name always.
  tail.AddWord(m_strScriptPath.starts_with('-') ? "./" + m_strScriptPath : m_strScriptPath);
  if (mode == BuildCustom) {
    tail.AddWords(text);
    return true;
  }
  tail.AddWord((*m_config)->GetConfPath());
  if (mode == BuildMonth) tail.AddWord(text);
  if (mode == BuildAll) tail.AddWord("all");
  return true;
}

zemta::BuildObstacle CGeneratorBuilder::FindObstacle() const {
  return zemta::FindBuildObstacle(m_pRunner->GetRubyPath(), m_strScriptPath, (*m_config)->GetConfPath(), GetRunFolder());
}

void CGeneratorBuilder::SetLogHeader(std::function<std::string(const zemta::BuildRun&)> compose) {
  m_pRunner->SetLogHeader(std::move(compose));
}

const std::optional<zemta::BuildRun>& CGeneratorBuilder::GetLastRun() const { return m_pRunner->GetLastRun(); }
