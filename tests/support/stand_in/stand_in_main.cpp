// The program the tests start where Zemta would start Ruby (or any other
// program), the same on every system:
//   zemta_stand_in -c SCRIPT [ARGUMENT...]
//   COPY [ARGUMENT...]  a copy of it runs the script beside it, named as the
//                       copy without its ".exe" and with ".script"
// A script is commands split at line ends and ";", each of words split at
// blanks; a word in single quotes keeps its blanks (a path), one in double
// quotes keeps them too and reads \n \r \t \\ \" and \xHH. In every word
// $1 to $9 are the arguments, $here the folder of the script file (or of the
// program), $pid the process's number.
//   out TEXT / err TEXT        writes TEXT to standard output / error
//   lines FROM TO PREFIX       writes "PREFIX<n>\n" for n from FROM to TO
//   sleep SECONDS              waits
//   touch FILE                 makes FILE when missing
//   append FILE TEXT           appends TEXT to FILE
//   record FILE BEFORE AFTER END
//                              appends the working folder, each argument
//                              between BEFORE and AFTER, then END (in UTF-8,
//                              the folder in native form)
//   move FROM TO               renames, replacing TO
//   wait-while FILE            waits while FILE is there
//   ignore-stop                ignores the request to end (SIGTERM)
//   crash                      ends as a crash does
//   exit CODE / exit-from FILE ends with CODE / the number in FILE (0 without)
// Unknown commands end it with 127, as a shell's would.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <windows.h>
#include <shellapi.h>
#else
#include <csignal>
#include <unistd.h>
#endif

namespace fs = std::filesystem;

namespace {

using Words = std::vector<std::string>;

fs::path PathOf(const std::string& utf8) { return fs::path(std::u8string(utf8.begin(), utf8.end())); }

std::string Utf8Of(const fs::path& path) {
  const std::u8string text = path.u8string();
  return std::string(text.begin(), text.end());
}

#ifdef _WIN32
// The arguments as UTF-8, whatever the ANSI code page.
Words Arguments() {
  int count = 0;
  wchar_t** wide = CommandLineToArgvW(GetCommandLineW(), &count);
  Words words;
  for (int i = 0; i < count; ++i) words.push_back(Utf8Of(fs::path(wide[i])));
  LocalFree(wide);
  return words;
}
fs::path ProgramPath() {
  wchar_t path[MAX_PATH * 4];
  return fs::path(std::wstring(path, GetModuleFileNameW(nullptr, path, DWORD(std::size(path)))));
}
int ProcessNumber() { return int(GetCurrentProcessId()); }
void IgnoreStop() {}  // a program without a window gets no request to end
[[noreturn]] void Crash() { TerminateProcess(GetCurrentProcess(), 0xC0000005); std::abort(); }
#else
Words Arguments(int argc, char** argv) { return Words(argv, argv + argc); }
fs::path ProgramPath() { return fs::read_symlink("/proc/self/exe"); }
int ProcessNumber() { return int(getpid()); }
void IgnoreStop() { std::signal(SIGTERM, SIG_IGN); }
[[noreturn]] void Crash() {
  std::signal(SIGKILL, SIG_DFL);
  raise(SIGKILL);
  std::abort();
}
#endif

struct Context {
  Words arguments;  // $1 onwards
  std::string here;
};

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return 0;
}

std::string Expand(const std::string& word, const Context& context) {
  std::string out;
  for (size_t i = 0; i < word.size(); ++i) {
    if (word[i] == '$' && i + 1 < word.size() && word[i + 1] >= '1' && word[i + 1] <= '9') {
      const size_t index = size_t(word[++i] - '1');
      if (index < context.arguments.size()) out += context.arguments[index];
    } else if (word.compare(i, 5, "$here") == 0) {
      out += context.here;
      i += 4;
    } else if (word.compare(i, 4, "$pid") == 0) {
      out += std::to_string(ProcessNumber());
      i += 3;
    } else {
      out += word[i];
    }
  }
  return out;
}

// One quoted word from just after its opening quote; at returns past its end.
std::string QuotedWord(const std::string& line, size_t& at) {
  std::string word;
  while (at < line.size() && line[at] != '"') {
    char c = line[at++];
    if (c == '\\' && at < line.size()) {
      const char e = line[at++];
      if (e == 'n') c = '\n';
      else if (e == 'r') c = '\r';
      else if (e == 't') c = '\t';
      else if (e == 'x' && at + 1 < line.size()) {
        c = char(HexDigit(line[at]) * 16 + HexDigit(line[at + 1]));
        at += 2;
      } else c = e;
    }
    word += c;
  }
  ++at;
  return word;
}

