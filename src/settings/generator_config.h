#pragma once

#include "platform/io/file_io.h"
#include "platform/text/cp932.h"
#include "platform/text/cstring.h"
#include "settings/shared_handle.h"
#include "settings/tool_settings.h"

#include <cstddef>
#include <map>
#include <set>
#include <string>
#include <vector>

// One TOPIC line: in the file the file name comes first, here the condition.
struct TopicEntry {
  CString Condition;
  CString FileName;

  bool operator==(const TopicEntry&) const = default;
};

// The model of velkin.conf: every KEY = value line as raw value text, the FILTER
// list and the TOPIC list. Loaded when built and by Reload; written back only by Save.
// Every keyed accessor finds its key or inserts it with an empty value. No
// stored value holds a line break: the setters and appends join the lines.
// The lines as read (and, after a Save, as written) are kept too, so that Save
// changes only the lines of what the user changed: a setter given the value
// that the getter read keeps the key's raw text as the file has it.
class CGeneratorConfig {
 public:
  CGeneratorConfig();

  virtual int GetFilterCount();
  virtual void ClearFilters();
  virtual void ClearTopics();
  virtual int GetTopicCount();
  virtual CString GetSkeltonPastdays();
  // Writes the model into the file's lines: 0, or -1 when it could not be
  // written (the old file then stays whole) or could not be read at Load.
  virtual int Save();
  virtual int AddTopic(const CString& condition, const CString& fileName);
  // 0 <= index < GetTopicCount().
  virtual int GetTopic(int index, CString& condition, CString& fileName);
  virtual int SetAnchorEachTopic(int bAnchor);
  virtual int GetAnchorEachTopic();
  // Stores the text in single quotes.
  virtual int AddFilter(const CString& filter);
  // 0 <= index < GetFilterCount(); the text without its quotes.
  virtual CString GetFilter(int index);
  virtual int SetTopicDateFormat(const CString& format);
  virtual CString GetTopicDateFormat();
  virtual int SetTopicMonthFormat(const CString& format);
  virtual CString GetTopicMonthFormat();
  virtual int SetSplitPastdays(const CString& tag);
  virtual CString GetSplitPastdays();
  virtual int SetSkeltonPastdays(const CString& fileName);
  virtual CString GetHeaderPastdays();
  virtual int SetDateformatPastdays(const CString& format);
  virtual CString GetDateformatPastdays();
  // A Ruby expression, stored and read as it stands.
  virtual int SetMonthPartNames(const CString& expression);
  virtual CString GetMonthPartNames();
  virtual int SetSplitLastest(const CString& tag);
  virtual CString GetSplitLastest();
  virtual int SetSkeltonLastest(const CString& fileName);
  virtual CString GetSkeltonLastest();
  virtual CString GetHeaderLastest();
  virtual int SetHeaderLastest(const CString& header);
  virtual CString GetDateformatLastest();
  virtual int SetDateformatLastest(const CString& format);
  virtual CString GetLastestFilename();
  virtual int SetLastestFilename(const CString& fileName);
  virtual int GetMaxDiary();
  virtual int SetMaxDiary(int nMaxDiary);
  // "'" + text + "'"; nothing inside is escaped.
  virtual void Quote(CString& text);
  virtual int SetShowVersion(int bShow);
  virtual int GetShowVersion();
  // 1 JIS, 2 EUC, 3 SJIS; any other code is refused with -1 and nothing changes.
  virtual int SetOutputKcode(int nKcode);
  virtual int GetOutputKcode();
  virtual int SetLf2br(int bLf2br);
  virtual int GetLf2br();
  virtual int SetParagraphAnchor(int bAnchor);
  virtual int GetParagraphAnchor();
  virtual int SetTopicChar(const CString& topicChar);
  virtual CString GetTopicChar();
  virtual CString GetOutputDirectory();
  virtual int SetLogDirectory(const CString& folder);
  // 0 when the line was a TOPIC line and was taken, -1 when it is not one.
  virtual int ParseTopicLine(const CString& line);
  // 0 when the line was taken as a FILTER line, -1 when it is not one.
  virtual int ParseFilterLine(const CString& line);
  virtual void Load();
  virtual CString GetLogDirectory();
  // Only the path Save uses changes; nothing is read.
  virtual int SetConfPath(const CString& path);
  virtual CString GetConfPath();
  virtual ~CGeneratorConfig() = default;
  // Removes every single quote; returns how many.
  virtual int Unquote(CString& text);

