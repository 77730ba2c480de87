#include "wording/window_layer_texts.h"

#include "platform/io/file_io.h"
#include "platform/io/native_path.h"
#include "res/messages.h"
#include "wording/wording.h"

namespace zemta {

namespace {

// The caller's own account where it gave one, else the reason of the kind.
QString FileErrorText(const platform::FileError& error) {
  const QString reason =
      error.Detail().empty() ? FileErrorReason(error.Kind()) : QString::fromStdString(error.Detail());
  return res::Message(res::MessageId::FileErrorReport).arg(platform::ToNativePath(error.Path()), reason);
}

}  // namespace

platform::ui::UiTexts WindowLayerTexts() {
  platform::ui::UiTexts texts;
  texts.saveQuestion = [](const QString& documentName) {
    return res::Message(res::MessageId::SaveQuestion).arg(documentName);
  };
  texts.integerRequired = [] { return res::Message(res::MessageId::IntegerRequired); };
  texts.fieldUnholdable = [](const QString& fieldName, char32_t character) {
    return res::Message(res::MessageId::FieldUnholdable).arg(fieldName, CharacterName(character));
  };
  texts.fileError = FileErrorText;
  return texts;
}

}  // namespace zemta
