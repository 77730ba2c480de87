#include "settings/generator_config.h"

#include "platform/io/file_io.h"
#include "platform/io/text_mode.h"
#include "settings/shared_instance.h"

#include <algorithm>
#include <climits>
#include <string>
#include <string_view>

namespace {

constexpr size_t npos = std::string_view::npos;

// The leading decimal integer (blanks skipped, optional sign), 0 when there is
// none; out of range it stops at the int's limit.
int ReadLeadingInt(std::string_view text) {
  size_t pos = 0;
  while (pos < text.size() && platform::IsBlank(text[pos])) ++pos;
  bool bNegative = false;
  if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) bNegative = text[pos++] == '-';
  long long value = 0;
  for (; pos < text.size() && text[pos] >= '0' && text[pos] <= '9'; ++pos) {
    value = std::min(value * 10 + (text[pos] - '0'), static_cast<long long>(INT_MAX) + 1);
  }
  return static_cast<int>(std::clamp(bNegative ? -value : value, static_cast<long long>(INT_MIN),
                                     static_cast<long long>(INT_MAX)));
}

}  // namespace

CGeneratorConfig::CGeneratorConfig() {
  m_strConfPath = m_toolSettings->GetConfPath();
  Load();
}

void CGeneratorConfig::Load() {
  if (m_strConfPath.empty()) return;
  std::string raw;
  if (!platform::ReadWholeFile(m_strConfPath, raw).ok()) return;
  bool bInBlock = false;
  for (const std::string& line : platform::SplitLines(platform::TextModeDecode(raw))) ReadLine(line, bInBlock);
}

// The first rule that fits the line decides, in this order.
void CGeneratorConfig::ReadLine(const CString& line, bool& bInBlock) {
  if (line == "=begin" || line == "=end") {
    bInBlock = !bInBlock;
    return;
  }
  if (bInBlock || line.empty() || line[0] == '#') return;
  if (ParseFilterLine(line) == 0 || ParseTopicLine(line) == 0) return;
  const size_t equals = platform::FindChar(line, '=');
  if (equals == npos) return;
  const std::string_view text(line);
  FindOrInsert(platform::Trim(text.substr(0, equals))) = platform::Trim(text.substr(equals + 1));
}

int CGeneratorConfig::ParseFilterLine(const CString& line) {
  // Only the first six bytes count: any key that begins with FILTER is one.
  if (line.compare(0, 6, "FILTER") != 0) return -1;
  const size_t equals = platform::FindChar(line, '=');
  if (equals == npos) return 0;
  m_listFilter.push_back(platform::Trim(std::string_view(line).substr(equals + 1)));
  ++m_nFilterCount;
  return 0;
}

int CGeneratorConfig::ParseTopicLine(const CString& line) {
  const size_t equals = platform::FindChar(line, '=');
  if (equals == npos || platform::Trim(std::string_view(line).substr(0, equals)) != "TOPIC") return -1;
  // The value is trimmed before the split, so a TAB at either end is gone.
  const CString value = platform::Trim(std::string_view(line).substr(equals + 1));
  const size_t tab = platform::FindChar(value, '\t');
  if (tab == npos) {
    m_listTopic.push_back({CString(), value});
  } else {
    m_listTopic.push_back({value.substr(tab + 1), value.substr(0, tab)});
  }
  ++m_nTopicCount;
  return 0;
}

int CGeneratorConfig::Save() {
  if (m_strConfPath.empty()) return -1;
  return platform::WriteFileAtomic(m_strConfPath, platform::TextModeEncode(ComposeFile())).ok() ? 0 : -1;
}

// Keys in map order, then FILTER lines, then TOPIC lines; LF ends every line.
CString CGeneratorConfig::ComposeFile() const {
  CString text;
  for (const auto& [key, value] : m_mapKeys) text += key + " = " + value + "\n";
  for (const CString& filter : m_listFilter) text += "FILTER = " + filter + "\n";
  for (const TopicEntry& topic : m_listTopic) {
    text += "TOPIC = " + topic.FileName;
    if (!topic.Condition.empty()) text += "\t" + topic.Condition;
    text += "\n";
  }
  return text;
}

CString CGeneratorConfig::GetConfPath() { return m_strConfPath; }

int CGeneratorConfig::SetConfPath(const CString& path) {
  m_strConfPath = path;
  return 0;
}

int CGeneratorConfig::AddFilter(const CString& filter) {
  CString stored = platform::JoinLines(filter);
  Quote(stored);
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
  CString filter = m_listFilter[index];
  Unquote(filter);
  return filter;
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

CString CGeneratorConfig::GetFolder(const CString& key) {
  CString folder = FindOrInsert(key);
  Unquote(folder);
  platform::ReplaceAll(folder, "/", "\\");
  return folder;
}

int CGeneratorConfig::SetFolder(const CString& key, const CString& folder) {
  CString stored = platform::JoinLines(folder);
  platform::ReplaceAll(stored, "\\", "/");
  Quote(stored);
  FindOrInsert(key) = stored;
  return 0;
}

CString CGeneratorConfig::GetText(const CString& key) {
  CString text = FindOrInsert(key);
  Unquote(text);
  return text;
}

int CGeneratorConfig::SetText(const CString& key, const CString& text) {
  CString stored = platform::JoinLines(text);
  Quote(stored);
  FindOrInsert(key) = stored;
  return 0;
}

int CGeneratorConfig::GetFlag(const CString& key) { return FindOrInsert(key) == "true" ? 1 : 0; }

int CGeneratorConfig::SetFlag(const CString& key, int bFlag) {
  FindOrInsert(key) = bFlag != 0 ? "true" : "false";
  return 0;
}

int CGeneratorConfig::GetNumber(const CString& key) { return ReadLeadingInt(FindOrInsert(key)); }

int CGeneratorConfig::SetNumber(const CString& key, int nNumber) {
  FindOrInsert(key) = std::to_string(nNumber);
  return 0;
}

CString CGeneratorConfig::GetExpression(const CString& key) { return FindOrInsert(key); }

int CGeneratorConfig::SetExpression(const CString& key, const CString& expression) {
  FindOrInsert(key) = platform::JoinLines(expression);
  return 0;
}

CString& CGeneratorConfig::FindOrInsert(const CString& key) { return m_mapKeys[key]; }

CGeneratorConfig* AcquireGeneratorConfig() { return SharedInstance<CGeneratorConfig>::Acquire(); }

void ReleaseGeneratorConfig() { SharedInstance<CGeneratorConfig>::Release(); }
