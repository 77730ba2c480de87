#include "bench/fixture_folder.h"

#include "bench/iconv_cp932.h"

#include <QDir>
#include <QStringList>

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <stdexcept>
#include <vector>

namespace bench {

namespace {

void WriteFile(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary);
  out << bytes;
  if (!out) throw std::runtime_error("cannot write " + path);
}

void MakeFolder(const std::string& path) {
  if (!QDir().mkpath(QString::fromStdString(path))) throw std::runtime_error("cannot make " + path);
}

// The name "%Y%m%d.diary" of the day that many days after 1 January 1970
// (the civil calendar from a day count, no time zone involved).
std::string EntryName(int days) {
  const int z = days + 719468;
  const int era = z / 146097;
  const int dayOfEra = z - era * 146097;
  const int yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
  const int dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
  const int monthIndex = (5 * dayOfYear + 2) / 153;
  const int day = dayOfYear - (153 * monthIndex + 2) / 5 + 1;
  const int month = monthIndex < 10 ? monthIndex + 3 : monthIndex - 9;
  const int year = yearOfEra + era * 400 + (month <= 2 ? 1 : 0);
  char name[48];  // room for any int year
  std::snprintf(name, sizeof name, "%04d%02d%02d.diary", year, month, day);
  return name;
}

void MakeEmptyFile(const std::string& path) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) throw std::runtime_error("cannot make " + path);
  ::close(fd);
}

void WriteEntryFiles(const std::string& folder, int count) {
  for (int day = 0; day < count; ++day) MakeEmptyFile(folder + "/" + EntryName(day));
}

void WriteOtherFiles(const std::string& folder, int count) {
  for (int i = 0; i < count; ++i) MakeEmptyFile(folder + "/note" + std::to_string(i) + ".txt");
}

// Diary prose: kanji, kana, half-width katakana, ASCII, and characters CP932
// can write two ways (Ⅲ, ≒), with empty lines between paragraphs.
const QStringList& Sentences() {
  static const QStringList sentences = {
      QStringLiteral("今日は朝から雨が降っていたので、駅前の喫茶店で温かいコーヒーを飲みながら日記の続きを書いた。"),
      QStringLiteral("午後は図書館へ行き、江戸時代の旅日記を三冊借りてきた。①東海道、②中山道、③奥州街道の順に読むつもりだ。"),
      QStringLiteral("夕方、ｶﾀｶﾅの看板が並ぶ商店街を歩いた。八百屋のおばさんが「今年の柿は甘いよ」と声をかけてくれた。"),
      QStringLiteral("第Ⅲ章まで読み終えた。気温は≒30度、湿度も高く、扇風機を回したまま眠ってしまった。"),
      QString(),
      QStringLiteral("Memo: 2024/05/06 bus 7:45, library until 17:00 (3 books), dinner with K."),
      QStringLiteral("夜は風が強く、窓の外で木の枝がざわざわと鳴っていた。明日は晴れるといいのだが。"),
      QString(),
  };
  return sentences;
}

std::string JapaneseText(size_t bytes) {
  IconvCp932 converter;
  std::string text;
  std::vector<std::string> lines;
  for (const QString& sentence : Sentences()) lines.push_back(converter.Encode(sentence) + "\r\n");
  for (size_t i = 0; text.size() < bytes; ++i) text += lines[i % lines.size()];
  return text;
}

// Five of the sentences, a different five each day, then the day's memo.
void WriteDiaryFiles(const std::string& folder, int count) {
  IconvCp932 converter;
  std::vector<std::string> lines;
  for (const QString& sentence : Sentences()) lines.push_back(converter.Encode(sentence) + "\r\r\n");
  for (int day = 0; day < count; ++day) {
    std::string text;
    for (size_t i = 0; i < 5; ++i) text += lines[(static_cast<size_t>(day) + i) % lines.size()];
    WriteFile(folder + "/" + EntryName(day), text + "Memo: day " + std::to_string(day) + "\r\r\n");
  }
}

}  // namespace

FixtureFolder::FixtureFolder() : m_dir(QDir::tempPath() + QStringLiteral("/zemta-bench-XXXXXX")) {
  if (!m_dir.isValid()) throw std::runtime_error("cannot make a temporary folder");
  MakeFolder(Home());
}

Manuscript FixtureFolder::NewManuscript(const std::string& name, int count, int otherFiles) const {
  Manuscript manuscript;
  manuscript.count = count;
  manuscript.otherFiles = otherFiles;
  manuscript.workspace = File(name + "/");
  manuscript.executable = manuscript.workspace + "zemta";
  manuscript.log = manuscript.workspace + "log";
  MakeFolder(manuscript.log);
  WriteFile(manuscript.workspace + "velkin.conf", "LOG_DIRECTORY = '" + manuscript.log + "'\r\n");
  WriteFile(manuscript.workspace + "data.ini", "[Main]\r\nConfPath=" + manuscript.workspace + "velkin.conf\r\n");
  return manuscript;
}

const Manuscript& FixtureFolder::Entries(int count, int otherFiles) {
  const auto found = m_manuscripts.find({count, otherFiles});
  if (found != m_manuscripts.end()) return found->second;
  const Manuscript manuscript =
      NewManuscript("entries-" + std::to_string(count) + "-" + std::to_string(otherFiles), count, otherFiles);
  WriteEntryFiles(manuscript.log, count);
  WriteOtherFiles(manuscript.log, otherFiles);
  return m_manuscripts.emplace(std::make_pair(count, otherFiles), manuscript).first->second;
}

const Manuscript& FixtureFolder::EntryFolders(int count) {
  const auto found = m_folderManuscripts.find(count);
  if (found != m_folderManuscripts.end()) return found->second;
  const Manuscript manuscript = NewManuscript("folders-" + std::to_string(count), count, 0);
  for (int day = 0; day < count; ++day) {
    const std::string folder = manuscript.log + "/" + std::to_string(day) + ".diary";
    MakeFolder(folder);
    MakeEmptyFile(folder + "/" + EntryName(day));
  }
  return m_folderManuscripts.emplace(count, manuscript).first->second;
}

const Manuscript& FixtureFolder::WrittenEntries(int count) {
  const auto found = m_writtenManuscripts.find(count);
  if (found != m_writtenManuscripts.end()) return found->second;
  const Manuscript manuscript = NewManuscript("written-" + std::to_string(count), count, 0);
  WriteDiaryFiles(manuscript.log, count);
  return m_writtenManuscripts.emplace(count, manuscript).first->second;
}

const std::string& FixtureFolder::Text(size_t bytes) {
  const auto found = m_texts.find(bytes);
  if (found != m_texts.end()) return found->second;
  const std::string path = File("text-" + std::to_string(bytes) + ".diary");
  WriteFile(path, JapaneseText(bytes));
  return m_texts.emplace(bytes, path).first->second;
}

const std::string& FixtureFolder::OneLine(size_t bytes) {
  const auto found = m_oneLines.find(bytes);
  if (found != m_oneLines.end()) return found->second;
  static const char kDigits[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string line(bytes, 'A');
  for (size_t i = 0; i < bytes; ++i) line[i] = kDigits[(i * 7 + i / 64) % 64];
  const std::string path = File("one-line-" + std::to_string(bytes) + ".diary");
  WriteFile(path, line + "\r\r\n");
  return m_oneLines.emplace(bytes, path).first->second;
}

std::string FixtureFolder::File(const std::string& name) const { return m_dir.path().toStdString() + "/" + name; }

std::string FixtureFolder::Home() const { return File("home"); }

}  // namespace bench
