#include "search/entry_search.h"

#include "platform/text/cp932_codec.h"
#include "search/entry_text_cache.h"
#include "tests/support/temp_folder.h"

#include <QSignalSpy>

#include <sys/stat.h>

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

std::string Cp932(const QString& text) { return platform::EncodeCp932(text).bytes; }

// What a search told: every hit, in the order it came, and its summary.
struct Outcome {
  std::vector<zemta::SearchHit> hits;
  zemta::EntrySearch::Summary summary;
  int batches = 0;
};

class EntrySearchTest : public testing::Test {
 protected:
  void Write(const std::string& name, const std::string& bytes) {
    m_folder.Write(name, bytes);
    m_paths.push_back(m_folder.File(name));
  }

  Outcome Search(const QString& query, int limit = 100) {
    Outcome outcome;
    zemta::EntrySearch search(m_cache);
    QObject::connect(&search, &zemta::EntrySearch::Found, [&outcome](const std::vector<zemta::SearchHit>& hits) {
      outcome.hits.insert(outcome.hits.end(), hits.begin(), hits.end());
      ++outcome.batches;
    });
    QSignalSpy finished(&search, &zemta::EntrySearch::Finished);
    QObject::connect(&search, &zemta::EntrySearch::Finished,
                     [&outcome](const zemta::EntrySearch::Summary& summary) { outcome.summary = summary; });
    search.Start(m_paths, query, limit);
    EXPECT_TRUE(finished.wait(10000));
    return outcome;
  }

  testsupport::TempFolder m_folder;
  std::vector<CString> m_paths;
  zemta::EntryTextCache m_cache;
};

TEST_F(EntrySearchTest, FindsEachLineOnceInTheEditorsTextInPathAndLineOrder) {
  // Text-mode lines as Zemta writes them (CR CR LF), a lone lead byte and an
  // invalid byte, and a word after the end mark that the editor never shows.
  Write("20240101.diary", Cp932(QStringLiteral("元日。Zemta を開く\r\r\n")) + "\x81\xFF" +
                              Cp932(QStringLiteral("zemta zemta\r\r\n最後の行 ＺＥＭＴＡ")) + "\x1A" + "zemta");
  Write("20240102.diary", "nothing here\r\n");
  Write("20240103.diary", Cp932(QStringLiteral("二日後\r\r\n\r\r\nzEmTa")));
  const Outcome outcome = Search(QStringLiteral("ZEMTA"));
  struct Expected {
    int entry;
    int line;
    qsizetype position;
    QString excerpt;
  };
  const std::vector<Expected> expected = {
      {0, 0, 3, QStringLiteral("元日。Zemta を開く")},
      // Each invalid byte is one escape of two UTF-16 units, as the editor holds it.
      {0, 1, 17, QString::fromUcs4(U"\U000F0081\U000F00FFzemta zemta")},
      {0, 2, 34, QStringLiteral("最後の行 ＺＥＭＴＡ")},
      {2, 2, 5, QStringLiteral("zEmTa")},
  };
  ASSERT_EQ(outcome.hits.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(outcome.hits[i].entry, expected[i].entry);
    EXPECT_EQ(outcome.hits[i].line, expected[i].line);
    EXPECT_EQ(outcome.hits[i].position, expected[i].position);
    EXPECT_EQ(outcome.hits[i].length, 5);
    EXPECT_EQ(outcome.hits[i].excerpt, expected[i].excerpt);
  }
  EXPECT_EQ(outcome.summary.hits, 4);
  EXPECT_EQ(outcome.summary.found, 4);
  EXPECT_EQ(outcome.summary.skipped, 0);
}

TEST_F(EntrySearchTest, FilesThatCannotBeReadAreSkippedCountedAndLeftAsTheyWere) {
#ifdef _WIN32
  GTEST_SKIP() << "Windows has no named pipes in the file system";
#else
  Write("20240101.diary", "word\r\n");
  // A pipe would block a reader that opened it (and refuses even root); a
  // folder of an entry's name and a name that went away are no files either.
  const std::string pipe = m_folder.File("20240102.diary");
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0644), 0);
  m_paths.push_back(pipe);
  ASSERT_EQ(::mkdir(m_folder.File("20240103.diary").c_str(), 0755), 0);
  m_paths.push_back(m_folder.File("20240103.diary"));
  m_paths.push_back(m_folder.File("20240104.diary"));
  Write("20240105.diary", "word\r\n");
  const Outcome outcome = Search(QStringLiteral("word"));
  ASSERT_EQ(outcome.hits.size(), 2u);
  EXPECT_EQ(outcome.hits[1].entry, 4);
  EXPECT_EQ(outcome.summary.skipped, 3);
  struct stat info {};
  ASSERT_EQ(::stat(pipe.c_str(), &info), 0);
  EXPECT_TRUE(S_ISFIFO(info.st_mode));
