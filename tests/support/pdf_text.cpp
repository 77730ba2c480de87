#include "tests/support/pdf_text.h"

#include <QProcess>
#include <QStandardPaths>

namespace testsupport {

QStringList PdfPageTexts(const QString& pdfPath) {
  QProcess reader;
  reader.start(QStringLiteral("pdftotext"), {QStringLiteral("-enc"), QStringLiteral("UTF-8"), pdfPath, QStringLiteral("-")});
  if (!reader.waitForFinished(60000) || reader.exitStatus() != QProcess::NormalExit || reader.exitCode() != 0) return {};
  QStringList pages = QString::fromUtf8(reader.readAllStandardOutput()).split(QLatin1Char('\f'));
  // Each page ends with a form feed: the part after the last one is no page.
  if (!pages.isEmpty() && pages.back().trimmed().isEmpty()) pages.removeLast();
  return pages;
}

bool PdfTextsReadable() { return !QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty(); }

}  // namespace testsupport
