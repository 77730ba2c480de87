#include "runner/command_tail.h"

#include "platform/text/cp932.h"

void CCommandTail::AddWord(const CString& word) { m_pieces.push_back({word, false}); }

void CCommandTail::AddWords(const CString& text) { m_pieces.push_back({text, true}); }

CString CCommandTail::GetText() const {
  CString text;
  for (const Piece& piece : m_pieces) text += (&piece == &m_pieces.front() ? "" : " ") + piece.text;
  return text;
}

std::vector<CString> CCommandTail::GetWords() const {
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
