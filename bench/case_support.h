#pragma once

#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>
#include <string>

class QWidget;

// What the in-process cases share.
namespace bench {

using Clock = std::chrono::steady_clock;

double SecondsSince(Clock::time_point start);

// The file's bytes, with one read; raises std::runtime_error when it cannot.
std::string ReadAll(const std::string& path);

// Shows the widget as a window of its own and waits until it can paint.
void ShowExposed(QWidget& widget, int width, int height);

// Lets posted events (deletions, layouts) run between timed parts.
void Settle();

// "open/zemta/24800": the kind of case, the side ("zemta" or "baseline"), the size.
std::string CaseName(const std::string& kind, const std::string& side, long long size);

// A case of one timed iteration per repetition, in milliseconds.
void RegisterCase(const std::string& name, int repetitions, std::function<void(benchmark::State&)> run);

// Each iteration: prepare untimed, then work timed.
template <class Prepare, class Work>
void TimeIterations(benchmark::State& state, Prepare prepare, Work work) {
  for (auto _ : state) {
    prepare();
    const Clock::time_point start = Clock::now();
    work();
    state.SetIterationTime(SecondsSince(start));
  }
}

}  // namespace bench
