#pragma once

namespace platform {

// Asks the C library to keep large freed blocks for the program's next
// allocations instead of handing each back to the system at once. Called first
// thing in main: a start-up builds a list of every entry in blocks that grow
// by doubling, and each block handed back is paid again as fresh pages.
void KeepLargeBlocksForReuse();

}  // namespace platform
