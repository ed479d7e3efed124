#pragma once

#include "engine/value/Value.h"

#include <vector>

/// An item that a unit has rented. It stays in its list after it has expired, until it is taken away.
struct PurchasedPattern {
    /// The rent begins now.
    PurchasedPattern(int id, double lifetime);
    PurchasedPattern(int id, double lifetime, double deathTime) : id(id), lifetime(lifetime), deathTime(deathTime) {}

    static PurchasedPattern FromDictionary(const engine::Value& dictionary);
    engine::Value ToDictionary() const;

    double Lifetime() const { return lifetime; }
    double Deathtime() const { return deathTime; }
    bool IsDead() const;

    int id;
    double lifetime;  ///< Hours.
    double deathTime; ///< As `GameData::CurrentTimeStamp` counts.
};

/// Weapons are rented just as patterns are.
using PurchasedDecal = PurchasedPattern;

namespace PurchasedPatternExtension {

/// Looks at the item `currentId`, or at the first one if that is not in the list. Only if it has expired are the
/// expired items removed, and the answer true. `nextId` is the item to wear from now on, or 0.
bool TryToTakeAwayById(std::vector<PurchasedPattern>& items, int currentId, int& nextId);

/// Removes every expired item, and tells whether there was one.
bool TryToTakeAwayExpiredPatterns(std::vector<PurchasedPattern>& items, int currentId, int& nextId);

} // namespace PurchasedPatternExtension

namespace PurchasedDecalExtension {
using PurchasedPatternExtension::TryToTakeAwayById;
}
