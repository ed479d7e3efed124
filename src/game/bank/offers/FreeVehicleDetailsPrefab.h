#pragma once

#include "game/bank/BankLotBase.h"

namespace engine {
class Label;
}

/// The bank's lot of the soldier that some products give with gold: it tells what his camouflage adds.
class FreeVehicleDetailsPrefab : public BankLotBase {
public:
    void Describe(Fields& field) override;

    void Init();

private:
    void OnStart() override { Init(); }

    Ref<Label> lblGain;
    Ref<Label> lblFuel;
};
