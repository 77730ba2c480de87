#pragma once

#include "platform/text/cstring.h"

#include <QLabel>

namespace platform::ui {
class Document;
}

namespace zemta {

// The line above the editor that says where the user is: the open entry's
// date and weekday ("2024年11月24日 (日)"), marked while its text is unsaved;
// a file not named by a date shows its name. Empty while no file is open,
// keeping its height, so that the editor does not move when one opens.
class EntryHeading : public QLabel {
  Q_OBJECT

 public:
  explicit EntryHeading(QWidget* parent = nullptr);

  // Shows the document's file and modified state, now and after every change.
  void Follow(const platform::ui::Document& document);
  // path is "" for none.
  void Show(const CString& path, bool modified);
  // The entry's date and weekday, or the name of a file not named by a date.
  static QString TextOf(const CString& path);
};

}  // namespace zemta
