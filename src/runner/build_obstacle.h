#pragma once

#include "platform/text/cstring.h"

namespace zemta {

// What keeps a generator run from starting, found before anything starts,
// with the path concerned; the window words it.
struct BuildObstacle {
  enum Kind {
    None,
    NoRuby,  // no Ruby path set
    RubyNotFound,
    RubyIsFolder,
    RubyNotExecutable,
    ScriptNotFound,
    ScriptIsFolder,
    ConfNotFound,
  } kind = None;
  CString path;
};

// Ruby, then the script, then the configuration. The script's and the
// configuration's relative paths are taken from folder, where the generator
// runs; path receives them so.
BuildObstacle FindBuildObstacle(const CString& ruby, const CString& script, const CString& conf, const CString& folder);

}  // namespace zemta
