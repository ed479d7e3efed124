#pragma once

#include "game/units/devices/BattleItem.h"

/// The bubble that pictures a shield around its unit for the consumable's duration. The protection itself is the
/// consumable's effect on the unit; the bubble only follows him and fades away on each client by itself.
class ShieldItem : public BattleItem {
public:
    void OnNetworkCreated(const NetworkCreation& creation) override;

private:
    void WrapOwner();
    void Disappearing() { Object().Destroy(); }
};
