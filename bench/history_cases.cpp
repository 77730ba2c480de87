#include "bench/history_cases.h"

#include "app/zemta_doc.h"
#include "app/zemta_view.h"
#include "bench/case_support.h"
#include "bench/fixture_folder.h"
#include "entries/entry_file.h"
#include "history/char_diff.h"
#include "history/entry_history.h"
#include "platform/io/executable_path.h"
#include "platform/io/native_path.h"

#include <QDir>
#include <QTest>

#include <git2.h>

#include <cstring>
#include <stdexcept>
#include <string>
#include <vector>

namespace bench {

namespace {

// The store of an entry with that many versions, a line added by each (a
// year of daily saves is 365); made once, in the fixtures' own data folder.
QString MakeVersions(FixtureFolder& fixtures, int versions) {
  const QString folder = QString::fromStdString(fixtures.File("history-" + std::to_string(versions)));
  QDir().mkpath(folder);
  qputenv("XDG_DATA_HOME", QFile::encodeName(QString::fromStdString(fixtures.Home())));
  const QString entry = folder + QStringLiteral("/20240101.diary");
  const zemta::EntryHistory history(entry, folder);
  QByteArray bytes;
  for (int version = 0; version < versions; ++version) {
    bytes += "day " + QByteArray::number(version) + " of the diary\r\r\n";
    if (!history.Keep(bytes).isEmpty()) throw std::runtime_error("the history fixture could not be kept");
  }
  return entry;
}

// libgit2's own walk: every commit, the entry's blob id in its tree, and the
// message that holds its characters.
size_t PlainLogWalk(const std::string& store, const char* path) {
  git_repository* repository = nullptr;
  git_revwalk* walk = nullptr;
  git_repository_open(&repository, store.c_str());
  git_revwalk_new(&walk, repository);
  git_revwalk_push_head(walk);
  git_oid id;
  size_t read = 0;
  while (git_revwalk_next(&id, walk) == 0) {
    git_commit* commit = nullptr;
    git_tree* tree = nullptr;
    git_tree_entry* entry = nullptr;
    git_commit_lookup(&commit, repository, &id);
    git_commit_tree(&tree, commit);
    if (git_tree_entry_bypath(&entry, tree, path) == 0) read += std::strlen(git_commit_message(commit));
    git_tree_entry_free(entry);
    git_tree_free(tree);
    git_commit_free(commit);
  }
  git_revwalk_free(walk);
  git_repository_free(repository);
  return read;
}

// The textbook greedy walk with a copy of the frontier per step, then the way
// back: one mark per character ('=' both, '-' before only, '+' after only).
std::string PlainCharDiff(const std::u32string& a, const std::u32string& b) {
  const long n = static_cast<long>(a.size()), m = static_cast<long>(b.size()), max = n + m;
  std::vector<long> v(static_cast<size_t>(2 * max + 3), 0);
  std::vector<std::vector<long>> trace;
  const auto at = [max](long k) { return static_cast<size_t>(k + max + 1); };
  long steps = 0;
  for (long d = 0; d <= max && steps == 0; ++d) {
    trace.push_back(v);
    for (long k = -d; k <= d; k += 2) {
      long x = (k == -d || (k != d && v[at(k - 1)] < v[at(k + 1)])) ? v[at(k + 1)] : v[at(k - 1)] + 1;
      long y = x - k;
      while (x < n && y < m && a[static_cast<size_t>(x)] == b[static_cast<size_t>(y)]) ++x, ++y;
      v[at(k)] = x;
      if (x >= n && y >= m) {
        steps = d;
        break;
      }
    }
  }
  std::string marks;
  long x = n, y = m;
  for (long d = steps; d > 0; --d) {
    const std::vector<long>& before = trace[static_cast<size_t>(d)];
    const long k = x - y;
    const bool down = k == -d || (k != d && before[at(k - 1)] < before[at(k + 1)]);
    const long previousX = before[at(down ? k + 1 : k - 1)];
    const long previousY = previousX - (down ? k + 1 : k - 1);
    for (; x > (down ? previousX : previousX + 1); --x, --y) marks += '=';
    marks += down ? '+' : '-';
    x = previousX;
    y = previousY;
  }
  marks.append(static_cast<size_t>(x), '=');
  return {marks.rbegin(), marks.rend()};
}

// The entry's text and a later version with a sentence added in its middle
// and a word changed near its end.
std::pair<QString, QString> TwoVersions(FixtureFolder& fixtures, size_t bytes) {
  const QString before = zemta::EntryFile::EditorText(ReadAll(fixtures.Text(bytes)));
  QString after = before;
  after.insert(after.size() / 2, QStringLiteral("傘を忘れて、駅まで走った。"));
  after.replace(after.size() - 20, 2, QStringLiteral("晴れ"));
  return {before, after};
}

constexpr int kWidth = 600;
constexpr int kHeight = 400;

// Zemta's document and editor on an entry of its manuscript folder, saved as
// Ctrl+S saves it, with the history kept or not.
class SavingDocument {
 public:
  SavingDocument(const Manuscript& manuscript, const std::string& entry, bool history) {
    platform::SetExecutablePathForTesting(manuscript.executable);
    m_document.AttachEditor(m_view);
    m_document.History().SetOn(history);
    if (!m_document.Open(platform::FromNativePath(QString::fromStdString(entry))))
      throw std::runtime_error("Zemta could not open " + entry);
    ShowExposed(m_view, kWidth, kHeight);
    QTest::keyClick(&m_view, Qt::Key_End, Qt::ControlModifier);
  }
  ~SavingDocument() {
    m_document.History().Wait();
    platform::SetExecutablePathForTesting("");
  }

