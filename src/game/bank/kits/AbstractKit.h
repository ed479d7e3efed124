#pragma once

#include "engine/value/Value.h"

#include <cstdint>
#include <string>

/// A kit that the player's profile offers him.
class AbstractKit {
public:
    explicit AbstractKit(std::string itemId) : itemId(std::move(itemId)) {}
    virtual ~AbstractKit() = default;

    /// The id of its product in the store.
    const std::string& ItemId() const { return itemId; }

    /// When it is sold, in Unix seconds.
    std::int64_t AvailableFrom() const { return availableFrom; }
    std::int64_t AvailableTo() const { return availableTo; }
    std::int64_t Duration() const;

    void UpdateInfo(const engine::Value& dictionary);

protected:
    void SetWindow(std::int64_t from, std::int64_t to);

private:
    std::string itemId;
    std::int64_t availableFrom = 0;
    std::int64_t availableTo = 0;
};
