/*
 * Times a repeated scan of entries spread over nested folders, by Zemta's document and by a bare
 * recursive walk that makes the same folder searches and identity checks. The difference between
 * the two shows what the document adds to the scan.
 */
#include "bench/watch_cases.h"

#include "app/zemta_doc.h"
#include "bench/case_support.h"
#include "bench/fixture_folder.h"
#include "platform/io/dir_search.h"
#include "platform/io/executable_path.h"
#include "platform/io/folder_identity.h"

#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace bench {

namespace {

// The scan alone, as the document makes it: the same folder searches and
// identities, without the watch.
void ScanEntryFolders(const CString& folder, std::set<platform::FolderIdentity>& visited, std::vector<CString>& paths) {
  const std::optional<platform::FolderIdentity> identity = platform::IdentityOfFolder(folder);
  // A folder already visited is skipped, which ends loops made by links and keeps entries from
  // being listed twice. A folder without an identity is still searched.
  if (identity && !visited.insert(*identity).second) return;
  std::vector<platform::FoundItem> found;
  if (!platform::SearchFolder(folder, "*.diary", found)) return;
  for (platform::FoundItem& item : found) {
    if (item.isFolder)
      ScanEntryFolders(item.fullPath, visited, paths);
    else
      paths.push_back(std::move(item.fullPath));
  }
}

}  // namespace

void RegisterWatchCases(FixtureFolder& fixtures, int count, int repetitions) {
  RegisterCase(CaseName("folders", "zemta", count), repetitions, [&fixtures, count](benchmark::State& state) {
    const Manuscript& manuscript = fixtures.EntryFolders(count);
    platform::SetExecutablePathForTesting(manuscript.executable);
    CZemtaDoc document;
    // This first refresh both checks the fixture and loads the document, so the timed refreshes
    // run on one that is already filled.
    if (document.RefreshEntries() != 0 || document.GetEntryCount() != count)
      throw std::runtime_error("the document found other entries in the folders");
    TimeIterations(state, Settle, [&] { document.RefreshEntries(); });
    platform::SetExecutablePathForTesting("");
  });
  RegisterCase(CaseName("folders", "baseline", count), repetitions, [&fixtures, count](benchmark::State& state) {
    const Manuscript& manuscript = fixtures.EntryFolders(count);
    std::vector<CString> paths;
    TimeIterations(state, Settle, [&] {
      paths.clear();
      // The set must be new in each iteration; with the old one the top folder would count as
      // visited and the scan would return at once.
      std::set<platform::FolderIdentity> visited;
      ScanEntryFolders(manuscript.log, visited, paths);
    });
  });
}

}  // namespace bench
