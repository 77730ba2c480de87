#pragma once

#include <QString>
#include <QStringList>

namespace testsupport {

// The text of each page of a PDF file as pdftotext reads it; none when it
// cannot be read.
QStringList PdfPageTexts(const QString& pdfPath);

}  // namespace testsupport
