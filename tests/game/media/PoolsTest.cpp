/*
 * Takes effects from PoolManager and checks when they come back, that none is handed out twice,
 * and that bad paths are reported. A registered effect that plays for exactly one second makes the
 * moment of each return predictable, so the tests steer the pool by letting time pass.
 */
#include "engine/base/Files.h"
#include "engine/content/Fields.h"
#include "engine/device/Folders.h"
#include "game/media/pools/Effect.h"
#include "game/media/pools/PoolManager.h"
#include "support/Frames.h"

#include <gtest/gtest.h>
#include <set>

namespace {

class SecondLongEffect : public Effect {
public:
    void Play() override { endsAt = Time::Now() + 1; }
    void Stop() override { endsAt = 0; }
    bool IsPlaying() const override { return Time::Now() < endsAt; }

private:
    float endsAt = 0;
};

// The registration lets the template Flash name this component.
REGISTER_COMPONENT(SecondLongEffect);

class Pools : public testing::Test {
protected:
    Pools()
    {
        root.Write("Lumbrook/Flash.yaml", "{name: Flash, components: [SecondLongEffect]}");
        Folders::AddContentRoot(root.Path());
        // As in a scene of the game, the pools end with the test.
        SceneObject::Create("Pools")->Add<PoolManager>();
    }

    static Effect* Take(bool waitForEnd = true) { return PoolManager::GetObject<Effect>("Flash", waitForEnd).Get(); }

    engine::TemporaryFolder root;
};

TEST_F(Pools, AnEffectComesBackWhenItHasPlayedOrAtOnceIfNobodyWaits)
{
    Effect* const first = Take();
    RunSeconds(0.5f);
    Effect* const second = Take();
    EXPECT_NE(first, second);
    EXPECT_EQ(first->Object().Parent()->Name(), "Pool_Flash");

    // At 1.6 seconds both have ended, the first at 1 and the second at 1.5, and they are handed
    // out in the order of their return.
    RunSeconds(1.1f);
    EXPECT_EQ(Take(), first);
    // Nobody waits for this one to end, so it is back in the pool at once and the next call gets
    // it again.
    EXPECT_EQ(Take(false), second);
    EXPECT_EQ(Take(), second);
}

TEST_F(Pools, APrewarmedEffectIsNeverHandedOutTwice)
{
    PoolManager::PreWarm("Flash", 2);
    // The second call must add nothing: five effects taken leave a pool of five, the two prepared
    // ones and three made on demand.
    PoolManager::PreWarm("Flash", 9);
    RunSeconds(2);

    const std::set<Effect*> taken = {Take(), Take(), Take(), Take()};
    EXPECT_EQ(taken.size(), 4u);
    EXPECT_EQ(Take()->Object().Parent()->ChildCount(), 5);
}

TEST_F(Pools, BadPathsAreReported)
{
    const CapturedLog log;
    EXPECT_FALSE(PoolManager::GetObject(""));
    EXPECT_THROW(PoolManager::GetObject("Nothing"), MissingReference);

    Effect* const orphan = Take();
    PoolManager::ClearAllPools();
    // The effect outlives its pool here, so its return has to end in a log line instead of a
    // crash.
    orphan->ReturnObject();
    EXPECT_TRUE(log.Has("PoolManager: given path is null"));
    EXPECT_TRUE(log.Has("Pool Manager: there is no pool at given key: Flash"));
}

} // namespace
