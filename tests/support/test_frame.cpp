#include "tests/support/test_frame.h"

#include "app/zemta_doc.h"
#include "app/zemta_view.h"
#include "entries/left_view.h"
#include "platform/ui/status_message.h"

#include <QApplication>
#include <QInputMethodEvent>
#include <QSplitter>
#include <QStatusBar>
#include <QTest>
#include <QTreeWidgetItemIterator>

namespace testsupport {

namespace {

void Outline(const QTreeWidgetItem* item, int depth, QString& out) {
  out += QString(depth * 2, QLatin1Char(' ')) + item->text(0) + (item->isExpanded() ? QStringLiteral(" +") : QString()) +
         QLatin1Char('\n');
  for (int i = 0; i < item->childCount(); ++i) Outline(item->child(i), depth + 1, out);
}

}  // namespace

TestFrame::TestFrame(CZemtaDoc& document, platform::ui::CommandTarget& application)
    : m_tree(new CLeftView), m_editor(new CZemtaView) {
  auto* splitter = new QSplitter(this);
  splitter->addWidget(m_tree);
  splitter->addWidget(m_editor);
  setCentralWidget(splitter);
  document.AttachView(m_tree);
  document.AttachView(m_editor);
  m_router.SetFrameTarget(this);
  m_router.SetApplicationTarget(&application);
  m_router.SetActiveView(m_tree);
  platform::ui::SetStatusMessageSink([this](const QString& text) { statusBar()->showMessage(text); });
  resize(600, 400);
}

TestFrame::~TestFrame() { platform::ui::SetStatusMessageSink(nullptr); }

CLeftView& TestFrame::Tree() const { return *m_tree; }

CZemtaView& TestFrame::Editor() const { return *m_editor; }

platform::ui::CommandRouter& TestFrame::Router() { return m_router; }

QString TestFrame::StatusText() const { return statusBar()->currentMessage(); }

bool TestFrame::Run(int id) { return m_router.Run(id); }

QString TestFrame::TreeOutline() const {
  QString out;
  for (int i = 0; i < m_tree->topLevelItemCount(); ++i) Outline(m_tree->topLevelItem(i), 0, out);
  return out;
}

QTreeWidgetItem* TestFrame::FindItem(const QString& parentLabel, const QString& label) const {
  for (QTreeWidgetItemIterator it(m_tree); *it; ++it) {
    const QTreeWidgetItem* parent = (*it)->parent();
    if ((*it)->text(0) == label && (parent ? parent->text(0) : QString()) == parentLabel) return *it;
  }
  return nullptr;
}

void TestFrame::Click(QTreeWidgetItem* item) {
  m_tree->scrollToItem(item);
  QTest::mouseClick(m_tree->viewport(), Qt::LeftButton, {}, m_tree->visualItemRect(item).center());
}

void TestFrame::Focus(QWidget* pane) {
  pane->setFocus(Qt::MouseFocusReason);
  QApplication::processEvents();
}

}  // namespace testsupport

namespace testsupport {

void TestFrame::TypeAtEnd(const QString& text) {
  Focus(m_editor);
  QTest::keyClick(m_editor, Qt::Key_End, Qt::ControlModifier);
  for (const QChar ch : text) {
    if (ch == QLatin1Char('\n')) {
      QTest::keyClick(m_editor, Qt::Key_Return);
    } else if (ch.unicode() < 0x80) {
      QTest::keyClick(m_editor, ch.toLatin1());
    } else {
      QInputMethodEvent commit;
      commit.setCommitString(QString(ch));
      QApplication::sendEvent(m_editor, &commit);
    }
  }
}

}  // namespace testsupport
