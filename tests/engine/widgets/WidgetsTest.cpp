/*
 * Drives the widgets through simulated fingers, keys and text, and checks the events, positions
 * and states that come out. The fixture spawns a fresh screen for each test and destroys it
 * afterwards; touch points are given from its middle and turned into pixels by the interface
 * camera. The touch helpers feed an event and then run frames, so its effects can be checked as
 * soon as they return. Button handlers write words into one shared string, which is emptied when
 * read, so an expectation covers just what happened since the previous reading. The layout tests
 * mostly skip the touches and read positions directly.
 */
#include "engine/content/ContentNode.h"
#include "engine/content/Resources.h"
#include "engine/content/TreeBuilder.h"
#include "engine/input/InputFeed.h"
#include "engine/render/Screen.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/Clickable.h"
#include "engine/widgets/HitBox.h"
#include "engine/widgets/InterfaceCamera.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/LayoutContainer.h"
#include "engine/widgets/Pointers.h"
#include "engine/widgets/ScreenAnchor.h"
#include "engine/widgets/ScrollArea.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/TextField.h"
#include "engine/widgets/ToggleGroup.h"
#include "support/Frames.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

class Widgets : public testing::Test {
protected:
    void TearDown() override { screen->DestroyNow(); }

    // The position is local to whichever parent is used, so for a button inside a list it is not a
    // point on the screen.
    template <class T>
    Ref<T> Spawn(const std::string& name, Vector3 at = {}, const Ref<SceneObject>& parent = nullptr)
    {
        const Ref<SceneObject> object = Resources::Spawn("Widgets/" + name, {.parent = parent ? parent : screen});
        object->SetLocalPosition(at);
        return object->Get<T>();
    }

    /// Points count from the middle of the screen.
    Vector2 Pixel(Vector2 point) const { return camera->PointToScreen(point + Vector2(960, 540)); }
    // The comma runs the frames after the event is fed. Fingers are told apart by number, so a
    // press that overlaps another needs a number of its own.
    void Down(Vector2 point, int finger = 1) { InputFeed::FingerDown(finger, Pixel(point)), RunFrames(); }
    void Move(Vector2 point, int finger = 1) { InputFeed::FingerMove(finger, Pixel(point)), RunFrames(); }
    void Up(int finger = 1) { InputFeed::FingerUp(finger), RunFrames(); }
    void Tap(Vector2 point) { Down(point), Up(); }

    // The words are appended as the events fire, so comparing the string checks their order and
    // number as well as their kinds.
    Ref<Touchable> HeardButton(Vector3 at = {}, const Ref<SceneObject>& parent = nullptr)
    {
        const Ref<Touchable> item = Spawn<Touchable>("Button", at, parent);
        item->down += {screen, [this] { heard += "down "; }};
        item->up += {screen, [this] { heard += "up "; }};
        item->clicked += {screen, [this] { heard += "click "; }};
        item->released += {screen, [this] { heard += "release "; }};
        return item;
    }
    std::string Heard() { return std::exchange(heard, ""); }

    std::string heard;
    // Has to stay above the camera: members are initialised in the order of declaration, and the
    // camera is taken from this object.
    Ref<SceneObject> screen = Resources::Spawn("Widgets/Screen");
    Ref<InterfaceCamera> camera = screen->Get<InterfaceCamera>();
};

} // namespace

TEST_F(Widgets, APressEndsWithAClickOnlyWhenItLiftsOverTheItem)
{
    // Each case acts between a Down on the button and an Up. Sliding to x 400 leaves the button
    // and gives "up", coming back gives "down" again, and the click depends on where the finger
    // lifts. Whatever ends the press early also gives "release" at once, so the later Up adds
    // nothing. The button destroyed in its own "up" handler is gone before "release" could be
    // heard.
    const struct {
        const char* why;
        std::function<void(Touchable&)> meanwhile;
        const char* heard;
    } cases[] = {
        {"a tap", [](Touchable&) {}, "down up click release "},
        {"slid off", [&](Touchable&) { Move({400, 0}); }, "down up release "},
        {"slid off and back", [&](Touchable&) { Move({400, 0}), Move({0, 0}); }, "down up down up click release "},
        {"hidden", [](Touchable& item) { item.Object().SetActive(false); }, "down up release "},
        {"disabled", [](Touchable& item) { item.SetEnabled(false); }, "down up release "},
        {"released by code", [](Touchable& item) { item.Release(); }, "down up release "},
        {"input off", [](Touchable&) { Pointers::SetEnabled(false), Pointers::SetEnabled(true); }, "down up release "},
        {"destroyed by its handler",
         [](Touchable& item) { item.up += {&item, [&item] { item.Object().DestroyNow(); }}; }, "down up "},
    };
    for (const auto& [why, meanwhile, expected] : cases) {
        const Ref<Touchable> item = HeardButton();
        Down({0, 0});
        meanwhile(*item);
        Up();
        EXPECT_EQ(Heard(), expected) << why;
        // The reference turns false once its object is destroyed, which the last case has already
        // done.
        if (item)
            item->Object().DestroyNow();
    }
}

