#pragma once

#include "game/bank/kits/records/KitCommon.h"

namespace BankKits::Factory {

/// The record for one member of the section's "Newbie" or "Pro". None if that family has no kit of this key, or the
/// dictionary lacks a required key.
std::shared_ptr<KitCommon> Get(KitsType type, const std::string& kitEntity, const engine::Value& dictionary);

} // namespace BankKits::Factory
