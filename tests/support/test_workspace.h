#pragma once

#include "tests/support/temp_folder.h"

#include <QDate>

#include <string>

namespace testsupport {

// A folder holding a pretend executable with its "data.ini", a velkin.conf and
// the manuscript folder "log" with entry files. TZ is fixed at JST (no daylight
// saving) while it lives.
class TestWorkspace {
 public:
  struct Options {
    // LOG_DIRECTORY as written in velkin.conf; empty: the absolute path of log/.
    std::string logDirectory;
    // "VelkinPath" of data.ini, relative to the workspace; empty: none.
    std::string scriptName;
    bool makeLogFolder = true;
    // The folder to set up; empty: a fresh temporary one.
    std::string folder = {};
  };

  TestWorkspace();
  explicit TestWorkspace(const Options& options);
  ~TestWorkspace();
  TestWorkspace(const TestWorkspace&) = delete;
  TestWorkspace& operator=(const TestWorkspace&) = delete;

  const TempFolder& Folder() const;
  // Paths and bytes of files in the manuscript folder log/.
  std::string Entry(const std::string& name) const;
  void WriteEntry(const std::string& name, const std::string& bytes = "") const;
  std::string ReadEntry(const std::string& name) const;
  bool EntryExists(const std::string& name) const;

 private:
  TempFolder m_folder;
};

// The file name the new-document command gives today's entry.
std::string TodaysEntryName();
// Today's date by the same count, the runtime's local time: on Windows Qt's
// QDate::currentDate() ignores the workspace's TZ.
QDate TodaysDate();

}  // namespace testsupport
