#pragma once

#include <functional>

class QPrinter;
class QWidget;

namespace platform::ui {

class CommandTarget;

// What the print commands print.
struct PrintSource {
  // Whether there is anything to print now.
  std::function<bool()> available;
  // Draws every page on the printer.
  std::function<void(QPrinter&)> printPages;
  // The window the print dialog and the preview belong to.
  QWidget* owner = nullptr;
};

// Print (after the print dialog), print directly and print preview join the
// target's table, each enabled only while the source has something to print.
void AddPrintCommands(CommandTarget& target, PrintSource source);

}  // namespace platform::ui