TEST_F(Widgets, AClickableAnswersOnlyThePressesThatItsFiltersTake)
{
    // Modifiers have to match exactly: this filter refuses a press with Shift held, and the one
    // for Shift refuses Shift with Control. Either Shift key will do.
    const ActivationFilter plain{};
    const ActivationFilter withShift{.modifiers = KeyModifiers::Shift};
    const struct {
        const char* why;
        std::vector<ActivationFilter> activators;
        std::vector<Key> held;
        int taps;
        int clicks;
    } cases[] = {
        {"a plain tap", {plain}, {}, 1, 1},
        {"Shift held", {plain}, {Key::LeftShift}, 1, 0},
        {"Shift held, with a filter for it", {plain, withShift}, {Key::RightShift}, 1, 1},
        {"Shift and Control held, with a filter for Shift alone",
         {plain, withShift},
         {Key::LeftShift, Key::LeftControl},
         1,
         0},
        {"two quick taps, for a double press", {{.clickCount = 2}}, {}, 2, 1},
        {"a click that code makes", {}, {}, 0, 1},
    };
    for (const auto& [why, activators, held, taps, expected] : cases) {
        const Ref<Touchable> item = Spawn<Touchable>("Button");
        const Ref<Clickable> clickable = Clickable::Of(item->Object());
        clickable->activators = activators;
        int clicks = 0;
        // The handler holds a reference to a local of this pass, so the button has to be destroyed
        // before the pass ends.
        clickable->clicked += {screen, [&clicks] { ++clicks; }};
        for (const Key key : held)
            InputFeed::KeyDown(key);
        for (int tap = 0; tap < taps; ++tap)
            Tap({0, 0});
        // A click made by code does not go through the filters, so it is counted even with an
        // empty list of them.
        if (taps == 0)
            item->Click();
        for (const Key key : held)
            InputFeed::KeyUp(key);
        // Lets the key releases take effect before the next case, which would otherwise start with
        // a modifier held.
        RunFrames();
        EXPECT_EQ(clicks, expected) << why;
        item->Object().DestroyNow();
    }
}

TEST_F(Widgets, TheNearestHitBoxBlocksAndAFlatButtonStillTakesTouches)
{
    // A scale of 0 leaves the button without any depth, and it still has to be hit.
    HeardButton()->Object().SetLocalScale({1, 1, 0});
    const Ref<HitBox> cover = Spawn<HitBox>("Panel");
    Tap({0, 0});
    EXPECT_EQ(Heard(), "") << "at equal depth the later one is in front";

    // The higher z is farther away, so the cover is now behind the button and no longer takes the
    // tap.
    cover->Object().SetLocalPosition({0, 0, 1});
    Tap({0, 0});
    EXPECT_EQ(Heard(), "down up click release ");
}

TEST_F(Widgets, WithoutMultiTouchASecondFingerIsIgnored)
{
    HeardButton({-300, 0, 0});
    const Ref<Touchable> second = HeardButton({300, 0, 0});
    Pointers::SetMultiTouch(false);
    Down({-300, 0}, 1);
    // Comes down while the first finger is still held, as only overlapping presses make this a
    // second finger.
    Down({300, 0}, 2);
    EXPECT_FALSE(second->IsPressed());
}

