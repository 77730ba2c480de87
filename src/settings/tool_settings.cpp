/*
 * Maps three paths to fixed keys of one INI section and hands out the counted CToolSettings object
 * that ToolSettingsHandle holds on to.
 */
#include "settings/tool_settings.h"

#include "settings/shared_instance.h"

namespace {

constexpr char kSection[] = "Main";

}  // namespace

CString CToolSettings::GetConfPath() { return m_iniFile.ReadValue(kSection, "ConfPath"); }

int CToolSettings::SetConfPath(const CString& path) { return m_iniFile.WriteValue(kSection, "ConfPath", path); }

CString CToolSettings::GetScriptPath() { return m_iniFile.ReadValue(kSection, "VelkinPath"); }

// The key is "VelkinPath" although the method says script; getter and setter must name the same
// key, or a stored path reads back as "".
int CToolSettings::SetScriptPath(const CString& path) { return m_iniFile.WriteValue(kSection, "VelkinPath", path); }

CString CToolSettings::GetRubyPath() { return m_iniFile.ReadValue(kSection, "RubyPath"); }

int CToolSettings::SetRubyPath(const CString& path) { return m_iniFile.WriteValue(kSection, "RubyPath", path); }

CToolSettings* AcquireToolSettings() { return SharedInstance<CToolSettings>::Acquire(); }

void ReleaseToolSettings() { SharedInstance<CToolSettings>::Release(); }
