#include "app/command_line.h"
#include "app/zemta_app.h"
#include "platform/io/large_blocks.h"
#include "platform/ui/display_check.h"

#include <QApplication>

int main(int argc, char** argv) {
  platform::KeepLargeBlocksForReuse();
  const zemta::CommandLine commandLine(argc, argv);
  // Help, version and mistakes need no display: they are answered before any window exists.
  if (!commandLine.OpensWindow()) {
    const QCoreApplication console(argc, argv);
    return commandLine.Answer();
  }
  // Without a display Qt would end the process with a message of its own.
  if (!platform::ui::DisplayIsAvailable()) return zemta::CommandLine::AnswerWithoutDisplay();
  QApplication qtApplication(argc, argv);
  CZemtaApp application;
  application.SetArguments(commandLine.FileNames());
  return application.Run();
}
