#pragma once

#include "publish/publish_destination.h"
#include "publish/publish_failure.h"

#include <QString>
#include <QStringList>

// The sentences about publishing, beside the other messages: each failure
// kind of the publish engine as the user reads it, in one sentence.
namespace res {

// Why the connection, the check or the publish failed, naming the host, the
// folder, the file or the key as the kind needs; "" for no failure.
QString PublishFailureText(const zemta::PublishFailure& failure, const zemta::PublishDestination& destination);

// What the check "接続を確かめる" found: the count of names in the remote
// folder, or why it failed.
QString PublishCheckText(const zemta::PublishFailure& failure, const zemta::PublishDestination& destination,
                         const QStringList& names);

}  // namespace res
