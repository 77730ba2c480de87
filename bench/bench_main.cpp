// Zemta's own paths against the plainest code for the same visible work,
// measured side by side in one run (the machine is shared and noisy), printed
// as one table. "--smoke": tiny fixtures, one repetition, ratios not judged.
// Google Benchmark's flags (--benchmark_filter=...) pass through;
// "--skip-startup" leaves out the whole-program start-ups.
#include "bench/editor_cases.h"
#include "bench/fixture_folder.h"
#include "bench/history_cases.h"
#include "bench/keystroke_case.h"
#include "bench/median_reporter.h"
#include "bench/other_years_case.h"
#include "bench/publish_cases.h"
#include "bench/result_table.h"
#include "bench/search_cases.h"
#include "bench/startup_case.h"
#include "bench/stream_case.h"
#include "bench/tree_cases.h"
#include "bench/virtual_screen.h"
#include "bench/watch_cases.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <cstring>
#include <iostream>
#include <string>
#include <vector>

namespace {

// Sizes in the order the table uses them: twenty years of entries, every day
// of 1970 to 2037, 100,000 days; twenty years of entries among 100,000 files
// that other programs left there; entries of 100 KB, 1 MB, 10 MB (the middle
// one also as a single line).
struct Plan {
  std::vector<int> entries;
  bench::CrowdedFolder crowded;
  std::vector<size_t> texts;
  int repetitions;
  int startupRuns;
  std::vector<int> screenStartups;  // entries of the start-ups on the X server
  size_t buildOutput;
  int entryFolders;
  int publishFiles;  // the output folder published to the local SSH server
  int historyVersions;
};

const Plan kFull{{7300, 24800, 100000}, {7300, 100000}, {100 << 10, 1 << 20, 10 << 20}, 15, 31, {0, 7300, 24800},
                 100 << 20, 20000, 2000, 3650};
const Plan kSmoke{{30, 60, 240}, {30, 240}, {1 << 10, 4 << 10, 40 << 10}, 1, 1, {0, 30}, 1 << 20, 20, 20, 20};

// On the X server, the time a user waits: from exec to the filled tree
// painted, against the bare Qt tree program started the same way.
struct ScreenStartups {
  std::vector<bench::StartupResult> results;  // one for each of the plan's sizes
  std::string error;                          // why none was measured
};

ScreenStartups MeasureScreenStartups(const Plan& plan, bench::FixtureFolder& fixtures) {
  ScreenStartups startups;
  try {
    const bench::VirtualScreen screen;
    for (const int count : plan.screenStartups)
      startups.results.push_back(bench::MeasureStartup(fixtures, count, plan.startupRuns,
                                                       QCoreApplication::applicationDirPath().toStdString(),
                                                       screen.Display()));
  } catch (const std::exception& error) {
    startups.error = error.what();
  }
  return startups;
}

bool TakeFlag(int& argc, char** argv, const char* flag) {
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], flag) != 0) continue;
    for (int j = i; j < argc; ++j) argv[j] = argv[j + 1];
    --argc;
    return true;
  }
  return false;
}

// 24800 as "24,800".
std::string Count(int count) {
  const std::string digits = std::to_string(count);
  std::string text;
  for (size_t i = 0; i < digits.size(); ++i) {
    if (i > 0 && (digits.size() - i) % 3 == 0) text += ',';
    text += digits[i];
  }
  return text;
}

std::string Size(size_t bytes) {
  return bytes >= (1 << 20) ? std::to_string(bytes >> 20) + " MB" : std::to_string(bytes >> 10) + " KB";
}

// Twenty years of written entries, and every day of 1970 to 2037.
std::vector<int> SearchSizes(const Plan& plan) { return {plan.entries[0], plan.entries[1]}; }

