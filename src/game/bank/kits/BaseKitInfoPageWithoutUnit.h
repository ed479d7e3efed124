#pragma once

#include "game/bank/kits/BaseKitInfoPage.h"

class BaseKitsRewardItemsManager;
class SpriteCollectionsContainer;

/// The details page of a base kit without a unit, which lists what the kit gives as a row of award items.
class BaseKitInfoPageWithoutUnit : public BaseKitInfoPage {
public:
    void Describe(Fields& field) override;

protected:
    void UpdateAwards() override;
    void UpdateTimeRemainsLabel(const std::string& time) override;

private:
    Ref<BaseKitsRewardItemsManager> rewardItemsManager;
    Ref<SpriteCollectionsContainer> spriteCollections;
};
