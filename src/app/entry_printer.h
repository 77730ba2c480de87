#pragma once

#include <QString>

class CZemtaView;
class QPrinter;

namespace platform::ui {
class Document;
class FrameWindow;
}  // namespace platform::ui

namespace zemta {

// Prints the open entry wherever the focus is: its date at the top of each
// page, the page's number at the foot, the text wrapped at the page's width as
// the editor wraps it, in the editor's font (without its zoom). The print
// commands join the frame's table, enabled while an entry is open.
class EntryPrinter {
 public:
  EntryPrinter(platform::ui::Document& document, CZemtaView& editor, platform::ui::FrameWindow& frame);

  // Draws every page of the entry on the printer; tells the user when the
  // printer cannot be drawn on.
  void PrintPages(QPrinter& printer) const;

 private:
  // The entry's date and weekday, or its file name when the name holds no date.
  QString Heading() const;

  platform::ui::Document& m_document;
  CZemtaView& m_editor;
  platform::ui::FrameWindow& m_frame;
};

}  // namespace zemta
