#pragma once

#include <string>

class JsonPrefs;

/// What the Mail.ru launcher knows of the player. It is bound only where the game was started by that launcher.
class IMailRuData {
public:
    virtual ~IMailRuData() = default;

    virtual std::string AppID() const = 0;
    virtual std::string UserName() const = 0;
    virtual std::string UserID() const = 0;
    virtual std::string Token() const = 0;

    /// Such as "ru_RU", or empty.
    virtual std::string Locale() const = 0;
    virtual std::string Currency() const = 0;

    /// After the platform has reported a payment as made: the profile is saved again until the purchase has come.
    virtual void OnSuccessPurchase() = 0;

    /// Reads the retry settings of payments, from a reader that stands in "MailruGC".
    virtual void SetCyclicVariables(JsonPrefs& options) = 0;
};
