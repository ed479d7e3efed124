/*
 * Plays scene objects through frames and checks in what order their components are called. A
 * `Narrator` appends "name.step" to the shared `story` at each lifecycle call, and `TakeStory`
 * hands that text out and empties it, so an expectation covers just what happened since the last
 * take. Its `when` and `action` let a test step in while a call is under way. The later tests
 * check scene loading, poses under a new parent, and the lookup of components by class or
 * interface.
 */
#include "engine/content/Fields.h"
#include "engine/scene/Application.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Time.h"
#include "support/Frames.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

std::string story;

std::string TakeStory()
{
    return std::exchange(story, "");
}

/// Tells each of its steps, and can be given something to do in one of them.
struct Narrator : Component {
    // The step is written before the action runs, so whatever the action sets off is told after
    // it: "a.update c.wake c.enable". The action runs at each step that matches, until `when` is
    // changed.
    void Tell(const std::string& step)
    {
        story += fmt::format("{}{}.{}", story.empty() ? "" : " ", Object().Name(), step);
        if (step == when)
            action();
    }

    void OnWake() override { Tell("wake"); }
    void OnEnable() override { Tell("enable"); }
    void OnStart() override { Tell("start"); }
    void OnUpdate() override { Tell("update"); }
    void OnDisable() override { Tell("disable"); }
    void OnDestroy() override { Tell("destroy"); }
    void OnPause(bool paused) override { Tell(paused ? "pause" : "resume"); }
    void OnQuit() override { Tell("quit"); }

    std::string when;
    std::function<void()> action;
};

REGISTER_COMPONENT(Narrator);

// The object is hidden before the component is added, so adding tells nothing. Wake and enable
// come with the first `SetActive(true)`.
Ref<Narrator> HiddenNarrator(const std::string& name, const Ref<SceneObject>& parent = nullptr)
{
    const Ref<SceneObject> object = SceneObject::Create(name, parent);
    object->SetActive(false);
    return object->Add<Narrator>();
}

// The object is active, so wake and enable are told before this returns. A `when` set on the
// result is too late for them.
Ref<Narrator> NewNarrator(const std::string& name, const Ref<SceneObject>& parent = nullptr)
{
    return SceneObject::Create(name, parent)->Add<Narrator>();
}

/// Each test tells its own story.
struct Lifecycle : testing::Test {
    // `story` outlives the tests, so what an earlier one left untaken is dropped here.
    Lifecycle() { story.clear(); }
};

TEST_F(Lifecycle, FrameStepsFollowTheOrderOfEnablingFromTheNextFrame)
{
    const auto a = NewNarrator("a");
    const auto b = NewNarrator("b");
    EXPECT_EQ(TakeStory(), "a.wake a.enable b.wake b.enable");

    const auto c = HiddenNarrator("c");
    a->when = "update";
    // Shown in the middle of a frame, `c` wakes and is enabled at once, starts after the updates
    // of that frame, and gets its own first update in the next one.
    a->action = [&] { c->Object().SetActive(true); };
    RunFrames();
    EXPECT_EQ(TakeStory(), "a.start b.start a.update c.wake c.enable b.update c.start");

    // Enabling again puts `a` at the end of the update order, behind `b` and `c`. It doesn't start
    // a second time.
    a->SetEnabled(false);
    a->SetEnabled(true);
    RunFrames();
    EXPECT_EQ(TakeStory(), "a.disable a.enable b.update c.update a.update");
}

TEST_F(Lifecycle, AnObjectThatHidesItselfAsItWakesStartsOnlyWhenShown)
{
    const auto shy = HiddenNarrator("shy");
    shy->when = "wake";
    // Hidden within its wake, the object gets neither enable nor start. When shown later it goes
    // on from enable, for wake isn't repeated.
    shy->action = [&] { shy->Object().SetActive(false); };
    shy->Object().SetActive(true);
    RunFrames();
    EXPECT_EQ(TakeStory(), "shy.wake");

    shy->Object().SetActive(true);
    RunFrames();
    EXPECT_EQ(TakeStory(), "shy.enable shy.start shy.update");
}

