#include "tests/support/stand_in_generator.h"

#include "platform/io/native_path.h"
#include "runner/ruby_runner.h"

#include <QDir>
#include <QFile>

#include <cstdio>
#include <fstream>

namespace testsupport {

StandInGenerator& StandInGenerator::Out(const std::string& bytes) { return Write(bytes, ""); }

StandInGenerator& StandInGenerator::Err(const std::string& bytes) { return Write(bytes, " >&2"); }

StandInGenerator& StandInGenerator::Sleep(double seconds) { return Shell("sleep " + std::to_string(seconds)); }

StandInGenerator& StandInGenerator::Shell(const std::string& line) {
  m_lines.push_back(line);
  return *this;
}

StandInGenerator& StandInGenerator::Exit(int code) {
  m_exitCode = code;
  return *this;
}

// Every byte as an octal escape of printf, so that any byte goes out as it stands.
StandInGenerator& StandInGenerator::Write(const std::string& bytes, const char* redirection) {
  std::string format;
  for (const char c : bytes) {
    char escape[8];
    std::snprintf(escape, sizeof escape, "\\%03o", static_cast<unsigned char>(c));
    format += escape;
  }
  return Shell("printf '" + format + "'" + redirection);
}

void StandInGenerator::WriteTo(const std::string& path) const {
  {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << "#!/bin/sh\n";
    for (const std::string& line : m_lines) out << line << "\n";
    out << "exit " << m_exitCode << "\n";
  }
  QFile::setPermissions(QString::fromStdString(path), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

std::vector<std::string> BuildLogs() {
  const QString folder = platform::ToNativePath(CRubyRunner().GetLogFolder());
  std::vector<std::string> logs;
  for (const QString& name : QDir(folder).entryList({QStringLiteral("*.log")}, QDir::Files, QDir::Name))
    logs.push_back((folder + QLatin1Char('/') + name).toStdString());
  return logs;
}

}  // namespace testsupport
