#pragma once

#include "engine/base/Enum.h"

/// A language's name is also that of its file of texts.
NAMED_ENUM(LocalizationLanguage, Undefined, Russian, English, German, French, Chinese, Italian, Spanish, Korean,
           Vietnamese, Japanese, Portuguese);

#include <string_view>

/// What a speaker of the language calls it, which is how the settings offer it to someone who cannot read the rest.
constexpr std::string_view OwnName(LocalizationLanguage language)
{
    switch (language) {
    case LocalizationLanguage::Russian:
        return "Русский";
    case LocalizationLanguage::English:
        return "English";
    case LocalizationLanguage::German:
        return "Deutsch";
    case LocalizationLanguage::French:
        return "Français";
    case LocalizationLanguage::Chinese:
        return "简体中文";
    case LocalizationLanguage::Italian:
        return "Italiano";
    case LocalizationLanguage::Spanish:
        return "Español";
    case LocalizationLanguage::Korean:
        return "한국어";
    case LocalizationLanguage::Vietnamese:
        return "Tiếng Việt";
    case LocalizationLanguage::Japanese:
        return "日本語";
    case LocalizationLanguage::Portuguese:
        return "Português";
    case LocalizationLanguage::Undefined:
        break;
    }
    return "";
}
