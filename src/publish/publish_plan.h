#pragma once

#include "publish/published_file.h"

#include <QString>

#include <vector>

namespace zemta {

// What a publish will do, found before anything is sent.
struct PublishPlan {
  std::vector<PublishedFile> toSend;        // new, or bytes that differ from what was published
  std::vector<PublishedFile> alreadyThere;  // first publish: the server holds these bytes already
  std::vector<QString> toRemove;            // published before and gone from the output folder
  int unchanged = 0;
  bool firstPublish = false;  // no manifest yet: the server's own files were compared

  qint64 BytesToSend() const;
};

}  // namespace zemta
