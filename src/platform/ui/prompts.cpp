/*
 * Keeps the installed prompts pointer and falls back to one shared QtPrompts, built on the first
 * CurrentPrompts call.
 */
#include "platform/ui/prompts.h"

#include "platform/ui/qt_prompts.h"

namespace platform {

namespace {

Prompts* g_installed = nullptr;

}  // namespace

Prompts& CurrentPrompts() {
  static ui::QtPrompts qtPrompts;
  if (g_installed) return *g_installed;
  return qtPrompts;
}

void SetPrompts(Prompts* prompts) { g_installed = prompts; }

}  // namespace platform
