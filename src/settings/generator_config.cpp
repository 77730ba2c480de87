#include "settings/generator_config.h"

#include "platform/io/file_io.h"
#include "platform/io/text_mode.h"
#include "settings/shared_instance.h"

#include <algorithm>
#include <climits>
#include <functional>
#include <string>
#include <string_view>
#include <utility>

namespace {

constexpr size_t npos = std::string_view::npos;
constexpr char kEndOfFile = '\x1A';

bool IsMissing(platform::FileErrorKind error) {
  return error == platform::FileErrorKind::NotFound || error == platform::FileErrorKind::FolderNotFound;
}

// Each line then ending, the last one lastEnding.
std::string JoinComposed(const std::vector<CString>& lines, const std::string& ending, const std::string& lastEnding) {
  std::string text;
  // No lines give an empty text without any ending, which is how ComposeIntoLines drops a line
  // altogether.
  for (size_t i = 0; i < lines.size(); ++i) text += lines[i] + (i + 1 < lines.size() ? ending : lastEnding);
  return text;
}

// The leading decimal integer (blanks skipped, optional sign), 0 when there is
// none; out of range it stops at the int's limit.
int ReadLeadingInt(std::string_view text) {
  size_t pos = 0;
  while (pos < text.size() && platform::IsBlank(text[pos])) ++pos;
  bool bNegative = false;
  if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) bNegative = text[pos++] == '-';
  long long value = 0;
  for (; pos < text.size() && text[pos] >= '0' && text[pos] <= '9'; ++pos) {
    // Capping at INT_MAX + 1 after each digit keeps a long number from overflowing the sum, yet
    // leaves room for INT_MIN: "-2147483648" reaches 2147483648 and is negated, while "2147483648"
    // is clamped to 2147483647.
    value = std::min(value * 10 + (text[pos] - '0'), static_cast<long long>(INT_MAX) + 1);
  }
  return static_cast<int>(std::clamp(bNegative ? -value : value, static_cast<long long>(INT_MIN),
                                     static_cast<long long>(INT_MAX)));
}

// The word, then a blank and anything: Ruby's form of a block's first and last line.
bool StartsWithWord(std::string_view line, std::string_view word) {
  return line.size() > word.size() && line.substr(0, word.size()) == word && platform::IsBlank(line[word.size()]);
}

}  // namespace

CGeneratorConfig::CGeneratorConfig() {
  m_strConfPath = m_toolSettings->GetConfPath();
  // Called during construction, this runs the class's own Load even if a derived class overrides
  // it.
  Load();
}

// Expects empty members, as they are after construction and in Reload. With no path the stamp and
// the values stay at their defaults. A missing file counts as an empty configuration, which Save
// may then create; another failure is kept in m_loadError and blocks Save.
void CGeneratorConfig::Load() {
  if (m_strConfPath.empty()) return;
  std::string raw;
  const platform::FileErrorKind error = platform::ReadWholeFile(m_strConfPath, raw).error;
  m_stamp = StampOf(error, raw);
  if (error == platform::FileErrorKind::None) {
    ReadLines(raw);
  } else if (!IsMissing(error)) {
    m_loadError = error;
  }
}

void CGeneratorConfig::Reload() {
  ClearModel();
  Load();
}

void CGeneratorConfig::ClearModel() {
  m_nTopicCount = 0;
  m_nFilterCount = 0;
  m_mapKeys.clear();
  m_listFilter.clear();
  m_listTopic.clear();
  m_fileLines.clear();
  m_strTail.clear();
  m_mapRead.clear();
  m_setChanged.clear();
  m_listFilterRead.clear();
  m_listTopicRead.clear();
  m_loadError = platform::FileErrorKind::None;
  m_stamp = FileStamp();
}

platform::FileErrorKind CGeneratorConfig::GetLoadError() const { return m_loadError; }

// Reads the file again and compares outcome, size and hash with the stamp of the last load or
// save. A file that was missing then and is missing now with the same error counts as unchanged.
bool CGeneratorConfig::ChangedOnDisk() const {
  if (m_strConfPath.empty()) return false;
  std::string raw;
  const platform::FileErrorKind error = platform::ReadWholeFile(m_strConfPath, raw).error;
  return !(StampOf(error, raw) == m_stamp);
}

