/*
 * Turns a fault into its enumerator's name for readable test output; a value that matches no case
 * falls out of the switch and is named by its number, so an unlisted 42 gives "IoFault42".
 */
#include "tests/support/io_faults.h"

namespace testsupport {

std::string IoFaultName(platform::IoFault fault) {
  switch (fault) {
    case platform::IoFault::None:
      return "None";
    case platform::IoFault::Open:
      return "Open";
    case platform::IoFault::Write:
      return "Write";
    case platform::IoFault::Flush:
      return "Flush";
    case platform::IoFault::Sync:
      return "Sync";
    case platform::IoFault::Close:
      return "Close";
    case platform::IoFault::Replace:
      return "Replace";
    case platform::IoFault::Read:
      return "Read";
  }
  return "IoFault" + std::to_string(static_cast<int>(fault));
}

}  // namespace testsupport
