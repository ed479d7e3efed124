#pragma once

#include <optional>
#include <string>

class JsonPrefs;

/// The store's product that sells an entry of the catalogue for real money.
class DirectInAppData {
public:
    static std::optional<DirectInAppData> CreateOrNull(const JsonPrefs& entry);

    const std::string& InAppId() const { return inAppId; }
    /// The store is ready and sells the product now.
    bool IsAvailableFromStore() const;

private:
    explicit DirectInAppData(std::string inAppId) : inAppId(std::move(inAppId)) {}

    std::string inAppId;
};