CGeneratorConfig::FileStamp CGeneratorConfig::StampOf(platform::FileErrorKind error, const std::string& bytes) {
  return FileStamp{error, bytes.size(), std::hash<std::string>()(bytes)};
}

// Each line keeps its own ending, so that a line nobody changed is written back
// byte for byte.
void CGeneratorConfig::ReadLines(const std::string& bytes) {
  const size_t eof = bytes.find(kEndOfFile);
  const std::string_view text = std::string_view(bytes).substr(0, eof);
  m_strTail = eof == npos ? std::string() : bytes.substr(eof);
  bool bInBlock = false;
  for (size_t start = 0; start < text.size();) {
    const size_t lf = text.find('\n', start);
    const size_t next = lf == npos ? text.size() : lf + 1;
    size_t end = lf == npos ? text.size() : lf;
    if (lf != npos && end > start && text[end - 1] == '\r') --end;
    FileLine line;
    line.text = text.substr(start, end - start);
    line.ending = text.substr(end, next - end);
    // A bare CR inside a line: the reader takes the text before it, and the
    // line keeps its bytes unless its key is edited.
    line.kind = ReadLine(line.text.substr(0, line.text.find('\r')), bInBlock, line.key);
    m_fileLines.push_back(std::move(line));
    start = next;
  }
  m_mapRead = m_mapKeys;
  m_listFilterRead = m_listFilter;
  m_listTopicRead = m_listTopic;
}

// The first rule that fits the line decides, in this order.
CGeneratorConfig::LineKind CGeneratorConfig::ReadLine(const CString& line, bool& bInBlock, CString& key) {
  if (line == "=begin" || line == "=end") {
    bInBlock = !bInBlock;
    return LineKind::Other;
  }
  // Followed by a blank and more, the two words do what Ruby does with them:
  // "=begin old" opens a block, and only an "=end" closes it.
  if (!bInBlock && StartsWithWord(line, "=begin")) {
    bInBlock = true;
    return LineKind::Other;
  }
  if (bInBlock && StartsWithWord(line, "=end")) {
    bInBlock = false;
    return LineKind::Other;
  }
  if (bInBlock || line.empty() || line[0] == '#') return LineKind::Other;
  if (ParseFilterLine(line) == 0) return LineKind::Filter;
  if (ParseTopicLine(line) == 0) return LineKind::Topic;
  const size_t equals = platform::FindChar(line, '=');
  if (equals == npos) return LineKind::Other;
  const std::string_view text(line);
  key = platform::Trim(text.substr(0, equals));
  FindOrInsert(key) = platform::Trim(text.substr(equals + 1));
  return LineKind::Key;
}

int CGeneratorConfig::ParseFilterLine(const CString& line) {
  // Only the first six bytes count: any key that begins with FILTER is one.
  if (line.compare(0, 6, "FILTER") != 0) return -1;
  const size_t equals = platform::FindChar(line, '=');
  // Taken without adding a filter; the line still marks a place where a changed list can be
  // written.
  if (equals == npos) return 0;
  m_listFilter.push_back(platform::Trim(std::string_view(line).substr(equals + 1)));
  ++m_nFilterCount;
  return 0;
}

int CGeneratorConfig::ParseTopicLine(const CString& line) {
  const size_t equals = platform::FindChar(line, '=');
  // The trimmed name must be exactly TOPIC; unlike with FILTER, a longer name such as TOPICS goes
  // on to be read as a key.
  if (equals == npos || platform::Trim(std::string_view(line).substr(0, equals)) != "TOPIC") return -1;
  // The value is trimmed before the split, so a TAB at either end is gone.
  const CString value = platform::Trim(std::string_view(line).substr(equals + 1));
  const size_t tab = platform::FindChar(value, '\t');
  if (tab == npos) {
    m_listTopic.push_back({CString(), value});
  } else {
    // For "a.html\tx" FileName becomes a.html and Condition x, the reverse of the order of the
    // fields.
    m_listTopic.push_back({value.substr(tab + 1), value.substr(0, tab)});
  }
  ++m_nTopicCount;
  return 0;
}

