#pragma once

#include <QString>

#include <functional>

namespace platform {
class FileError;
}

// The sentences the window layer says of its own accord. The layer holds no
// words: the application installs its texts before any window opens.
namespace platform::ui {

struct UiTexts {
  // The save question for the named document.
  std::function<QString(const QString& documentName)> saveQuestion;
  // The integer prompt of data exchange.
  std::function<QString()> integerRequired;
  // A field whose text holds a character CP932 cannot hold.
  std::function<QString(const QString& fieldName, char32_t character)> fieldUnholdable;
  // A file operation that failed: the file and why.
  std::function<QString(const FileError& error)> fileError;
};

void SetUiTexts(UiTexts texts);
const UiTexts& CurrentUiTexts();

}  // namespace platform::ui
