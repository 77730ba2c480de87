#pragma once

#include "platform/event/connection.h"
#include "platform/event/event_source.h"
#include "platform/io/process.h"
#include "platform/text/cstring.h"
#include "runner/command_tail.h"
#include "settings/tool_settings.h"

#include <optional>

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
  // no Ruby path is set.
  virtual int Run(const CCommandTail& tail, const CString& folder);
  virtual ~CRubyRunner() = default;

  // The command line as a user reads it: the Ruby path, a blank, the tail.
  CString GetCommandLine(const CCommandTail& tail) const;
  // Asks the run of that start (the id of its events) to end; see platform::StopProcess.
  bool Stop(long long id);
  // The events of the runs this runner started, on the user-interface thread,
  // while the connection lives; those of a run that ends after the runner go nowhere.
  platform::Connection ConnectProcessEvents(platform::ProcessReceiver receiver);

 private:
  CString m_strRubyPath;
  std::optional<ToolSettingsHandle> m_settings;
  platform::EventSource<platform::ProcessEvent> m_processEvents;
};
