#include "bench/case_support.h"

#include <QCoreApplication>
#include <QTest>
#include <QWidget>

#include <stdexcept>

namespace bench {

double SecondsSince(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

void ShowExposed(QWidget& widget, int width, int height) {
  widget.resize(width, height);
  widget.show();
  if (!QTest::qWaitForWindowExposed(&widget)) throw std::runtime_error("the window was never exposed");
  Settle();
}

void Settle() {
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QCoreApplication::processEvents();
}

std::string CaseName(const std::string& kind, const std::string& side, long long size) {
  return kind + "/" + side + "/" + std::to_string(size);
}

void RegisterCase(const std::string& name, int repetitions, std::function<void(benchmark::State&)> run) {
  benchmark::RegisterBenchmark(name.c_str(), [run = std::move(run)](benchmark::State& state) { run(state); })
      ->UseManualTime()
      ->Iterations(1)
      ->Repetitions(repetitions)
      ->Unit(benchmark::kMillisecond);
}

}  // namespace bench
