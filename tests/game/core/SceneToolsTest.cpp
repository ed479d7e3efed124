/*
 * Exercises the helpers that game code uses on scene objects: searching and sorting the hierarchy,
 * delayed lookups and copies, sprite and label sizing, blinking, sound sets, bodykit import and
 * money labels. Each test builds its own small scene and, where a helper works over time, advances
 * the engine by frames or seconds before looking at the result. Several checks cover the unhappy
 * path, such as a destroyed object, a cancelled copy, a duplicate id or a missing label.
 */
#include "engine/audio/SoundSource.h"
#include "engine/content/Resources.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "game/core/components/LifeDestroyTimer.h"
#include "game/core/components/SoundSetItem.h"
#include "game/core/extensions/AudioSourceExtensions.h"
#include "game/core/extensions/ComponentCopy.h"
#include "game/core/extensions/ExtensionMethods.h"
#include "game/core/extensions/GOExtensions.h"
#include "game/core/extensions/ObjectExtensions.h"
#include "game/core/extensions/TransformExtensions.h"
#include "game/core/tools/CatalogueImport.h"
#include "game/core/tools/HelpTools.h"
#include "game/core/tools/MiscTools.h"
#include "game/core/tools/MiscToolsCommon.h"
#include "game/shop/prices/Price.h"
#include "support/Frames.h"

#include <gtest/gtest.h>

