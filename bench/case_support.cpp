#include "bench/case_support.h"

#include <QCoreApplication>
#include <QTest>
#include <QWidget>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <stdexcept>

namespace bench {

double SecondsSince(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

std::string ReadAll(const std::string& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  struct stat info {};
  if (fd < 0 || ::fstat(fd, &info) != 0) throw std::runtime_error("cannot read " + path);
  std::string bytes(static_cast<size_t>(info.st_size), '\0');
  const ssize_t n = ::read(fd, bytes.data(), bytes.size());
  ::close(fd);
  if (n != static_cast<ssize_t>(bytes.size())) throw std::runtime_error("cannot read " + path);
  return bytes;
}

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
