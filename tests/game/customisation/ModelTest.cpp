/*
 * Checks how customisation shows on a model: patterns painted on the uniform, decals on the badge,
 * a seasonal hat on the head, and the text that lists a pattern's bonuses. The tests work on
 * copies of loaded templates and judge the result by the materials, active flags and children that
 * the components leave behind. Module names are parsed on bare scene objects, since only the name
 * counts there.
 */
#include "engine/content/Resources.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "game/customisation/bodykits/Decal.h"
#include "game/customisation/bodykits/Pattern.h"
#include "game/customisation/bodykits/PatternInEditor.h"
#include "game/customisation/model/BodykitController.h"
#include "game/customisation/model/HeadgearMB.h"
#include "game/customisation/model/Module.h"
#include "game/customisation/model/StickerKitZQ.h"
#include "game/customisation/shops/BodykitBonusFormatter.h"
#include "game/startup/GameData.h"
#include "support/Frames.h"
#include "support/Speaking.h"

#include <gtest/gtest.h>

namespace {

Ref<PatternInEditor> PatternSource()
{
    return Resources::LoadTemplate("Hangar/Shop/BodykitCatalogue")->Find("Patterns/5_Tiger")->Get<PatternInEditor>();
}

TEST(BodykitController, PaintsOnlyTheUniformAndTakesThePatternOffAgain)
{
    const Ref<SceneObject> model = Resources::LoadTemplate("PaintedModel")->Copy();
    const auto colorOf = [&](const char* part) {
        return model->Find(part)->Get<MeshRenderer>()->SharedMaterial()->GetColor("_ColorR");
    };
    // Taken before Init and painting, as the reference for the parts that must not change and for
    // the uniform once the pattern is off.
    const Color plain = colorOf("Uniform");
    const auto tiger = std::make_shared<Pattern>(*PatternSource());
    const Ref<BodykitController> bodykit = model->Get<BodykitController>();

    bodykit->Init();
    bodykit->DrawCamouflage(tiger, 1);
    EXPECT_EQ(colorOf("Uniform"), tiger->PropertyKeysToColors().At("_ColorR"));
    EXPECT_EQ(colorOf("Badge"), plain);
    EXPECT_EQ(colorOf("Boots"), plain);

    // A second look at the model must not take the painted material for the plain one.
    bodykit->Init();
    // A null pattern restores the plain material. Had the second Init stored the painted one as
    // the original, the tiger colour would remain.
    bodykit->DrawCamouflage(nullptr, 1);
    EXPECT_EQ(colorOf("Uniform"), plain);
    EXPECT_FALSE(bodykit->CurrentCamo());
}

TEST(BodykitController, WarnsOfAShaderMismatchOnlyWhenNoMaterialCouldTakeAPattern)
{
    const struct {
        const char* why;
        bool uniformMatches;
        bool copiedFirst;
        bool warns;
    } cases[] = {
        {"the model's own materials", true, false, false},
        {"copies that another component made first", true, true, false},
        {"no material with a pattern's shader", false, false, true},
    };
    for (const auto& [why, uniformMatches, copiedFirst, warns] : cases) {
        const Ref<SceneObject> model = Resources::LoadTemplate("PaintedModel")->Copy();
        const Ref<MeshRenderer> uniform = model->Find("Uniform")->Get<MeshRenderer>();
        if (!uniformMatches)
            uniform->SetMaterial(std::make_shared<Material>(*Shader::Find("Lit")));
        // Copies made before Init must still be recognised by their shader, or this case would
        // warn without need.
        if (copiedFirst)
            uniform->OwnMaterials();

        // Created in the loop, so each case sees only the lines of its own Init.
        const CapturedLog log;
        model->Get<BodykitController>()->Init();
        EXPECT_EQ(log.Has("Check BodykitController.patternShader"), warns) << why;
    }
}

TEST(Module, APartsNameGivesItsKindAndLevel)
{
    using enum ModuleType;
    const struct {
        const char* name;
        ModuleType type;
        int level;
    } cases[] = {{"body_gun_01_C", Cannon, 3},
                 {"a_armour_b_c", Armor, 3},
                 {"a_armor_b_A", Armor, 1},
                 {"a_shield_b_Bx", Tracks, 2},
                 {"a_wing_b_A", None, 1}};
    for (const auto& [name, type, level] : cases) {
        const Module part = Module::Parse(SceneObject::Create(name));
        EXPECT_EQ(std::pair(part.type, part.level), std::pair(type, level)) << name;
    }
    // With two parts there is nothing to read a level from, so parsing throws instead of guessing
    // one.
    EXPECT_ANY_THROW(Module::Parse(SceneObject::Create("body_gun")));
}

TEST(StickerKitZQ, ShowsOnlyTheDecalsThatItHasAnOffsetFor)
{
    const Ref<SceneObject> sticker = Resources::LoadTemplate("PaintedModel")->Copy()->Find("Badge");
    const Ref<StickerKitZQ> kit = sticker->Add<StickerKitZQ>();
    kit->offsets = {{4, {0.5f, 0}}};
    Decal decal(*SceneObject::Create("Decal")->Add<DecalInEditor>());

    kit->TryActivate(&decal);
    // The decal's id has no entry in offsets yet, so the sticker is hidden rather than shown with
    // a wrong picture.
    EXPECT_FALSE(sticker->IsActiveSelf());
    decal.id = 4;
    kit->TryActivate(&decal);
    EXPECT_TRUE(sticker->IsActiveSelf());
    // The offset selects the decal's part of the texture, so it has to reach the material as well
    // as switch the object on.
    EXPECT_EQ(sticker->Get<MeshRenderer>()->SharedMaterial()->TextureOffset("_MainTex"), Vector2(0.5f, 0));
}

TEST(HeadgearMB, WearsTheHatOnlyAtTheNewYearAndNotUnderACopysName)
{
    GameData::newYearHat = Resources::LoadTemplate("Lumbrook/Other/SpecialObjects/Templates/LBK_NY_cap");
    for (const bool holiday : {false, true}) {
        // Has to be set before the component is added below, which is when the hat is decided on.
        GameData::isNewYear = holiday;
        const Ref<SceneObject> head = SceneObject::Create("Head");
        head->Add<HeadgearMB>();
        // The lookup uses the plain template name, so a hat that kept a copy's name would count as
        // missing.
        EXPECT_EQ(bool(head->Find("LBK_NY_cap")), holiday);
    }
}

TEST(PatternBonusFormatter, ListsOnlyTheGains)
{
    ASSERT_TRUE(StartSpeaking(LocalizationLanguage::English));
    Pattern pattern(*PatternSource());
    pattern.speedGain = 0.05f;
    pattern.armorGain = -0.1f;
    // 0.05 is shown as 5 percent on a line of its own, and the negative armour gain is left out.
    EXPECT_EQ(PatternBonusFormatter().GetFormattedBonus(pattern), "\n+5% to speed");
}

} // namespace
