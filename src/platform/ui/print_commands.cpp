#include "platform/ui/print_commands.h"

#include "platform/prompt/prompts.h"
#include "platform/ui/command_ids.h"
#include "platform/ui/command_target.h"

#include <QPrinter>

#include <memory>

namespace platform::ui {

namespace {

// What Qt leaves around a PDF page is a few millimetres: too little for paper.
constexpr qreal kPageMarginMillimetres = 20;

std::unique_ptr<QPrinter> MakePrinter() {
  auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
  printer->setPageMargins(QMarginsF(kPageMarginMillimetres, kPageMarginMillimetres, kPageMarginMillimetres,
                                    kPageMarginMillimetres),
                          QPageLayout::Millimeter);
  return printer;
}

}  // namespace

void AddPrintCommands(CommandTarget& target, PrintSource source) {
  const auto shared = std::make_shared<PrintSource>(std::move(source));
  target.AddHandler(kCommandPrint, [shared] {
    const auto printer = MakePrinter();
    if (CurrentPrompts().AskPrinter(shared->owner, *printer)) shared->printPages(*printer);
  });
  target.AddHandler(kCommandPrintDirect, [shared] { shared->printPages(*MakePrinter()); });
  target.AddHandler(kCommandPrintPreview,
                    [shared] { CurrentPrompts().ShowPrintPreview(shared->owner, *MakePrinter(), shared->printPages); });
  for (const int command : {kCommandPrint, kCommandPrintDirect, kCommandPrintPreview})
    target.AddUpdateHandler(command, [shared](CommandState& state) { state.enabled = shared->available(); });
}

}  // namespace platform::ui
