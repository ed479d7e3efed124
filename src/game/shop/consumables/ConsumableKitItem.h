#pragma once

#include "game/shop/consumables/ConsumableRow.h"

/// A row of the list of kits. This game sells none on the consumables page, so the row only knows its kit.
class ConsumableKitItem : public ConsumableRow {
public:
    void Initialize(const std::vector<std::any>& parameters) override;

    int ConsumableKitId() const { return consumableKitId; }

private:
    int consumableKitId = 0;
};
