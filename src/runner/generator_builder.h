#pragma once

#include "platform/event/connection.h"
#include "platform/io/process.h"
#include "platform/text/cstring.h"
#include "runner/build_mode.h"
#include "runner/build_obstacle.h"
#include "runner/build_run.h"
#include "runner/command_tail.h"
#include "runner/ruby_runner.h"
#include "settings/generator_config.h"
#include "settings/tool_settings.h"

#include <memory>
#include <optional>

// Composes the generator's words for a build mode and has the runner start it.
class CGeneratorBuilder {
 public:
  // The shared configuration that Init acquired; no reference is added.
  virtual CGeneratorConfig* GetConfig() const;
  // Starts the generator for mode (a BuildMode; text is the month of BuildMonth,
  // the words of BuildCustom) in the script's folder, or in the current folder
  // when the script path has none; Zemta's own current folder never changes.
  // 0 once the process started, -1 when it could not be started.
  virtual int Build(int mode, const CString& text);
  virtual CString GetScriptPath() const;
  virtual int SetScriptPath(const CString& path);
  // Before anything else: acquires the shared stores, makes the runner and
  // copies the script and Ruby paths from data.ini. Called again, copies the
  // paths anew and keeps the stores and the runner, with its connections.
  virtual void Init();
  virtual ~CGeneratorBuilder();

  // The command line that Build(mode, text) starts, as a user reads it; "" for
  // an unknown mode. After Init.
  CString GetCommandLine(int mode, const CString& text) const;
  // The events of the generator runs this builder started (see CRubyRunner).
  // After Init.
  platform::Connection ConnectProcessEvents(platform::ProcessReceiver receiver);
  // Asks a run this builder started (the id of its events) to end. After Init.
  bool Stop(long long id);
  // What keeps Build from starting the generator, looked at on disk; None when
  // nothing does. After Init.
  zemta::BuildObstacle FindObstacle() const;
  // See CRubyRunner. After Init.
  void SetLogHeader(std::function<std::string(const zemta::BuildRun&)> compose);
  const std::optional<zemta::BuildRun>& GetLastRun() const;

 private:
  CString GetRunFolder() const;
  // false for an unknown mode.
  bool ComposeTail(int mode, const CString& text, zemta::CommandTail& tail) const;

  std::optional<ToolSettingsHandle> m_settings;
  std::unique_ptr<CRubyRunner> m_pRunner;
  std::optional<GeneratorConfigHandle> m_config;
  CString m_strScriptPath;
};
