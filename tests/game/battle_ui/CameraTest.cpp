/*
 * Drives the battle camera, the spectator's choice of soldier and the sight in a bare battle, with
 * events sent through Dispatcher standing for what the game would do. Time passes only where
 * frames are run. Zoom changes and picked ids are gathered into strings, so one comparison checks
 * both what happened and in which order.
 */
#include "engine/content/Resources.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "game/battle_ui/cameras/HumanCameraLBK.h"
#include "game/battle_ui/sights/ReloadIndicator.h"
#include "game/core/events/Dispatcher.h"
#include "support/BareBattle.h"
#include "support/Frames.h"

#include <gtest/gtest.h>

namespace {

/// What the camera announces of its zoom: + for in, - for out.
struct ZoomLog : Tracked {
    ZoomLog() { Dispatcher::Subscribe(EventId::ZoomStateChanged, BIND(Note)); }
    void Note(const EventInfo_B& zoomed) { text += zoomed.bool1 ? '+' : '-'; }

    std::string text;
};

} // namespace

TEST(BattleCamera, ZoomsOnlyAnAimingSoldierAndStaysOffAfterTheBattle)
{
    const Ref<BareBattle> battle = SceneObject::Create("Battle")->Add<BareBattle>();
    const Ref<PlainUnit> me = battle->Join(1, 0);
    Resources::Spawn("Battle/Camera");
    RunFrames(1);
    // An event reaches only the handlers subscribed when it is sent, so the camera is spawned and
    // given a frame first.
    Dispatcher::Send(EventId::MainTankAppeared);
    BattleCamera& camera = *BattleCamera::Instance();
    ZoomLog log;

    // The refused call leaves no mark in the log; the next one gives '+', and the third gives both
    // '-'.
    camera.ChangeZoomState();
    EXPECT_FALSE(camera.IsZoomed()) << "a soldier who neither aims nor sprints";
    me->SetIsAiming(true);
    camera.ChangeZoomState();
    EXPECT_TRUE(camera.IsZoomed());
    camera.ChangeZoomState();
    EXPECT_FALSE(camera.IsZoomed());
    EXPECT_EQ(log.text, "+--") << "the regular state zooms out again as it is entered";

    // The soldier still aims here, so it is the end of the battle that blocks the zoom.
    Dispatcher::Send(EventId::BattleEnd);
    camera.ChangeZoomState();
    EXPECT_FALSE(camera.IsZoomed()) << "the camera is off for good";
}

TEST(CameraSpectator, ShowsTheLeastWatchedOfTheLiving)
{
    const Ref<BareBattle> battle = SceneObject::Create("Battle")->Add<BareBattle>();
    CameraSpectator spectator(*SceneObject::CreateOutsideScene("Camera")->Add<HumanCameraLBK>());
    const Ref<VehicleController> a = battle->Join(1, 0), b = battle->Join(2, 0), c = battle->Join(3, 0),
                                 late = battle->Join(4, 0);
    const auto picks = [&](int count, const CameraSpectator::Units& living) {
        std::string ids;
        for (int i = 0; i < count; ++i)
            ids += std::to_string(spectator.GiveMeNextVehicle(living)->PlayerId());
        return ids;
    };

    // Counting the picks recorded below, "1231" leaves a with 2 views and b and c with 1. The
    // newcomer starts at 1, which gives 2, 3, 4 and then 1.
    spectator.GiveMeNextVehicle({a, b, c});
    EXPECT_EQ(picks(4, {a, b, c}), "1231");
    EXPECT_EQ(picks(4, {a, b, c, late}), "2341") << "a newcomer starts level with the least watched";
    // By now a has 3 views and the others 2. Neither b nor c is in the next list, and their low
    // counts must not bring them back: late goes first, a wins the tie at 3, then late is behind
    // again.
    b->data->armor = 0;
    c->Object().DestroyNow();
    EXPECT_EQ(picks(3, {a, late}), "414") << "the dead and the gone are passed over";
}

TEST(Sight, SwellsAtAShotAndCountsDownAReload)
{
    SceneObject::Create("Battle")->Add<BareBattle>();
    const Ref<SceneObject> sight = Resources::LoadTemplate("Battle/Sight")->Copy();
    const Ref<Sprite> cross = sight->Get<Sprite>();

    Dispatcher::Send(EventId::MyTankShots);
    EXPECT_EQ(cross->Scale().x, 2.5f);
    RunFrames(17);
    EXPECT_GT(cross->Scale().x, 1);
    RunFrames(2);
    EXPECT_EQ(cross->Scale().x, 1);

    const Ref<ReloadIndicator> indicator = sight->Get<ReloadIndicator>();
    const Ref<SceneObject> counter = sight->Find("Counter");
    indicator->SetReloadTime(3);
    indicator->SetPercentage(0.5f);
    EXPECT_TRUE(counter->IsActiveSelf());
    EXPECT_EQ(counter->Get<Label>()->Text(), "1.5");

    // Hiding has to last through a later update, so a new percentage is set before the check.
    Dispatcher::Send(EventId::OnStatTableChangeVisibility, EventInfo_B(true));
    indicator->SetPercentage(0.6f);
    EXPECT_FALSE(counter->IsActiveSelf());
}
