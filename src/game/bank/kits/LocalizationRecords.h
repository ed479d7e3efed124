#pragma once

#include "engine/value/Value.h"

#include <string>

enum class LocalizationLanguage;

/// The texts of a kit in one language. The server writes "default" for a text that it does not have.
struct LocalizationRecords {
    using ByLanguage = engine::OrderedMap<LocalizationLanguage, LocalizationRecords>;

    explicit LocalizationRecords(const engine::Value& dictionary);

    std::string title;
    std::string body;
    std::string url; ///< Of the background picture.
};
