/*
 * Spawns the hangar's fuel bar in a connected game and drives it through the profile. Every case
 * writes VIP state, capacity and fuel, lets two frames pass so that the bar can follow, then
 * compares row widths, opacity and the warning animation.
 */
#include "engine/content/Resources.h"
#include "engine/widgets/Sprite.h"
#include "game/server/ProfileInfo.h"
#include "game/ui/animation/AnimUIController.h"
#include "support/ConnectedGame.h"

#include <gtest/gtest.h>

TEST(FuelBar, ShowsWholeCansAndOpensTheExtraTwoForAVip)
{
    ConnectedGame game;
    const Ref<ProfileInfo> profile = ProfileInfo::Instance();
    const Ref<SceneObject> bar = Resources::Spawn("Hangar/FuelBar");
    const auto row = [&](const std::string& name) { return bar->Find("Cans/" + name)->Get<Sprite>(); };

    const struct {
        bool vip;
        int capacity;
        double fuel;
        float filled, extra, extraAlpha;
        bool warns;
    } cases[] = {
        {false, 10, 2.9, 2, 2, 0.3f, true},
        {false, 10, 3, 3, 2, 0.3f, false},
        {true, 12, 10, 10, 0, 1, false},
        {true, 12, 11, 10, 1, 1, false},
    };
    for (const auto& [vip, capacity, fuel, filled, extra, extraAlpha, warns] : cases) {
        SCOPED_TRACE(fuel);
        profile->SetIsPlayerVIP(vip);
        profile->SetMaxFuel(capacity);
        profile->SetFuel(fuel);
        RunFrames(2);

        // A can is 30 wide, so 2.9 must give 60, not 87: a started can is left out.
        EXPECT_EQ(row("FilledCans")->Size().x, filled * 30);
        EXPECT_EQ(row("ExtraCans")->Size().x, extra * 30);
        EXPECT_EQ(row("ExtraCans")->Alpha(), extraAlpha);
        EXPECT_EQ(bar->GetInChildren<AnimUIController>()->IsRunning(), warns);
    }
}
