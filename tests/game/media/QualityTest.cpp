/*
 * Tests how a graphics quality level reaches the things that depend on it: material variants,
 * decorations, the frame rate limit and the messages that announce a change. The fixture writes
 * small materials and two prefabs into a temporary content root, so each expectation can be read
 * off the YAML. The tests then set a level directly, through the settings, or through a return of
 * focus, and look at what the spawned objects became. Scene work is spread over frames, so those
 * tests run frames between the change and the check.
 */
#include "engine/base/Files.h"
#include "engine/device/Folders.h"
#include "engine/device/Preferences.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Screen.h"
#include "engine/scene/Application.h"
#include "engine/scene/Scenes.h"
#include "game/core/messages/GlobalMessages.h"
#include "game/media/materials/MaterialSwitcher.h"
#include "game/media/materials/MaterialsContainer.h"
#include "game/media/quality/FpsLimiterHangar.h"
#include "game/server/settings/QualitySettings.h"
#include "game/server/settings/Settings.h"
#include "support/Frames.h"
#include "support/HubServices.h"

#include <gtest/gtest.h>

namespace {

// House serves the material tests, with two renderers on one shared material and a tagged roof.
// Garden serves the level tests, with a switcher and a cutter on its root. Each test spawns its
// own instance, since switching and cutting alter it.
class Quality : public testing::Test {
protected:
    Quality()
    {
        // Wall has both a _max and a _Umax variant, while Roof has none. That gives the tests one
        // material that can be swapped and one that has to stay as it is.
        for (const std::string name : {"Wall", "Wall_max", "Wall_Umax", "Roof"})
            root.Write("Lumbrook/Materials/" + name + ".yaml", "type: Material");
        root.Write("House.yaml", R"(
            name: House
            MaterialsContainer: {}
            children:
              - { name: Wall, MeshRenderer: { material: Lumbrook/Materials/Wall } }
              - { name: Gable, MeshRenderer: { material: Lumbrook/Materials/Wall } }
              - { name: Roof, tag: IgnoreMaterial, MeshRenderer: { material: Lumbrook/Materials/Roof } })");
        // The two highQuality entries are there on purpose: a tie at the best allowed level shows
        // which entry wins. Flowers starts inactive, so finding it active proves that the cutter
        // enabled it.
        root.Write("Garden.yaml", R"(
            name: Garden
            MeshRenderer: {}
            MaterialSwitcher:
              settings:
                - { minGraphicsLevel: mediumQuality, material: Lumbrook/Materials/Roof }
                - { minGraphicsLevel: highQuality, material: Lumbrook/Materials/Wall_max }
                - { minGraphicsLevel: highQuality, material: Lumbrook/Materials/Wall }
            QualityCutter:
              settings: [{ qualityLevel: 0, objectsToDisable: [Grass] }, { qualityLevel: 2, objectsToEnable: [Flowers] }]
            children: [{ name: Grass }, { name: Flowers, active: false }])");
        Folders::AddContentRoot(root.Path());
        StartHubServices();
        broker = Contexts::Project().Resolve<IMessageBrokerGlobal>();
    }

    static std::shared_ptr<Material> MaterialOf(const Ref<SceneObject>& object)
    {
        return object->Get<MeshRenderer>()->SharedMaterial();
    }

