#include "app/entry_template.h"

#include "entries/entry_file.h"
#include "platform/io/file_io.h"
#include "platform/io/native_path.h"
#include "res/messages.h"
#include "wording/wording.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QStandardPaths>
#include <QStringDecoder>

#include <ctime>

namespace zemta {

namespace {

using res::MessageId;

constexpr const char* kFileNames[] = {"everyday", "monday", "tuesday",  "wednesday",
                                      "thursday", "friday", "saturday", "sunday"};

QString WeekdayName(QDate day, QLocale::FormatType format) {
  return QLocale(QString::fromLatin1(res::kInterfaceLanguage)).dayName(day.dayOfWeek(), format);
}

}  // namespace

QString EntryTemplate::PathOf(int choice) {
  return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/templates/") +
         QString::fromLatin1(kFileNames[choice]) + QStringLiteral(".txt");
}

EntryTemplate::Filled EntryTemplate::Fill(QDate day) {
  QString path = PathOf(day.dayOfWeek());
  if (!QFileInfo::exists(path)) path = PathOf(kEveryDay);
  if (!QFileInfo::exists(path)) return {};
  const QString shown = QDir::toNativeSeparators(path);
  std::string bytes;
  if (const platform::FileResult read = platform::ReadWholeFile(platform::FromNativePath(path), bytes); !read.ok())
    return {{}, res::Message(MessageId::TemplateNotRead).arg(shown, FileErrorReason(read.error))};
  QStringDecoder utf8(QStringDecoder::Utf8);
  const QString text = utf8(QByteArray::fromStdString(bytes));
  if (utf8.hasError()) return {{}, res::Message(MessageId::TemplateNotUtf8).arg(shown)};
  const platform::Cp932EncodeResult encoded = zemta::EntryFile::NewFileBytes(Expand(text, day));
  if (!encoded.ok)
    return {{}, res::Message(MessageId::TemplateNotCp932).arg(shown, CharacterName(encoded.badCharacter))};
  return {encoded.bytes, QString()};
}

EntryTemplate::Filled EntryTemplate::Fill(CTime time) {
  std::tm local{};
  if (!time.GetLocalTm(local)) return {};
  return Fill(QDate(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday));
}

QString EntryTemplate::Expand(const QString& text, QDate day) {
  QString out;
  out.reserve(text.size());
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar next = i + 1 < text.size() ? text[i + 1] : QChar();
    const QString value = text[i] != u'%' ? QString()
                          : next == u'Y'  ? QString::number(day.year())
                          : next == u'm'  ? QStringLiteral("%1").arg(day.month(), 2, 10, QLatin1Char('0'))
                          : next == u'd'  ? QStringLiteral("%1").arg(day.day(), 2, 10, QLatin1Char('0'))
                          : next == u'a'  ? WeekdayName(day, QLocale::ShortFormat)
                          : next == u'A'  ? WeekdayName(day, QLocale::LongFormat)
                          : next == u'%'  ? QStringLiteral("%")
                                          : QString();
    if (value.isEmpty()) {
      out += text[i];
      continue;
    }
    out += value;
    ++i;
  }
  return out;
}

}  // namespace zemta