TEST_F(Lifecycle, AllDestroyStepsRunBeforeAnyHandleTurnsToNone)
{
    const auto parent = NewNarrator("parent");
    const auto child = NewNarrator("child", &parent->Object());
    // It is destroyed with its parent without telling a step, since it has not woken, yet its
    // handle turns to none like the others.
    const auto neverWoke = HiddenNarrator("hidden", &parent->Object());
    bool parentWasThere = false;
    child->when = "destroy";
    // Runs while the tree is being destroyed: the parent has told its destroy but its handle still
    // holds, destroying it again adds no step, and a child made this late is woken and then taken
    // down in the same pass.
    child->action = [&] {
        parentWasThere = bool(parent);
        parent->Object().DestroyNow();
        NewNarrator("late", &child->Object());
    };
    RunFrames();
    TakeStory();

    // `Destroy` waits for the frame, so both objects still update first. The second call adds
    // nothing to the story.
    parent->Object().Destroy();
    parent->Object().Destroy();
    RunFrames();
    EXPECT_EQ(TakeStory(), "parent.update child.update parent.disable child.disable parent.destroy child.destroy "
                           "late.wake late.enable late.disable late.destroy");
    EXPECT_TRUE(parentWasThere);
    EXPECT_FALSE(parent || child || neverWoke);
}

TEST_F(Lifecycle, AStepThatDestroysItsObjectOrThrowsCostsNoOtherItsTurn)
{
    const CapturedLog log;
    const auto suicide = NewNarrator("suicide");
    const auto thrower = NewNarrator("thrower");
    NewNarrator("last");
    RunFrames();
    TakeStory();

    suicide->when = thrower->when = "update";
    // Holds the bare pointer because the handle is none once `DestroyNow` returns. The component
    // itself must last until its step ends, or the line after would touch freed memory.
    suicide->action = [self = suicide.Get()] {
        self->Object().DestroyNow();
        self->Tell("still here");
    };
    // `suicide` is none by now, so going through its handle throws. The log names the component
    // and its object, and `last` still gets its update.
    thrower->action = [&] { suicide->Tell("never"); };
    RunFrames();
    EXPECT_EQ(TakeStory(),
              "suicide.update suicide.disable suicide.destroy suicide.still here thrower.update last.update");
    const std::vector<LogEntry> entries = log.Entries();
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].source, "Narrator on thrower");
}

TEST_F(Lifecycle, APauseRunsOneMoreFrameAndStopsGameTime)
{
    NewNarrator("a");
    Application::ReportPause(false);
    const float start = Time::Now();
    const double realStart = Time::Real();
    RunFrames();
    TakeStory();

    Application::ReportPause(true);
    RunFrames(60);
    Application::ReportPause(false);
    RunFrames(2);
    EXPECT_EQ(TakeStory(), "a.pause a.update a.resume a.update");
    // Game time counts three frames: the one before the pause, the one that tells it, and one of
    // the two after resuming. Real time counts 1 + 60 + 2 = 63.
    EXPECT_NEAR(Time::Now() - start, 3 / 60.f, 1e-5);
    EXPECT_NEAR(Time::Real() - realStart, 63 / 60.f, 1e-5);

    FrameLoop::Shutdown();
    EXPECT_EQ(TakeStory(), "a.quit a.disable a.destroy");
}

// Doesn't use the `Lifecycle` fixture, so the story must already be empty when this begins.
TEST(Scenes, TheLastRequestReplacesAllButWhatIsKept)
{
    Scenes::Load("Narrators");
    RunFrames();
    EXPECT_EQ(TakeStory(),
              "first.wake first.enable second.wake second.enable first.start second.start first.update second.update");

    const auto first = Scenes::Find("first");
    const auto second = Scenes::Find("second");
    second->KeepAcrossScenes();
    bool wasUnloading = false;
    first->Get<Narrator>()->when = "destroy";
    first->Get<Narrator>()->action = [&] { wasUnloading = Scenes::IsUnloading(); };
    const Task<> replaced = Scenes::Load("NoSuchScene");
    // A second request before the next frame cancels the first, so the missing scene is not
    // reported as an error here.
    const Task<> last = Scenes::Load("Narrators");
    RunFrames();
    EXPECT_TRUE(replaced.WasCancelled() && last.Succeeded() && wasUnloading);
    EXPECT_FALSE(first);
    // The kept `second`, and the `first` and `second` of the newly loaded scene.
    EXPECT_EQ(Scenes::FindAll<Narrator>().size(), 3u);

    // A scene that can't be found fails its task and leaves the active scene in place.
    const Task<> missing = Scenes::Load("NoSuchScene");
    RunFrames();
    EXPECT_THROW(missing.Check(), ContentError);
    EXPECT_EQ(Scenes::ActiveName(), "Narrators");
}

