/*
 * Swaps prompts in and later restores the remembered pointer, so nested installations must end in
 * reverse order.
 */
#include "platform/prompt/prompts_installation.h"

namespace platform {

PromptsInstallation::PromptsInstallation(Prompts& prompts) : m_previous(SetPrompts(&prompts)) {}

PromptsInstallation::~PromptsInstallation() { SetPrompts(m_previous); }

}  // namespace platform
