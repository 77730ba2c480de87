#include "platform/ui/ui_texts.h"

namespace platform::ui {

namespace {

UiTexts& Installed() {
  static UiTexts texts;
  return texts;
}

}  // namespace

void SetUiTexts(UiTexts texts) { Installed() = std::move(texts); }

const UiTexts& CurrentUiTexts() { return Installed(); }

}  // namespace platform::ui
