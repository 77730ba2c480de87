#include "tests/support/window_input.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QInputMethodEvent>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QSplitter>
#include <QTableView>
#include <QTest>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <gtest/gtest.h>

namespace testsupport {

namespace {

void Outline(const QTreeWidgetItem* item, int depth, QString& out) {
  out += QString(depth * 2, QLatin1Char(' ')) + item->text(0) +
         (item->isExpanded() ? QStringLiteral(" +") : QString()) + QLatin1Char('\n');
  for (int i = 0; i < item->childCount(); ++i) Outline(item->child(i), depth + 1, out);
}

}  // namespace

QModelIndex CalendarDayCell(const QTableView& view, int day) {
  QModelIndex found;
  for (int row = 1; row < view.model()->rowCount(); ++row) {
    for (int column = 0; column < view.model()->columnCount(); ++column) {
      const QModelIndex cell = view.model()->index(row, column);
      if (cell.data().toString() != QString::number(day)) continue;
      if (day < 15) return cell;
      found = cell;
    }
  }
  return found;
}

void ClickCalendarDay(const QCalendarWidget& calendar, int day) {
  auto* view = calendar.findChild<QTableView*>();
  ASSERT_NE(view, nullptr);
  const QModelIndex cell = CalendarDayCell(*view, day);
  ASSERT_TRUE(cell.isValid()) << day;
  QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, view->visualRect(cell).center());
}

QString TreeOutline(const QTreeWidget& tree) {
  QString out;
  for (int i = 0; i < tree.topLevelItemCount(); ++i) Outline(tree.topLevelItem(i), 0, out);
  return out;
}

QTreeWidgetItem* FindTreeItem(const QTreeWidget& tree, const QString& parentLabel, const QString& label) {
  for (QTreeWidgetItemIterator it(const_cast<QTreeWidget*>(&tree)); *it; ++it) {
    const QTreeWidgetItem* parent = (*it)->parent();
    if ((*it)->text(0) == label && (parent ? parent->text(0) : QString()) == parentLabel) return *it;
  }
  return nullptr;
}

void ClickTreeItem(QTreeWidget& tree, QTreeWidgetItem* item, Qt::KeyboardModifiers modifiers) {
  tree.scrollToItem(item);
  QTest::mouseClick(tree.viewport(), Qt::LeftButton, modifiers, tree.visualItemRect(item).center());
}

void FocusPane(QWidget* pane) {
  pane->setFocus(Qt::MouseFocusReason);
  QApplication::processEvents();
}

void TypeAtEnd(QPlainTextEdit& editor, const QString& text) {
  FocusPane(&editor);
  QTest::keyClick(&editor, Qt::Key_End, Qt::ControlModifier);
  for (const QChar ch : text) {
    if (ch == QLatin1Char('\n')) {
      QTest::keyClick(&editor, Qt::Key_Return);
    } else if (ch.unicode() < 0x80) {
      QTest::keyClick(&editor, ch.toLatin1());
    } else {
      QInputMethodEvent commit;
      commit.setCommitString(QString(ch));
      QApplication::sendEvent(&editor, &commit);
    }
  }
}

void TypeInto(QWidget* field, const QString& text) {
  for (const char32_t c : text.toUcs4())
    QTest::sendKeyEvent(QTest::Click, field, Qt::Key_unknown, QString::fromUcs4(&c, 1), Qt::NoModifier);
}

void ReplaceText(QWidget* field, const QString& text) {
  QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(field, Qt::Key_Delete);
  TypeInto(field, text);
}

void DragSplitterHandle(QSplitter& splitter, QPoint offset) {
  QSplitterHandle* handle = splitter.handle(1);
  const QPoint from = handle->rect().center();
  const auto send = [handle](QEvent::Type type, QPoint at, Qt::MouseButtons buttons) {
    QMouseEvent event(type, at, handle->mapToGlobal(at), Qt::LeftButton, buttons, Qt::NoModifier);
    QApplication::sendEvent(handle, &event);
  };
  send(QEvent::MouseButtonPress, from, Qt::LeftButton);
  send(QEvent::MouseMove, from + offset, Qt::LeftButton);
  send(QEvent::MouseButtonRelease, from + offset, Qt::NoButton);
}

}  // namespace testsupport
