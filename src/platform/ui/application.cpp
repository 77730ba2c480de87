#include "platform/ui/application.h"

#include "platform/io/native_path.h"
#include "platform/prompt/prompts_installation.h"
#include "platform/ui/qt_prompts.h"

#include <QApplication>
#include <QPageSetupDialog>
#include <QPrinter>
#include <QWidget>

namespace platform::ui {

Application::Application(const StringLookup& strings)
    : m_title(strings(kStringApplicationTitle)) {}

Application::~Application() { m_documents.reset(); }

int Application::Run() {
  QtPrompts prompts;
  const PromptsInstallation installed(prompts);
  const int code = InitInstance() ? QApplication::exec() : 1;
  m_documents.reset();
  return code;
}

const QString& Application::Title() const { return m_title; }

SingleDocumentManager* Application::Documents() const { return m_documents.get(); }

QWidget* Application::MainWindow() const { return m_documents ? m_documents->Frame() : nullptr; }

void Application::SetArguments(std::vector<CString> files) { m_arguments = std::move(files); }

void Application::SetArguments(const QStringList& arguments) {
  m_arguments.clear();
  for (const QString& word : arguments) m_arguments.push_back(FromNativePath(word));
}

void Application::UseTemplate(SingleDocumentManager::Template docTemplate) {
  m_documents = std::make_unique<SingleDocumentManager>(std::move(docTemplate));
  m_documents->AddCommandsTo(*this);
}

CString Application::CommandLineFile() const {
  if (m_arguments.empty() || m_arguments.front().empty()) return CString();
  return MakeAbsolute(m_arguments.front());
}

bool Application::StartDocument(const CString& path) { return m_documents && m_documents->Start(path); }

void Application::ShowMainWindow() {
  QWidget* frame = MainWindow();
  if (!frame) return;
  frame->show();
  frame->repaint();
}

void Application::PrintSetup() {
  if (!m_printer) m_printer = std::make_unique<QPrinter>();
  QPageSetupDialog dialog(m_printer.get(), MainWindow());
  dialog.exec();
}

}  // namespace platform::ui
