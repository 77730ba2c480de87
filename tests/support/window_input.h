#pragma once

#include <QModelIndex>
#include <QString>
#include <Qt>

class QCalendarWidget;
class QPlainTextEdit;
class QPoint;
class QSplitter;
class QTableView;
class QTreeWidget;
class QTreeWidgetItem;
class QWidget;

// What a window test does as a user would, on trees, editors and fields.
namespace testsupport {

// The tree's items, one line each, indented by two blanks per level, with
// " +" after an expanded item.
QString TreeOutline(const QTreeWidget& tree);
// The item with the label under the item with the parent label ("" for the top level).
QTreeWidgetItem* FindTreeItem(const QTreeWidget& tree, const QString& parentLabel, const QString& label);
// A left click on the item (with the modifier keys held), as the user makes it.
void ClickTreeItem(QTreeWidget& tree, QTreeWidgetItem* item, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
// The cell of the day of the month shown in a calendar's table: a page begins
// with the last days of the month before and ends with the first days of the month after.
QModelIndex CalendarDayCell(const QTableView& view, int day);
// A left click on the day of the month the calendar shows (not on the days
// of the months before and after on its page); a test failure when there is none.
void ClickCalendarDay(const QCalendarWidget& calendar, int day);
// The focus to the pane, as a click into it gives it.
void FocusPane(QWidget* pane);
// Types the text at the end of the editor: keys for ASCII and line breaks,
// input-method commits for the rest (as a Japanese input method sends them).
void TypeAtEnd(QPlainTextEdit& editor, const QString& text);
// Key presses carrying each character, also those that no key of a Latin
// keyboard gives.
void TypeInto(QWidget* field, const QString& text);
// Replaces the field's text as the user would: Ctrl+A, Delete, then TypeInto.
void ReplaceText(QWidget* field, const QString& text);
// Drags the splitter's handle between its first two widgets by the offset, as
// the user does with the mouse.
void DragSplitterHandle(QSplitter& splitter, QPoint offset);

}  // namespace testsupport
