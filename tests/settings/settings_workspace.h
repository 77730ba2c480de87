#pragma once

#include "platform/io/executable_path.h"
#include "tests/support/temp_folder.h"

#include <string>

namespace settingstest {

// A temporary folder that stands in for the executable's folder, so the test
// has its own "data.ini" (and velkin.conf beside it).
class SettingsWorkspace {
 public:
  SettingsWorkspace() { platform::SetExecutablePathForTesting(folder.File("zemta")); }
  ~SettingsWorkspace() { platform::SetExecutablePathForTesting(""); }

  std::string ConfPath() const { return folder.File("velkin.conf"); }

  // A "data.ini" whose ConfPath names velkin.conf, which then holds bytes.
  void WriteConf(const std::string& bytes) const {
    folder.Write("data.ini", "[Main]\r\nConfPath=" + ConfPath() + "\r\n");
    folder.Write("velkin.conf", bytes);
  }

  testsupport::TempFolder folder;
};

}  // namespace settingstest
