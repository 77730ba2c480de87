#include "tests/support/history_store_blocker.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

namespace testsupport {

bool BlockHistoryStores() {
  const QString data = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
  QFile blocker(data + QStringLiteral("/history"));
  return QDir().mkpath(data) && blocker.open(QIODevice::WriteOnly);
}

}  // namespace testsupport
