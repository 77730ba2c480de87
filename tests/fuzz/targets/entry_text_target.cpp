#include "entries/entry_file.h"
#include "platform/io/file_io.h"
#include "platform/io/text_mode.h"
#include "tests/fuzz/fuzz_targets.h"

namespace fuzz {

namespace {

constexpr const char* kName = "entry_text";

// Reads the entry file and writes its text, unedited, to another file.
std::string ReadAndWrite(zemta::EntryFile& file, const std::string& from, const std::string& to, QString& text) {
  Require(file.Read(from, text).ok(), kName, "could not read " + from);
  const zemta::EntryFile::Written written = file.Write(to, text);
  Require(written.ok(), kName, "an unedited entry was refused: " + Printable(text.toStdString()));
  return ReadBytes(to);
}

// The file's text lines without their CR bytes, each ended by the CR CR LF that
// an editor line break becomes; then the bytes from an end-of-file mark on, as they were.
std::string EntryRule(std::string_view file) {
  std::string saved;
  for (std::string line : platform::SplitLines(platform::TextModeDecode(file))) {
    std::erase(line, '\r');
    saved += line + "\r\r\n";
  }
  const size_t mark = file.find('\x1A');
  if (mark != std::string_view::npos) saved += file.substr(mark);
  return saved;
}

}  // namespace

void RunEntryText(std::string_view input) {
  const std::string folder = WorkFolder();
  WriteBytes(folder + "in.diary", input);
  zemta::EntryFile file;
  QString firstText;
  QString secondText;
  const std::string first = ReadAndWrite(file, folder + "in.diary", folder + "first.diary", firstText);
  const std::string second = ReadAndWrite(file, folder + "first.diary", folder + "second.diary", secondText);
  Require(first == EntryRule(input), kName, Printable(input) + " saved as " + Printable(first));
  Require(second == first, kName,
          Printable(input) + " saved as " + Printable(first) + ", then as " + Printable(second));
  // The search reads what the editor shows.
  QString searched;
  Require(zemta::EntryFile::ReadText(folder + "in.diary", searched).ok() && searched == firstText && secondText == firstText,
          kName, Printable(input) + " reads differently for the search");
}

}  // namespace fuzz