  int SetOutputDirectory(const CString& folder);
  int SetHeaderPastdays(const CString& header);

  // Why Load could not read the file; None when it was read or is missing.
  platform::FileErrorKind GetLoadError() const;
  // The file is not what Load read or Save last wrote.
  bool ChangedOnDisk() const;
  // Forgets every value and every line, then loads the file again.
  void Reload();

 private:
  // What a line of the file was to the reader.
  enum class LineKind { Other, Key, Filter, Topic };
  struct FileLine {
    CString text;
    std::string ending;  // "\n", "\r\n", or "" for a last line without one
    LineKind kind = LineKind::Other;
    CString key;
  };
  // The file's state as far as a change from outside can tell.
  struct FileStamp {
    platform::FileErrorKind error = platform::FileErrorKind::NotFound;
    size_t size = 0;
    size_t hash = 0;

    bool operator==(const FileStamp&) const = default;
  };
  static FileStamp StampOf(platform::FileErrorKind error, const std::string& bytes);

  // The six kinds of value: how a raw value reads and how a value is stored.
  CString GetFolder(const CString& key);
  int SetFolder(const CString& key, const CString& folder);
  CString GetText(const CString& key);
  int SetText(const CString& key, const CString& text);
  int GetFlag(const CString& key);
  int SetFlag(const CString& key, int bFlag);
  int GetNumber(const CString& key);
  int SetNumber(const CString& key, int nNumber);
  CString GetExpression(const CString& key);
  int SetExpression(const CString& key, const CString& expression);
  // What a raw value reads as, for the kinds that change it.
  CString FolderOf(CString raw);
  CString TextOf(CString raw);
  static int FlagOf(const CString& raw);
  // The raw value of key, inserted empty when absent.
  CString& FindOrInsert(const CString& key);
  // bAsRead: the typed value is the one the file gave. The key then keeps the
  // raw text the file had and counts as unchanged; else it takes stored.
  int StoreValue(const CString& key, const CString& stored, bool bAsRead);
  CString RawAsRead(const CString& key) const;
  // Forgets every value and every line.
  void ClearModel();
  void ReadLines(const std::string& bytes);
  LineKind ReadLine(const CString& line, bool& bInBlock, CString& key);
  // The whole model in the writer's own form, for a file that has none of the
  // lines the reader takes.
  CString ComposeFile() const;
  // The file's lines with the model's changes written into them.
  std::string ComposeIntoLines() const;
  std::vector<CString> AddedLines() const;
  CString ComposeKeyLine(const CString& key) const;
  void AppendFilterLines(std::vector<CString>& lines) const;
  void AppendTopicLines(std::vector<CString>& lines) const;
  std::string FirstLineEnding() const;
  bool HasLineOf(LineKind kind) const;

  int m_nTopicCount = 0;
  int m_nFilterCount = 0;
  CString m_strConfPath;
  ToolSettingsHandle m_toolSettings;
  std::map<CString, CString, platform::MbsLess> m_mapKeys;
  std::vector<CString> m_listFilter;
  std::vector<TopicEntry> m_listTopic;
  std::vector<FileLine> m_fileLines;
  // The bytes from a 0x1A on, which the reader never sees.
  std::string m_strTail;
  std::map<CString, CString, platform::MbsLess> m_mapRead;
  std::set<CString, platform::MbsLess> m_setChanged;
  std::vector<CString> m_listFilterRead;
  std::vector<TopicEntry> m_listTopicRead;
  platform::FileErrorKind m_loadError = platform::FileErrorKind::None;
  FileStamp m_stamp;
};

// The one shared model, created and loaded by the first acquire; the release
// that brings the count to 0 deletes it.
CGeneratorConfig* AcquireGeneratorConfig();
void ReleaseGeneratorConfig();

using GeneratorConfigHandle = SharedHandle<CGeneratorConfig, AcquireGeneratorConfig, ReleaseGeneratorConfig>;
