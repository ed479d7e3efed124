#include "engine/content/Resources.h"
#include "engine/widgets/Widget.h"
#include "support/HubServices.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace engine;

namespace {

// The spinner of a lot that waits for the store sorts in front of the game's windows; the store's sheet stands for a
// screen of the system and covers it, wherever the lot lies.
TEST(LocalStorePanel, CoversTheSpinnerOfTheLotThatWaitsForIt)
{
    const HubServices hub;
    const Ref<SceneObject> panel = Resources::Spawn("vendors/LocalStorePanel");
    const Ref<SceneObject> spinner = Resources::Spawn("Lumbrook/Other/WaitingIndicatorLBK");
    const auto orders = [](const Ref<SceneObject>& root) {
        std::vector<int> found;
        for (const Ref<Widget>& widget : root->GetAllInChildren<Widget>(Search::IncludeInactive))
            found.push_back(widget->SortingOrder());
        return found;
    };
    const std::vector<int> sheet = orders(panel), waiting = orders(spinner);
    ASSERT_FALSE(sheet.empty() || waiting.empty());
    EXPECT_GT(std::ranges::min(sheet), std::ranges::max(waiting));
    panel->DestroyNow();
    spinner->DestroyNow();
}

} // namespace
