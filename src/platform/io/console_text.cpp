#include "platform/io/console_text.h"

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace platform {

namespace {

QString WithLineEnd(const QString& text) { return text.endsWith(QLatin1Char('\n')) ? text : text + '\n'; }

}  // namespace

#ifdef Q_OS_WIN

namespace {

// The console of the process that started this one, once; null when there is none.
HANDLE ParentConsole() {
  static const HANDLE console = AttachConsole(ATTACH_PARENT_PROCESS)
                                    ? CreateFileW(L"CONOUT$", GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                                  nullptr, OPEN_EXISTING, 0, nullptr)
                                    : nullptr;
  return console == INVALID_HANDLE_VALUE ? nullptr : console;
}

}  // namespace

void PrintLine(std::FILE* stream, const QString& text) {
  const QString line = WithLineEnd(text);
  HANDLE handle = GetStdHandle(stream == stderr ? STD_ERROR_HANDLE : STD_OUTPUT_HANDLE);
  const bool redirected = handle != nullptr && handle != INVALID_HANDLE_VALUE;
  if (!redirected) handle = ParentConsole();
  DWORD mode = 0;
  if (handle != nullptr && GetConsoleMode(handle, &mode)) {
    DWORD written = 0;
    WriteConsoleW(handle, line.utf16(), static_cast<DWORD>(line.size()), &written, nullptr);
    return;
  }
  if (!redirected) return;
  std::fputs(line.toUtf8().constData(), stream);
  std::fflush(stream);
}

#else

void PrintLine(std::FILE* stream, const QString& text) { std::fputs(WithLineEnd(text).toLocal8Bit().constData(), stream); }

#endif

}  // namespace platform