  // Untimed: the history of the save before written, so that it never runs
  // into the next one unmeasured, and a key typed for this save to write.
  void Edit() {
    m_document.History().Wait();
    QTest::keyClick(&m_view, Qt::Key_A);
    Settle();
  }
  // What the user waits for: the save until control comes back.
  void Save() {
    if (!m_document.Save()) throw std::runtime_error("Zemta could not save");
  }

 private:
  CZemtaDoc m_document;
  CZemtaView m_view;
};

// An entry of that many bytes beside the one of the manuscript folder of one
// entry, which no other case reads.
std::string SavedEntry(FixtureFolder& fixtures, size_t bytes) {
  const Manuscript& manuscript = fixtures.Entries(1);
  const std::string entry = manuscript.log + "/20240101.diary";
  QFile::remove(QString::fromStdString(entry));
  if (!QFile::copy(QString::fromStdString(fixtures.Text(bytes)), QString::fromStdString(entry)))
    throw std::runtime_error("cannot write " + entry);
  return entry;
}

void RegisterSaveCases(FixtureFolder& fixtures, size_t bytes, int repetitions) {
  const std::string entry = SavedEntry(fixtures, bytes);
  for (const bool history : {true, false}) {
    RegisterCase(CaseName("history-save", history ? "on" : "off", static_cast<long long>(bytes)), repetitions,
                 [&fixtures, entry, history](benchmark::State& state) {
                   SavingDocument document(fixtures.Entries(1), entry, history);
                   TimeIterations(
                       state, [&] { document.Edit(); }, [&] { document.Save(); });
                 });
  }
}

}  // namespace

void RegisterHistoryCases(FixtureFolder& fixtures, int versions, size_t bytes, int repetitions) {
  const QString entry = MakeVersions(fixtures, versions);
  const std::string n = std::to_string(versions);
  RegisterCase(CaseName("history-open", "zemta", versions), repetitions, [entry](benchmark::State& state) {
    const zemta::EntryHistory history(entry, QFileInfo(entry).path());
    TimeIterations(
        state, [] {}, [&] { benchmark::DoNotOptimize(history.Versions()); });
  });
  RegisterCase(CaseName("history-open", "baseline", versions), repetitions, [entry](benchmark::State& state) {
    const zemta::EntryHistory history(entry, QFileInfo(entry).path());
    const std::string store = QFile::encodeName(history.Store()).toStdString();
    const QByteArray path = history.RelativePath().toUtf8();
    TimeIterations(
        state, [] {}, [&] { benchmark::DoNotOptimize(PlainLogWalk(store, path.constData())); });
  });
  const auto [before, after] = TwoVersions(fixtures, bytes);
  RegisterCase(CaseName("history-diff", "zemta", static_cast<long long>(bytes)), repetitions,
               [before, after](benchmark::State& state) {
                 TimeIterations(
                     state, [] {}, [&] { benchmark::DoNotOptimize(zemta::CharDiff(before, after)); });
               });
  RegisterCase(CaseName("history-diff", "baseline", static_cast<long long>(bytes)), repetitions,
               [before, after](benchmark::State& state) {
                 const std::u32string a = before.toStdU32String(), b = after.toStdU32String();
                 TimeIterations(
                     state, [] {}, [&] { benchmark::DoNotOptimize(PlainCharDiff(a, b)); });
               });
  RegisterSaveCases(fixtures, bytes, repetitions);
}

}  // namespace bench