TEST_F(Widgets, AGroupReportsEachRealChangeOnce)
{
    const Ref<ToggleGroup> group = SceneObject::Create("Group", screen)->Add<ToggleGroup>();
    const std::vector tabs{Spawn<ToggleButton>("Tab", {-300, 0, 0}), Spawn<ToggleButton>("Tab", {300, 0, 0})};
    group->SetToggles(tabs);
    // Added after SetToggles, so only the changes made below are heard.
    group->changed += {group, [&] { heard += std::to_string(group->SelectedIndex()) + " "; }};

    Tap({300, 0});
    // Tapping the tab that is on neither switches it off nor reports anything.
    Tap({300, 0});
    EXPECT_TRUE(tabs[1]->IsOn());
    tabs[0]->SetOn(true);
    EXPECT_FALSE(tabs[1]->IsOn());
    // The selection follows the toggle and not its index: tabs[0] stays on and now has index 1. No
    // change is reported, which is why the string below holds no second 1.
    group->SetToggles({tabs[1], tabs[0]});
    EXPECT_EQ(group->SelectedIndex(), 1);
    // An index outside the list clears the selection, which is reported as -1.
    group->SetSelectedIndex(7);
    EXPECT_FALSE(tabs[0]->IsOn());
    EXPECT_EQ(Heard(), "1 0 -1 ");
}

TEST_F(Widgets, AScrollAreaMeasuresClipsAndTakesOverASwipe)
{
    const Ref<ScrollArea> list = Spawn<ScrollArea>("List");
    for (int i = 0; i < 10; ++i)
        HeardButton({}, list->Content());
    // The content is measured after frames have run, not while the buttons are being added.
    RunFrames(2);
    // Ten buttons of 88 with nine gaps of 8 make 952.
    EXPECT_FLOAT_EQ(list->ContentLength(), 10 * 88 + 9 * 8);

    Tap({100, -520});
    EXPECT_EQ(Heard(), "") << "that button is below the window";

    // The press starts on the third button, and moving up by 100 turns it into a swipe. The list
    // takes the touch over, so the button hears "up" and "release" but no click, and the content
    // follows the finger by the same 100.
    Down({100, -240});
    Move({100, -140});
    EXPECT_TRUE(list->IsSwiping());
    EXPECT_NEAR(list->Content()->LocalPosition().y, 100, 0.01f);
    // Releasing the background ends the swipe while the finger is still down, so the next 100 must
    // not move the content.
    list->BackgroundItem()->Release();
    Move({100, -40});
    Up();
    EXPECT_NEAR(list->Content()->LocalPosition().y, 100, 0.01f);
    EXPECT_EQ(Heard(), "down up release ");

    // The content stays at 100 while its range grows: at length 1400 it can travel 1000, so the
    // value becomes 100 / 1000 = 0.1.
    list->SetContentLength(1400);
    EXPECT_NEAR(list->Value(), 0.1f, 1e-4f) << "what was in view stays in view";
    // Values above 1 are clamped, which puts the content at the end of its travel, 1000.
    list->GetSlider()->SetValue(2);
    EXPECT_FLOAT_EQ(list->Content()->LocalPosition().y, 1000);

    list->SetAllowsSwipes(false);
    // The drag goes down, away from the end reached above; with swipes allowed it would take the
    // content back and lower the value.
    Down({500, -240});
    Move({500, -340});
    EXPECT_EQ(list->Value(), 1);
}

TEST_F(Widgets, AScrollAreasFooterCutsTheContentBehindItButNotItself)
{
    const Ref<ScrollArea> list = Spawn<ScrollArea>("List");
    std::vector<Ref<Touchable>> items(4);
    for (Ref<Touchable>& item : items)
        item = HeardButton({}, list->Content());
    RunFrames(2);
    // The third button spans -192 to -280, the fourth -288 to -376.
    const float cut = list->Object().PointToWorld({0, -230, 0}).y;
    // The cut at -230 runs through the third button, leaving its upper part open to touches. The
    // footer is the fourth button, wholly below the cut, so it shows that the cut does not apply
    // to the footer.
    list->SetFooter(&items[3]->Object(), cut);
    // The y of a rectangle is its lower edge, so the cut raises the bottom of the window for this
    // item.
    EXPECT_FLOAT_EQ(list->WindowFor(items[2]->Object())->y, cut);
    Tap({100, -260});
    EXPECT_EQ(Heard(), "") << "that part of the button is behind the footer";
    Tap({100, -210});
    EXPECT_EQ(Heard(), "down up click release ");
    Tap({100, -330});
    EXPECT_EQ(Heard(), "down up click release ") << "the footer itself keeps the whole window";

    list->SetFooter(nullptr);
    Tap({100, -260});
    EXPECT_EQ(Heard(), "down up click release ");
}