void Check(const Plan& plan, bench::FixtureFolder& fixtures) {
  for (const int count : plan.entries) bench::CheckSameTrees(fixtures, count);
  bench::CheckSameTrees(fixtures, plan.entries[1], 0, true);
  bench::CheckSameTrees(fixtures, plan.crowded.entries, plan.crowded.otherFiles);
  for (const size_t bytes : plan.texts) bench::CheckSameTexts(fixtures, bytes);
  bench::CheckOneLineKept(fixtures, plan.texts[1]);
  for (const int count : SearchSizes(plan)) bench::CheckSameSearch(fixtures, count);
}

void AddSearchRows(const Plan& plan, const bench::MedianReporter& runs, const bench::SearchMemory& memory,
                   bench::ResultTable& table) {
  const auto ms = [&runs](const std::string& name) { return runs.Median(name) * 1000; };
  for (const int count : SearchSizes(plan)) {
    const std::string n = std::to_string(count);
    table.Add({"search " + Count(count) + " entries: read, decode, find every line", ms("search/zemta/" + n),
               ms("search/baseline/" + n), "ms", 1.5});
    table.Add({"search " + Count(count) + " entries again, nothing changed, against Zemta's first",
               ms("search-again/zemta/" + n), ms("search/zemta/" + n), "ms", 0.3});
  }
  const std::string mid = std::to_string(plan.entries[1]);
  table.Add({"this day in other years over " + Count(plan.entries[1]) + " entries, against listing the folder",
             ms("other-years/zemta/" + mid), ms("other-years/baseline/" + mid), "ms", 1.2});
  const std::string versions = std::to_string(plan.historyVersions);
  table.Add({"history of an entry with " + Count(plan.historyVersions) + " versions, against libgit2's log walk",
             ms("history-open/zemta/" + versions), ms("history-open/baseline/" + versions), "ms", 1.5});
  table.Add({"history of an entry with " + Count(plan.historyVersions) + " versions",
             ms("history-open/zemta/" + versions), ms("history-open/baseline/" + versions), "ms", 0, 200});
  const std::string text = std::to_string(plan.texts[0]);
  table.Add({"differences of two versions of a " + Size(plan.texts[0]) + " entry, against a plain character diff",
             ms("history-diff/zemta/" + text), ms("history-diff/baseline/" + text), "ms", 1.5});
  table.Add({"differences of two versions of a " + Size(plan.texts[0]) + " entry", ms("history-diff/zemta/" + text),
             ms("history-diff/baseline/" + text), "ms", 0, 100});
  table.Add({"save a " + Size(plan.texts[0]) + " entry with its history kept, against history off",
             ms("history-save/on/" + text), ms("history-save/off/" + text), "ms", 1.10});
  table.Add({"search cache of " + Count(SearchSizes(plan).back()) + " entries, against their decoded texts and paths",
             memory.cacheMegabytes, memory.textMegabytes, "MB", 1.3});
}

