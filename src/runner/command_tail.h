#pragma once

#include "platform/text/cstring.h"

#include <vector>

namespace zemta {

// The words behind the program of a generator run. The program gets them as
// separate arguments, so a path with blanks stays one word; the text a user
// reads joins the pieces with single blanks, nothing quoted.
class CommandTail {
 public:
  // One argument as it stands, blanks and all; an empty word gives no argument.
  virtual void AddWord(const CString& word);
  // Free text, split at blanks into its words.
  virtual void AddWords(const CString& text);
  virtual CString GetText() const;
  virtual std::vector<CString> GetWords() const;
  virtual ~CommandTail() = default;

 private:
  struct Piece {
    CString text;
    bool bSplit = false;
  };
  std::vector<Piece> m_pieces;
};

}  // namespace zemta
