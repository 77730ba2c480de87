#pragma once

#include <QString>
#include <QStringList>

namespace testsupport {

// The text of each page of a PDF file as pdftotext reads it; none when it
// cannot be read.
QStringList PdfPageTexts(const QString& pdfPath);
// Whether pdftotext is there to read them (a Linux tool, absent on Windows).
bool PdfTextsReadable();

}  // namespace testsupport