// A configuration that could not be read is never written: the model would
// put empty values over the user's own. A file that is there keeps its lines;
// the writer's own form is for a file that is not there yet.
int CGeneratorConfig::Save() {
  if (m_strConfPath.empty() || m_loadError != platform::FileErrorKind::None) return -1;
  const bool bFileThere = m_stamp.error == platform::FileErrorKind::None;
  const std::string bytes = bFileThere ? ComposeIntoLines() : platform::TextModeEncode(ComposeFile());
  if (!platform::WriteFileAtomic(m_strConfPath, bytes).ok()) return -1;
  // The lines written are the file's lines now: the next Save changes them,
  // not the ones first read.
  ClearModel();
  ReadLines(bytes);
  m_stamp = StampOf(platform::FileErrorKind::None, bytes);
  return 0;
}

// Keys in map order, then FILTER lines, then TOPIC lines; LF ends every line.
// A key with no value is left out: Ruby would take the next line for it.
CString CGeneratorConfig::ComposeFile() const {
  std::vector<CString> lines;
  for (const auto& [key, value] : m_mapKeys)
    if (!value.empty()) lines.push_back(ComposeKeyLine(key));
  AppendFilterLines(lines);
  AppendTopicLines(lines);
  return JoinComposed(lines, "\n", "\n");
}

// Unchanged lines stay byte for byte; a changed list goes where its first line
// stood, and what the file lacks follows its last key line (or comes before its
// first list line when it has no key line, or after its last line when it has
// neither).
std::string CGeneratorConfig::ComposeIntoLines() const {
  const std::string separator = FirstLineEnding();
  const bool bFiltersChanged = m_listFilter != m_listFilterRead;
  const bool bTopicsChanged = m_listTopic != m_listTopicRead;
  size_t lastKey = npos;
  size_t firstTaken = npos;
  for (size_t i = 0; i < m_fileLines.size(); ++i) {
    if (m_fileLines[i].kind == LineKind::Key) lastKey = i;
    if (m_fileLines[i].kind != LineKind::Other && firstTaken == npos) firstTaken = i;
  }
  const std::vector<CString> added = AddedLines();
  std::string out;
  bool bFiltersWritten = false;
  bool bTopicsWritten = false;
  for (size_t i = 0; i < m_fileLines.size(); ++i) {
    const FileLine& line = m_fileLines[i];
    if (i == firstTaken && lastKey == npos) out += JoinComposed(added, separator, separator);
    std::vector<CString> composed;
    if (line.kind == LineKind::Key && m_setChanged.count(line.key) != 0) {
      const size_t cr = line.text.find('\r');
      composed.push_back(ComposeKeyLine(line.key) + (cr == npos ? CString() : line.text.substr(cr)));
    } else if (line.kind == LineKind::Filter && bFiltersChanged) {
      if (!std::exchange(bFiltersWritten, true)) AppendFilterLines(composed);
    } else if (line.kind == LineKind::Topic && bTopicsChanged) {
      if (!std::exchange(bTopicsWritten, true)) AppendTopicLines(composed);
    } else {
      composed.push_back(line.text);
    }
    out += JoinComposed(composed, separator, line.ending);
    if (i == lastKey && !added.empty()) {
      if (line.ending.empty()) out += separator;
      out += JoinComposed(added, separator, line.ending.empty() ? std::string() : separator);
    }
  }
  // Nothing the reader takes: what is new follows the file's last line.
  if (firstTaken == npos && !added.empty()) {
    if (!m_fileLines.empty() && m_fileLines.back().ending.empty()) out += separator;
    out += JoinComposed(added, separator, separator);
  }
  return out + m_strTail;
}

// Keys the file lacks in the writer's order, then a list of a kind the file has no line of.
std::vector<CString> CGeneratorConfig::AddedLines() const {
  std::vector<CString> lines;
  for (const CString& key : m_setChanged) {
    if (m_mapRead.count(key) == 0) lines.push_back(ComposeKeyLine(key));
  }
  // No line of a kind means its list was empty when read, so whatever it holds now is new; a list
  // still empty adds nothing.
  if (!HasLineOf(LineKind::Filter)) AppendFilterLines(lines);
  if (!HasLineOf(LineKind::Topic)) AppendTopicLines(lines);
  return lines;
}

bool CGeneratorConfig::HasLineOf(LineKind kind) const {
  return std::any_of(m_fileLines.begin(), m_fileLines.end(),
                     [kind](const FileLine& line) { return line.kind == kind; });
}