TEST_F(Widgets, AChangeHandlerMaySetTheFieldsTextAgain)
{
    const Ref<TextField> field = Spawn<TextField>("TextField");
    // Calls SetText from inside the report of a change. Text of three characters or fewer comes
    // back as it is, so a report caused by this call would ask for no further change.
    field->changed += {field, [&] { field->SetText(field->Text().substr(0, 3)); }};
    // The field needs the focus before it takes text.
    Tap({0, 0});
    InputFeed::Text("abcdef");
    InputFeed::Text("g");
    RunFrames(2);
    EXPECT_EQ(field->GetLabel()->Text(), "abc");

    Tap({0, 300});
    EXPECT_FALSE(field->HasFocus());
}

TEST_F(Widgets, AnchorsAndDocksFollowTheScreen)
{
    const Ref<ScreenAnchor> anchor = SceneObject::Create("Corner")->Add<ScreenAnchor>();
    anchor->SetPoint(Anchor::BottomRight);
    const Ref<LayoutRect> page = Spawn<LayoutRect>("Page");
    const Ref<SceneObject> header = Resources::Spawn("Widgets/Header", {.parent = &page->Object()});
    // The dock has to place the header even while it is inactive, as the expectations below read
    // its bounds without waking it.
    header->SetActive(false);

    Screen::SetResolution(960, 720, false);
    RunFrames(2);
    // The view keeps its width of 1920, so at 960 by 720 its height becomes 1920 * 720 / 960 =
    // 1440. The 360 beyond 1080 are shared equally, which puts the bottom at -180 and the top at
    // 1260.
    EXPECT_EQ(camera->VisibleExtents(), (Rect{0, -180, 1920, 1440}));
    EXPECT_EQ(anchor->Object().Position(), Vector3(1920, -180, 0));
    EXPECT_FLOAT_EQ(header->Get<Sprite>()->WorldBounds().Max().y, 1260);

    // The two vectors are added to the lower left and upper right corners. The left edge goes to
    // 100 and the top to 1260 - 60 = 1200, and the header, 112 high, follows at once.
    page->Reshape({100, 0}, {0, -60});
    EXPECT_EQ(Flatten(header->Get<Sprite>()->WorldBounds()), (Rect{100, 1200 - 112, 1820, 112}));
    // With false as the last argument the docked children stay: the page's top drops to 1200 - 500
    // = 700 while the header remains at 1200.
    page->Reshape({0, 0}, {0, -500}, false);
    EXPECT_FLOAT_EQ(page->WorldMax().y, 700);
    EXPECT_FLOAT_EQ(header->Get<Sprite>()->WorldBounds().Max().y, 1200);
}

TEST_F(Widgets, ADockedLabelShownAfterItsTextChangedLiesWhereOneShownWithThatTextLies)
{
    // A template outside the scene; each case works on its own copy, so waking a label in one does
    // not affect the other.
    const Ref<SceneObject> shelf = SceneObject::CreateOutsideScene("");
    TreeBuilder::BuildTemplate(ContentNode::Parse(R"(
name: Shelf
Sprite: { name: pill, size: [340, 64] }
children:
  - { name: Shown, Label: { size: 22 }, Dock: { right: 16 } }
  - { name: Hidden, active: false, Label: { size: 22 }, Dock: { right: 16 } }
)",
                                                  "Shelf.yaml"),
                               *shelf);
    const struct {
        const char* why;
        bool shownBefore;
    } cases[] = {{"never shown yet", false}, {"shown once before", true}};
    for (const auto& [why, shownBefore] : cases) {
        const Ref<SceneObject> copy = shelf->Copy({.parent = screen});
        const Ref<Label> shown = copy->Find("Shown")->Get<Label>(), hidden = copy->Find("Hidden")->Get<Label>();
        if (shownBefore) {
            hidden->Object().SetActive(true);
            hidden->Object().SetActive(false);
        }
        shown->SetText("0m 0s");
        // Set while the label is inactive, so its dock has to allow for the new width by the time
        // it is shown.
        hidden->SetText("0m 0s");
        hidden->Object().SetActive(true);
        RunFrames();
        EXPECT_FLOAT_EQ(hidden->Object().LocalPosition().x, shown->Object().LocalPosition().x) << why;
        // The pill is 340 wide around its middle, so its right edge is at 170 and the label has to
        // end 16 before it.
        EXPECT_FLOAT_EQ(hidden->Object().LocalPosition().x + hidden->LocalArea().Max().x, 170 - 16) << why;
        copy->DestroyNow();
    }
    // The template is not under the screen, so TearDown would not reach it.
    shelf->DestroyNow();
}