    // Declared first, so it is constructed before the folder and the broker reference and
    // destroyed after them.
    const ResetAtEnd reset;
    TemporaryFolder root;
    Ref<IMessageBrokerGlobal> broker;
};

TEST_F(Quality, MaterialsTakeTheirVariantWhereThereIsOne)
{
    const Ref<SceneObject> house = Resources::Spawn("House");
    const CapturedLog log;
    // No level is set before this call, so the _Umax name expected below comes from the quality in
    // force at the start of the test.
    QualityManager::Instance()->ChangeObjectMaterials(house);
    RunFrames(3);
    EXPECT_EQ(MaterialOf(house->Find("Gable"))->name, "Wall_Umax");
    EXPECT_FALSE(log.Has("Roof"));

    using enum MaterialQualityLevel;
    // The first entry spells out std::pair because the element type is deduced from it; the bare
    // braces after it could not supply one. mobile_max comes twice in a row, so asking again for
    // the current quality must leave Wall_max and not add a second suffix.
    for (const auto& [quality, name] : {std::pair{mobile_max, "Wall_max"},
                                        {mobile_max, "Wall_max"},
                                        {pc_max, "Wall_Umax"},
                                        {mobile_default, "Wall"}}) {
        // Gives this one renderer a material of its own before each change, while Gable stays on
        // the shared one that the loop checks.
        house->Find("Wall")->Get<MeshRenderer>()->OwnMaterial();
        QualityManager::ChangeMaterialQuality(quality);
        EXPECT_EQ(MaterialOf(house->Find("Gable"))->name, name);
        EXPECT_EQ(MaterialOf(house->Find("Roof"))->name, "Roof");
    }
    EXPECT_EQ(MaterialOf(house->Find("Wall"))->name, "Wall");
}

TEST_F(Quality, AChangeOfLevelCutsDecorationsForGood)
{
    // Level 3 is above the cutter's entry for level 0, so Grass survives, and it reaches the entry
    // for level 2, so Flowers is enabled.
    QualityManager::SetQualityLevel(3);
    const Ref<SceneObject> garden = Resources::Spawn("Garden");
    RunFrames();
    EXPECT_TRUE(garden->Find("Grass") && garden->Find("Flowers")->IsActiveSelf());

    QualityManager::SetQualityLevel(0);
    RunFrames();
    EXPECT_TRUE(Graphics::HasKeyword("QUALITY_LOW"));
    EXPECT_EQ(QualityManager::GetShellResPath("Bullet"), "Lumbrook/Shells/Bullet_min");
    // Find gives nothing, so Grass has been removed and not merely hidden; raising the level later
    // could not bring this object back.
    EXPECT_FALSE(garden->Find("Grass"));
}

TEST_F(Quality, ASwitcherTakesTheFirstOfTheBestSettingsAllowed)
{
    const Ref<SceneObject> garden = Resources::Spawn("Garden");
    // Level 2 admits just the medium entry, giving Roof. Level 4 admits all three, and of the two
    // high ones the earlier, Wall_max, wins. Level 0 admits none, so the material from the step
    // before stays; this makes the order of the steps matter.
    for (const auto& [level, name] : {std::pair{2, "Roof"}, {4, "Wall_max"}, {0, "Wall_max"}}) {
        garden->Get<MaterialSwitcher>()->Switch(level);
        EXPECT_EQ(MaterialOf(garden)->name, name) << level;
    }
}

TEST_F(Quality, AContainerMakesOneCopyOfEachSharedMaterial)
{
    const Ref<SceneObject> house = Resources::Spawn("House");
    const auto copies = house->Get<MaterialsContainer>()->Materials();
    // Wall and Gable share one material and so share one copy. Roof carries the IgnoreMaterial tag
    // and adds none, hence one copy for three renderers.
    ASSERT_EQ(copies.size(), 1u);
    // Pointers are compared here, not names: the copy has to be a different object from the loaded
    // asset, so that changing it leaves the asset alone.
    EXPECT_NE(copies[0], Resources::Load<Material>("Lumbrook/Materials/Wall"));
    EXPECT_EQ(MaterialOf(house->Find("Wall")), copies[0]);
    EXPECT_EQ(MaterialOf(house->Find("Gable")), copies[0]);
}

TEST_F(Quality, TheHangarIsLimitedAndABattleIsNot)
{
    const FpsLimiterHangar limiter({}, broker);
    broker->Publish(AfterHangarInitMessage{});
    EXPECT_EQ(Screen::TargetFrameRate(), 30);
    EXPECT_EQ(Screen::VerticalSyncCount(), 0);
    broker->Publish(WentToBattleMessage{});
    EXPECT_EQ(Screen::TargetFrameRate(), 60);
    // No message is published for this step, so the fall from 60 to 30 comes from the level alone.
    QualityManager::SetQualityLevel(1);
    EXPECT_EQ(Screen::TargetFrameRate(), 30);
}

TEST_F(Quality, ALevelReachesTheSceneryOneChangeAtATimeWithNoSettingsPage)
{
    // Guards the premise of the test: with no settings page present, the change has to be carried
    // through without one.
    ASSERT_FALSE(Settings::Instance());
    const Tracked listener;
    int heard = 0;
    broker->Receive<QualitySettingsChangedMessage>().Subscribe({&listener, [&] { ++heard; }});
    QualitySettings& quality = *QualitySettings::Instance();

    // A map's scenery is found by the map's name, a hangar's by the scene's own; each switcher takes a frame.
    for (const auto& [scene, scenery] :
         {std::pair{"scnb_Meadow", "Level_Meadow"}, {"Hangar_Meadow", "Hangar_Meadow"}}) {
        // Doubled braces come out of fmt as single ones, so the children stay YAML maps while the
        // two lone pairs take the scene and root names. With three gardens the change needs
        // several frames, which leaves time to catch it half done.
        root.Write(fmt::format("Scenes/{}.yaml", scene), fmt::format(R"(
            objects:
              - name: {}
                children: [{{ use: Garden }}, {{ use: Garden, name: Orchard }}, {{ use: Garden, name: Park }}])",
                                                                     scenery));
        Scenes::Load(scene);
        RunFrames();
        // Park is the last of the three children, so it is the one watched for the new material.
        const Ref<SceneObject> garden = Scenes::Find(std::string(scenery) + "/Park");
        ASSERT_TRUE(garden) << scene;
        // Drops whatever was announced during loading, so the counts of 1 and 2 below belong to
        // the two switches of this scene.
        heard = 0;
        const CapturedLog log;

        quality.SwitchTo(4);
        // Called with no frame in between, while the switch to 4 is still under way. It has to be
        // skipped, and the single announcement later shows that it did not start a second pass.
        Settings::SetQuality();
        EXPECT_TRUE(log.Has("SetQuality already in progress, skipping"));
        EXPECT_EQ(heard, 0) << "announced before the scenery was done";
        RunFrames(10);
        EXPECT_EQ(heard, 1) << scene;
        EXPECT_EQ(MaterialOf(garden)->name, "Wall_max");
        EXPECT_EQ(QualityManager::CurrentQualityLevel(), 4);

        // Ends on a level other than 4, so the next scene's switch to 4 is a real change again.
        quality.SwitchTo(2);
        RunFrames(10);
        EXPECT_EQ(heard, 2) << scene;
        EXPECT_EQ(MaterialOf(garden)->name, "Roof");
        EXPECT_EQ(Settings::GraphicsLevel(), 2);
        EXPECT_EQ(QualityManager::CurrentQualityLevel(), 2);
    }
}

