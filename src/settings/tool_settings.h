#pragma once

#include "platform/text/cstring.h"
#include "settings/ini_file.h"
#include "settings/shared_handle.h"

// The tool's own three paths, each a key of section "Main" of "data.ini". Every
// getter reads the file, every setter writes it at once (0, or -1 on failure).
class CToolSettings {
 public:
  virtual CString GetConfPath();
  virtual int SetConfPath(const CString& path);
  virtual CString GetScriptPath();
  virtual int SetScriptPath(const CString& path);
  virtual CString GetRubyPath();
  virtual int SetRubyPath(const CString& path);
  virtual ~CToolSettings() = default;

 private:
  CIniFile m_iniFile;
};

// The one shared instance: an acquire adds a reference (creating the instance
// on the first), the release that brings the count to 0 deletes it.
CToolSettings* AcquireToolSettings();
void ReleaseToolSettings();

using ToolSettingsHandle = SharedHandle<CToolSettings, AcquireToolSettings, ReleaseToolSettings>;
