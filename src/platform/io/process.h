#pragma once

#include "platform/text/cstring.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct ProcessRequest {
  CString program;
  std::vector<CString> arguments;  // each one word, passed as it stands
  CString workingFolder;           // "" keeps the current folder
  // "" leaves the child's output where Zemta's goes; else standard output and
  // standard error are both appended to this file, in the order they come.
  CString outputFile = {};
  // Bytes written to the output file before the child starts.
  std::string outputHeader = {};
};

// Why a program could not be started; the caller words it for the user.
enum class StartFailure { None, NoProgram, ProgramNotFound, NotExecutable, OutputNotWritable, Other };

// What stands at a program's path, before anything is started: a name without a
// folder is looked for on the search path.
enum class ProgramFault { None, NotFound, IsFolder, NotExecutable };
ProgramFault CheckProgram(const CString& program);

struct ProcessEvent {
  enum Kind { Started, FailedToStart, Finished } kind = Started;
  long long id = 0;  // which start the event belongs to
  int exitCode = 0;  // Finished
  bool crashed = false;
  bool stopped = false;  // Finished: StopProcess asked it to end
  StartFailure failure = StartFailure::None;  // FailedToStart
  CString outputFile = {};  // FailedToStart with OutputNotWritable: the file not made
};

using ProcessReceiver = std::function<void(const ProcessEvent&)>;

// Starts the program and returns at once, never waiting for it; the process
// outlives this program. Returns the id of the start, or -1 when it could not be
// started. The start's events go to its receiver (null for none) on the
// user-interface thread, never inside this call.
long long StartProcess(const ProcessRequest& request, ProcessReceiver receiver);

// Asks the run of that start to end, and kills it when it has not ended three
// seconds later; its Finished event says it was stopped. false when no run of
// that id is going.
bool StopProcess(long long id);

// Appends bytes to a program's output file, after what is there (its header
// before the program starts, Zemta's own end line after it ended); false when
// not all of them could be written.
bool AppendToOutputFile(const CString& path, std::string_view bytes);

}  // namespace platform
