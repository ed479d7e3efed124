/*
 * Spawns a gallery scene full of interface animations, indicators and widgets, lets frames pass
 * and checks positions, scales, colours and texts at chosen moments. The fixture starts the hub
 * services and waits for the texts to load before it spawns the gallery, and the tests reach its
 * objects by path from the root. Several of those objects animate from the moment they show, so
 * the frames a test has already run count towards its later checks. Input goes in as finger events
 * in screen pixels and takes effect on the next frames.
 */
#include "engine/content/Resources.h"
#include "engine/input/InputFeed.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/render/Texture.h"
#include "engine/widgets/InterfaceCamera.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ScrollArea.h"
#include "engine/widgets/Sprite.h"
#include "game/core/messages/GlobalMessages.h"
#include "game/core/tools/TimedRoutines.h"
#include "game/media/scenery/ParticleSystemWrapper.h"
#include "game/startup/GameData.h"
#include "game/ui/animation/AnimUIController.h"
#include "game/ui/elements/ActivationScript.h"
#include "game/ui/elements/ConditionHelper.h"
#include "game/ui/helpers/BackgroundChanger.h"
#include "game/ui/helpers/SpriteFromRes.h"
#include "game/ui/helpers/TextScaleFitMB.h"
#include "game/ui/helpers/TextTie.h"
#include "game/ui/indicators/DeltaProgressBar.h"
#include "game/ui/indicators/NumericIndicator.h"
#include "game/ui/indicators/ProgressBar.h"
#include "game/ui/indicators/ProgressBarQuantized.h"
#include "game/ui/menus/ContextMenu.h"
#include "game/ui/menus/ContextMenuItem.h"
#include "game/ui/tweens/TweenBlink.h"
#include "game/ui/tweens/TweenScale.h"
#include "game/ui/tweens/TweenShake.h"
#include "support/Frames.h"
#include "support/HubServices.h"

#include <gtest/gtest.h>

namespace {

// The members are destroyed in reverse order of declaration, so reset outlives both the root and
// the log.
class Motion : public testing::Test {
protected:
    void SetUp() override
    {
        StartHubServices();
        // A fatal failure in SetUp keeps the test body from running, so no test goes on without
        // texts or with an empty root.
        ASSERT_TRUE(RunUntil(Localizer::Loaded));
        root = Resources::Spawn("MotionGallery");
    }

    template <class T>
    Ref<T> At(std::string_view path) const
    {
        // What Find gives is used unchecked, here and in the two helpers below, so a path must
        // name an object that is in the gallery.
        return root->Find(path)->Get<T>();
    }

    bool Shows(std::string_view path) const { return root->Find(path)->IsActiveSelf(); }
    float Height(std::string_view path) const { return root->Find(path)->LocalPosition().y; }

