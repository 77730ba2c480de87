#pragma once

#include "platform/prompt/prompts.h"

namespace platform {

// Installs prompts for as long as it lives, then puts back the ones installed
// before: installations nest, the innermost asks.
class PromptsInstallation {
 public:
  explicit PromptsInstallation(Prompts& prompts);
  ~PromptsInstallation();
  PromptsInstallation(const PromptsInstallation&) = delete;
  PromptsInstallation& operator=(const PromptsInstallation&) = delete;

 private:
  Prompts* m_previous;
};

}  // namespace platform
