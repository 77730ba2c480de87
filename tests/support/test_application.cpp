/*
 * Joins the one-document manager to the real document class and the test frame, then takes it
 * through start-up. Doc and Frame cast what the manager holds to the types its factories make, and
 * dereference it, so they are for use after a successful Start.
 */
#include "tests/support/test_application.h"

#include "app/zemta_doc.h"
#include "tests/support/test_frame.h"

#include <QTest>

namespace testsupport {

namespace {

platform::ui::SingleDocumentManager::Template MakeTemplate(platform::ui::CommandTarget& application) {
  platform::ui::SingleDocumentManager::Template docTemplate;
  docTemplate.makeDocument = [] { return std::make_unique<CZemtaDoc>(); };
  // Holds the application by reference; it is declared before the manager in TestApplication and
  // so outlives it.
  docTemplate.makeFrame = [&application](platform::ui::Document& document) {
    return std::make_unique<TestFrame>(static_cast<CZemtaDoc&>(document), application);
  };
  docTemplate.newTitle = QStringLiteral("Zemta");
  docTemplate.settingsOrganisation = QStringLiteral("Local AppWizard-Generated Applications");
  docTemplate.settingsApplication = QStringLiteral("zemta");
  return docTemplate;
}

}  // namespace

TestApplication::TestApplication() : m_manager(MakeTemplate(m_application)) { m_manager.AddCommandsTo(m_application); }

bool TestApplication::Start(const CString& path) {
  if (!m_manager.Start(path)) return false;
  m_manager.Frame()->show();
  // A frame that does not become active within Qt's default wait makes Start return false too.
  return QTest::qWaitForWindowActive(m_manager.Frame());
}

CZemtaDoc& TestApplication::Doc() const { return static_cast<CZemtaDoc&>(*m_manager.ActiveDocument()); }

TestFrame& TestApplication::Frame() const { return static_cast<TestFrame&>(*m_manager.Frame()); }

platform::ui::SingleDocumentManager& TestApplication::Manager() { return m_manager; }

}  // namespace testsupport
