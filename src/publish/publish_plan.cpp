/*
 * Sums the recorded sizes of the files to send, 0 for none.
 */
#include "publish/publish_plan.h"

namespace zemta {

qint64 PublishPlan::BytesToSend() const {
  qint64 bytes = 0;
  for (const PublishedFile& file : toSend) bytes += file.size;
  return bytes;
}

}  // namespace zemta