    const ResetAtEnd reset;
    Ref<SceneObject> root;
    CapturedLog log;
};

TEST_F(Motion, ABounceRisesTenUnitsInTwentyFiveFramesAndReturns)
{
    const auto height = [&] { return Height("Icons/Bounce/Icon"); };
    // The frame that first lifts the icon counts as the first of the twenty-five. Another 23 make
    // 24, and at 0.4 units a frame that is 9.6; one more gives the full 10.
    ASSERT_TRUE(RunUntil([&] { return height() > 0; }));
    RunFrames(23);
    EXPECT_NEAR(height(), 9.6f, 0.01f);
    RunFrames();
    EXPECT_NEAR(height(), 10, 0.01f);
    // The way down has to fit into these frames, and the icon must then be at exactly zero, not
    // merely near it.
    RunFrames(27);
    EXPECT_EQ(height(), 0);

    // The bounce repeats by itself, so the icon is up again here. Stopping must put it back at
    // rest rather than leave it hanging in mid-air.
    RunFrames(10);
    EXPECT_GT(height(), 0);
    At<AnimUIController>("Icons/Bounce")->Stop();
    RunFrames(10);
    EXPECT_EQ(height(), 0);
}

TEST_F(Motion, AVipNeverSeesWhatIsNotForHim)
{
    // The flag is set before Run, so that the controller is started for a player who is already a
    // VIP.
    ProfileInfo::Instance()->SetIsPlayerVIP(true);
    At<AnimUIController>("Icons/Bounce")->Run();
    RunFrames(10);
    EXPECT_EQ(Height("Icons/Bounce/Icon"), 0);
    // These two animations move within the same ten frames, which shows that the bounce stands
    // still for the player's sake and not for want of time.
    EXPECT_GT(root->Find("Icons/Scaling/Icon")->LocalScale().x, 1);
    EXPECT_LT(At<Sprite>("Icons/Blink/Icon")->Alpha(), 1);
}

TEST_F(Motion, AnAnimationRunsWhileItsObjectShowsAndTakesOthersAlong)
{
    const auto controllers = root->Find("Icons/Alarm")->GetAll<AnimUIController>();
    // Each call runs three frames before it looks, so that a change of visibility can take effect.
    // The second controller is reported first, then the first one, then that of Echo, which no
    // line here switches: it runs just when the first controller does.
    const auto running = [&] {
        RunFrames(3);
        return std::vector{controllers[1]->IsRunning(), controllers[0]->IsRunning(),
                           At<AnimUIController>("Icons/Echo")->IsRunning()};
    };
    EXPECT_EQ(running(), (std::vector{true, false, false}));
    root->Find("Icons/BlinkingIcon/Icon")->SetActive(true);
    EXPECT_EQ(running(), (std::vector{false, true, true}));
    root->Find("Icons/BlinkingIcon/Icon")->SetActive(false);
    RunSeconds(1.5f);
    EXPECT_EQ(running(), (std::vector{true, false, false}));
}

TEST_F(Motion, ABlinkAlternatesUntilItIsStopped)
{
    At<TweenBlink>("Icons/BlinkingIcon")->Play();
    RunSeconds(0.2f);
    // The looks fall at about 0.2, 0.55 and 0.9 seconds after Play, each in another phase of the
    // blink.
    for (const bool shown : {true, false, true}) {
        EXPECT_EQ(Shows("Icons/BlinkingIcon/Icon"), shown);
        RunSeconds(0.35f);
    }
    At<TweenBlink>("Icons/BlinkingIcon")->Stop();
    // A false result means the icon was not seen at all for a whole second, so stopping leaves it
    // hidden.
    EXPECT_FALSE(RunUntil([&] { return Shows("Icons/BlinkingIcon/Icon"); }, 1));
}

TEST_F(Motion, ALabelBlinksThroughItsElement)
{
    const Ref<SceneObject> object = Resources::Spawn("Widgets/Label");
    MiscToolsCommon::BlinkingRoutine(MiscToolsCommon::GetSceneObjectInterfaceElement(object), 1);
    // No frame has run since the call, so the routine must take its first step inside the call
    // itself.
    EXPECT_EQ(object->Get<Label>()->Alpha(), 0);
    RunSeconds(1.5f);
    EXPECT_EQ(object->Get<Label>()->Alpha(), 1);
}

TEST_F(Motion, ACounterPopsAndHidesAtZero)
{
    const auto counter = At<NumericIndicator>("TintedButton/Counter");
    EXPECT_FALSE(Shows("TintedButton/Counter"));
    counter->SetValue(3);
    // The pop is caught near its peak of 1.2, with some slack for the frame it falls on. By about
    // 0.67 seconds the scale must be exactly 1 again.
    RunSeconds(0.27f);
    EXPECT_NEAR(counter->Object().LocalScale().x, 1.2f, 0.03f);
    RunSeconds(0.4f);
    EXPECT_EQ(counter->Object().LocalScale().x, 1);
    // Minus one does not hide the counter as zero does: it shows a mark in place of a number.
    counter->SetValue(-1);
    EXPECT_EQ(At<Label>("TintedButton/Counter/Label")->Text(), "!");
    counter->SetValue(0);
    EXPECT_FALSE(Shows("TintedButton/Counter"));
}

TEST_F(Motion, AMenuClosesUpOverHiddenItems)
{
    const auto menu = At<ContextMenu>("Menu");
    // The wrapper is shown by hand first, so that finding it hidden at the end is a real change.
    menu->wrapper->SetActive(true);
    menu->HideMenuItem("Invite");
    // Hiding the same item twice must close the gap only once. Three rows of 75 are left, at 0,
    // -75 and -150, and the background is 3 * 75 = 225 high.
    menu->HideMenuItem("Invite");
    EXPECT_EQ(Height("Menu/Wrapper/Message"), 0);
    EXPECT_EQ(Height("Menu/Wrapper/Befriend"), -75);
    EXPECT_EQ(Height("Menu/Wrapper/Block"), -150);
    EXPECT_EQ(menu->sprBg->Size().y, 225);

    menu->ShowMenuItem("Invite");
    // With Invite back and one item added there are five rows: the last stands at -4 * 75 = -300
    // and the background is 375 high. The item's name is also the key of its text.
    menu->AddMenuItem("lblClose", "CloseLabel");
    EXPECT_EQ(Height("Menu/Wrapper/lblClose"), -300);
    EXPECT_EQ(At<Label>("Menu/Wrapper/lblClose/CloseLabel")->Text(), Localizer::GetText("lblClose"));
    EXPECT_EQ(menu->sprBg->Size().y, 375);

    // The loop walks the menu's own list, so HideMenuItem must not add or remove entries in it.
    // With every item hidden the wrapper goes too, but the background keeps the height of one row.
    for (const Ref<ContextMenuItem>& item : menu->menuItems)
        menu->HideMenuItem(item->Object().Name());
    EXPECT_FALSE(Shows("Menu/Wrapper"));
    EXPECT_EQ(menu->sprBg->Size().y, 75);
}

// Both prefixes are skipped, and digits seven and eight are the alpha: 80 gives 128. Three digits
// are refused with an exception. The way back writes no alpha for an opaque colour and pads each
// byte to two digits, so 10 becomes 0A.
TEST(HexToColor, ReadsSixOrEightDigits)
{
    EXPECT_EQ(HexToColor::hexToColor("#9E9A50"), Color::FromBytes(158, 154, 80));
    EXPECT_EQ(HexToColor::hexToColor("0x9A9A9A80"), Color::FromBytes(154, 154, 154, 128));
    EXPECT_THROW(HexToColor::hexToColor("FFF"), std::invalid_argument);
    EXPECT_EQ(HexToColor::colorToHex({154, 154, 10, 255}), "9A9A0A");
}

TEST_F(Motion, ABarIsClampedAndHidesItsFillerAtZero)
{
    const auto bar = At<ProgressBar>("ProgressBar");
    // The full width is 400, so 0.25 gives 100 and 1.5 stops at 400. The 0.5 after a negative
    // value checks that a hidden filler comes back, and a fraction as tiny as 5e-7 counts as zero.
    for (const auto& [fraction, width] : {std::pair{0.25f, 100}, {1.5f, 400}, {-0.2f, 0}, {0.5f, 200}, {5e-7f, 0}}) {
        bar->SetPercentage(fraction);
        EXPECT_EQ(Shows("ProgressBar/Filler") ? bar->FillerWidth() : 0, width) << fraction;
    }

    const auto cells = At<ProgressBarQuantized>("CellBar");
    cells->SetSize(5);
    // Position 7 is past the five cells, so all five are filled, 28 units each, and nothing is
    // left for the empty part.
    cells->SetPosition(7);
    EXPECT_EQ(At<Sprite>("CellBar/Filled")->Size().x, 5 * 28);
    EXPECT_EQ(At<Sprite>("CellBar/Empty")->Size().x, 0);
}

TEST_F(Motion, AValueAndItsChangeAreWrittenThePlayersWay)
{
    const auto bar = At<DeltaProgressBar>("Damage");
    // The culture is shared by the whole program, so it is put back at the end. The checks in the
    // loop are not fatal, so a failed one does not skip that.
    const Culture kept = GameData::cultureInfo;
    const struct {
        const char* culture;
        const char* value;
        const char* change;
    } cases[] = {{"en-US", "30.00", "+2.10"}, {"fr-FR", "30,00", "+2,10"}, {"de-DE", "30,00", "+2,10"}};
    for (const auto& [culture, value, change] : cases) {
        GameData::cultureInfo = Culture::Named(culture);
        bar->maxValue = 100;
        // The text shows the secondary value, and the change is the secondary less the primary: 30
        // - 27.9 = 2.1, written with a sign and two decimals.
        bar->primaryValue = 27.9f;
        bar->secondaryValue = 30;
        bar->Calculate();
        EXPECT_EQ(At<Label>("Damage/Value")->Text(), value) << culture;
        EXPECT_EQ(At<Label>("Damage/Delta")->Text(), change) << culture;
    }
    GameData::cultureInfo = kept;
}

TEST_F(Motion, AChangeCoversTheStretchBetweenTheTwoValues)
{
    const auto bar = At<DeltaProgressBar>("Damage");
    const auto change = At<Sprite>("Damage/Change");
    bar->maxValue = 100;
    bar->primaryValue = 40;
    const struct {
        float after;
        bool isInverse;
        float from, to;
        bool isGood;
    } cases[] = {{50, false, 160, 200, true}, {50, true, 160, 200, false}, {25, true, 100, 160, true}};
    for (const auto& [after, isInverse, from, to, isGood] : cases) {
        bar->secondaryValue = after;
        bar->isInverse = isInverse;
        bar->Calculate();
        EXPECT_NEAR(change->WorldBounds().Min().x - bar->Object().Position().x, from, 0.01f);
        EXPECT_NEAR(change->WorldBounds().Max().x - bar->Object().Position().x, to, 0.01f);
        // Good and bad are told apart by whether green or red is the stronger part of the colour.
        EXPECT_EQ(change->GetColor().g > change->GetColor().r, isGood);
    }
    // With equal values there is no stretch to show, so both the stripe and its text must be
    // hidden.
    bar->secondaryValue = 40;
    bar->Calculate();
    EXPECT_FALSE(Shows("Damage/Change") || Shows("Damage/Delta"));
}

TEST_F(Motion, ALongTextShrinksToItsBoxInEveryLanguage)
{
    const auto label = At<Label>("FittedLabel");
    for (const auto language : {LocalizationLanguage::Russian, LocalizationLanguage::English}) {
        Localizer::SetLanguage(language);
        // A language loads over several frames, and the label needs a little longer to fit its new
        // text.
        ASSERT_TRUE(RunUntil(Localizer::Loaded));
        RunFrames(2);
        EXPECT_NEAR(label->LocalArea().width, 60, 0.01f);
    }
    // Dividing by the scale gives the width at scale 1. Half of that is too narrow for one line,
    // so the text wraps and has to be fitted anew.
    label->SetWrapWidth(label->LocalArea().width / label->Scale().x / 2);
    At<TextScaleFitMB>("FittedLabel")->FitText();
    EXPECT_NEAR(label->Scale().y, 0.5f, 0.001f);
}

TEST_F(Motion, ATiedIconFollowsTheEndOfItsText)
{
    // No frame runs before the check, so SetText must move the icon itself.
    At<TextTie>("TiedPrice")->SetText("12 500");
    EXPECT_NEAR(root->Find("TiedPrice/Icon")->LocalPosition().x, At<Label>("TiedPrice")->LocalArea().width + 30, 0.01f);
}

TEST_F(Motion, APanelHiddenWhileItSlidesStartsAgain)
{
    const Ref<SceneObject> panel = root->Find("SlidingPanel");
    // The slide began when the gallery was spawned, so the panel is hidden on its way. It must
    // wait at its start, 1220, and then cover the full 600 units to 620 when it is shown again.
    RunSeconds(0.3f);
    panel->SetActive(false);
    RunSeconds(1);
    EXPECT_EQ(panel->LocalPosition().x, 1220);
    panel->SetActive(true);
    RunSeconds(0.8f);
    EXPECT_EQ(panel->LocalPosition().x, 620);
}

TEST_F(Motion, AStateChangesOnlyWhatItNames)
{
    const auto looks = At<ConditionHelper>("SlidingPanel");
    looks->SetState(0);
    EXPECT_EQ(looks->StateString(), "Calm");
    EXPECT_EQ(At<Sprite>("SlidingPanel/Mark")->PictureName(), "star");
    // Both states are set before anything is checked, so the picture, the word and the height
    // below are what the two leave behind together.
    looks->SetState(1);
    looks->SetState(2);
    EXPECT_EQ(looks->StateString(), "1");
    EXPECT_EQ(At<Sprite>("SlidingPanel/Mark")->PictureName(), "target");
    EXPECT_EQ(At<Label>("SlidingPanel/Word")->Text(), "Enemy");
    EXPECT_EQ(Height("SlidingPanel/Mark"), 40);
}

TEST_F(Motion, BackgroundsAndPicturesAreSwitchedByName)
{
    // Red replaces gold, while none leaves the last background showing.
    for (const BgColorType type : {BgColorType::gold, BgColorType::red, BgColorType::none})
        At<BackgroundChanger>("RewardBackground")->SetBg(type);
    EXPECT_TRUE(Shows("RewardBackground/Red") && !Shows("RewardBackground/Gold"));

    At<SpriteFromRes>("ProductPicture")->SetTexture("Missing");
    EXPECT_TRUE(log.Has("Cant find texture content/Lumbrook/Textures/2x/Missing"));
    EXPECT_EQ(At<Sprite>("ProductPicture/Picture")->GetTexture()->name, "Blank");
    // Hiding the gallery makes the picture give up its texture for the plain white one.
    root->SetActive(false);
    EXPECT_EQ(At<Sprite>("ProductPicture/Picture")->GetTexture()->name, "white");
}

TEST_F(Motion, AShakeStaysInThePlaneOfTheScreenAndSettlesWhereItBegan)
{
    for (const std::string_view kind : {"Perlin", "Random", "Periodic"}) {
        SCOPED_TRACE(kind);
        const Ref<SceneObject> shaker = root->Find("Shakers")->Find(kind);
        const Vector3 start = shaker->LocalPosition();
        const Ref<TweenShake> shake = shaker->Get<TweenShake>();
        shake->Play();
        // Of the half second, the last tenth keeps at most four tenths of the reach, or two tenths with noise.
        const float lastReach = kind == "Perlin" ? 2 : 4;
        float farthest = 0;
        // The limit of one second keeps a shake that does not end from hanging the test.
        for (float elapsed = 0; shake->IsTweenInProgress() && elapsed < 1; elapsed += Time::Delta()) {
            RunFrames();
            const Vector3 offset = shaker->LocalPosition() - start;
            EXPECT_EQ(offset.z, 0);
            // The time includes the frame just run, so the tighter bound holds from 0.45 seconds
            // on.
            EXPECT_LE(std::max(std::abs(offset.x), std::abs(offset.y)),
                      elapsed + Time::Delta() >= 0.45f ? lastReach : 10);
            farthest = std::max(farthest, Length(offset));
        }
        // A shake that did not move at all would meet every bound above, so it must also have gone
        // more than one unit.
        EXPECT_GT(farthest, 1);
        EXPECT_FALSE(shake->IsTweenInProgress());
        EXPECT_EQ(shaker->LocalPosition(), start);
    }
}

TEST_F(Motion, APressShrinksTheButtonAndItGrowsBack)
{
    const Ref<SceneObject> button = root->Find("TintedButton");
    const auto size = [&] { return button->LocalScale().x; };
    ASSERT_TRUE(RunUntil([&] { return size() < 1; }, 0.1f));
    // The scale is compared exactly, so the shrinking must land on 0.9 itself and not just pass by
    // it.
    ASSERT_TRUE(RunUntil([&] { return size() == 0.9f; }, 0.15f));
    ASSERT_TRUE(RunUntil([&] { return size() == 1; }, 0.15f));
    RunSeconds(0.5f);
    EXPECT_EQ(size(), 1);

    button->SetActive(false);
    button->SetActive(true);
    RunFrames(3);
    EXPECT_LT(size(), 1);
}

TEST_F(Motion, ADraggedItemKeepsTheGrabbedPointUnderTheFinger)
{
    const Ref<InterfaceCamera> camera = root->Get<InterfaceCamera>();
    // Points are given from the centre of a 1920 by 1080 screen, and the camera wants them from
    // its corner, hence the shift by half of each side.
    const auto pixel = [&](Vector2 point) { return camera->PointToScreen(point + Vector2(960, 540)); };
    const Ref<SceneObject> handle = root->Find("Handle");

    InputFeed::FingerDown(1, pixel({650, -190}));
    RunFrames();
    for (const Vector2& finger : {Vector2(700, -250), Vector2(400, 100)}) {
        InputFeed::FingerMove(1, pixel(finger));
        RunFrames();
        // The handle is grabbed 30 units right of and 10 above its position, and that offset must
        // stay the same wherever the finger goes.
        EXPECT_NEAR(handle->LocalPosition().x, finger.x - 30, 0.5f);
        EXPECT_NEAR(handle->LocalPosition().y, finger.y - 10, 0.5f);
    }
    InputFeed::FingerUp(1);
    RunFrames();
    // The second finger lands far from the handle, so its move must not drag it: x stays at 400 -
    // 30 = 370.
    InputFeed::FingerDown(2, pixel({-900, -500}));
    InputFeed::FingerMove(2, pixel({-800, -400}));
    RunFrames();
    EXPECT_NEAR(handle->LocalPosition().x, 370, 0.5f);
}

TEST_F(Motion, EffectsFadeFromTheAlphaTheyHadAtFirst)
{
    const Ref<SceneObject> fire = SceneObject::Create("Fire", root);
    const Ref<ParticleEmitter> flame = SceneObject::Create("Flame", fire)->Add<ParticleEmitter>();
    flame->startColor = {1, 0.5f, 0, 0.8f};
    const Ref<ParticleSystemWrapper> wrapper = fire->Add<ParticleSystemWrapper>();

    wrapper->SetChildrenColor({0, 0, 1, 1});
    // The new alpha multiplies the flame's first one: 0.8 * 0.5 = 0.4. Starting from the alpha of
    // 1 just set with the colour would give 0.5.
    wrapper->SetChildrenAlpha(0.5f);
    EXPECT_EQ(flame->startColor, Color(0, 0, 1, 0.4f));
}

TEST_F(Motion, APanelFollowsARowFromBehindItAtASteadySpeed)
{
    const Ref<SceneObject> follower = root->Find("Follower");
    RunFrames(2);
    At<ScrollArea>("Lots")->SetContentLength(350);
    // The panel jumps to the end of the row at once and then slides back over 350 units. Arriving
    // between 3.4 and 3.6 seconds puts its speed at about 100 units a second.
    EXPECT_EQ(follower->LocalPosition().x, -300 + 350);
    RunSeconds(3.4f);
    EXPECT_GT(follower->LocalPosition().x, -300);
    RunSeconds(0.2f);
    EXPECT_EQ(follower->LocalPosition().x, -300);
}

TEST_F(Motion, APulseReturnsToItsOwnSizeWhenItIsHidden)
{
    const Ref<SceneObject> pulse = root->Find("Pulse");
    // The second round checks that showing the object again starts the pulse afresh, with its
    // short wait at normal size.
    for (int shown = 0; shown < 2; ++shown) {
        RunSeconds(0.05f);
        EXPECT_EQ(pulse->LocalScale().x, 1);
        RunSeconds(0.4f);
        EXPECT_GT(pulse->LocalScale().x, 1.2f);
        pulse->SetActive(false);
        // No frame runs after the hiding, so the size must be restored by the hiding itself.
        EXPECT_EQ(pulse->LocalScale(), Vector3(1));
        pulse->SetActive(true);
    }
}

TEST_F(Motion, AButtonIsTintedWhilePressed)
{
    const Ref<InterfaceCamera> camera = root->Get<InterfaceCamera>();
    const Ref<Sprite> plate = At<Sprite>("TintedButton");
    const Ref<Label> label = At<Label>("TintedButton/Label");
    const Color plateAtRest = plate->GetColor(), labelAtRest = label->GetColor();

    InputFeed::FingerDown(1, camera->PointToScreen(Vector2(-670, -180) + Vector2(960, 540)));
    RunFrames();
    EXPECT_NE(plate->GetColor(), plateAtRest);
    EXPECT_NE(label->GetColor(), labelAtRest);
    InputFeed::FingerUp(1);
    RunFrames();
    EXPECT_EQ(plate->GetColor(), plateAtRest);
    EXPECT_EQ(label->GetColor(), labelAtRest);
}

} // namespace
