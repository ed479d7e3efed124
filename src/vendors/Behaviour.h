#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace vendors {

/// What a local service is told to do by one of its settings ("push.register=fail"), so that a tester can make it
/// awkward. Every such setting is declared in one table and read here; a value that its setting does not take is a
/// ConfigError that names the key, the words it takes and the value, never a quiet default.
struct Behaviour {
    /// One setting of a local service and the values that it takes.
    struct Setting {
        std::string_view key;
        /// The words it takes. One that ends in ":CODE" takes a whole number after its colon: "fail:5".
        std::span<const std::string_view> words;
        bool takesSeconds = false;
        /// What an absent setting stands for: one of its words, or seconds.
        std::string_view fallback = {};
    };

    /// The word that was given, without its code; empty where seconds were given, or nothing at all.
    std::string word;
    /// For a setting that takes seconds: how long the service takes to answer.
    double seconds = 0;
    std::optional<int> code;
    /// The setting that this was read from; none for one made by hand.
    const Setting* setting = nullptr;

    /// Whether the word given was this one, which must be one that the setting takes ("fail" for "fail:CODE"): a
    /// misspelt word would otherwise quietly never hold. Throws std::invalid_argument for one that it does not take.
    bool Is(std::string_view other) const;
    /// The seconds without their fraction, and at most some thirty years, for a peer that takes whole seconds.
    int64_t WholeSeconds() const;

    /// Throws ConfigError for a key of no local service, or a value that its setting does not take.
    static Behaviour Of(std::string_view key);
    /// Reads every setting of every local service, also of those that this run never makes, so that a misspelt one
    /// stops the program at its start.
    static void CheckAll();
    static std::span<const Setting> Settings();
    /// What a setting takes, for a person: "\"fail\", \"silent\" or seconds".
    static std::string Takes(const Setting& setting);
};

} // namespace vendors
