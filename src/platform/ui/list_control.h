#pragma once

#include "platform/text/cstring.h"

#include <QTreeWidget>

namespace platform::ui {

// A list in report view: columns with headers, rows of CP932 texts. A row's
// texts come back exactly as they were given.
class ListControl : public QTreeWidget {
  Q_OBJECT

 public:
  ListControl(bool multiSelection, QWidget* parent);

  // Left-aligned column of the given pixel width.
  void InsertColumn(int column, const QString& header, int width);
  // Inserts a row at index (at the end when index is -1 or past the end) with
  // text in column 0; returns the row's index.
  int InsertRow(int index, const CString& text);
  void SetRowText(int row, int column, const CString& text);
  CString RowText(int row, int column) const;
  int RowCount() const;
  // The first selected row after the row given (-1: from the start); -1 when none.
  int NextSelectedRow(int after = -1) const;
  bool DeleteRow(int row);

 signals:
  // A left click anywhere in the list, after the selection followed it.
  void Clicked();
  void HeaderClicked(int column);

 protected:
  void mouseReleaseEvent(QMouseEvent* event) override;
};

}  // namespace platform::ui
