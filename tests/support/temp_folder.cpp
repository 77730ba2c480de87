#include "temp_folder.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <stdexcept>

namespace testsupport {

namespace {

std::string ReadWhole(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) throw std::runtime_error("cannot read " + path.toStdString());
  const QByteArray bytes = file.readAll();
  return std::string(bytes.constData(), static_cast<size_t>(bytes.size()));
}

// Paths as the program shows and compares them: with the system's separator.
// Bytes, not text: a name may hold CP932, whose second bytes are never "/".
#ifdef _WIN32
constexpr char kSeparator = '\\';
#else
constexpr char kSeparator = '/';
#endif

std::string NativePath(std::string path) {
  std::replace(path.begin(), path.end(), '/', kSeparator);
  return path;
}

}  // namespace

TempFolder::TempFolder() : m_dir(std::in_place) {
  if (!m_dir->isValid()) throw std::runtime_error("cannot make a temporary folder");
  m_path = NativePath(m_dir->path().toStdString()) + kSeparator;
}

TempFolder::TempFolder(const std::string& existing) : m_path(NativePath(existing) + kSeparator) {}

std::string TempFolder::Path() const { return m_path; }

std::string TempFolder::File(const std::string& name) const { return Path() + NativePath(name); }

void TempFolder::Write(const std::string& name, const std::string& bytes) const {
  QFile file(QString::fromStdString(File(name)));
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) throw std::runtime_error("cannot write " + name);
  file.write(bytes.data(), static_cast<qint64>(bytes.size()));
}

std::string TempFolder::Read(const std::string& name) const { return ReadWhole(QString::fromStdString(File(name))); }

bool TempFolder::Exists(const std::string& name) const { return QFileInfo::exists(QString::fromStdString(File(name))); }

std::string ReadFixture(const std::string& name) {
  return ReadWhole(QString::fromStdString(std::string(ZEMTA_FIXTURES_DIR) + "/" + name));
}

}  // namespace testsupport