// The ending of the file's first ended line: lines Zemta adds end the same way.
std::string CGeneratorConfig::FirstLineEnding() const {
  for (const FileLine& line : m_fileLines) {
    if (!line.ending.empty()) return line.ending;
  }
  return "\r\n";
}

// The lookup with at throws for an unknown key; callers pass keys from m_mapKeys itself or from
// m_setChanged, whose keys StoreValue has put into the map.
CString CGeneratorConfig::ComposeKeyLine(const CString& key) const { return key + " = " + m_mapKeys.at(key); }

void CGeneratorConfig::AppendFilterLines(std::vector<CString>& lines) const {
  for (const CString& filter : m_listFilter) lines.push_back("FILTER = " + filter);
}

void CGeneratorConfig::AppendTopicLines(std::vector<CString>& lines) const {
  for (const TopicEntry& topic : m_listTopic) {
    lines.push_back("TOPIC = " + topic.FileName + (topic.Condition.empty() ? CString() : "\t" + topic.Condition));
  }
}

CString CGeneratorConfig::GetConfPath() { return m_strConfPath; }

int CGeneratorConfig::SetConfPath(const CString& path) {
  m_strConfPath = path;
  return 0;
}

// A filter the page gives back unchanged keeps the text the file had for it.
int CGeneratorConfig::AddFilter(const CString& filter) {
  CString stored = platform::JoinLines(filter);
  const size_t index = m_listFilter.size();
  // Filters are matched by position, so this works when the list is cleared and refilled in order.
  // A file value foo without quotes, given back as foo at the same index, stays foo instead of
  // becoming 'foo', and the list compares equal in ComposeIntoLines. After one is removed, the
  // later ones move up and are compared with another entry.
  if (index < m_listFilterRead.size() && TextOf(m_listFilterRead[index]) == stored) {
    stored = m_listFilterRead[index];
  } else {
    Quote(stored);
  }
  m_listFilter.push_back(stored);
  ++m_nFilterCount;
  return 0;
}

void CGeneratorConfig::ClearFilters() {
  m_listFilter.clear();
  m_nFilterCount = 0;
}

CString CGeneratorConfig::GetFilter(int index) {
  if (index < 0 || index >= m_nFilterCount) return CString();
  return TextOf(m_listFilter[index]);
}

int CGeneratorConfig::GetFilterCount() { return m_nFilterCount; }

int CGeneratorConfig::AddTopic(const CString& condition, const CString& fileName) {
  m_listTopic.push_back({platform::JoinLines(condition), platform::JoinLines(fileName)});
  ++m_nTopicCount;
  return 0;
}

void CGeneratorConfig::ClearTopics() {
  m_nTopicCount = 0;
  m_listTopic.clear();
}

int CGeneratorConfig::GetTopic(int index, CString& condition, CString& fileName) {
  if (index < 0 || index >= m_nTopicCount) return -1;
  condition = m_listTopic[index].Condition;
  fileName = m_listTopic[index].FileName;
  return 0;
}

int CGeneratorConfig::GetTopicCount() { return m_nTopicCount; }

// The keys by the kind of their value, each kind in key order. Folders:

CString CGeneratorConfig::GetLogDirectory() { return GetFolder("LOG_DIRECTORY"); }

int CGeneratorConfig::SetLogDirectory(const CString& folder) { return SetFolder("LOG_DIRECTORY", folder); }

CString CGeneratorConfig::GetOutputDirectory() { return GetFolder("OUTPUT_DIRECTORY"); }

int CGeneratorConfig::SetOutputDirectory(const CString& folder) { return SetFolder("OUTPUT_DIRECTORY", folder); }

// Texts:

CString CGeneratorConfig::GetDateformatLastest() { return GetText("DATEFORMAT_LASTEST"); }

int CGeneratorConfig::SetDateformatLastest(const CString& format) { return SetText("DATEFORMAT_LASTEST", format); }

CString CGeneratorConfig::GetDateformatPastdays() { return GetText("DATEFORMAT_PASTDAYS"); }

int CGeneratorConfig::SetDateformatPastdays(const CString& format) { return SetText("DATEFORMAT_PASTDAYS", format); }

