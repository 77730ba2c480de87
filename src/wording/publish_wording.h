#pragma once

#include "publish/publish_destination.h"
#include "publish/publish_failure.h"

#include <QString>
#include <QStringList>

// Each failure kind of the publish engine as the user reads it, in one sentence.
namespace zemta {

// Why the connection, the check or the publish failed, naming the host, the
// folder, the file or the key as the kind needs; "" for no failure.
QString PublishFailureText(const PublishFailure& failure, const PublishDestination& destination);

// What the check "接続を確かめる" found: the count of names in the remote
// folder, or why it failed.
QString PublishCheckText(const PublishFailure& failure, const PublishDestination& destination,
                         const QStringList& names);

// The first connection's question about the server's key, naming its
// fingerprint, and its answers: trusting it first.
QString PublishHostKeyQuestion(const PublishFailure& unknown, const PublishDestination& destination);
QStringList PublishHostKeyAnswers();

}  // namespace zemta
