/*
 * Checks how spawn points are handed out by the master and by another client, and how the grid at
 * the map's border shows itself. The tests spawn only the points or the frame of a level into a
 * room, then move the player, pass mastership on or send network answers. What comes back is
 * judged by a point's place among its siblings, by counted warnings and by the grid's opacity.
 */
#include "game/battle/map/SpawnPoints.h"

#include "engine/content/Resources.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scenes.h"
#include "game/battle/map/Map.h"
#include "game/units/UnitsInRoom.h"
#include "support/Solids.h"

#include <set>

namespace {

class Spawning : public UnitsInRoom {
protected:
    // Returns the index of the point within its team's list, after checking that its parent is
    // named after the team.
    static int Choose(int playerId, int team)
    {
        const Ref<SceneObject> point = SpawnPoints::Instance()->GetRandomPoint(playerId, team, false);
        EXPECT_EQ(point->Parent()->Name(), std::to_string(team));
        return point->SiblingIndex();
    }
};

TEST_F(Spawning, TheMasterPassesOverBlockedPointsUntilAllAre)
{
    UseTeamMode();
    Resources::Spawn("Levels/Depot/Points");
    EXPECT_FALSE(Scenes::Find("SpawnPoints_D"));
    RunSeconds(11);

    const auto& points = SpawnPoints::PointsList()[1];
    // A figure standing on point 3 blocks it.
    FigureAt(points[3].transform->Position());
    std::set<int> chosen;
    const int first = Choose(1, 1);
    // The loop makes two choices fewer than there are points, leaving out the blocked one and
    // `first`. With ten points that is eight calls, and a set of eight proves that none repeated.
    for (int i = 2; i < CountOf(points); ++i) {
        RunFrames();
        chosen.insert(Choose(1, 1));
    }
    EXPECT_EQ(chosen.size(), points.size() - 2);
    EXPECT_FALSE(chosen.contains(3) || chosen.contains(first));

    EXPECT_EQ(SpawnPoints::Instance()->GetFreePoint(CreateCopy(Record(1))->PlayerId()), SpawnPoints::NO_POINT);
    // Nothing is free any more, so the choice falls back on age: point 3 was never handed out and
    // comes before `first`.
    EXPECT_EQ(Choose(1, 1), 3) << "the least recently used";
    EXPECT_EQ(Choose(1, 1), first);
}

TEST_F(Spawning, AnotherClientUsesTheMastersLastAnswerOnceIfItIsAPoint)
{
    UseTeamMode();
    Resources::Spawn("Levels/Depot/Points");
    const int me = CreateOwn()->PlayerId();
    Realtime::HandMasterTo(2);
    RunFrames(2);

    // The later answer replaces the earlier, so 7 is used. The call for player 900 neither takes
    // it nor uses it up.
    SendFromOther(EventId::SpawnPointResponse, EventInfo_I(5));
    SendFromOther(EventId::SpawnPointResponse, EventInfo_I(7));
    EXPECT_EQ(Choose(900, 1), 0);
    EXPECT_EQ(Choose(me, 0), 7);
    EXPECT_EQ(game.log.Count("Warning in SpawnPoints"), 0);

    // The answer 7 is already spent, and 1000 is no index of a point, so each of these two calls
    // adds a warning.
    Choose(me, 0);
    SendFromOther(EventId::SpawnPointResponse, EventInfo_I(1000));
    Choose(me, 0);
    EXPECT_EQ(game.log.Count("Warning in SpawnPoints"), 2);
}

TEST_F(Spawning, TheTutorialBeginsAtTheFirstPoint)
{
    Resources::Spawn("Levels/Depot/Points");
    RunSeconds(11);
    EXPECT_TRUE(SpawnPoints::Instance()->GetRandomPoint(1, 1, false)->PathEndsWith("SpawnPoints_D/0/Point1"));
}

TEST_F(Spawning, TheBordersGridFadesInAsThePlayerNearsIt)
{
    EXPECT_FALSE(Map::CameraInitialPlace());
    const Ref<MeshRenderer> grid = Resources::Spawn("Levels/Frame")->Find("OutlineGrid")->Get<MeshRenderer>();
    const auto me = CreateOwn();
    RunFrames();
    EXPECT_TRUE(Map::OutOfMapCol() && Map::OutOfMapWarningCol() && Map::CameraInitialPlace());
    Dispatcher::Send(EventId::MainTankAppeared);

    const struct {
        Vector3 place;
        float opacity;
    } cases[] = {{{45, 0, 0}, 0}, {{40, 9, 40}, 0.511f}, {{49, 0, -49}, 1}, {{0, 0, 0}, 0}};
    // The last case returns to the centre after full opacity, so the grid must also switch itself
    // off again.
    for (const auto& [place, opacity] : cases) {
        me->Object().SetPosition(place);
        RunSeconds(0.15f);
        EXPECT_EQ(grid->IsEnabled(), opacity > 0);
        EXPECT_NEAR(grid->SharedMaterial()->GetColor("_Color").a, opacity, 0.01);
    }
}

} // namespace
