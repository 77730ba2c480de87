/*
 * Loads one Qt translation catalogue and keeps it installed in the application from construction
 * until destruction.
 */
#include "platform/ui/qt_translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace platform::ui {

namespace {

// The module whose texts Zemta shows: widgets, dialogs and the command line.
constexpr char kModule[] = "qtbase_";

}  // namespace

QtTranslations::QtTranslations(const QString& language, const QString& folder) {
  auto translator = std::make_unique<QTranslator>();
  // The translator is kept only when both loading and installing succeed; otherwise it is deleted
  // at the end of the constructor and m_translator stays null, which Installed reports.
  if (translator->load(QLatin1String(kModule) + language, folder) && QCoreApplication::installTranslator(translator.get()))
    m_translator = std::move(translator);
}

QtTranslations::~QtTranslations() {
  if (m_translator) QCoreApplication::removeTranslator(m_translator.get());
}

bool QtTranslations::Installed() const { return m_translator != nullptr; }

QString QtTranslations::InstalledFolder() { return QLibraryInfo::path(QLibraryInfo::TranslationsPath); }

}  // namespace platform::ui