TEST(SceneObject, KeepsItsWorldOrLocalPoseUnderANewParent)
{
    const auto parent = SceneObject::Create("parent");
    // Turned by 90 degrees about y, the parent's x axis points along the world's -z. The child
    // lies 4 that way, and the scale of 2 makes it 2 in local x.
    parent->SetPose({10, 0, 0}, Euler(0, 90, 0));
    parent->SetLocalScale({2, 2, 2});
    const auto child = SceneObject::Create("child");
    child->SetPosition({10, 0, -4});

    child->SetParent(parent);
    EXPECT_LT(Distance(child->LocalPosition(), Vector3(2, 0, 0)), 1e-4);
    EXPECT_LT(Distance(child->Forward(), Axis::FORWARD), 1e-4);
    EXPECT_EQ(child->WorldScale(), Vector3(1));

    // With the scale back to 1 in x, the child's local 2 reaches z = -2. An axis of scale zero
    // can't be divided by: the point's 5 along it comes back as 0.
    parent->SetLocalScale({1, 1, 0});
    EXPECT_LT(Distance(child->Position(), Vector3(10, 0, -2)), 1e-4);
    EXPECT_LT(Distance(parent->PointToLocal({15, 3, -2}), Vector3(2, 3, 0)), 1e-4);

    child->SetParent(nullptr, Keep::Local);
    EXPECT_LT(Distance(child->Position(), Vector3(2, 0, 0)), 1e-4);
    // A parent under its own child would close a ring, so it is refused.
    EXPECT_THROW(parent->SetParent(SceneObject::Create("own child", parent)), std::invalid_argument);
}

struct Speaker {
    virtual ~Speaker() = default;
    virtual std::string Line() const = 0;
};

struct Listener {
    virtual ~Listener() = default;
    int heard = 0;
};

/// An interface before the component, and one after it: each lies at another distance from the `Component`.
struct Herald : Speaker, Component, Listener {
    std::string Line() const override { return "hear ye"; }
};

struct Crier final : Herald {
    std::string Line() const override { return "oyez"; }
};

struct Mute : Component, Listener {};

TEST(SceneObject, FindsAComponentByItsClassOrAnyOfItsInterfacesEveryTime)
{
    const auto object = SceneObject::Create("square");
    const Ref<Mute> mute = object->Add<Mute>();
    // Added after `mute`, so a lookup that both satisfy gives `mute`, while `Speaker` and `Herald`
    // pass over it to the `Crier`.
    const Ref<Crier> crier = object->Add<Crier>();
    const auto other = SceneObject::Create("hall");
    const Ref<Herald> herald = other->Add<Herald>();

    // The second round finds what the first one did.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        ASSERT_TRUE(object->Get<Speaker>());
        EXPECT_EQ(object->Get<Speaker>()->Line(), "oyez");
        EXPECT_EQ(object->Get<Herald>(), crier);
        // The cast shifts the pointer to the `Listener` part, which is what the lookup must
        // return, not the component's own address.
        EXPECT_EQ(object->Get<Listener>().Get(), static_cast<Listener*>(mute.Get()));
        EXPECT_EQ(object->GetAll<Listener>().size(), 2u);
        EXPECT_EQ(object->Get<Component>(), mute);
        EXPECT_EQ(other->Get<Speaker>()->Line(), "hear ye");
        EXPECT_EQ(other->Get<Listener>().Get(), static_cast<Listener*>(herald.Get()));
        // A `Crier` is a `Herald`, but not the other way round.
        EXPECT_FALSE(other->Get<Crier>());
        EXPECT_FALSE(other->Get<Mute>());
    }
}

} // namespace
