#include "platform/ui/prompts.h"

#include "platform/ui/qt_prompts.h"

namespace platform {

namespace {

Prompts* g_installed = nullptr;

}  // namespace

Prompts& CurrentPrompts() {
  static QtPrompts qtPrompts;
  return g_installed ? *g_installed : qtPrompts;
}

void SetPrompts(Prompts* prompts) { g_installed = prompts; }

}  // namespace platform
