#pragma once

#include "platform/text/ctime.h"

#include <QDate>
#include <QString>

#include <string>
#include <utility>

namespace zemta {

// The optional templates of new entries, UTF-8 text files in the per-user data
// folder ("templates/"): "everyday.txt" for every day, and one per weekday
// ("monday.txt" to "sunday.txt") that wins over it. In the text, %Y is the
// year, %m the month and %d the day (both two digits, as in the entry's file
// name), %a the weekday ("月") and %A its full name ("月曜日") in Japanese; %%
// is a percent sign; any other % stays as written.
class EntryTemplate {
 public:
  // The bytes a new entry of the day holds, in the entry's own format; empty
  // without a template. A template that cannot be read, or holds a character
  // code page 932 cannot write, gives empty bytes and the sentence naming it.
  struct Filled {
    std::string bytes;
    QString problem;
    // The bytes, the problem handed over.
    std::string Into(QString& problemOut) {
      problemOut = problem;
      return std::move(bytes);
    }
  };

  // The choices of the editing dialog: 0 for every day, then Qt's weekdays (1 is Monday).
  static constexpr int kEveryDay = 0;

  static QString PathOf(int choice);
  static Filled Fill(QDate day);
  // The same for the local day of the time.
  static Filled Fill(CTime time);
  static QString Expand(const QString& text, QDate day);
};

}  // namespace zemta
