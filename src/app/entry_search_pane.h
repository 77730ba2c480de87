#pragma once

#include "app/search_results_model.h"
#include "platform/text/cstring.h"
#include "platform/text/ctime.h"
#include "search/entry_search.h"
#include "search/entry_text_cache.h"

#include <QList>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <vector>

class CLeftView;
class CZemtaDoc;
class CZemtaView;
class QLineEdit;
class QListView;
class QShortcut;
class QStackedLayout;
class QToolButton;

namespace platform::ui {
class CommandTarget;
}

namespace zemta {

// The entry tree with the search across entries around it: a field above the
// tree, and the list of the lines found, which takes the tree's place while
// there is something to search for. A row opens its entry as a click in the
// tree does, with the line selected in the editor; Esc brings the tree back.
// The list is newest first, or in date order, as the button beside the field
// sets it; the choice is kept in the per-user settings.
class EntrySearchPane : public QWidget {
  Q_OBJECT

 public:
  // The most lines a search lists.
  static constexpr int kMostResults = 5000;

  // The tree becomes the pane's; a row opens its entry in the document, and the
  // line found is selected in the editor; the status is told how a search went.
  EntrySearchPane(CLeftView& tree, CZemtaDoc& document, CZemtaView& editor,
                   std::function<void(const QString&)> showStatus, QWidget* parent);

  void AddCommands(platform::ui::CommandTarget& commands);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // The field and the order button, with the Esc that closes them, and the list.
  void MakeField();
  void MakeResults();
  void Open();
  void Close();
  void SearchNow();
  // Newest first or date order, and the search again in the order chosen.
  void SwitchOrder();
  void ShowOrder();
  // The list widens the pane, when it stands in a splitter, as far as it needs;
  // the tree gets its width back.
  void ShowTree();
  void ShowResults();
  void OnFound(const std::vector<SearchHit>& hits);
  void OnFinished(const EntrySearch::Summary& summary);
  void OpenResult(int row);
  // The entries' paths and days, in date order, as the search goes through them.
  void TakeEntries();
  QString DateOf(int entry) const;
  void ShowStatus(const QString& text);

  CLeftView& m_tree;
  CZemtaDoc& m_document;
  CZemtaView& m_editor;
  std::function<void(const QString&)> m_showStatus;
  // Null until the field is first opened.
  QWidget* m_fieldRow = nullptr;
  QLineEdit* m_field = nullptr;
  QToolButton* m_order = nullptr;
  QListView* m_results = nullptr;
  QStackedLayout* m_stack = nullptr;
  QShortcut* m_close = nullptr;
  SearchResultsModel m_model;
  QTimer m_pause;
  EntryTextCache m_cache;
  EntrySearch m_search{m_cache};
  std::vector<CString> m_paths;
  std::vector<CTime> m_times;
  // The splitter's sizes before the list widened the pane; empty when it did not.
  QList<int> m_treeSizes;
  bool m_searching = false;
  bool m_newestFirst = true;
  // Whether the status bar has a word of the search's since the field opened.
  bool m_statusShown = false;
};

}  // namespace zemta