TEST_F(Widgets, AContainerLinesUpItsItemsInTheirOrder)
{
    const Ref<LayoutContainer> row = SceneObject::Create("Row")->Add<LayoutContainer>();
    const Ref<LayoutRect> wide = Spawn<LayoutRect>("Switch"), narrow = Spawn<LayoutRect>("Checkbox");
    row->Add(wide);
    row->Insert(0, narrow);
    // The narrow item was inserted in front, so it and the gap take the first 420; the wide one
    // fills the other 520 of the row's 940.
    EXPECT_FLOAT_EQ(wide->WorldMin().x, 420);
    EXPECT_FLOAT_EQ(row->Size().x, 940);
    row->Remove(narrow);
    EXPECT_FLOAT_EQ(wide->WorldMin().x, 0);
}

TEST_F(Widgets, ASpriteKeepsItsPictureForAnUnknownNameAndItsTextureInACopy)
{
    CapturedLog log;
    const Ref<Sprite> sprite = SceneObject::Create("Flag")->Add<Sprite>();
    sprite->SetPicture("star");
    EXPECT_FALSE(sprite->SetPicture("zz"));
    // The same unknown name fails again but is logged only once, and not as an error.
    EXPECT_FALSE(sprite->SetPicture("zz"));
    EXPECT_EQ(sprite->Picture()->name, "star");
    EXPECT_EQ(log.Count("no sprite 'zz'"), 1);
    EXPECT_TRUE(log.Errors().empty());
    EXPECT_LT(sprite->TrimmedArea().width, sprite->LocalArea().width);

    sprite->SetTexture(std::make_shared<Texture>(30, 20));
    const Ref<Sprite> copy = sprite->Object().Copy()->Get<Sprite>();
    // The original goes first, to show that the copy keeps the texture without it.
    sprite->Object().DestroyNow();
    EXPECT_EQ(copy->Size(), Vector2(30, 20));

    copy->SetAnchor(Anchor::Left);
    copy->SetWidth(-50);
    // A negative width makes the sprite reach left from its anchor, from -50 to 0. The rectangle
    // itself keeps a positive width, and the height of 20 stays centred.
    EXPECT_EQ(copy->LocalArea(), (Rect{-50, -10, 50, 20}));
}

TEST_F(Widgets, ADockLeavesWhereCodeMovedItUntilItsTextChanges)
{
    const Ref<SceneObject> shelf = SceneObject::CreateOutsideScene("");
    TreeBuilder::BuildTemplate(ContentNode::Parse(R"(
name: Shelf
Sprite: { name: pill, size: [340, 64] }
children:
  - { name: Hidden, active: false, Label: { size: 22, text: "abc" }, Dock: { right: 16 } }
)",
                                                  "Shelf.yaml"),
                               *shelf);
    const Ref<SceneObject> copy = shelf->Copy({.parent = screen});
    const Ref<SceneObject> label = copy->Find("Hidden");
    // Moves the label while it is still hidden, after the template's dock has placed it.
    label->SetLocalPosition({5, 0, 0});
    label->SetActive(true);
    RunFrames();
    EXPECT_FLOAT_EQ(label->LocalPosition().x, 5) << "waking does not undo what code did after the dock's first fit";
    // The new text makes the dock fit the label again at once, with no frame in between, and that
    // replaces the x of 5.
    label->Get<Label>()->SetText("a longer text");
    EXPECT_FLOAT_EQ(label->LocalPosition().x + label->Get<Label>()->LocalArea().Max().x, 170 - 16);
    copy->DestroyNow();
}
