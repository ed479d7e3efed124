#include "game/bank/kits/BaseKitsRewardItemsManager.h"

#include "engine/content/ComponentType.h"
#include "engine/content/Fields.h"
#include "engine/widgets/ScrollArea.h"
#include "game/bank/kits/BaseKitDetailsAwardItem.h"
#include "game/bank/kits/rewards/RewardContainer.h"
#include "game/core/extensions/ObjectExtensions.h"

REGISTER_COMPONENT(BaseKitsRewardItemsManager);

void BaseKitsRewardItemsManager::Describe(Fields& field)
{
    field.Required("awardPrefab", awardPrefab);
    field.Required("rewardsArea", rewardsArea);
    field("spaceBetweenItems", spaceBetweenItems);
    field("areaPadding", areaPadding);
}

void BaseKitsRewardItemsManager::InstantiateRewardsObjectsAsync(Rewards rewards)
{
    InstantiateRewards(std::move(rewards), rebuild.Restart());
}

Task<> BaseKitsRewardItemsManager::InstantiateRewards(Rewards rewards, CancelToken token)
{
    DestroyRewardsItems();
    for (const std::shared_ptr<IRewardContainer>& reward : rewards) {
        const Ref<SceneObject> copy = co_await ObjectExtensions::InstantiateAsync(awardPrefab, token);
        if (token.IsCancelled())
            co_return;
        const Ref<BaseKitDetailsAwardItem> item = copy ? copy->Get<BaseKitDetailsAwardItem>() : nullptr;
        if (!item)
            continue;
        copy->SetName(reward->Id());
        item->Initialize({reward->Id(), reward});
        item->MainTransform()->SetParent(rewardsArea->Content(), Keep::Local);
        awardItems.push_back(item);
    }
    AlignRewardsItems();
}

void BaseKitsRewardItemsManager::DestroyRewardsItems()
{
    for (const Ref<BaseKitDetailsAwardItem>& item : awardItems)
        if (item && !item->IsDestroyed())
            item->DestroySelf();
    awardItems.clear();
}

void BaseKitsRewardItemsManager::AlignRewardsItems()
{
    std::erase_if(awardItems, [](const Ref<BaseKitDetailsAwardItem>& item) { return !item || item->IsDestroyed(); });
    if (awardItems.empty())
        return;

    // Every item is spaced by the first one's width.
    const float width = awardItems.front()->GetSize().x;
    float position = areaPadding;
    for (const Ref<BaseKitDetailsAwardItem>& item : awardItems) {
        item->MainTransform()->SetLocalPosition({position, 0, 0});
        position += width + spaceBetweenItems;
    }
    position += areaPadding - width / 2 - spaceBetweenItems;
    rewardsArea->SetContentLength(position);

    const float visible = rewardsArea->VisibleLength();
    if (position < visible)
        rewardsArea->Content()->SetLocalPosition({(visible - position) / 2, 0, 0});
}