Words Split(const std::string& command, const Context& context) {
  Words words;
  size_t at = 0;
  while (at < command.size()) {
    if (command[at] == ' ' || command[at] == '\t' || command[at] == '\r') {
      ++at;
      continue;
    }
    std::string word;
    if (command[at] == '"') {
      ++at;
      word = QuotedWord(command, at);
    } else if (command[at] == '\'') {
      const size_t end = command.find('\'', at + 1);
      word = command.substr(at + 1, end - at - 1);
      at = end == std::string::npos ? command.size() : end + 1;
    } else {
      while (at < command.size() && command[at] != ' ' && command[at] != '\t' && command[at] != '\r') word += command[at++];
    }
    words.push_back(Expand(word, context));
  }
  return words;
}

// The commands of a script: split at line ends and at ";" outside quotes.
Words Commands(const std::string& script) {
  Words commands(1);
  char quote = 0;
  for (size_t i = 0; i < script.size(); ++i) {
    const char c = script[i];
    if (c == '\\' && quote == '"' && i + 1 < script.size()) {
      commands.back() += {c, script[++i]};
      continue;
    }
    if (c == quote) quote = 0;
    else if (!quote && (c == '"' || c == '\'')) quote = c;
    if (!quote && (c == '\n' || c == ';')) commands.emplace_back();
    else commands.back() += c;
  }
  return commands;
}

void Write(FILE* stream, const std::string& bytes) {
  std::fwrite(bytes.data(), 1, bytes.size(), stream);
  std::fflush(stream);
}

void Append(const std::string& file, const std::string& bytes) {
  std::ofstream(PathOf(file), std::ios::binary | std::ios::app) << bytes;
}

std::string Record(const Context& context, const Words& w) {
  std::string line = Utf8Of(fs::current_path().make_preferred());
  for (const std::string& argument : context.arguments) line += w[2] + argument + w[3];
  return line + w[4];
}

void Sleep(double seconds) { std::this_thread::sleep_for(std::chrono::duration<double>(seconds)); }

int ExitCodeIn(const std::string& file) {
  std::ifstream in(PathOf(file));
  int code = 0;
  return in >> code ? code : 0;
}

// Runs one command; -1 to go on, else the code to end with.
int Run(const Words& w, const Context& context) {
  const std::string& name = w[0];
  const auto arg = [&w](size_t i) { return i < w.size() ? w[i] : std::string(); };
  std::error_code ignored;
  if (name == "out") Write(stdout, arg(1));
  else if (name == "err") Write(stderr, arg(1));
  else if (name == "lines") {
    std::string text;
    for (long n = std::stol(arg(1)); n <= std::stol(arg(2)); ++n) text += arg(3) + std::to_string(n) + "\n";
    Write(stdout, text);
  } else if (name == "sleep") Sleep(std::stod(arg(1)));
  else if (name == "touch") Append(arg(1), "");
  else if (name == "append") Append(arg(1), arg(2));
  else if (name == "record" && w.size() == 5) Append(arg(1), Record(context, w));
  else if (name == "move") fs::rename(PathOf(arg(1)), PathOf(arg(2)), ignored);
  else if (name == "wait-while") {
    while (fs::exists(PathOf(arg(1)), ignored)) Sleep(0.02);
  } else if (name == "ignore-stop") IgnoreStop();
  else if (name == "crash") Crash();
  else if (name == "exit") return std::atoi(arg(1).c_str());
  else if (name == "exit-from") return ExitCodeIn(arg(1));
  else {
    Write(stderr, "zemta_stand_in: unknown command: " + name + "\n");
    return 127;
  }
  return -1;
}

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

}  // namespace

int main(int argc, char** argv) {
#ifdef _WIN32
  (void)argc;
  (void)argv;
  const Words all = Arguments();
  _setmode(_fileno(stdout), _O_BINARY);
  _setmode(_fileno(stderr), _O_BINARY);
#else
  const Words all = Arguments(argc, argv);
#endif
  Context context;
  std::string script;
  const fs::path absolute = ProgramPath();
  if (all.size() > 1 && all[1] == "-c") {
    script = all.size() > 2 ? all[2] : "";
    context.arguments.assign(all.begin() + std::min<size_t>(3, all.size()), all.end());
    context.here = Utf8Of(absolute.parent_path().make_preferred());
  } else {
    fs::path scriptFile = absolute;
    if (scriptFile.extension() == ".exe") scriptFile.replace_extension();
    scriptFile += ".script";
    script = ReadFile(scriptFile);
    context.arguments.assign(all.begin() + 1, all.end());
    context.here = Utf8Of(scriptFile.parent_path().make_preferred());
  }
  for (const std::string& command : Commands(script)) {
    const Words words = Split(command, context);
    if (words.empty() || words[0][0] == '#') continue;
    const int code = Run(words, context);
    if (code >= 0) return code;
  }
  return 0;
}
