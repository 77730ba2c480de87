#pragma once

#include "platform/io/growing_file_reader.h"
#include "runner/build_run.h"

#include <QString>
#include <QStringList>

#include <string>

// The output of one generator run as its log grows: read in bounded slices,
// cut into lines, each decoded on its own (see platform::DecodeOutputLine).
class CBuildLogFollower {
 public:
  // Reads the run's log from after its header.
  explicit CBuildLogFollower(const BuildRun& run);

  // The whole lines in at most maxBytes more of the log; more is set when the
  // slice was full, so that more may be waiting.
  QStringList Read(qint64 maxBytes, bool& more);
  // After the run ended and the log was read to its end: its last line when
  // that had no line end (else nothing).
  QStringList TakeRest();
  // The last line of output with more than blanks in it; "" before one.
  const QString& LastNonEmptyLine() const { return m_lastNonEmpty; }

 private:
  void AddLine(std::string_view bytes, QStringList& lines);

  platform::GrowingFileReader m_reader;
  std::string m_partial;
  QString m_lastNonEmpty;
};