void AddRows(const Plan& plan, const bench::MedianReporter& runs, const bench::StartupResult& startup,
             const bench::StreamResult& stream, bench::ResultTable& table) {
  const auto ms = [&runs](const std::string& name) { return runs.Median(name) * 1000; };
  const std::string mid = std::to_string(plan.entries[1]);
  const std::string big = std::to_string(plan.entries[2]);
  const std::string oneMb = std::to_string(plan.texts[1]);
  for (const int count : {plan.entries[0], plan.entries[1]}) {
    const std::string n = std::to_string(count);
    table.Add({"open " + Count(count) + " entries: RefreshEntries + FillTree + first paint", ms("open/zemta/" + n),
               ms("open/baseline/" + n), "ms", 1.5});
  }
  table.Add({"open " + Count(plan.entries[1]) + " entries by year: RefreshEntries + FillTree + first paint",
             ms("open-years/zemta/" + mid), ms("open-years/baseline/" + mid), "ms", 1.5});
  table.Add({"open " + Count(plan.entries[2]) + " entries, against Zemta's own " + Count(plan.entries[1]),
             ms("open/zemta/" + big), ms("open/zemta/" + mid), "ms", 5.0});
  const std::string crowded = std::to_string(plan.crowded.entries);
  table.Add({"open " + Count(plan.crowded.entries) + " entries beside " + Count(plan.crowded.otherFiles) + " other files",
             ms("crowded/zemta/" + crowded), ms("crowded/baseline/" + crowded), "ms", 1.5});
  table.Add({"rescan and rebuild " + Count(plan.entries[1]) + " entries", ms("rescan/zemta/" + mid),
             ms("rescan/baseline/" + mid), "ms", 1.5});
  const std::string folders = std::to_string(plan.entryFolders);
  table.Add({"rescan " + Count(plan.entryFolders) + " entry folders, each watched, against the scan alone",
             ms("folders/zemta/" + folders), ms("folders/baseline/" + folders), "ms", 1.5});
  table.Add({"start-up offscreen with " + Count(plan.entries[1]) + " entries to the first paint",
             startup.zemtaSeconds * 1000, startup.bareSeconds * 1000, "ms", 1.3});
  table.Add({"start-up offscreen peak memory", startup.zemtaPeakMegabytes, startup.barePeakMegabytes, "MB", 1.3});
  for (const size_t bytes : {plan.texts[0], plan.texts[1]}) {
    const std::string n = std::to_string(bytes);
    table.Add({"load a " + Size(bytes) + " entry: read, decode, set the text, paint", ms("load/zemta/" + n),
               ms("load/baseline/" + n), "ms", 1.3});
  }
  table.Add({"load a " + Size(plan.texts[1]) + " entry of one line, against Zemta's own of short lines",
             ms("oneline/zemta/" + oneMb), ms("load/zemta/" + oneMb), "ms", 2.0});
  // Qt's own text document grows faster than the text at this size: the baseline's
  // own load of the same entry is the measure.
  const std::string tenMb = std::to_string(plan.texts[2]);
  table.Add({"load a " + Size(plan.texts[2]) + " entry: read, decode, set the text, paint", ms("load/zemta/" + tenMb),
             ms("load/baseline/" + tenMb), "ms", 1.1});
  for (const size_t bytes : {plan.texts[0], plan.texts[1]}) {
    const std::string n = std::to_string(bytes);
    table.Add({"save a " + Size(bytes) + " entry: text, CR CR LF, encode, atomic replace", ms("save/zemta/" + n),
               ms("save/baseline/" + n), "ms", 1.3});
    table.Add({"save a " + Size(bytes) + " entry after comparing the file's bytes with the last save's",
               ms("savechecked/zemta/" + n), ms("save/baseline/" + n), "ms", 1.3});
  }
  table.Add({"50 keystrokes in a " + Size(plan.texts[1]) + " entry, recovery copies on against off",
             ms("keystroke/recovery-on/" + oneMb), ms("keystroke/recovery-off/" + oneMb), "ms", 1.05});
  // An idle loop's longest turn is near nothing: the goal is the stall itself.
  table.Add({"stream " + Size(plan.buildOutput) +
                 " of build output into the pane: longest event-loop stall, against an idle loop",
             stream.paneStallMs, stream.idleStallMs, "ms", 0, 50});
  table.Add({"build output pane after " + Size(plan.buildOutput) + ": memory, against a bare view of its 10,000 lines",
             stream.paneMegabytes, stream.bareMegabytes, "MB", 1.5});
}

void AddScreenRows(const Plan& plan, const ScreenStartups& startups, bench::ResultTable& table) {
  for (size_t i = 0; i < startups.results.size(); ++i) {
    const bench::StartupResult& startup = startups.results[i];
    const int count = plan.screenStartups[i];
    table.Add({"start-up on X with " + Count(count) + " entries: exec to the filled tree painted, against bare Qt",
               startup.zemtaSeconds * 1000, startup.bareSeconds * 1000, "ms", count == 0 ? 1.15 : 1.10});
    if (count == plan.entries[0])
      table.Add({"start-up on X with " + Count(count) + " entries: resident memory after the first paint",
                 startup.zemtaResidentMegabytes, startup.bareResidentMegabytes, "MB", 1.10});
  }
}

}  // namespace

