#pragma once

#include <QTemporaryDir>

#include <map>
#include <string>
#include <utility>

namespace bench {

// A manuscript folder of count entry files, one a day from 1 January 1970, and
// otherFiles files of other names beside them ("note<n>.txt"), in a workspace
// of its own: "data.ini" beside a pretend executable, velkin.conf pointing
// LOG_DIRECTORY at log/.
struct Manuscript {
  int count = 0;
  int otherFiles = 0;
  std::string workspace;   // with a trailing "/"
  std::string executable;  // workspace + "zemta": "data.ini" lies beside it
  std::string log;         // the manuscript folder, no trailing "/"
};

// The generated files of one run, in a temporary folder removed at the end.
class FixtureFolder {
 public:
  FixtureFolder();

  // Made on first use.
  const Manuscript& Entries(int count, int otherFiles = 0);
  // count folders named "<n>.diary" in the manuscript folder, each holding one
  // entry (the searched folders that are watched); made on first use.
  const Manuscript& EntryFolders(int count);
  // count entries of diary prose in CP932, a few lines each, the last line
  // "Memo: day <n>" with the entry's number; made on first use.
  const Manuscript& WrittenEntries(int count);
  // A CP932 Japanese entry of about bytes bytes, CR LF line breaks; made on first use.
  const std::string& Text(size_t bytes);
  // An entry of one line of about bytes bytes (base64 as a mail holds it), in
  // the form Zemta saves: ends with CR CR LF; made on first use.
  const std::string& OneLine(size_t bytes);
  // Path() + name.
  std::string File(const std::string& name) const;
  // An empty per-user home for child programs.
  std::string Home() const;

 private:
  QTemporaryDir m_dir;
  // Makes the workspace and its empty manuscript folder.
  Manuscript NewManuscript(const std::string& name, int count, int otherFiles) const;

  std::map<std::pair<int, int>, Manuscript> m_manuscripts;
  std::map<int, Manuscript> m_writtenManuscripts;
  std::map<int, Manuscript> m_folderManuscripts;
  std::map<size_t, std::string> m_texts;
  std::map<size_t, std::string> m_oneLines;
};

}  // namespace bench
