#pragma once

#include "engine/async/Cancellation.h"
#include "game/Engine.h"

#include <memory>
#include <optional>
#include <vector>

class BaseKitDetailsAwardItem;
class IRewardContainer;

namespace engine {
class ScrollArea;
}

/// The row of award items on a kit's details page. A new kit's row replaces the old one at once, also while the old
/// one is still being made, so that one kit's rewards never mix with another's.
class BaseKitsRewardItemsManager : public Component {
public:
    using Rewards = std::vector<std::shared_ptr<IRewardContainer>>;

    void Describe(Fields& field) override;

    /// Returns at its first wait; nothing waits for the end.
    void InstantiateRewardsObjectsAsync(Rewards rewards);

    const std::vector<Ref<BaseKitDetailsAwardItem>>& AwardItems() const { return awardItems; }

    /// Where a row of items of one width goes: the x of each, and the row's content length.
    struct RowLayout {
        std::vector<float> positions;
        float contentLength = 0;
        /// Of the content container, which centres a row shorter than the area; none for a longer one.
        std::optional<float> contentOffset;
    };
    static RowLayout LayOutRow(int count, float itemWidth, float padding, float spacing, float visibleLength);

    /// Places the items from the left and centres a row that is shorter than the area.
    void AlignRewardsItems();

private:
    void OnDestroy() override { rebuild.Cancel(); }
    Task<> InstantiateRewards(Rewards rewards, CancelToken token);
    void DestroyRewardsItems();

    Ref<SceneObject> awardPrefab;
    Ref<ScrollArea> rewardsArea;
    float spaceBetweenItems = 10;
    float areaPadding = 10;
    std::vector<Ref<BaseKitDetailsAwardItem>> awardItems;
    CancelSource rebuild;
};
