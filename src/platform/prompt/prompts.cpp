/*
 * Holds the one process-wide pointer to the installed prompts, with a silent set standing in while
 * it is null.
 */
#include "platform/prompt/prompts.h"

#include "platform/prompt/silent_prompts.h"

#include <utility>

namespace platform {

namespace {

// The object must outlive its installation, as CurrentPrompts hands out a reference to it.
Prompts* g_installed = nullptr;

}  // namespace

Prompts& CurrentPrompts() {
  static SilentPrompts silent;
  if (g_installed) return *g_installed;
  return silent;
}

Prompts* SetPrompts(Prompts* prompts) { return std::exchange(g_installed, prompts); }

}  // namespace platform
