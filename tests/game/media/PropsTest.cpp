/*
 * Builds small props from text and checks that a fence breaks once, that a volume keeps its
 * effects while one of its colliders is still touched, and that a sheet of pictures stops in time.
 * Spawn writes the text under one fixed name, so the fixture has to make Resources forget it after
 * each test. The props' effects come from a pool and are counted by Playing.
 */
#include "engine/base/Files.h"
#include "engine/content/Fields.h"
#include "engine/content/Resources.h"
#include "engine/device/Folders.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/physics/Collider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scenes.h"
#include "game/media/pools/PoolManager.h"
#include "game/media/props/CrashableObjectBase.h"
#include "game/media/props/EffectTrigger.h"
#include "game/units/effects/ParticleEffect.h"
#include "support/Frames.h"

#include <gtest/gtest.h>

namespace {

// Counts how often the crash itself runs and leaves the rest of it to the base class.
class CountedFence : public CrashableObjectBase {
public:
    int crashes = 0;

private:
    void CrashItself() override
    {
        CrashableObjectBase::CrashItself();
        ++crashes;
    }
};

REGISTER_COMPONENT(CountedFence);

class Props : public testing::Test {
protected:
    Props()
    {
        // The emitter loops, so it does not end by itself, but its particles live for only 0.1
        // seconds and are soon gone once it is stopped.
        root.Write("Lumbrook/Dust.yaml", "{name: Dust, ParticleEmitter: {loop: true, duration: 1, rate: 5, life: 0.1, "
                                         "playOnEnable: false}, ParticleEffect: {}}");
        Folders::AddContentRoot(root.Path());
        // As in a scene of the game, the pools of the effects end with the test.
        SceneObject::Create("Pools")->Add<PoolManager>();
    }

    /// Each test writes its own prop, under the same name.
    ~Props() override
    {
        // Without this, the next test would get the prop that is already loaded under this name.
        Resources::Forget("Prop");
        Folders::RemoveContentRoot(root.Path());
    }

    Ref<SceneObject> Spawn(std::string_view content)
    {
        root.Write("Prop.yaml", content);
        return Resources::Spawn("Prop");
    }

    // Looks only at effects that are playing, because returned ones stay in their pool as idle
    // objects.
    static std::vector<Ref<ParticleEffect>> Playing()
    {
        auto effects = Scenes::FindAll<ParticleEffect>();
        std::erase_if(effects, [](const auto& effect) { return !effect->IsPlaying(); });
        return effects;
    }

    TemporaryFolder root;
};

TEST_F(Props, AFallingStoneBreaksAFenceOnce)
{
    // The stone falls from 4 through the trigger at 2 onto the solid box at 0. Both name the
    // Fence, so it is told to crash twice and must obey once. The empty effect path and the null
    // entry in the list have to be passed over.
    const Ref<SceneObject> yard = Spawn(R"(
        name: Yard
        children:
          - { name: Fence, at: [7, 0, 0], CountedFence: { particleEffectPaths: ["", Dust] } }
          - { name: Upper, at: [0, 2, 0], BoxCollider: { trigger: true }, CrashTriggerCollision: { crashableObjects: [~, Fence] } }
          - { name: Lower, BoxCollider: {}, CrashTriggerCollision: { crashableObjects: [Fence] } }
          - { name: Stone, at: [0, 4, 0], SphereCollider: {}, PhysicsBody: {} })");
    RunSeconds(2);
    EXPECT_EQ(yard->GetInChildren<CountedFence>()->crashes, 1);
    // The fence stands aside at 7, so an effect placed at the stone or at the origin does not
    // count.
    const auto isAtFence = [](const auto& effect) { return effect->Object().Position() == Vector3(7, 0, 0); };
    EXPECT_EQ(std::ranges::count_if(Playing(), isAtFence), 1);
}

TEST_F(Props, AVolumeKeepsItsEffectsUntilItsLastColliderIsLeft)
{
    const Ref<SceneObject> pond = Spawn(R"(
        name: Pond
        TriggerSettings: { pointCount: 2, effects: [Dust, Dust] }
        children: [{ name: Near, tag: Trigger, BoxCollider: {} }, { name: Far, tag: Trigger, BoxCollider: {} }])");
    const Ref<EffectTrigger> unit = SceneObject::Create("Unit")->Add<EffectTrigger>();
    const auto colliders = pond->GetAllInChildren<Collider>();
    // Both colliders belong to one volume, so entering the second must not start the two effects
    // again.
    for (const Ref<Collider>& collider : colliders)
        unit->OnTriggerEntered(*collider);
    unit->OnTriggerExited(*colliders[0]);
    EXPECT_EQ(Playing().size(), 2u);
    unit->OnTriggerExited(*colliders[1]);
    // Half a second is ample for the last particles to die after the stop.
    RunSeconds(0.5f);
    EXPECT_TRUE(Playing().empty());
}

TEST_F(Props, ASheetWithoutALoopStopsBeforeItsLastCell)
{
    const Ref<SceneObject> sign =
        Spawn("{name: Sign, MeshRenderer: {material: Materials/Rough}, Spritesheetplayer: {_uvTieX: 4, _uvTieY: 2}}");
    RunSeconds(1.2f);
    // With four columns a cell is 0.25 wide, so 0.5 is the third column. The last cell would be at
    // 0.75.
    EXPECT_EQ(sign->Get<MeshRenderer>()->SharedMaterial()->TextureOffset("_MainTex"), Vector2(0.5f, 0));
}

} // namespace