int main(int argc, char** argv) {
  const bool smoke = TakeFlag(argc, argv, "--smoke");
  const bool skipStartup = TakeFlag(argc, argv, "--skip-startup");
  const Plan& plan = smoke ? kSmoke : kFull;
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  unsetenv("QT_QPA_PLATFORMTHEME");
  QApplication application(argc, argv);
  try {
    bench::FixtureFolder fixtures;
    std::cerr << "making fixtures and checking that both sides show the same\n";
    Check(plan, fixtures);
    bench::RegisterTreeCases(fixtures, plan.entries, plan.entries[1], plan.entries[1], plan.crowded, plan.repetitions);
    bench::RegisterEditorCases(fixtures, plan.texts, {plan.texts[0], plan.texts[1]}, plan.texts[1], plan.repetitions);
    bench::RegisterKeystrokeCase(fixtures, plan.texts[1], plan.repetitions);
    bench::RegisterSearchCases(fixtures, SearchSizes(plan), plan.repetitions);
    bench::RegisterWatchCases(fixtures, plan.entryFolders, plan.repetitions);
    bench::RegisterPublishCases(plan.publishFiles, plan.repetitions);
    bench::RegisterOtherYearsCase(fixtures, plan.entries[1], plan.repetitions);
    bench::RegisterHistoryCases(fixtures, plan.historyVersions, plan.texts[0], plan.repetitions);
    // Repetitions of all cases shuffled, so that a noisy moment hits both sides alike.
    std::vector<char*> arguments(argv, argv + argc);
    std::string interleave = "--benchmark_enable_random_interleaving=true";
    arguments.insert(arguments.begin() + 1, interleave.data());
    int count = static_cast<int>(arguments.size());
    benchmark::Initialize(&count, arguments.data());
    bench::MedianReporter runs;
    benchmark::RunSpecifiedBenchmarks(&runs);
    std::cerr << "\n";
    runs.PrintMedians(std::cerr);
    bench::StartupResult startup;
    ScreenStartups screenStartups;
    if (!skipStartup) {
      std::cerr << "starting the programs on an X server\n";
      screenStartups = MeasureScreenStartups(plan, fixtures);
      std::cerr << "starting the programs\n";
      startup = bench::MeasureStartup(fixtures, plan.entries[1], plan.startupRuns,
                                      QCoreApplication::applicationDirPath().toStdString(), "");
    }
    std::cerr << "streaming build output\n";
    const bench::StreamResult stream = bench::MeasureStreaming(fixtures, plan.buildOutput);
    bench::ResultTable table;
    AddRows(plan, runs, startup, stream, table);
    AddScreenRows(plan, screenStartups, table);
    AddSearchRows(plan, runs, bench::MeasureSearchMemory(fixtures, SearchSizes(plan).back()), table);
    bench::AddPublishRows(plan.publishFiles, runs, table);
    table.Print(std::cout, !smoke);
    for (const std::string& error : runs.Errors()) std::cerr << "failed: " << error << "\n";
    if (!startup.error.empty()) std::cerr << "start-up not measured: " << startup.error << "\n";
    bool screenBroken = !screenStartups.error.empty();
    if (screenBroken) std::cerr << "start-up on X not measured: " << screenStartups.error << "\n";
    for (const bench::StartupResult& result : screenStartups.results) {
      if (result.error.empty()) continue;
      std::cerr << "start-up on X not measured: " << result.error << "\n";
      screenBroken = true;
    }
    const bool broken = !runs.Errors().empty() || !startup.error.empty() || screenBroken;
    return broken || (!smoke && !table.AllMet()) ? 1 : 0;
  } catch (const std::exception& error) {
    std::cerr << "zemta_bench: " << error.what() << "\n";
    return 2;
  }
}
