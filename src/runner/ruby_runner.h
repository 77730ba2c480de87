#pragma once

#include "platform/event/connection.h"
#include "platform/event/event_source.h"
#include "platform/io/kept_files.h"
#include "platform/io/process.h"
#include "platform/text/cstring.h"
#include "runner/build_run.h"
#include "runner/command_tail.h"
#include "settings/tool_settings.h"

#include <functional>
#include <optional>
#include <string>

// Starts the Ruby interpreter with a generator's words, without waiting for it.
class CRubyRunner {
 public:
  // Holds a reference to the tool settings and copies the Ruby path from them;
  // called again, copies it anew.
  virtual void Init();
  virtual CString GetRubyPath() const;
  virtual int SetRubyPath(const CString& path);
  // Starts Ruby with the tail's words in folder ("" keeps the current folder)
  // and returns at once: 0 once it started, -1 when it could not be started or
  // no Ruby path is set. Its output goes to a new log of the build-log folder,
  // which keeps the last 20.
  virtual int Run(const zemta::CommandTail& tail, const CString& folder);
  virtual ~CRubyRunner() = default;

  // The command line as a user reads it: the Ruby path, a blank, the tail.
  CString GetCommandLine(const zemta::CommandTail& tail) const;
  // Asks the run of that start (the id of its events) to end; see platform::StopProcess.
  bool Stop(long long id);
  // The events of the runs this runner started, on the user-interface thread,
  // while the connection lives; those of a run that ends after the runner go nowhere.
  platform::Connection ConnectProcessEvents(platform::ProcessReceiver receiver);
  // The first bytes of every run's log, made from the run (its id not yet known).
  void SetLogHeader(std::function<std::string(const zemta::BuildRun&)> compose);
  // The last run that started; nothing before the first.
  const std::optional<zemta::BuildRun>& GetLastRun() const;
  // The folder of the run logs.
  CString GetLogFolder() const;

 private:
  CString m_strRubyPath;
  std::optional<ToolSettingsHandle> m_settings;
  platform::EventSource<platform::ProcessEvent> m_processEvents;
  platform::KeptFiles m_logs{"build-logs", ".log", 20};
  std::function<std::string(const zemta::BuildRun&)> m_composeHeader;
  std::optional<zemta::BuildRun> m_lastRun;
};
