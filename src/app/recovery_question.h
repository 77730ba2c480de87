#pragma once

#include <QString>

class QWidget;
namespace zemta {
struct RecoveryCopy;
}  // namespace zemta

namespace zemta {

// The start-up question about a recovery copy: it names the entry and the
// copy's time, and says when the entry's file changed since; a copy that does
// not go back into an entry of the manuscript folder (intoEntry false: no
// file yet, its folder gone, any other file) is saved under a name the user
// gives, its path shown as text only.
class RecoveryQuestion {
 public:
  enum class Answer { Restore, Discard, Later };

  static Answer Ask(const RecoveryCopy& copy, bool intoEntry, QWidget* owner);
  static QString Text(const RecoveryCopy& copy, bool intoEntry);
};

}  // namespace zemta
