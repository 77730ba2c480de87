#pragma once

#include "platform/io/file_io.h"

#include <string>

namespace testsupport {

// Every step of a whole-file write that a fault can fail, in the order a write takes them.
inline constexpr platform::IoFault kWriteFaults[] = {platform::IoFault::Open, platform::IoFault::Write,
                                                     platform::IoFault::Flush, platform::IoFault::Sync,
                                                     platform::IoFault::Close, platform::IoFault::Replace};

// The fault's name, for the names of test cases and for messages.
std::string IoFaultName(platform::IoFault fault);

}  // namespace testsupport
