#pragma once

#include "platform/text/cstring.h"

#include <QObject>
#include <QString>

#include <cstdint>
#include <stop_token>
#include <thread>
#include <vector>

namespace zemta {
class EntryTextCache;
}  // namespace zemta

namespace zemta {

// One line of an entry that holds the query.
struct SearchHit {
  int entry = 0;              // index in the paths searched
  int line = 0;               // from 0, in the editor's text of the entry
  qsizetype position = 0;     // of the first match, in the entry's whole text
  qsizetype length = 0;
  QString excerpt;            // the line, or the part of a long line around the match, "…" where it is cut
};

// Searches the entry files for the query on a thread of its own, so that typing
// never waits: the lines found arrive in batches, in the order of the paths and
// of the lines, the first ones long before the last file is read. Files are
// read as the editor reads them, and only read; one that cannot be read is
// skipped and counted. A new search ends the one before, whose news stop.
// Several threads read at once; the lines still come in the order of the paths.
// Past the limit the search goes on counting the lines, without keeping them.
class EntrySearch : public QObject {
  Q_OBJECT

 public:
  struct Summary {
    int hits = 0;        // the lines handed on, at most the limit
    int found = 0;       // every line that holds the query
    int skipped = 0;     // files that could not be read
  };

  explicit EntrySearch(EntryTextCache& cache, QObject* parent = nullptr);
  ~EntrySearch() override;

  // Hands on the first limit lines.
  void Start(std::vector<CString> paths, const QString& query, int limit);
  void Cancel();

 signals:
  void Found(const std::vector<SearchHit>& hits);
  void Finished(const EntrySearch::Summary& summary);

 private:
  struct Job {
    std::vector<CString> paths;
    QString query;
    int limit = 0;
    uint64_t generation = 0;
  };

  enum class FileState { Pending, Read, Unreadable };
  struct FileLines;
  struct Progress;

  void Run(std::stop_token stop, const Job& job);
  // Reads and searches the next file not taken yet until none is left.
  void ReadInTurn(std::stop_token stop, const Job& job, Progress& progress) const;
  // Waits until a reader is done with the file; Pending when the search stops first.
  static FileState AwaitFile(const std::stop_token& stop, const FileLines& file);
  // The text from the cache, else from the file; false when it cannot be read.
  bool TextOf(const CString& path, QString& text) const;
  // Hands hits to the user-interface thread, where they come out as Found unless
  // a newer search began.
  void Deliver(uint64_t generation, std::vector<SearchHit> hits);
  void DeliverEnd(uint64_t generation, const Summary& summary);

  EntryTextCache& m_cache;
  uint64_t m_generation = 0;
  std::jthread m_worker;
};

}  // namespace zemta
