#pragma once

#include "engine/base/Enum.h"
#include "engine/value/Value.h"

#include <string>

NAMED_ENUM(Store, GooglePlay, MacAppStore, AppleAppStore, WindowsStore, AmazonApps, UDPStore, MailRuStore, RuStore);

/// The id that a product has in one store.
struct StoreSpecificId {
    StoreSpecificId(std::string id, Store store) : id(std::move(id)), store(store) {}

    /// Throws unless "Store" is the exact name of one.
    explicit StoreSpecificId(const engine::Value& dictionary);
    engine::Value Serialize() const;

    std::string id;
    Store store;
};
