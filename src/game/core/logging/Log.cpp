/*
 * Passes the game's errors on to the logger; the other `Error` overloads end in the one with a
 * context, where the release flag picks the level.
 */
#include "game/core/logging/Log.h"

#include "engine/base/TypeName.h"

void Log::Error(std::string_view message, bool isForRelease)
{
    Error(message, nullptr, isForRelease);
}

void Log::Error(std::string_view message, const Tracked* context, bool isForRelease)
{
    if (isForRelease)
        Logger::Error(message, context);
    else
        Logger::Warning(fmt::format("[ERROR] {}", message), context);
}

void Log::Error(const std::type_info&, std::string_view message, std::string_view, std::string_view, bool isForRelease,
                std::string_view)
{
    Error(message, isForRelease);
}

// `typeid` sees the exception's dynamic type through the reference, so the warning names the
// derived class; the release entry carries only `what()`.
void Log::Exception(const std::exception& exception, bool isForRelease)
{
    if (isForRelease)
        Logger::Write(LogLevel::Exception, exception.what());
    else
        Error(fmt::format("{}: {}", TypeName(typeid(exception)), exception.what()));
}
