/*
 * Builds a row of reward items from a prefab, one asynchronous copy at a time, and then lays the
 * finished row out in the scroll area. Each request restarts the shared cancel source, so an older
 * build stops when it next resumes, while the new one begins by destroying the items already
 * listed. The arithmetic of the layout is kept in a static function that touches no widgets.
 */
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
        // While this build waited, a newer one may have taken over the list, so nothing may be
        // added before this check.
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

BaseKitsRewardItemsManager::RowLayout BaseKitsRewardItemsManager::LayOutRow(int count, float itemWidth, float padding,
                                                                            float spacing, float visibleLength)
{
    // Three items of width 100 with padding 10 and spacing 10 go to 10, 120 and 230. The loop ends
    // at 340, so the content length is 340 + 10 - 50 - 10 = 290, and a visible length of 500 gives
    // an offset of 105.
    RowLayout row;
    float position = padding;
    for (int index = 0; index < count; ++index) {
        row.positions.push_back(position);
        position += itemWidth + spacing;
    }
    row.contentLength = position + padding - itemWidth / 2 - spacing;
    if (row.contentLength < visibleLength)
        row.contentOffset = (visibleLength - row.contentLength) / 2;
    return row;
}

void BaseKitsRewardItemsManager::AlignRewardsItems()
{
    // Items can be destroyed from outside while the list still refers to them. They have to go
    // before the count and the first item's width are read.
    std::erase_if(awardItems, [](const Ref<BaseKitDetailsAwardItem>& item) { return !item || item->IsDestroyed(); });
    if (awardItems.empty())
        return;

    // Every item is spaced by the first one's width.
    const RowLayout row = LayOutRow(static_cast<int>(awardItems.size()), awardItems.front()->GetSize().x, areaPadding,
                                    spaceBetweenItems, rewardsArea->VisibleLength());
    for (std::size_t index = 0; index < awardItems.size(); ++index)
        awardItems[index]->MainTransform()->SetLocalPosition({row.positions[index], 0, 0});
    rewardsArea->SetContentLength(row.contentLength);
    if (row.contentOffset)
        rewardsArea->Content()->SetLocalPosition({*row.contentOffset, 0, 0});
}
