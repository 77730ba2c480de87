#pragma once

#include <QTemporaryDir>

#include <optional>
#include <string>

namespace testsupport {

// A fresh folder per test, removed with the object.
class TempFolder {
 public:
  TempFolder();
  // A folder that is there already (another process's), left in place.
  explicit TempFolder(const std::string& existing);
  // The folder with a trailing separator ("\" on Windows).
  std::string Path() const;
  // Path() + name, both with the system's separator.
  std::string File(const std::string& name) const;
  void Write(const std::string& name, const std::string& bytes) const;
  std::string Read(const std::string& name) const;
  bool Exists(const std::string& name) const;

 private:
  std::optional<QTemporaryDir> m_dir;
  std::string m_path;
};

// The bytes of a file of tests/fixtures.
std::string ReadFixture(const std::string& name);

}  // namespace testsupport
