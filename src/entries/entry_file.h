#pragma once

#include "platform/io/file_io.h"
#include "platform/io/file_stamp.h"
#include "platform/text/cp932_codec.h"
#include "platform/text/cstring.h"

#include <QString>

#include <cstdint>
#include <string>

namespace zemta {

// The format of an entry file, both ways in one place, for the editor and the
// search alike (so that a search finds what the user will see): code page 932
// text whose editor line breaks are CR CR LF on disk (CR LF in the entry's text,
// which text mode writes as CR CR LF again); nothing from the first 0x1A on is
// shown, and those bytes are written back after the text. What the text does not
// show is kept from a read to the next write: the codes the file used for
// characters CP932 writes two ways, the bytes after the 0x1A, the file's stamp.
class EntryFile {
 public:
  // A day's entry is a few pages: a file this large is something else, and the
  // editor would stall on it and hold gigabytes.
  static constexpr int64_t kLargestEntry = 16 << 20;

  // Why a write wrote nothing: a character CP932 cannot hold (encoded), or the file.
  struct Written {
    platform::Cp932EncodeResult encoded;
    platform::FileResult file;
    bool ok() const { return encoded.ok && file.ok(); }
  };

  // The entry's text in the editor's form: every line with its CR and LF bytes
  // removed, each followed by one editor line break (the last line too, when the
  // file does not end with one); nothing from the first 0x1A on.
  static std::string EditorBytes(const std::string& fileBytes);
  // The file's bytes as the editor's text, as ReadText decodes them.
  static QString EditorText(const std::string& fileBytes);
  // The text's first line that holds more than blanks, trimmed: what names an
  // entry in a list. "" for none.
  static QString FirstLine(const QString& text);
  // Reads the plain file, never larger than kLargestEntry, and decodes it as the
  // editor does (bytes that are not CP932 become their escapes, never an error),
  // keeping nothing; version, when given, receives the file's as it was read.
  static platform::FileResult ReadText(const CString& path, QString& text, platform::FileVersion* version = nullptr);

  // The bytes of a new entry file holding the text, as Write writes them; !ok
  // (no bytes) when CP932 cannot hold a character.
  static platform::Cp932EncodeResult NewFileBytes(const QString& text);

  // Reads the entry as ReadText does and keeps what the next Write needs; a
  // failed read keeps what was kept before.
  platform::FileResult Read(const CString& path, QString& text);
  // Replaces the file whole with the text in the entry's format and what the
  // last read kept; nothing is written when CP932 cannot hold a character, nor
  // (TooLarge) when the file would be larger than kLargestEntry.
  Written Write(const CString& path, const QString& text);
  // A text of no file: nothing kept.
  void Forget();

  // The file as last read or written.
  const platform::FileStamp& Stamp() const;
  bool HasDataAfterEndMark() const;
  // The last read's bytes are valid UTF-8 with characters beyond ASCII: an
  // entry of another encoding, shown as CP932 all the same.
  bool LooksLikeUtf8() const;

 private:
  // The encoded text in the file's form: its line breaks as text mode writes them.
  static std::string FileForm(const std::string& encoded);

  platform::Cp932Forms m_forms;
  std::string m_afterEndMark;
  platform::FileStamp m_stamp;
  bool m_looksLikeUtf8 = false;
};

}  // namespace zemta
