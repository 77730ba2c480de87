#include "bench/editor_cases.h"

#include "app/zemta_view.h"
#include "entries/entry_file.h"
#include "bench/case_support.h"
#include "bench/fixture_folder.h"
#include "bench/iconv_cp932.h"

#include <QPlainTextEdit>
#include <QSaveFile>

#include <stdexcept>

namespace bench {

namespace {

constexpr int kWidth = 600;
constexpr int kHeight = 400;

class ZemtaEditor {
 public:
  static constexpr char kSide[] = "zemta";
  ZemtaEditor() { ShowExposed(m_view, kWidth, kHeight); }

  void Empty() {
    m_view.clear();
    Settle();
  }
  void LoadAndPaint(const std::string& path) {
    if (m_view.LoadEntryText(path, m_file) != 0) throw std::runtime_error("Zemta could not load " + path);
    m_view.repaint();
  }
  void Save(const std::string& path) { m_view.SaveEntryText(path, m_file); }
  // As the document saves: the file on disk compared (its bytes hashed) with
  // what was last written, then the save.
  void CheckedSave(const std::string& path) {
    if (m_file.Stamp().Against(path) != platform::FileStamp::Difference::None)
      throw std::runtime_error("the check found a change of " + path);
    Save(path);
  }
  const QPlainTextEdit& Editor() const { return m_view; }

 private:
  CZemtaView m_view;
  zemta::EntryFile m_file;
};

// A plain editor that wraps as Zemta's does.
class BaselineEditor {
 public:
  static constexpr char kSide[] = "baseline";
  BaselineEditor() {
    m_edit.setLineWrapMode(QPlainTextEdit::WidgetWidth);
    m_edit.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ShowExposed(m_edit, kWidth, kHeight);
  }

  void Empty() {
    m_edit.clear();
    Settle();
  }
  void LoadAndPaint(const std::string& path) {
    m_edit.setPlainText(m_converter.Decode(ReadAll(path)));
    m_edit.repaint();
  }
  void Save(const std::string& path) {
    QString text = m_edit.toPlainText();
    text.replace(u'\n', QStringLiteral("\r\r\n"));
    const std::string bytes = m_converter.Encode(text);
    QSaveFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes.data(), static_cast<qint64>(bytes.size())) !=
                                                 static_cast<qint64>(bytes.size()) || !file.commit())
      throw std::runtime_error("cannot write " + path);
  }
  const QPlainTextEdit& Editor() const { return m_edit; }

 private:
  IconvCp932 m_converter;
  QPlainTextEdit m_edit;
};

// Each iteration starts from an empty editor; entry makes the fixture of that size.
template <class Side>
void RegisterLoad(FixtureFolder& fixtures, const char* kind, const std::string& (FixtureFolder::*entry)(size_t),
                  size_t bytes, int repetitions) {
  RegisterCase(CaseName(kind, Side::kSide, static_cast<long long>(bytes)), repetitions,
               [&fixtures, entry, bytes](benchmark::State& state) {
                 const std::string& path = (fixtures.*entry)(bytes);
                 Side side;
                 side.LoadAndPaint(path);
                 TimeIterations(state, [&] { side.Empty(); }, [&] { side.LoadAndPaint(path); });
               });
}

template <class Side>
void RegisterSide(FixtureFolder& fixtures, const std::vector<size_t>& loadSizes, const std::vector<size_t>& saveSizes,
                  int repetitions) {
  for (const size_t bytes : loadSizes) RegisterLoad<Side>(fixtures, "load", &FixtureFolder::Text, bytes, repetitions);
  // Save: each iteration replaces the file written before.
  for (const size_t bytes : saveSizes) {
    RegisterCase(CaseName("save", Side::kSide, static_cast<long long>(bytes)), repetitions,
                 [&fixtures, bytes](benchmark::State& state) {
                   const std::string target = fixtures.File(std::string("saved-") + Side::kSide + ".diary");
                   Side side;
                   side.LoadAndPaint(fixtures.Text(bytes));
                   side.Save(target);
                   TimeIterations(state, Settle, [&] { side.Save(target); });
                 });
  }
}

void RegisterCheckedSaves(FixtureFolder& fixtures, const std::vector<size_t>& saveSizes, int repetitions) {
  for (const size_t bytes : saveSizes) {
    RegisterCase(CaseName("savechecked", ZemtaEditor::kSide, static_cast<long long>(bytes)), repetitions,
                 [&fixtures, bytes](benchmark::State& state) {
                   const std::string target = fixtures.File("saved-checked.diary");
                   ZemtaEditor side;
                   side.LoadAndPaint(fixtures.Text(bytes));
                   side.Save(target);
                   TimeIterations(state, Settle, [&] { side.CheckedSave(target); });
                 });
  }
}

}  // namespace

void RegisterEditorCases(FixtureFolder& fixtures, const std::vector<size_t>& loadSizes,
                         const std::vector<size_t>& saveSizes, size_t oneLineBytes, int repetitions) {
  RegisterSide<ZemtaEditor>(fixtures, loadSizes, saveSizes, repetitions);
  RegisterSide<BaselineEditor>(fixtures, loadSizes, saveSizes, repetitions);
  RegisterCheckedSaves(fixtures, saveSizes, repetitions);
  // The plain editor takes a minute on such a line: Zemta is measured against its own short lines.
  RegisterLoad<ZemtaEditor>(fixtures, "oneline", &FixtureFolder::OneLine, oneLineBytes, repetitions);
}

void CheckSameTexts(FixtureFolder& fixtures, size_t bytes) {
  const std::string& path = fixtures.Text(bytes);
  ZemtaEditor zemta;
  BaselineEditor baseline;
  zemta.LoadAndPaint(path);
  baseline.LoadAndPaint(path);
  if (zemta.Editor().toPlainText() != baseline.Editor().toPlainText())
    throw std::runtime_error("the editor texts differ for " + path);
  const std::string zemtaFile = fixtures.File("check-zemta.diary");
  const std::string baselineFile = fixtures.File("check-baseline.diary");
  zemta.Save(zemtaFile);
  baseline.Save(baselineFile);
  if (ReadAll(zemtaFile) != ReadAll(baselineFile)) throw std::runtime_error("the saved bytes differ for " + path);
}

void CheckOneLineKept(FixtureFolder& fixtures, size_t bytes) {
  const std::string& path = fixtures.OneLine(bytes);
  ZemtaEditor zemta;
  zemta.LoadAndPaint(path);
  const std::string saved = fixtures.File("check-one-line.diary");
  zemta.Save(saved);
  if (ReadAll(saved) != ReadAll(path)) throw std::runtime_error("the saved bytes differ for " + path);
}

}  // namespace bench
