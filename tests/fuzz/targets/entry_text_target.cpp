#include "app/zemta_view.h"
#include "platform/io/file_io.h"
#include "platform/io/text_mode.h"
#include "tests/fuzz/fuzz_targets.h"

#include <QCoreApplication>

namespace fuzz {

namespace {

constexpr const char* kName = "entry_text";

// Loads the file into the editor and saves the editor's text to another file.
std::string LoadAndSave(CZemtaView& view, const std::string& from, const std::string& to) {
  Require(view.LoadEntryText(from) == 0, kName, "could not load " + from);
  try {
    view.SaveEntryText(to);
  } catch (const platform::FileError& error) {
    Require(false, kName, std::string("an unedited entry was refused: ") + error.what());
  }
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
  // Never destroyed: the replay's QApplication ends before static objects do.
  static CZemtaView& view = *new CZemtaView;
  const std::string folder = WorkFolder();
  WriteBytes(folder + "in.diary", input);
  const std::string first = LoadAndSave(view, folder + "in.diary", folder + "first.diary");
  const std::string second = LoadAndSave(view, folder + "first.diary", folder + "second.diary");
  // The work Qt posts for later runs now, as the event loop would run it, so that
  // each input frees what it made (the leak check compares every run).
  QCoreApplication::sendPostedEvents();
  Require(first == EntryRule(input), kName, Printable(input) + " saved as " + Printable(first));
  Require(second == first, kName,
          Printable(input) + " saved as " + Printable(first) + ", then as " + Printable(second));
}

}  // namespace fuzz
