#include "runner/command_tail.h"

#include "platform/text/cp932.h"

namespace zemta {

void CommandTail::AddWord(const CString& word) { m_pieces.push_back({word, false}); }

void CommandTail::AddWords(const CString& text) { m_pieces.push_back({text, true}); }

CString CommandTail::GetText() const {
  CString text;
  for (const Piece& piece : m_pieces) text += (&piece == &m_pieces.front() ? "" : " ") + piece.text;
  return text;
}

std::vector<CString> CommandTail::GetWords() const {
  std::vector<CString> words;
  for (const Piece& piece : m_pieces) {
    if (!piece.bSplit) {
      if (!piece.text.empty()) words.push_back(piece.text);
      continue;
    }
    // Blanks are single bytes that no trail byte equals, so bytes can be walked.
    CString word;
    for (char c : piece.text + " ") {
      if (!platform::IsBlank(c)) {
        word += c;
      } else if (!word.empty()) {
        words.push_back(word);
        word.clear();
      }
    }
  }
  return words;
}

}  // namespace zemta
