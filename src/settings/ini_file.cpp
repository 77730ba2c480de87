/*
 * Reads and writes single values of a profile file, by default data.ini beside the executable as
 * resolved by SettingsFilePath. Values are not cached here, so a new path takes effect with the
 * next call.
 */
#include "settings/ini_file.h"

#include "platform/io/executable_path.h"
#include "platform/io/private_profile.h"
#include "platform/io/settings_file.h"
#include "platform/text/cp932.h"
#include "util/path_splitter.h"

CIniFile::CIniFile()
    : m_strIniPath(platform::SettingsFilePath(CPathSplitter().GetDirectory(platform::ExecutablePath()) + "data.ini")) {}

CString CIniFile::GetIniPath() { return m_strIniPath; }

void CIniFile::SetIniPath(const CString& path) { m_strIniPath = path; }

CString CIniFile::ReadValue(const CString& section, const CString& key) {
  return platform::ReadProfileString(m_strIniPath, section, key);
}

// ReadValue hands back only a text; this reads the whole file just to learn the error, and a
// missing file counts as none.
platform::FileErrorKind CIniFile::GetReadError() const {
  std::string bytes;
  const platform::FileErrorKind error = platform::ReadWholeFile(m_strIniPath, bytes).error;
  const bool missing = error == platform::FileErrorKind::NotFound || error == platform::FileErrorKind::FolderNotFound;
  return missing ? platform::FileErrorKind::None : error;
}

int CIniFile::WriteValue(const CString& section, const CString& key, const CString& value) {
  // Joining the lines first keeps a value with line breaks from spilling over into further lines
  // of the file.
  return platform::WriteProfileString(m_strIniPath, section, key, platform::JoinLines(value)) ? 0 : -1;
}