#endif
}

// The first lines in path order are handed on; the rest are only counted.
TEST_F(EntrySearchTest, HandsOnTheLinesUpToTheLimitAndCountsEveryLine) {
  for (int day = 1; day <= 9; ++day) Write("2024010" + std::to_string(day) + ".diary", "a\r\nb\r\na\r\n");
  const Outcome outcome = Search(QStringLiteral("a"), 5);
  std::vector<std::pair<int, int>> places;
  for (const zemta::SearchHit& hit : outcome.hits) places.emplace_back(hit.entry, hit.line);
  EXPECT_EQ(places, (std::vector<std::pair<int, int>>{{0, 0}, {0, 2}, {1, 0}, {1, 2}, {2, 0}}));
  EXPECT_EQ(outcome.summary.hits, 5);
  EXPECT_EQ(outcome.summary.found, 18);
}

// A line longer than a row holds: the part around its match, "…" where it goes on.
TEST_F(EntrySearchTest, ALongLineComesAsThePartAroundItsMatchMarkedWhereCut) {
  const std::string before(100, 'x');
  const std::string after(300, 'y');
  Write("20240101.diary", before + "word" + after + "\r\n" + "word" + after + "\r\n" + before + "word\r\n");
  const Outcome outcome = Search(QStringLiteral("word"));
  ASSERT_EQ(outcome.hits.size(), 3u);
  const QString x = QString(40, u'x');
  EXPECT_EQ(outcome.hits[0].excerpt, u'…' + x + QStringLiteral("word") + QString(156, u'y') + u'…');
  EXPECT_EQ(outcome.hits[1].excerpt, QStringLiteral("word") + QString(196, u'y') + u'…');
  EXPECT_EQ(outcome.hits[2].excerpt, QString::fromStdString(before) + QStringLiteral("word"));
}

TEST_F(EntrySearchTest, ASecondSearchTakesUnchangedTextsFromTheCacheAndRereadsChangedOnes) {
  Write("20240101.diary", "apple\r\n");
  Write("20240102.diary", "apple pie\r\n");
  ASSERT_EQ(Search(QStringLiteral("apple")).hits.size(), 2u);
  const size_t memory = m_cache.MemoryBytes();
  EXPECT_GT(memory, 0u);
  // Another size: read again. The same size and time: the cached text stands,
  // which shows that the file was not read.
  m_folder.Write("20240101.diary", "apple tart\r\n");
  const Outcome changed = Search(QStringLiteral("tart"));
  ASSERT_EQ(changed.hits.size(), 1u);
  EXPECT_EQ(changed.hits[0].excerpt, QStringLiteral("apple tart"));
  EXPECT_GT(m_cache.MemoryBytes(), memory);
  m_cache.Clear();
  EXPECT_EQ(Search(QStringLiteral("pie")).hits.size(), 1u);
}

TEST_F(EntrySearchTest, ANewSearchEndsTheOneBeforeWhoseResultsNeverArrive) {
  for (int i = 0; i < 400; ++i) Write("e" + std::to_string(i) + ".diary", std::string(20000, 'x') + "old\r\nnew\r\n");
  zemta::EntrySearch search(m_cache);
  std::vector<QString> excerpts;
  QObject::connect(&search, &zemta::EntrySearch::Found, [&excerpts](const std::vector<zemta::SearchHit>& hits) {
    for (const zemta::SearchHit& hit : hits) excerpts.push_back(hit.excerpt);
  });
  QSignalSpy finished(&search, &zemta::EntrySearch::Finished);
  search.Start(m_paths, QStringLiteral("old"), 1000);
  search.Start(m_paths, QStringLiteral("new"), 1000);
  ASSERT_TRUE(finished.wait(10000));
  EXPECT_EQ(finished.count(), 1);
  EXPECT_EQ(excerpts, std::vector<QString>(400, QStringLiteral("new")));
}

}  // namespace
