#pragma once

#include <QString>

#include <memory>

class QTranslator;

namespace platform::ui {

// Qt's own texts (standard buttons, file, print and folder dialogs, context
// menus, command-line help) in one language from Qt's translation files, for
// as long as this object lives, whatever the system's locale. Without the
// file Qt keeps its English.
class QtTranslations {
 public:
  // language as Qt's files name it ("ja"); folder is where they lie.
  explicit QtTranslations(const QString& language, const QString& folder = InstalledFolder());
  ~QtTranslations();
  QtTranslations(const QtTranslations&) = delete;
  QtTranslations& operator=(const QtTranslations&) = delete;

  bool Installed() const;

  // Where this Qt's translation files are installed.
  static QString InstalledFolder();

 private:
  std::unique_ptr<QTranslator> m_translator;
};

}  // namespace platform::ui
