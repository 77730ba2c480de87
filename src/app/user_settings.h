#pragma once

#include "publish/publish_destination.h"

#include <QByteArray>
#include <QSettings>
#include <QString>

namespace zemta {

// Zemta's own per-user settings, all in one place: one getter, one setter and
// one default each, under keys that never change once released (a user's
// settings outlive the version that wrote them). The recent-file list keeps
// its own group beside them. Each object reads and writes the settings as they
// stand, so panes make one where they need it. A new setting is a key with its
// default in the source and a getter and a setter here.
class UserSettings {
 public:
  // Where the settings live: the organisation, with the application title below it.
  static QString Organisation();
  static QString Application();

  UserSettings();

  // The tree groups its months by year.
  bool TreeByYear() const;
  void SetTreeByYear(bool byYear);
  // The width of the tree's side of the window, in pixels.
  int TreeWidth() const;
  void SetTreeWidth(int width);

  // The calendar and the other years' entries at the foot of the tree's pane.
  bool CalendarShown() const;
  void SetCalendarShown(bool shown);

  // The build output pane under the editor.
  bool BuildOutputShown() const;
  void SetBuildOutputShown(bool shown);
  int BuildOutputHeight() const;
  void SetBuildOutputHeight(int height);

  // The editor's font as QFont describes it; "" for the editor's own.
  QString EditorFont() const;
  void SetEditorFont(const QString& font);
  // Zoom steps from the font's size.
  int EditorZoom() const;
  void SetEditorZoom(int steps);

  // The search across entries lists the newest entries first (else in date order).
  bool SearchNewestFirst() const;
  void SetSearchNewestFirst(bool newestFirst);

  // Where 公開 sends the generated pages. Never a password: those live in
  // the desktop's secret store.
  PublishDestination Destination() const;
  void SetDestination(const PublishDestination& destination);

  // The main window's size, place and state as QWidget saves them; empty
  // before the first close.
  QByteArray WindowGeometry() const;
  void SetWindowGeometry(const QByteArray& geometry);

 private:
  QSettings m_settings;
};

}  // namespace zemta
