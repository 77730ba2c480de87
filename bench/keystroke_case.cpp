#include "bench/keystroke_case.h"

#include "app/recovery_keeper.h"
#include "app/zemta_doc.h"
#include "app/zemta_view.h"
#include "entries/entry_file.h"
#include "bench/case_support.h"
#include "bench/fixture_folder.h"

#include <QTest>

#include <memory>
#include <stdexcept>

namespace bench {

namespace {

constexpr int kWidth = 600;
constexpr int kHeight = 400;
// Keys per timed iteration: one key alone is below the clock's noise.
constexpr int kKeys = 50;

class TypingEditor {
 public:
  TypingEditor(const std::string& path, const std::string& recoveryFolder, bool recovery) {
    m_document.AttachView(&m_view);
    if (m_view.LoadEntryText(path, m_file) != 0) throw std::runtime_error("Zemta could not load " + path);
    if (recovery)
      m_keeper = std::make_unique<zemta::RecoveryKeeper>(m_document, m_view, m_view, QString::fromStdString(recoveryFolder));
    ShowExposed(m_view, kWidth, kHeight);
    QTest::keyClick(&m_view, Qt::Key_End, Qt::ControlModifier);
  }

  void Type() {
    for (int key = 0; key < kKeys; ++key) QTest::keyClick(&m_view, Qt::Key_A);
  }

 private:
  CZemtaDoc m_document;
  CZemtaView m_view;
  zemta::EntryFile m_file;
  std::unique_ptr<zemta::RecoveryKeeper> m_keeper;
};

}  // namespace

void RegisterKeystrokeCase(FixtureFolder& fixtures, size_t bytes, int repetitions) {
  for (const bool recovery : {true, false}) {
    const char* side = recovery ? "recovery-on" : "recovery-off";
    RegisterCase(CaseName("keystroke", side, static_cast<long long>(bytes)), repetitions,
                 [&fixtures, bytes, recovery](benchmark::State& state) {
                   TypingEditor editor(fixtures.Text(bytes), fixtures.File("recovery"), recovery);
                   TimeIterations(state, Settle, [&] { editor.Type(); });
                 });
  }
}

}  // namespace bench
