#pragma once

#include "platform/io/growing_file_reader.h"
#include "runner/build_run.h"

#include <QString>
#include <QStringList>

#include <string>
#include <string_view>

namespace zemta {

// The output of one generator run as its log grows: read in bounded slices,
// cut into lines as a terminal shows them (a bare CR goes back to the line's
// start, and what follows overwrites it), each decoded on its own (see
// platform::DecodeOutputLine). A line longer than the pane shows is cut, and
// says so; the log keeps it whole.
class BuildLogFollower {
 public:
  // The most characters of a line that are shown.
  static constexpr qsizetype kLongestLine = 10000;

  // Reads the run's log from after its header.
  explicit BuildLogFollower(const BuildRun& run);

  // The whole lines in at most maxBytes more of the log; more is set when the
  // slice was full, so that more may be waiting.
  QStringList Read(qint64 maxBytes, bool& more);
  // The run ended with its log this long: what comes after is Zemta's own.
  void EndAt(qint64 size) { m_reader.EndAt(size); }
  // How many bytes are there to read now.
  qint64 Waiting() { return m_reader.Waiting(); }
  // Goes on from the last `lines` lines when they begin further on, looking
  // back at most mostBytes from the end (see
  // platform::GrowingFileReader::StartOfLastLines). How many lines it left
  // out: 0 when none, -1 when more than mostBytes went uncounted.
  long long SkipToLastLines(int lines, qint64 mostBytes);
  // After the run ended and the log was read to its end: its last line when
  // that had no line end (else nothing).
  QStringList TakeRest();
  // The line being written, as it stands (no line end read yet); "" for none.
  QString PendingLine() const;
  // The last line of output with more than blanks in it; "" before one.
  const QString& LastNonEmptyLine() const { return m_lastNonEmpty; }

 private:
  void Take(std::string_view bytes, QStringList& lines);
  void AddToSegment(std::string_view bytes);
  // The line as the segment leaves it, written over m_line; cut is set when
  // the line is cut. goesOn: more of the segment may come.
  QString Overwritten(bool goesOn, bool& cut) const;
  void EndSegment();
  void EndLine(QStringList& lines);

  platform::GrowingFileReader m_reader;
  // The bytes since the line's start or its last bare CR, as many as can show.
  std::string m_segment;
  bool m_segmentCut = false;
  // The line as the segments before the last bare CR left it.
  QString m_line;
  bool m_lineCut = false;
  // The bytes read so far end in a CR: the next byte tells whether it ends the line.
  bool m_crPending = false;
  // After a skip into a line: its rest is not shown.
  bool m_skippingLine = false;
  QString m_lastNonEmpty;
};

}  // namespace zemta
