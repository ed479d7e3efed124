#pragma once

#include "engine/base/Tracked.h"

#include <string>

class JsonPrefs;

/// What the Mail.ru launcher knows of the player. It is bound only where the game was started by that launcher.
class IMailRuData : public engine::Tracked {
public:
    virtual std::string UserID() const = 0;
    virtual std::string Token() const = 0;
    virtual std::string Currency() const = 0;

    /// Such as "ru_RU", or empty.
    virtual std::string Locale() const = 0;

    /// Reads the retry settings of payments, from a reader that stands in "MailruGC".
    virtual void SetCyclicVariables(JsonPrefs& options) = 0;
};
