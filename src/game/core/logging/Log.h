#pragma once

#include "game/Engine.h"

#include <exception>
#include <string_view>
#include <typeinfo>

/// How the game reports errors. An ordinary one is a warning that starts with "[ERROR] "; only one that is marked for
/// release is an error entry, which also reaches the crash reporter. Any thread may call it.
class Log {
public:
    static void Error(std::string_view message, bool isForRelease = false);
    static void Error(std::string_view message, const Tracked* context, bool isForRelease = false);

    /// The class, colour, mark and member decorate the line only in an editor, which this program never is.
    static void Error(const std::type_info& type, std::string_view message, std::string_view color,
                      std::string_view mark, bool isForRelease = false, std::string_view memberName = {});

    static void Exception(const std::exception& exception, bool isForRelease = false);
};
