// The libFuzzer entry of one target, chosen by ZEMTA_FUZZ_TARGET_NAME.
#include "tests/fuzz/fuzz_targets.h"

#include <QApplication>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

fuzz::Target g_target{nullptr, nullptr};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** argv) {
  for (const fuzz::Target& target : fuzz::AllTargets()) {
    if (std::strcmp(target.name, ZEMTA_FUZZ_TARGET_NAME) == 0) g_target = target;
  }
  if (g_target.run == nullptr) {
    std::fprintf(stderr, "no fuzz target named %s\n", ZEMTA_FUZZ_TARGET_NAME);
    std::exit(2);
  }
  // The editor target needs widgets; Qt gets no argument of libFuzzer's.
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  unsetenv("QT_QPA_PLATFORMTHEME");
  static int qtArgc = 1;
  static char* qtArgv[] = {(*argv)[0], nullptr};
  static QApplication app(qtArgc, qtArgv);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  g_target.run(std::string_view(reinterpret_cast<const char*>(data), size));
  return 0;
}
