#pragma once

#include "game/Engine.h"

#include <string_view>

namespace engine {
class Label;
}

/// A label for the build's name, version, date and digest. It hides itself as it wakes, and nothing fills it.
class DebugBuildInfo : public Component {
public:
    static constexpr std::string_view BUILD_INFO_FILE_NAME = "buildInfo";
    static constexpr std::string_view BUILD_NAME = "BuildName: ";
    static constexpr std::string_view BUILD_VERSION = "BuildVersion: ";
    static constexpr std::string_view BUILD_DATE = "BuildDate: ";
    static constexpr std::string_view BUILD_HASH = "BuildHASH: ";

    void Describe(Fields& field) override;

private:
    void OnWake() override { Object().SetActive(false); }

    Ref<Label> _infoText;
};
