/*
 * Times filling and painting a tree of entries, once with Zemta's document and tree and once with
 * a bare tree widget. Both are wrapped in classes with the same constructor, Empty, FillAndPaint
 * and Tree, so one set of templates registers equal cases for either side. The check fills both
 * from the same manuscript and compares text outlines of the two trees.
 */
#include "bench/tree_cases.h"

#include "app/zemta_doc.h"
#include "bench/bare_tree.h"
#include "bench/case_support.h"
#include "bench/fixture_folder.h"
#include "app/left_view.h"
#include "platform/io/executable_path.h"

#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include <memory>
#include <stdexcept>
#include <string>

namespace bench {

namespace {

constexpr int kWidth = 250;
constexpr int kHeight = 600;

// Zemta's document and tree on the manuscript's workspace.
class ZemtaTree {
 public:
  // Becomes the side's part of the case name in RegisterOpen and RegisterSide.
  static constexpr char kSide[] = "zemta";
  ZemtaTree(const Manuscript& manuscript, bool byYear) {
    // Must come before the document is made, since Zemta finds its workspace beside its
    // executable. The path is global to the process, so the destructor sets it back to empty.
    platform::SetExecutablePathForTesting(manuscript.executable);
    m_document = std::make_unique<CZemtaDoc>();
    m_tree.AttachTo(*m_document);
    m_tree.ShowYears(byYear);
    ShowExposed(m_tree, kWidth, kHeight);
  }
  ~ZemtaTree() { platform::SetExecutablePathForTesting(""); }

  void Empty() {
    m_document->ClearEntries();
    m_tree.clear();
    Settle();
  }
  void FillAndPaint() {
    m_tree.FillTree();
    // repaint() paints at once, while update() would only queue the painting and let it fall
    // outside the measured time.
    m_tree.repaint();
  }
  const QTreeWidget& Tree() const { return m_tree; }

 private:
  CLeftView m_tree;
  std::unique_ptr<CZemtaDoc> m_document;
};

// The bare tree, set up as Zemta's shows itself: no header, one selection.
class BaselineTree {
 public:
  static constexpr char kSide[] = "baseline";
  BaselineTree(const Manuscript& manuscript, bool byYear) : m_folder(manuscript.log), m_byYear(byYear) {
    m_tree.setHeaderHidden(true);
    m_tree.setSelectionMode(QAbstractItemView::SingleSelection);
    ShowExposed(m_tree, kWidth, kHeight);
  }

  void Empty() {
    m_names.clear();
    m_tree.clear();
    Settle();
  }
  void FillAndPaint() {
    // The folder is listed anew on each fill, so reading it is part of the baseline's time too.
    m_names = ListEntryNames(m_folder);
    FillBareTree(m_tree, m_names, m_byYear);
    m_tree.repaint();
  }
  const QTreeWidget& Tree() const { return m_tree; }

 private:
  std::string m_folder;
  bool m_byYear;
  std::vector<std::string> m_names;
  QTreeWidget m_tree;
};

// One line per item: depth, label, expanded.
QString Outline(const QTreeWidget& tree) {
  QString out;
  // The iterator visits each parent before its children, so the lines keep the tree's order. It
  // takes only a non-const widget; the cast is for that, and nothing is changed here.
  for (QTreeWidgetItemIterator it(const_cast<QTreeWidget*>(&tree)); *it; ++it) {
    int depth = 0;
    // The depth is the number of ancestors: an expanded top-level item gives "0 label+", a
    // collapsed child of it "1 label-".
    for (const QTreeWidgetItem* parent = (*it)->parent(); parent; parent = parent->parent()) ++depth;
    out += QString::number(depth) + u' ' + (*it)->text(0) + ((*it)->isExpanded() ? u'+' : u'-') + u'\n';
  }
  return out;
}

// Each iteration starts from an empty document and tree.
template <class Side>
void RegisterOpen(FixtureFolder& fixtures, const std::string& kind, int count, int otherFiles, int repetitions,
                  bool byYear = false) {
  // The numbers are captured by value because the case runs after this function has returned. The
  // fixtures are captured by reference and must outlive the registered cases.
  const auto run = [&fixtures, count, otherFiles, byYear](benchmark::State& state) {
    Side side(fixtures.Entries(count, otherFiles), byYear);
    // One fill before the timing keeps the costs of the very first fill and paint out of the
    // results.
    side.FillAndPaint();
    TimeIterations(state, [&] { side.Empty(); }, [&] { side.FillAndPaint(); });
  };
  RegisterCase(CaseName(kind, Side::kSide, count), repetitions, run);
}

template <class Side>
void RegisterSide(FixtureFolder& fixtures, const std::vector<int>& openSizes, int yearsSize, int rescanSize,
                  const CrowdedFolder& crowded, int repetitions) {
  for (const int count : openSizes) RegisterOpen<Side>(fixtures, "open", count, 0, repetitions);
  RegisterOpen<Side>(fixtures, "open-years", yearsSize, 0, repetitions, true);
  RegisterOpen<Side>(fixtures, "crowded", crowded.entries, crowded.otherFiles, repetitions);
  // Rescan: each iteration rebuilds a full tree, the old items deleted.
  RegisterCase(CaseName("rescan", Side::kSide, rescanSize), repetitions, [&fixtures, rescanSize](benchmark::State& state) {
    Side side(fixtures.Entries(rescanSize), false);
    side.FillAndPaint();
    // Empty is not called here, so each fill meets the items of the one before and has to replace
    // them.
    TimeIterations(state, Settle, [&] { side.FillAndPaint(); });
  });
}

}  // namespace

void RegisterTreeCases(FixtureFolder& fixtures, const std::vector<int>& openSizes, int yearsSize, int rescanSize,
                       const CrowdedFolder& crowded, int repetitions) {
  // Both sides get the same arguments, so every case of one has a partner in the other that
  // differs only in the side's name.
  RegisterSide<ZemtaTree>(fixtures, openSizes, yearsSize, rescanSize, crowded, repetitions);
  RegisterSide<BaselineTree>(fixtures, openSizes, yearsSize, rescanSize, crowded, repetitions);
}

void CheckSameTrees(FixtureFolder& fixtures, int count, int otherFiles, bool byYear) {
  const Manuscript& manuscript = fixtures.Entries(count, otherFiles);
  ZemtaTree zemta(manuscript, byYear);
  BaselineTree baseline(manuscript, byYear);
  zemta.FillAndPaint();
  baseline.FillAndPaint();
  const QString outline = Outline(zemta.Tree());
  // The single top-level item is tested as well because two empty trees have equal outlines and
  // would otherwise pass.
  if (outline != Outline(baseline.Tree()) || zemta.Tree().topLevelItemCount() != 1)
    throw std::runtime_error("the trees differ at " + std::to_string(count) + " entries beside " +
                             std::to_string(otherFiles) + " other files" + (byYear ? " by year" : ""));
}

}  // namespace bench
