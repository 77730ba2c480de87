#pragma once

#include "platform/io/file_io.h"
#include "platform/io/process.h"
#include "runner/build_obstacle.h"

#include <QString>

// The sentences made of the kinds that the lower layers report, in the
// interface's words (the texts themselves are in res/messages).
namespace zemta {

// The reason a file operation failed, as the user reads it.
QString FileErrorReason(platform::FileErrorKind kind);
// Why the program of a FailedToStart event could not be started, as the user reads it.
QString StartFailureReason(const platform::ProcessEvent& event);
// What keeps a build from starting, as one sentence naming the path.
QString BuildObstacleText(const zemta::BuildObstacle& obstacle);
// A character with its code, as the refusals name it: 「é」(U+00E9).
QString CharacterName(char32_t character);

}  // namespace zemta
