#include "tests/support/stand_in_generator.h"

#include "platform/io/native_path.h"
#include "runner/ruby_runner.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstdio>
#include <fstream>

namespace testsupport {

std::string StandInProgram() {
  return QDir::toNativeSeparators(QFileInfo(QStringLiteral(ZEMTA_STAND_IN)).absoluteFilePath()).toStdString();
}

void WriteStandIn(const std::string& path, const std::string& script) {
  const QString program = QString::fromStdString(path);
  QFile::remove(program);
  QFile::copy(QString::fromStdString(StandInProgram()), program);
  QFile::setPermissions(program, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  const std::string stem = path.substr(0, path.size() - std::char_traits<char>::length(kProgramSuffix));
  std::ofstream(stem + ".script", std::ios::binary | std::ios::trunc) << script;
}

StandInGenerator& StandInGenerator::Out(const std::string& bytes) { return Write(bytes, "out"); }

StandInGenerator& StandInGenerator::Err(const std::string& bytes) { return Write(bytes, "err"); }

StandInGenerator& StandInGenerator::Sleep(double seconds) {
  m_lines.push_back("sleep " + std::to_string(seconds));
  return *this;
}

StandInGenerator& StandInGenerator::Lines(int first, int last, const std::string& prefix) {
  m_lines.push_back("lines " + std::to_string(first) + " " + std::to_string(last) + " \"" + prefix + "\"");
  return *this;
}

StandInGenerator& StandInGenerator::Exit(int code) {
  m_exitCode = code;
  return *this;
}

// Every byte as a hexadecimal escape, so that any byte goes out as it stands.
StandInGenerator& StandInGenerator::Write(const std::string& bytes, const char* command) {
  std::string word;
  for (const char c : bytes) {
    char escape[8];
    std::snprintf(escape, sizeof escape, "\\x%02X", static_cast<unsigned char>(c));
    word += escape;
  }
  m_lines.push_back(std::string(command) + " \"" + word + "\"");
  return *this;
}

void StandInGenerator::WriteTo(const std::string& path) const {
  std::string script;
  for (const std::string& line : m_lines) script += line + "\n";
  WriteStandIn(path, script + "exit " + std::to_string(m_exitCode) + "\n");
}

std::vector<std::string> BuildLogs() {
  const QString folder = platform::ToNativePath(CRubyRunner().GetLogFolder());
  std::vector<std::string> logs;
  for (const QString& name : QDir(folder).entryList({QStringLiteral("*.log")}, QDir::Files, QDir::Name))
    logs.push_back(QDir::toNativeSeparators(QDir(folder).filePath(name)).toStdString());
  return logs;
}

}  // namespace testsupport