TEST_F(Quality, TheStoredLevelComesBackWithTheFocusWhenThePresetWasChanged)
{
    const Tracked listener;
    int heard = 0;
    broker->Receive<QualitySettingsChangedMessage>().Subscribe({&listener, [&] { ++heard; }});
    // A frame runs after each report, so the loss and the return of focus are seen as two separate
    // events.
    const auto leaveAndReturn = [] {
        Application::ReportFocus(false);
        RunFrames();
        Application::ReportFocus(true);
        RunFrames();
    };
    // The stored level and the active preset now disagree, 3 against 1, which is the condition for
    // a restore.
    Preferences::SetInt(QualitySettings::GRAPHICS_LEVEL_KEY, 3);
    Graphics::SetPreset(1);
    const CapturedLog log;

    leaveAndReturn();
    RunSeconds(0.1f);
    EXPECT_EQ(Graphics::Preset(), 1) << "put back before the game settled";
    // Brings the wait to about 0.5 seconds after the return. The restore is thus pinned between
    // 0.1 and 0.5 seconds, and it has to happen once, with one announcement.
    RunSeconds(0.4f);
    EXPECT_EQ(log.Count("[Settings] Quality level mismatch on focus. Restoring to 3"), 1);
    EXPECT_EQ(Graphics::Preset(), 3);
    EXPECT_EQ(Settings::GraphicsLevel(), 3);
    EXPECT_EQ(QualityManager::CurrentQualityLevel(), 3);
    EXPECT_EQ(heard, 1);

    // With the preset as stored, coming back changes nothing.
    leaveAndReturn();
    RunSeconds(0.5f);
    EXPECT_EQ(log.Count("mismatch on focus"), 1);
    EXPECT_EQ(heard, 1);
}

} // namespace
