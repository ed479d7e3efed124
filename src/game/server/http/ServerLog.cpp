/*
 * Writes debug text to the log in pieces of limited length, and only while a profile exists that
 * has server logs enabled.
 */
#include "game/server/http/ServerLog.h"

#include "engine/base/Text.h"
#include "game/server/ProfileInfo.h"

namespace Http {

constexpr int DEBUG_MESSAGE_MAX_LENGTH = 16300;

void DebugLine(std::string_view text, LogLevel level)
{
    const Ref<ProfileInfo> profile = ProfileInfo::Instance();
    if (!profile || !profile->isServerLogsEnabled)
        return;
    while (!text.empty()) {
        const std::string piece(Text::Left(text, DEBUG_MESSAGE_MAX_LENGTH));
        Logger::Write(level, piece);
        // The last piece may be shorter than the maximum, so its own size counts.
        text.remove_prefix(piece.size());
    }
}

} // namespace Http