namespace {

using namespace ObjectExtensions;

TEST(SceneTools, SearchesDifferInWhatTheyPrefer)
{
    const auto root = SceneObject::Create("Root");
    const auto folder = SceneObject::Create("Z", root);
    const auto deep = SceneObject::Create("Wheel", folder);
    const auto near = SceneObject::Create("Wheel", root);
    // Both searches look for the same name, but this one prefers the direct child, while the next
    // goes down into Z first and finds the deeper object.
    EXPECT_EQ(MiscToolsCommon::FindInHierarhy(root, "Wheel"), near);
    EXPECT_EQ(Additions::GetObjectByNameInChildren(root, "Wheel"), deep);
    // Matching ignores case and accepts part of a name, and an object is listed once per pattern
    // that it matches, hence the pairs.
    EXPECT_EQ(ExtensionMethods::FindMatchRecursivelyArray(root, {"wheel", "whe"}),
              (std::vector{near, near, deep, deep}));
    EXPECT_EQ(GOExtensions::GetPath(deep), "/Root/Z/Wheel");

    TransformExtensions::SortRecursively(root, false, true);
    EXPECT_EQ(root->Child(0), near);
    TransformExtensions::SortRecursively(root, true, true);
    EXPECT_EQ(root->Child(0), folder);
    // The null in the middle must be skipped, so that deep, which comes after it, is still
    // switched off.
    MiscTools::SetObjectsActivity(false, near, nullptr, deep);
    EXPECT_FALSE(deep->IsActiveSelf());
}

TEST(SceneTools, ALookupWaitsOutALongFrameAndFailsIfItsObjectGoes)
{
    const auto object = SceneObject::Create("Icon");
    const auto sprite = object->Add<Sprite>();
    RunFrames();
    // After a frame of normal length the lookup is finished at once, with no further frame needed.
    EXPECT_EQ(GetComponentAsync<Sprite>(object).Result(), sprite);

    const auto doomed = SceneObject::Create("Doomed");
    // A frame of 18.1 ms counts as long, so lookups started after it are put off to a later frame.
    Time::SetNextFrameLength(0.0181);
    RunFrames();
    const auto late = GetComponentInChildrenAsync<Sprite>(object);
    const auto lost = GetComponentAsync<Sprite>(doomed);
    EXPECT_FALSE(late.IsDone());
    // Destroyed while its lookup is still waiting, so reading that result throws instead of giving
    // a null component.
    doomed->DestroyNow();
    RunFrames();
    EXPECT_EQ(late.Result(), sprite);
    EXPECT_THROW(lost.Result(), MissingReference);
    // A destroyed object counts as null for the engine although the reference itself still points
    // to something.
    EXPECT_TRUE(IsNullObject(doomed));
    EXPECT_FALSE(IsSystemNull(doomed));
}

TEST(SceneTools, ACancelledCopyLeavesNothingBehind)
{
    const auto parent = SceneObject::Create("Parent");
    const auto original = SceneObject::Create("Icon")->Add<Sprite>();
    const CancelSource cancel;
    const auto wanted = InstantiateAsync(original, parent);
    const auto unwanted = InstantiateAsync(original, parent, cancel.Token());
    // Cancelled before any frame has run, so the unwanted copy must never become a child of the
    // parent.
    cancel.Cancel();
    RunFrames(2);
    EXPECT_TRUE(unwanted.WasCancelled());
    ASSERT_EQ(parent->ChildCount(), 1);
    EXPECT_EQ(wanted.Result(), parent->Child(0)->Get<Sprite>());

    const auto material = std::make_shared<Material>();
    const auto twin = InstantiateAsync(material);
    RunFrames();
    // A shared asset is copied too: the result is a different object, not a second pointer to the
    // same one.
    EXPECT_NE(twin.Result(), material);

    original->SetSortingOrder(4);
    EXPECT_EQ(ComponentExtensions::CopyComponent(parent, original)->SortingOrder(), 4);
}

TEST(SceneTools, FitsPicturesAndTexts)
{
    const auto sprite = SceneObject::Create("Icon")->Add<Sprite>();
    sprite->SetTexture(std::make_shared<Texture>(100, 50));
    // The texture is 100 by 50, so the height must stay half the width. A box of 400 gives 400 by
    // 200 when stretching and the natural 100 by 50 when not, and a box of 40 shrinks the sprite
    // to 40 by 20 even without stretching.
    for (const auto& [box, stretch, width] : {std::tuple{400, true, 400}, {400, false, 100}, {40, false, 40}}) {
        MiscToolsCommon::ResizeSlicedSpriteAccordingToTextureProportions(sprite, Vector2(box), stretch);
        EXPECT_EQ(sprite->Size(), Vector2(width, width / 2));
    }

    const auto label = SceneObject::Create("Name")->Add<Label>();
    label->SetText("Снайпер");
    // The limit is exactly the width of the first three letters, so the cut also has to fall
    // between whole Cyrillic letters, which take two bytes each in UTF-8.
    HelpTools::ClampLabelText(label, label->Measure("Сна").width);
    EXPECT_EQ(label->Text(), "Сна");
}

TEST(SceneTools, BlinkingBeginsHiddenAndEndsWithItsHost)
{
    const auto arrow = SceneObject::Create("Arrow");
    const auto outside = SceneObject::CreateOutsideScene("Host");
    const auto host = outside->Add<LifeDestroyTimer>();
    // Set while the host is still outside the scene, so that the timer enters it with the 0.8 s
    // life already in place.
    host->lifeTime = 0.8f;
    outside->EnterScene();
    RunOn(*host, [&] { return MiscToolsCommon::BlinkingRoutine(arrow, 0.5f); });
    EXPECT_FALSE(arrow->IsActiveSelf());
    // Runs past the host's 0.8 s life. The routine ends with its host and must leave the arrow
    // visible.
    RunSeconds(1.2f);
    EXPECT_FALSE(host);
    EXPECT_TRUE(arrow->IsActiveSelf());
}

TEST(SceneTools, ASoundSetLendsItsSettingsAndPlays)
{
    const auto steps = Resources::Load<SoundSetItem>("SoundSets/Steps");
    const auto source = SceneObject::Create("Feet")->Add<SoundSource>();
    AudioSourceExtensions::CopyProperties(source, *steps);
    EXPECT_EQ(source->maxDistance, 25);
    // An empty set plays nothing, and the requested pitch must not reach the source.
    EXPECT_FALSE(SoundSetItem().PlayRandom(source, 1.2f));
    EXPECT_EQ(source->pitch, 1);
    EXPECT_TRUE(steps->PlayRandom(source, 1.2f));
    EXPECT_EQ(source->pitch, 1.2f);
    EXPECT_TRUE(source->IsPlaying());
}

struct Kit : Component {
    void LoadFromDictionary(const Value& record) { id = record["id"].AsInt(); }
    // Stays -1 for a kit that received no record.
    int id = -1;
};

TEST(SceneTools, BodykitsTakeTheRecordsThatTheirNamesGive)
{
    const CapturedLog log;
    std::vector<Ref<Kit>> kits;
    // The number may stand before or after the underscore. A name without one, like "camo", takes
    // record 0, while "a_b" matches nothing.
    for (const char* name : {"12_camo", "camo_13", "camo", "a_b"})
        kits.push_back(SceneObject::Create(name)->Add<Kit>());
    Value records;
    // Listed in another order than the kits, so the result depends on the ids and not on
    // positions; 99 has no kit and must be logged.
    for (const int id : {13, 0, 12, 99})
        records.Add(ValueDictionary{{"id", id}});

    HelpTools::ImportComponentsBodykitInEditor(kits, ValueDictionary{{"decals", records}}, "decals");
    EXPECT_EQ((std::vector{kits[0]->id, kits[1]->id, kits[2]->id, kits[3]->id}), (std::vector{12, 13, 0, -1}));
    EXPECT_EQ(log.Count("No id specified"), 1);
    EXPECT_TRUE(log.Has("No gameobject on the scene for loading BodyKit (id=99)"));

    // A second kit with id 12 makes the match ambiguous, which throws even when there are no
    // records to load.
    kits.push_back(SceneObject::Create("12_twin")->Add<Kit>());
    EXPECT_THROW(HelpTools::ImportComponentsBodykitInEditor(kits, {}, "decals"), std::invalid_argument);
}

TEST(SceneTools, AMoneyLabelTakesOneMoreColourCodeEachTimeAndAMissingOneIsLogged)
{
    const CapturedLog log;
    const Ref<Label> label = SceneObject::Create("Price")->Add<Label>();
    label->SetText("150");
    const Price gold(150, PriceCurrency::Gold);
    MiscTools::SetMoneySpecificColorIfCan(label, gold);
    EXPECT_EQ(label->Text(), "150") << "a label without colour codes keeps its text";

    label->SetColorCodes(true);
    label->SetAlpha(0.5f);
    MiscTools::SetMoneySpecificColorIfCan(label, gold);
    EXPECT_EQ(label->GetColor(), Color::WHITE.WithAlpha(0.5f)) << "it turns white and keeps its alpha";
    // Puts another code in front without removing the earlier one, so the two calls made since
    // colour codes were switched on leave two prefixes.
    MiscTools::SetMoneySpecificColorForLabelIfCan(label, gold, 0.25f);
    EXPECT_EQ(label->Text(), "^CFFFFFFFF^CFFFFFFFF150");
    EXPECT_EQ(label->GetColor(), Color::WHITE.WithAlpha(0.25f));
    EXPECT_TRUE(log.Errors().empty());

    MiscTools::SetMoneySpecificColorIfCan(nullptr, gold);
    // A missing price is handled like the missing label above: one error each, and the label's
    // text stays as it was.
    MiscTools::SetMoneySpecificColorForLabelIfCan(label, std::nullopt);
    EXPECT_EQ(log.Count("Cant SetMoneySpecificColor. lbl or price is NULL"), 2);
    EXPECT_EQ(label->Text(), "^CFFFFFFFF^CFFFFFFFF150");
}

} // namespace
