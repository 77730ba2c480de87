#pragma once

#include "platform/text/cstring.h"

#include <QStringList>

#include <vector>

class QCommandLineParser;

namespace zemta {

// Zemta's command line: the entry file to open in the window, or a request
// (help, version) or a mistake answered on the console without a window.
class CommandLine {
 public:
  // The process's words, the program's name first.
  explicit CommandLine(const QStringList& arguments);
  CommandLine(int argc, char** argv);

  // No help, no version and no mistake: the window starts.
  bool OpensWindow() const;
  // The words that name files, in their order.
  QStringList Files() const;
  // The same, as the file system's names: the bytes given, not their decoding.
  std::vector<CString> FileNames() const;
  // Prints the help or the version (exit code 0) or the mistake (2), in the
  // interface's language; needs the application object.
  int Answer() const;
  // Says on the console that no window can open, for want of a display (exit code 1).
  static int AnswerWithoutDisplay();

 private:
  // The options and arguments Zemta takes, with the texts of its help.
  bool Parse(QCommandLineParser& parser) const;
  // What is wrong, an unknown option named as it was typed.
  QString Mistake(const QCommandLineParser& parser) const;

  QStringList m_arguments;
  // Each word of m_arguments as a name.
  std::vector<CString> m_names;
};

}  // namespace zemta
