#pragma once

#include <QString>

class QWidget;
struct RecoveryCopy;

// The start-up question about a recovery copy: it names the entry and the
// copy's time, and says when the entry's file changed since, or its folder is
// gone (then the text is saved under a name the user gives).
class CRecoveryQuestion {
 public:
  enum class Answer { Restore, Discard, Later };

  static Answer Ask(const RecoveryCopy& copy, QWidget* owner);
  static QString Text(const RecoveryCopy& copy);
  // The folder of the copy's entry is there (false for a text that had no file).
  static bool HasFolder(const RecoveryCopy& copy);
};
