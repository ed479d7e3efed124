/*
 * Takes offers of the older manager from the list in GameData to a button in the hangar's panel,
 * then through a click, an install and a payment. The fixture fills the list, spawns the prefab
 * and publishes the hangar message, and the tests read the manager's static button map and the
 * panel under the spawned root. The list outlives a single test, so the destructor empties it.
 */
#include "engine/content/Resources.h"
#include "engine/device/Browser.h"
#include "engine/device/Config.h"
#include "engine/inject/Contexts.h"
#include "engine/scene/SceneObject.h"
#include "game/core/messages/GlobalMessages.h"
#include "game/core/messages/MessageBroker.h"
#include "game/server/ProfileInfo.h"
#include "game/services/offers/classic/CorvaneOffersManager.h"
#include "game/services/offers/classic/GameOfferButton.h"
#include "game/startup/GameData.h"
#include "game/ui/panels/PanelButton.h"
#include "game/ui/panels/VerticalPanel.h"
#include "support/ConnectedGame.h"

#include <gtest/gtest.h>

namespace {

// The id is worked into both the package name and the store address, so "halvering" gives the
// package "com.corvanestudio.halvering" that the install test later reports as present.
GameOffer Offer(std::string id, bool enabled)
{
    return {.enabled = enabled,
            .id = id,
            .name = "Halvering",
            .bundleId = "com.corvanestudio." + id,
            .url = "https://play.google.com/store/apps/details?id=com.corvanestudio." + id,
            .award = {50, PriceCurrency::Gold}};
}

class ClassicOffers : public testing::Test {
protected:
    ClassicOffers()
    {
        // One offer that qualifies, one that is disabled and one that is enabled but has no icon,
        // so each ground for refusal has its own case. The list is set before the spawn and the
        // message, so whatever builds the buttons finds it filled.
        GameData::gamesOffers = {Offer("halvering", true), Offer("halvering_off", false), Offer("noicon", true)};
        root = Resources::Spawn("ClassicOffers");
        RunFrames(2);
        broker->Publish(AfterHangarInitMessage{});
        RunFrames(1);
    }

    ~ClassicOffers() override { GameData::gamesOffers.clear(); }

    // Declared first because members are built in order: the broker is resolved while the game
    // already exists, and the game is destroyed after the two references.
    ConnectedGame game;
    Ref<IMessageBrokerGlobal> broker = Contexts::Project().Resolve<IMessageBrokerGlobal>();
    Ref<SceneObject> root;
};

TEST_F(ClassicOffers, OnlyAnEnabledOfferWithAnIconGetsAButtonBeforeThePanelsLast)
{
    const auto& buttons = CorvaneOffersManager::Buttons();
    ASSERT_EQ(buttons.size(), 1u);
    EXPECT_TRUE(buttons.Contains("halvering"));
    EXPECT_TRUE(game.log.Has("Sprite for game offer noicon not found!"));

    const auto& panel = root->Find("Column/Buttons")->Get<VerticalPanel>()->Buttons();
    ASSERT_EQ(panel.size(), 3u);
    EXPECT_EQ(panel[1], buttons.At("halvering")->PanelItem());
    EXPECT_EQ(panel.back()->Object().Name(), "Last");
}

TEST_F(ClassicOffers, TheTallerOfferButtonKeepsThePanelsSpaceFromBothNeighbours)
{
    const Ref<VerticalPanel> panel = root->Find("Column/Buttons")->Get<VerticalPanel>();
    const auto& buttons = panel->Buttons();
    ASSERT_EQ(buttons.size(), 3u);
    // With equal heights, a layout that used one height for every button would pass too.
    ASSERT_NE(buttons[0]->height, buttons[1]->height) << "the fixture mixes heights";
    for (std::size_t i = 1; i < buttons.size(); ++i) {
        const PanelButton& above = *buttons[i - 1];
        const PanelButton& below = *buttons[i];
        // Positions are centres and y grows upwards, so this is the lower edge of one button minus
        // the upper edge of the next. Centres at 0 and -120 with heights 100 and 120 give -50 -
        // (-60) = 10.
        const float gap = (above.Object().LocalPosition().y - above.height / 2) -
                          (below.Object().LocalPosition().y + below.height / 2);
        EXPECT_FLOAT_EQ(gap, panel->SpaceBetweenButtons()) << below.Object().Name();
    }
}

TEST_F(ClassicOffers, AClickedGameIsLookedForUntilItIsInstalledAndThenPaidOnce)
{
    const Ref<Corvane::Offers::GameOfferButton> button = CorvaneOffersManager::Buttons().At("halvering");
    const int gold = ProfileInfo::Instance()->Gold();
    // Both clicks come before a frame has run, so the second meets a request still under way and
    // must not send another.
    button->Clicked(button);
    button->Clicked(button);
    ASSERT_TRUE(RunUntil([] { return !Browser::Opened().empty(); }));
    EXPECT_EQ(Browser::Opened().back(), button->Offer().url);
    EXPECT_EQ(game.log.Count("POST /corvane/offers/click/halvering"), 1) << "one click request at a time";

    // The newer offers give up after three looks; these go on.
    EXPECT_TRUE(RunUntil([&] { return game.log.Count("Package 'com.corvanestudio.halvering' not installed") >= 5; }));

    // From here the device reports the package, so the next look finds it and the install request
    // goes out.
    Config::Set("device.packages", "com.corvanestudio.halvering");
    ASSERT_TRUE(RunUntil([&] { return game.log.Has("Install request done, result = True"); }));
    // The hangar tells of the server's changes, which mark the offer installed.
    broker->Publish(ProfileInfoLoadedFromServerMessage{});
    EXPECT_FALSE(button->Object().IsActiveSelf());
    EXPECT_EQ(game.log.Count("POST /corvane/offers/install/halvering"), 1);
    EXPECT_EQ(ProfileInfo::Instance()->Gold(), gold + 50);
    EXPECT_TRUE(RunUntil([&] { return game.log.Has("CorvaneOffersManager::Check - STOPPED"); }));
}

} // namespace
