/*
 * Replaces the money labels of the base page with a row of award items. UpdateAwards finds the kit
 * in the profile by item id, lets the model turn that object into rewards, and passes them on
 * sorted by type.
 */
#include "game/bank/kits/BaseKitInfoPageWithoutUnit.h"

#include "engine/content/ComponentType.h"
#include "engine/content/Fields.h"
#include "engine/widgets/Label.h"
#include "game/bank/kits/BaseKitModel.h"
#include "game/bank/kits/BaseKitsRewardItemsManager.h"
#include "game/bank/kits/rewards/RewardContainer.h"
#include "game/bank/offers/SpriteCollectionsContainer.h"
#include "game/server/ProfileInfo.h"

#include <algorithm>

REGISTER_COMPONENT(BaseKitInfoPageWithoutUnit);

namespace {

/// The kit's own object in the profile's kits, which names what it gives; null when the profile no longer lists it.
const Value* ServerObjectOf(const ProfileInfo& profile, const std::string& itemId)
{
    // The first kit with the id wins. The result points into the profile's own data, so it is to
    // be used before that changes.
    for (const Value& kit : profile.kitsDict["Base"].Items())
        if (kit["itemId"].ToString() == itemId)
            return &kit;
    return nullptr;
}

} // namespace

void BaseKitInfoPageWithoutUnit::Describe(Fields& field)
{
    BaseKitInfoPage::Describe(field);
    field("rewardItemsManager", rewardItemsManager);
    field("spriteCollections", spriteCollections);
}

// The base version is not called, so the gold, silver and VIP labels are not filled here.
// UpdateElements has checked the model before it calls this.
void BaseKitInfoPageWithoutUnit::UpdateAwards()
{
    if (!rewardItemsManager)
        return;
    const Value* kit = profileInfo ? ServerObjectOf(*profileInfo, baseKitModel->ItemId()) : nullptr;
    if (!kit) {
        rewardItemsManager->InstantiateRewardsObjectsAsync({});
        return;
    }
    // Collections set in the page's content take precedence over the shared instance.
    const Ref<SpriteCollectionsContainer> collections =
        spriteCollections ? spriteCollections : SpriteCollectionsContainer::Instance();
    baseKitModel->CollectAndValidateRewards(*kit, collections.Get());
    std::vector<std::shared_ptr<IRewardContainer>> rewards = baseKitModel->Rewards();
    // Works on a copy, so the model keeps its own order. The stable sort leaves rewards of equal
    // type in the order in which they were collected.
    std::ranges::stable_sort(rewards, {}, &IRewardContainer::RewardOfferType);
    rewardItemsManager->InstantiateRewardsObjectsAsync(std::move(rewards));
}

// Shows the bare time, without the localized words that the base puts before it.
void BaseKitInfoPageWithoutUnit::UpdateTimeRemainsLabel(const std::string& time)
{
    if (lblTimeRemains)
        lblTimeRemains->SetText(time);
}
