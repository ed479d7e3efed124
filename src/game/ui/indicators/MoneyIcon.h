#pragma once

#include "game/Engine.h"

/// Shows either the gold or the silver coin.
class MoneyIcon : public Component {
public:
    void Describe(Fields& field) override;

    bool IsGold() const { return isGold; }
    void SetIsGold(bool value);

private:
    void OnStart() override { Apply(); }

    void Apply();

    Ref<SceneObject> goGoldIcon;
    Ref<SceneObject> goSilverIcon;
    bool isGold = false;
};
