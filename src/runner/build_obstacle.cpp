#include "runner/build_obstacle.h"

#include "platform/io/file_io.h"
#include "platform/io/process.h"

namespace zemta {

namespace {

bool IsAbsolute(const CString& path) {
  return path.starts_with('/') || path.starts_with('\\') || (path.size() > 1 && path[1] == ':');
}

CString FromFolder(const CString& folder, const CString& path) {
  if (folder.empty() || IsAbsolute(path)) return path;
  const bool separated = folder.ends_with('\\') || folder.ends_with('/');
  return separated ? folder + path : folder + "\\" + path;
}

BuildObstacle::Kind RubyFault(const CString& ruby) {
  if (ruby.empty()) return BuildObstacle::NoRuby;
  switch (platform::CheckProgram(ruby)) {
    case platform::ProgramFault::None: return BuildObstacle::None;
    case platform::ProgramFault::NotFound: return BuildObstacle::RubyNotFound;
    case platform::ProgramFault::IsFolder: return BuildObstacle::RubyIsFolder;
    case platform::ProgramFault::NotExecutable: return BuildObstacle::RubyNotExecutable;
  }
  return BuildObstacle::None;
}

}  // namespace

BuildObstacle FindBuildObstacle(const CString& ruby, const CString& script, const CString& conf,
                                const CString& folder) {
  if (const BuildObstacle::Kind fault = RubyFault(ruby); fault != BuildObstacle::None) return {fault, ruby};
  const CString scriptPath = FromFolder(folder, script);
  if (platform::FolderExists(scriptPath)) return {BuildObstacle::ScriptIsFolder, scriptPath};
  if (!platform::FileExists(scriptPath)) return {BuildObstacle::ScriptNotFound, scriptPath};
  const CString confPath = FromFolder(folder, conf);
  if (!platform::FileExists(confPath)) return {BuildObstacle::ConfNotFound, confPath};
  return {};
}

}  // namespace zemta