CString CGeneratorConfig::GetHeaderLastest() { return GetText("HEADER_LASTEST"); }

int CGeneratorConfig::SetHeaderLastest(const CString& header) { return SetText("HEADER_LASTEST", header); }

CString CGeneratorConfig::GetHeaderPastdays() { return GetText("HEADER_PASTDAYS"); }

int CGeneratorConfig::SetHeaderPastdays(const CString& header) { return SetText("HEADER_PASTDAYS", header); }

CString CGeneratorConfig::GetLastestFilename() { return GetText("LASTEST_FILENAME"); }

int CGeneratorConfig::SetLastestFilename(const CString& fileName) { return SetText("LASTEST_FILENAME", fileName); }

CString CGeneratorConfig::GetSkeltonLastest() { return GetText("SKELTON_LASTEST"); }

int CGeneratorConfig::SetSkeltonLastest(const CString& fileName) { return SetText("SKELTON_LASTEST", fileName); }

CString CGeneratorConfig::GetSkeltonPastdays() { return GetText("SKELTON_PASTDAYS"); }

int CGeneratorConfig::SetSkeltonPastdays(const CString& fileName) { return SetText("SKELTON_PASTDAYS", fileName); }

CString CGeneratorConfig::GetSplitLastest() { return GetText("SPLIT_LASTEST"); }

int CGeneratorConfig::SetSplitLastest(const CString& tag) { return SetText("SPLIT_LASTEST", tag); }

CString CGeneratorConfig::GetSplitPastdays() { return GetText("SPLIT_PASTDAYS"); }

int CGeneratorConfig::SetSplitPastdays(const CString& tag) { return SetText("SPLIT_PASTDAYS", tag); }

CString CGeneratorConfig::GetTopicChar() { return GetText("TOPIC_CHAR"); }

int CGeneratorConfig::SetTopicChar(const CString& topicChar) { return SetText("TOPIC_CHAR", topicChar); }

CString CGeneratorConfig::GetTopicDateFormat() { return GetText("TOPIC_DATE_FORMAT"); }

int CGeneratorConfig::SetTopicDateFormat(const CString& format) { return SetText("TOPIC_DATE_FORMAT", format); }

CString CGeneratorConfig::GetTopicMonthFormat() { return GetText("TOPIC_MONTH_FORMAT"); }

int CGeneratorConfig::SetTopicMonthFormat(const CString& format) { return SetText("TOPIC_MONTH_FORMAT", format); }

// Flags:

int CGeneratorConfig::GetAnchorEachTopic() { return GetFlag("ANCHOR_EACH_TOPIC"); }

int CGeneratorConfig::SetAnchorEachTopic(int bAnchor) { return SetFlag("ANCHOR_EACH_TOPIC", bAnchor); }

int CGeneratorConfig::GetLf2br() { return GetFlag("LF2BR"); }

int CGeneratorConfig::SetLf2br(int bLf2br) { return SetFlag("LF2BR", bLf2br); }

int CGeneratorConfig::GetParagraphAnchor() { return GetFlag("PARAGRAPH_ANCHOR"); }

int CGeneratorConfig::SetParagraphAnchor(int bAnchor) { return SetFlag("PARAGRAPH_ANCHOR", bAnchor); }

int CGeneratorConfig::GetShowVersion() { return GetFlag("SHOW_VERSION"); }

int CGeneratorConfig::SetShowVersion(int bShow) { return SetFlag("SHOW_VERSION", bShow); }

// Numbers:

int CGeneratorConfig::GetMaxDiary() { return GetNumber("MAX_DIARY"); }

int CGeneratorConfig::SetMaxDiary(int nMaxDiary) { return SetNumber("MAX_DIARY", nMaxDiary); }

int CGeneratorConfig::GetOutputKcode() { return GetNumber("OUTPUT_KCODE"); }

int CGeneratorConfig::SetOutputKcode(int nKcode) {
  // Refused before the lookup, so a refused code never inserts the key.
  if (nKcode < 1 || nKcode > 3) return -1;
  return SetNumber("OUTPUT_KCODE", nKcode);
}

// Expressions:

CString CGeneratorConfig::GetMonthPartNames() { return GetExpression("MONTH_PART_NAMES"); }

