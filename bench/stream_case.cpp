/*
 * Measures how long the event loop stalls, and how much heap is used, while the build output pane
 * follows a growing log. The text is made in advance, so the writer thread does nothing but write
 * it. The same chunks are first written with no pane, which gives the stall of the idle loop, and
 * then with the pane following. At the end a plain text view gets the same last lines for a
 * comparison of memory.
 */
#include "bench/stream_case.h"

#include "app/build_output_pane.h"
#include "bench/case_support.h"
#include "bench/fixture_folder.h"
#include "platform/text/output_line.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextDocument>
#include <QTimer>

#include <malloc.h>

#include <algorithm>
#include <atomic>
#include <deque>
#include <functional>
#include <fstream>
#include <stdexcept>
#include <thread>

namespace bench {

namespace {

// The number of lines the pane is expected to keep, and the number that Chunks hands back for the
// check and the bare view.
constexpr int kLinesKept = 10000;

// A line as a generator writes it, ASCII with some CP932 Japanese.
std::string OutputLine(size_t number) {
  return "page " + std::to_string(number) + ": \x93\xFA\x8B\x4C written to html/2002/10/" +
         std::to_string(number % 31) + ".html\n";
}

// The output in chunks of whole lines, so that the pane sees the log grow.
std::vector<std::string> Chunks(size_t bytes, std::vector<std::string>& lastLines) {
  std::vector<std::string> chunks(1);
  size_t written = 0;
  std::deque<std::string> last;
  for (size_t number = 1; written < bytes; ++number) {
    std::string line = OutputLine(number);
    written += line.size();
    // A line that would take the chunk past 65,536 bytes starts a new one: at 65,500 bytes a line
    // of 50 goes into the next chunk, so no line is ever split.
    if (chunks.back().size() + line.size() > (64 << 10)) chunks.emplace_back();
    chunks.back() += line;
    // The newline goes only after the line has been counted and added to its chunk, because the
    // kept lines are later compared with text blocks, which hold none.
    line.pop_back();
    last.push_back(std::move(line));
    if (last.size() > kLinesKept) last.pop_front();
  }
  lastLines.assign(last.begin(), last.end());
  return chunks;
}

// The thread holds references to all three arguments, so the caller must keep them alive until it
// has joined the thread. The flag is set after the last flush, so whoever sees it can read the
// whole log.
std::thread StartWriter(const std::string& path, const std::vector<std::string>& chunks, std::atomic<bool>& done) {
  return std::thread([&path, &chunks, &done] {
    std::ofstream log(path, std::ios::binary | std::ios::app);
    for (const std::string& chunk : chunks) {
      log.write(chunk.data(), static_cast<std::streamsize>(chunk.size()));
      log.flush();
    }
    done = true;
  });
}

// Large blocks that malloc maps directly are not part of uordblks, so hblkhd is added to count
// them.
double HeapMegabytes() {
  const struct mallinfo2 info = mallinfo2();
  return static_cast<double>(info.uordblks + info.hblkhd) / (1 << 20);
}

// The longest time between two turns of the event loop while it runs, in ms:
// a timer of no interval fires once a turn.
class StallMeter {
 public:
  explicit StallMeter(std::function<void()> each) : m_each(std::move(each)) {
    QObject::connect(&m_timer, &QTimer::timeout, [this] {
      // The clock restarts before the callback runs, so time spent in the callback counts towards
      // the next interval.
      m_longest = std::max(m_longest, m_clock.nsecsElapsed());
      m_clock.restart();
      m_each();
    });
    m_clock.start();
    m_timer.start(0);
  }
  double LongestMs() const { return static_cast<double>(m_longest) / 1e6; }

 private:
  std::function<void()> m_each;
  QTimer m_timer;
  QElapsedTimer m_clock;
  qint64 m_longest = 0;
};

double IdleStall(const std::string& path, const std::vector<std::string>& chunks) {
  std::atomic<bool> written = false;
  std::thread writer = StartWriter(path, chunks, written);
  QEventLoop loop;
  StallMeter meter([&] {
    if (written) loop.quit();
  });
  loop.exec();
  writer.join();
  return meter.LongestMs();
}

void FollowToTheEnd(zemta::BuildOutputPane& pane, const zemta::BuildRun& run, const std::vector<std::string>& chunks,
                    StreamResult& result) {
  std::atomic<bool> written = false;
  std::thread writer = StartWriter(run.logPath, chunks, written);
  QEventLoop loop;
  bool ended = false;
  // The loop ends when the pane reports the run as shown, not when the writing ends, so the meter
  // also covers the pane catching up.
  pane.SetRunShown([&](const platform::ProcessEvent&, const QString&) { loop.quit(); });
  pane.Follow(run);
  StallMeter meter([&] {
    if (!written || ended) return;
    // The timer goes on firing until the loop quits; this flag makes sure the pane is told of the
    // end once.
    ended = true;
    platform::ProcessEvent end;
    end.kind = platform::ProcessEvent::Finished;
    end.id = run.id;
    pane.Finish(end);
  });
  loop.exec();
  writer.join();
  result.paneStallMs = meter.LongestMs();
}

}  // namespace

StreamResult MeasureStreaming(FixtureFolder& fixtures, size_t bytes) {
  std::vector<std::string> lastLines;
  const std::vector<std::string> chunks = Chunks(bytes, lastLines);
  StreamResult result;
  result.idleStallMs = IdleStall(fixtures.File("idle.log"), chunks);
  {
    // Taken before the pane exists, so the difference includes the widget as well as its text.
    const double before = HeapMegabytes();
    zemta::BuildOutputPane pane;
    ShowExposed(pane, 900, 300);
    const zemta::BuildRun run{1, {"ruby", "gen.rb"}, "", fixtures.File("stream.log"), "header\n"};
    // The temporary stream closes at the end of this statement, so the header is in the file
    // before the writer starts appending.
    std::ofstream(run.logPath, std::ios::binary) << run.header;
    FollowToTheEnd(pane, run, chunks, result);
    Settle();
    result.paneMegabytes = HeapMegabytes() - before;
    // With 10,000 lines kept the document must have 10,003 blocks. The last one is the end line,
    // so the block before it, number 10,001, must hold the last line written.
    const QTextDocument& document = *pane.Text().document();
    // The header, the note of the lines left out, the lines kept, the end line.
    const bool kept =
        document.blockCount() == 1 + 1 + kLinesKept + 1 &&
        document.findBlockByNumber(document.blockCount() - 2).text() == platform::DecodeOutputLine(lastLines.back());
    if (!kept) throw std::runtime_error("the pane did not end with the run's last lines");
  }
  Settle();
  QStringList lines;
  for (const std::string& line : lastLines) lines.append(platform::DecodeOutputLine(line));
  const QString text = lines.join(QLatin1Char('\n'));
  // The joined text already exists here, so it is not counted as memory of the bare view.
  const double before = HeapMegabytes();
  QPlainTextEdit bare;
  bare.setPlainText(text);
  ShowExposed(bare, 900, 300);
  result.bareMegabytes = HeapMegabytes() - before;
  return result;
}

}  // namespace bench
