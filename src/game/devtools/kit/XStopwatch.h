#pragma once

#include <string>
#include <string_view>

/// Times the steps of a code path and logs them, with the frame numbers, as errors so that they stand out.
class XStopwatch {
public:
    static void Start(std::string_view marker);
    static void Next(std::string_view marker);
    static void Stop(std::string_view marker);

    /// What `Next` has collected since `Start`.
    static const std::string& Buffer();
};
