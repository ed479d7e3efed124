/*
 * Spawns the server chooser on a screen, lets it run past its wait, and checks whether it took a
 * server by itself or shows the list. The tests prepare the stored choice or device id before the
 * spawn, because the chooser decides from them while it runs. They then compare its visibility,
 * the current server, the preferences and the log.
 */
#include "game/server/choice/ServerChooser.h"

#include "engine/content/Resources.h"
#include "engine/device/Preferences.h"
#include "game/startup/GameData.h"
#include "support/ConnectedGame.h"

#include <gtest/gtest.h>

namespace {

/// Nobody announces the social services here, so the choice begins only when the chooser has waited for them.
Ref<ServerChooser> RunChooser()
{
    const Ref<SceneObject> screen = Resources::Spawn("Widgets/Screen");
    const Ref<SceneObject> chooser = Resources::Spawn("Loading/ServerChooser", {.parent = screen});
    RunSeconds(15.1f);
    return chooser->Get<ServerChooser>();
}

TEST(ServerChooser, TheStoredServerIsTakenButNotAgainAfterTheDownload)
{
    ConnectedGame game;
    Preferences::SetInt("CurrentServer", 1);
    const Ref<ServerChooser> chooser = RunChooser();
    EXPECT_FALSE(chooser->IsChooseServerVisible());
    EXPECT_EQ(Http::Manager::PhotonPostfix(), "a");

    GameData::SetServerDataReceived(true);
    // Starting again once the server's data is there must not choose a second time, so the log
    // line stays at one.
    chooser->StartInit();
    EXPECT_EQ(game.log.Count("Server choosed: Asia - "), 1);
}

TEST(ServerChooser, ADeviceIdFromBeforeTheRegionsBelongsToEurope)
{
    ConnectedGame game;
    ServerChooser::ClearChoose();
    // The old id moves to Europe's key, and its presence is enough to pick Europe without showing
    // the list.
    Preferences::SetText("GUID", "old");
    EXPECT_FALSE(RunChooser()->IsChooseServerVisible());
    EXPECT_EQ(Preferences::GetText("GUID_Europe"), "old");
    EXPECT_FALSE(Preferences::Has("GUID"));
    EXPECT_EQ(ServerChooser::CurrentServer()->region, WorldRegion::Europe);
}

TEST(ServerChooser, TheTestServerOfAnotherBuildLeadsToTheList)
{
    ConnectedGame game;
    Preferences::SetInt("CurrentServer", -1);
    EXPECT_TRUE(RunChooser()->IsChooseServerVisible());
    EXPECT_FALSE(ServerChooser::CurrentServer());
}

TEST(ServerChooser, ARegionWithoutAServerIsNotTakenAndTheListStays)
{
    ConnectedGame game;
    ServerChooser::ClearChoose();
    const Ref<ServerChooser> chooser = RunChooser();
    ASSERT_TRUE(chooser->IsChooseServerVisible());

    chooser->ServerChoosed({.region = WorldRegion::Debug2, .protocol = "http", .domain = "127.0.0.1"});
    RunFrames(2);
    EXPECT_TRUE(chooser->IsChooseServerVisible());
    EXPECT_FALSE(ServerChooser::CurrentServer());
    // The fallback 0 differs from -10, so this proves a stored value and not a missing one. The
    // refused server leaves both it and the region as they were.
    EXPECT_EQ(Preferences::GetInt("CurrentServer", 0), -10);
    EXPECT_EQ(Http::Manager::Instance()->Region(), WorldRegion::Europe);
    EXPECT_TRUE(game.log.Has("There is no game server in the region Debug2"));
}

} // namespace
