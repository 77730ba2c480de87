/*
 * Builds a frame that shows the document's tree and editor in one splitter, and sets up the
 * command route with the tree as the first active view. Commands go through the frame's router,
 * while clicks, typing and tree lookups are handed to the free functions for window input with the
 * right pane filled in.
 */
#include "tests/support/test_frame.h"

#include "app/zemta_doc.h"
#include "app/zemta_view.h"
#include "entries/left_view.h"
#include "platform/ui/status_bar.h"
#include "tests/support/window_input.h"

#include <QSplitter>

namespace testsupport {

TestFrame::TestFrame(CZemtaDoc& document, platform::ui::CommandTarget& application)
    : m_tree(new CLeftView), m_editor(new CZemtaView) {
  auto* splitter = new QSplitter(this);
  // The splitter becomes the parent of both panes and deletes them, so the member pointers own
  // nothing.
  splitter->addWidget(m_tree);
  splitter->addWidget(m_editor);
  setCentralWidget(splitter);
  document.AttachView(m_tree);
  document.AttachView(m_editor);
  Router().SetApplicationTarget(&application);
  Router().SetActiveView(m_tree);
  auto* statusBar = new platform::ui::StatusBar;
  statusBar->SetIndicators({0}, [](int) { return QString(); });
  setStatusBar(statusBar);
  resize(600, 400);
}

TestFrame::~TestFrame() = default;

CLeftView& TestFrame::Tree() const { return *m_tree; }

CZemtaView& TestFrame::Editor() const { return *m_editor; }

QString TestFrame::StatusText() const { return findChild<platform::ui::StatusBar*>()->MessageText(); }

bool TestFrame::Run(int id) { return Router().Run(id); }

// The qualified name is needed: inside the class, the member of the same name hides the free
// function.
QString TestFrame::TreeOutline() const { return testsupport::TreeOutline(*m_tree); }

QTreeWidgetItem* TestFrame::FindItem(const QString& parentLabel, const QString& label) const {
  return FindTreeItem(*m_tree, parentLabel, label);
}

void TestFrame::Click(QTreeWidgetItem* item) { ClickTreeItem(*m_tree, item); }

void TestFrame::Focus(QWidget* pane) { FocusPane(pane); }

void TestFrame::TypeAtEnd(const QString& text) { testsupport::TypeAtEnd(*m_editor, text); }

}  // namespace testsupport
