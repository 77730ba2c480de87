/*
 * Turns "2024/11/a.html" into "2024/11/.a.html.zemta-part", and "a.html" into
 * ".a.html.zemta-part".
 */
#include "publish/publish_transport.h"

namespace zemta {

QString TemporaryNameFor(const QString& path) {
  const qsizetype slash = path.lastIndexOf('/');
  return path.left(slash + 1) + "." + path.mid(slash + 1) + ".zemta-part";
}

}  // namespace zemta
