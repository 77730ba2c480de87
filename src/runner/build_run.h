#pragma once

#include "platform/text/cstring.h"

#include <string>
#include <vector>

namespace zemta {

// A generator run as it was started: what the process got, and where its output goes.
struct BuildRun {
  long long id = 0;            // the process start's id
  std::vector<CString> words;  // the program, then its arguments, each one word
  CString folder;              // the working folder; "" for the current one
  CString logPath;             // the file holding the header, then the output
  std::string header;          // the log's first bytes, written before the start
};

}  // namespace zemta
