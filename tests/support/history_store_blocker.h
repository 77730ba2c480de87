#pragma once

namespace testsupport {

// A file where the per-user data folder's "history" folder goes, so that no
// entry's history can be written; false when it could not be put there.
bool BlockHistoryStores();

}  // namespace testsupport