int CGeneratorConfig::SetMonthPartNames(const CString& expression) {
  return SetExpression("MONTH_PART_NAMES", expression);
}

// How each kind of value reads and is stored.

void CGeneratorConfig::Quote(CString& text) { text = "'" + text + "'"; }

int CGeneratorConfig::Unquote(CString& text) { return platform::ReplaceAll(text, "'", ""); }

CString CGeneratorConfig::GetFolder(const CString& key) { return FolderOf(FindOrInsert(key)); }

int CGeneratorConfig::SetFolder(const CString& key, const CString& folder) {
  CString stored = platform::JoinLines(folder);
  // Compared before the slashes are turned, because FolderOf reads with backslashes: a raw
  // 'C:/log' reads as C:\log and equals that argument, while a new D:\out is stored as 'D:/out'.
  const bool bAsRead = FolderOf(RawAsRead(key)) == stored;
  platform::ReplaceAll(stored, "\\", "/");
  Quote(stored);
  return StoreValue(key, stored, bAsRead);
}

CString CGeneratorConfig::GetText(const CString& key) { return TextOf(FindOrInsert(key)); }

int CGeneratorConfig::SetText(const CString& key, const CString& text) {
  CString stored = platform::JoinLines(text);
  const bool bAsRead = TextOf(RawAsRead(key)) == stored;
  Quote(stored);
  return StoreValue(key, stored, bAsRead);
}

int CGeneratorConfig::GetFlag(const CString& key) { return FlagOf(FindOrInsert(key)); }

int CGeneratorConfig::SetFlag(const CString& key, int bFlag) {
  // Raw text other than true reads as 0, so setting 0 on a key whose line says no keeps that line,
  // and on an absent key adds none.
  return StoreValue(key, bFlag != 0 ? "true" : "false", FlagOf(RawAsRead(key)) == (bFlag != 0 ? 1 : 0));
}

int CGeneratorConfig::GetNumber(const CString& key) { return ReadLeadingInt(FindOrInsert(key)); }

int CGeneratorConfig::SetNumber(const CString& key, int nNumber) {
  // The numbers are compared, not the texts: 007 in the file stays when 7 is set.
  return StoreValue(key, std::to_string(nNumber), ReadLeadingInt(RawAsRead(key)) == nNumber);
}

CString CGeneratorConfig::GetExpression(const CString& key) { return FindOrInsert(key); }

int CGeneratorConfig::SetExpression(const CString& key, const CString& expression) {
  const CString stored = platform::JoinLines(expression);
  return StoreValue(key, stored, RawAsRead(key) == stored);
}

CString CGeneratorConfig::FolderOf(CString raw) {
  Unquote(raw);
  platform::ReplaceAll(raw, "/", "\\");
  return raw;
}

CString CGeneratorConfig::TextOf(CString raw) {
  Unquote(raw);
  return raw;
}

int CGeneratorConfig::FlagOf(const CString& raw) { return raw == "true" ? 1 : 0; }

// A key the file does not hold reads as the empty text.
CString CGeneratorConfig::RawAsRead(const CString& key) const {
  const auto read = m_mapRead.find(key);
  return read == m_mapRead.end() ? CString() : read->second;
}

int CGeneratorConfig::StoreValue(const CString& key, const CString& stored, bool bAsRead) {
  const auto read = m_mapRead.find(key);
  // An absent key set to what it reads as has no raw text to go back to and takes stored; as it is
  // not marked changed, ComposeIntoLines adds no line for it.
  FindOrInsert(key) = bAsRead && read != m_mapRead.end() ? read->second : stored;
  if (bAsRead) {
    // Setting a value back to what was read undoes an earlier change, so its line is again written
    // byte for byte.
    m_setChanged.erase(key);
  } else {
    m_setChanged.insert(key);
  }
  return 0;
}

// Getters insert through here too, without touching m_setChanged, so reading an absent key adds no
// line to a file whose lines are kept.
CString& CGeneratorConfig::FindOrInsert(const CString& key) { return m_mapKeys[key]; }

CGeneratorConfig* AcquireGeneratorConfig() { return SharedInstance<CGeneratorConfig>::Acquire(); }

void ReleaseGeneratorConfig() { SharedInstance<CGeneratorConfig>::Release(); }
