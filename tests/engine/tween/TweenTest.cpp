/*
 * Runs tweens over real frames and compares the values they write and the callbacks they make. The
 * fixture's helpers bind a tween to its float `x` and its object, `ExpectCourse` lets time pass
 * and samples `x`, and `Note` collects callback names in `notes`. Tweens go on between calls, so
 * each course continues where the last one stopped. The tweens refer to the fixture's members, and
 * destroying the object in `TearDown` ends those it owns before these members go.
 */
#include "engine/scene/FrameLoop.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/tween/Tweened.h"
#include "support/Frames.h"

#include <gmock/gmock.h>

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class Tweens : public testing::Test {
protected:
    // Both functions hold `value` by reference, so it must outlive the tween. The object is the
    // owner whose destruction ends it.
    template <class T>
    Tweened<T> Of(T& value)
    {
        return {object.Get(), [&value] { return value; }, [&value](const T& next) { value = next; }};
    }

    TweenHandle Line(float end, float seconds) { return Of(x).To(end, seconds).Eased(Easing::Linear); }

    Delegate<> Note(std::string what)
    {
        return Delegate<>::Unowned([this, what] { notes.push_back(what); });
    }

    // Tells the ways of ending apart: a finished tween notes "complete" and then "end", a killed
    // one just "end", and one whose object is destroyed neither.
    TweenHandle Noting(const TweenHandle& tween) { return tween.OnComplete(Note("complete")).OnEnd(Note("end")); }

    /// The value of `x` after each of some equal spans.
    void ExpectCourse(float span, const std::vector<float>& expected)
    {
        std::vector<float> course;
        while (course.size() < expected.size()) {
            RunSeconds(span);
            course.push_back(x);
        }
        EXPECT_THAT(course, testing::Pointwise(testing::FloatNear(0.01f), expected));
    }

    void TearDown() override
    {
        // A test may have destroyed the object already.
        if (object)
            object->DestroyNow();
    }

    Ref<SceneObject> object = SceneObject::Create("Panel");
    float x = 0;
    std::vector<std::string> notes;
};

TEST_F(Tweens, EasingsShapeTheWayAndEndOnTime)
{
    // The way is 16 long, so at a quarter of the time InQuad gives 16 * 0.25² = 1. Without a
    // chosen easing the course is that of 16 * (1 - (1 - t)²): 7, 12, 15, 16.
    const struct {
        std::optional<Easing> easing;
        std::vector<float> course;
    } cases[] = {
        {std::nullopt, {7, 12, 15, 16}},
        {Easing::Linear, {4, 8, 12, 16}},
        {Easing::InQuad, {1, 4, 9, 16}},
        {Easing::InOutQuad, {2, 8, 14, 16}},
        {Easing::InQuart, {0.0625f, 1, 5.0625f, 16}},
    };
    for (const auto& [easing, course] : cases) {
        x = 0;
        const TweenHandle tween = Of(x).To(16, 1);
        if (easing)
            tween.Eased(*easing);
        ExpectCourse(0.25f, course);
        EXPECT_FALSE(tween.IsRunning());
    }
}

TEST_F(Tweens, EveryKindOfValueBlends)
{
    int count = 10;
    Color color = Color::BLACK;
    std::string text = "old";
    const auto wheel = SceneObject::Create("Wheel", object);
    for (const TweenHandle& tween :
         {Of(count).By(5, 1), Of(color).To(Color::RED, 1), Of(text).To("Убийство", 1), TweenLocalY(object).By(8, 1),
          TweenLocalRotation(object).To(Euler(0, 90, 0), 1), TweenLocalTurn(wheel, {0, 0, 480}, 1)})
        tween.Eased(Easing::Linear);
    // A hidden object's tweens still run. Setting the position afterwards shows that a tween of y
    // leaves x alone.
    object->SetActive(false);
    object->SetLocalPosition({3, 0, 0});

    // At a quarter, the count of 10 + 1.25 becomes 11, two of the eight letters are shown rather
    // than a number of bytes, and the turn of 480 degrees has made 120 without being cut to less
    // than a full circle.
    RunSeconds(0.25f);
    EXPECT_EQ(count, 11);
    EXPECT_NEAR(color.r, 0.25f, 1e-4);
    EXPECT_EQ(text, "Уб");
    EXPECT_LT(Distance(object->LocalPosition(), {3, 2, 0}), 1e-3);
    EXPECT_NEAR(object->LocalEulerAngles().y, 22.5f, 0.01);
    EXPECT_NEAR(wheel->LocalEulerAngles().z, 120, 0.01);
}

TEST_F(Tweens, TheStartIsReadWhenTheDelayEnds)
{
    Line(2, 0.2f);
    // Starts from 2, where the first tween left `x`, not from the 0 it held when this was made.
    // Hence 1.75 after the first tenth.
    Line(1, 0.4f).After(0.2f);
    ExpectCourse(0.1f, {1, 2, 1.75f, 1.5f, 1.25f, 1, 1});
}

TEST_F(Tweens, LoopsRestartOrGoBack)
{
    Line(3, 0.3f).Looped(2);
    // At 0.4 s the second pass is 0.1 s old, which gives 1. Going back instead, the same moment
    // gives 3 - 1 = 2, and the tween ends where it began.
    ExpectCourse(0.2f, {2, 1, 3, 3});

    x = 0;
    Noting(Line(3, 0.3f).Looped(2, LoopMode::BackAndForth));
    ExpectCourse(0.2f, {2, 2, 0, 0});
    EXPECT_THAT(notes, ElementsAre("complete", "end"));
}

TEST_F(Tweens, SequencesLoopWithTheirPauses)
{
    const TweenHandle pulse = TweenSequence(object.Get())
                                  .Pause(0.2f)
                                  .Then(Line(2, 0.2f))
                                  .Looped(TweenHandle::FOR_EVER, LoopMode::BackAndForth);
    // The way back mirrors the sequence, pause included. The pause therefore stands twice in a row
    // at the turn, as 0.4 s of zeros.
    ExpectCourse(0.1f, {0, 0, 1, 2, 1, 0, 0, 0, 0, 0, 1, 2, 1});
    pulse.Kill();
    ExpectCourse(0.1f, {1});

    x = 0;
    TweenSequence(object.Get())
        .Pause(0.15f)
        .Then(Line(2, 0.1f))
        .Then(Line(10, 0.1f).OnComplete(Note("part")))
        .Looped(2);
    // A pass lasts 0.35 s. At 0.3 s the last part is halfway from 2 to 10, and at 0.4 s the second
    // pass is in its pause with `x` back at 0.
    ExpectCourse(0.1f, {0, 1, 6, 0, 0, 2, 10, 10});
    EXPECT_THAT(notes, ElementsAre("part", "part"));
}

TEST_F(Tweens, ALongFrameSkipsNoPartOfASequence)
{
    TweenSequence(object.Get()).Then(Of(x).By(1, 0.05f)).Then(Of(x).By(10, 0)).Then(Of(x).By(100, 0.05f));
    // A single frame longer than the whole sequence. Each part must still run to its end, the one
    // of no length too: 1 + 10 + 100.
    Time::SetNextFrameLength(0.3);
    RunFrames();
    EXPECT_EQ(x, 111);
}

TEST_F(Tweens, CompletingJumpsAndKillingStays)
{
    const TweenHandle killed = Noting(Line(10, 1));
    RunSeconds(0.5f);
    killed.Kill();
    // Once killed, a tween can't be completed: `x` stays at 5 and no "complete" is noted.
    killed.Complete();
    ExpectCourse(1, {5});
    EXPECT_THAT(notes, ElementsAre("end"));

    notes.clear();
    // Completing jumps over the delay as well, and calls back at once. The seconds that follow add
    // nothing.
    Noting(Of(x).By(2, 1).After(5)).OnStep(Note("step")).Complete();
    EXPECT_EQ(x, 7);
    RunSeconds(7);
    EXPECT_THAT(notes, ElementsAre("step", "complete", "end"));
}

TEST_F(Tweens, ADurationOfZeroEndsInTheNextStep)
{
    Noting(Line(4, 0));
    EXPECT_THAT(notes, IsEmpty());
    RunFrames();
    EXPECT_EQ(x, 4);
    EXPECT_THAT(notes, ElementsAre("complete", "end"));
}

TEST_F(Tweens, AnObjectMayBeDestroyedByItsOwnTween)
{
    const CapturedLog log;
    const auto destroy = Delegate<>::Unowned([this] { object->DestroyNow(); });
    const auto move = [this] { return TweenLocalX(object).To(1, 0.1f); };
    // The object goes while its tween is being stepped: from a step, at completion, from the
    // setter itself, and from a part inside a looping sequence.
    const std::function<TweenHandle()> ways[] = {
        [&] { return move().OnStep(destroy); },
        [&] { return move().OnComplete(destroy); },
        [&] { return Tweened<float>(object.Get(), [] { return 0.f; }, [=](float) { destroy(); }).To(1, 0); },
        [&] { return TweenSequence(object.Get()).Then(move().OnComplete(destroy)).Then(move()).Looped(3); },
    };
    for (const auto& start : ways) {
        object = SceneObject::Create("Doomed");
        const TweenHandle tween = start().OnEnd(Note("end"));
        const TweenHandle sibling = Noting(TweenLocalScale(object).To({2, 2, 2}, 1));
        RunSeconds(1.5f);
        // A sibling on the same object stops too, and completing it later does nothing.
        EXPECT_FALSE(object || tween.IsRunning() || sibling.IsRunning());
        sibling.Complete();
    }
    EXPECT_THAT(notes, IsEmpty());
    EXPECT_THAT(log.Errors(), IsEmpty());
}

TEST_F(Tweens, ACallbackMayKillStartOrThrow)
{
    const CapturedLog log;
    TweenHandle victim;
    // Kills a tween made after the one now calling, and adds a hundred while the running ones are
    // being stepped. The new ones begin in the next frame, so `x` is 1 first and then 5.
    const auto takeOver = [&] {
        victim.Kill();
        for (int i = 0; i < 100; ++i)
            Line(5, 0);
    };
    Line(1, 0).OnComplete(Delegate<>::Unowned(takeOver));
    victim = Line(-100, 1);
    TweenLocalX(object).To(1, 1).OnStep([] { throw std::runtime_error("a bad step"); });

    ExpectCourse(Time::FIXED_FRAME, {1, 5, 5});
    // Three frames pass but the error is logged once.
    EXPECT_EQ(log.Count("a bad step"), 1);
}

TEST_F(Tweens, QuittingDropsWhatIsUnderWaySilently)
{
    const Tracked service;
    auto captured = std::make_shared<int>();
    const std::weak_ptr<int> watch = captured;
    Noting(Line(1, 10));
    Noting(TweenSequence(&service).Then(Line(1, 1)))
        .Looped(TweenHandle::FOR_EVER)
        .OnStep({&service, [kept = std::move(captured)] {}});
    RunFrames(3);

    FrameLoop::Shutdown();
    EXPECT_THAT(notes, IsEmpty());
    EXPECT_TRUE(watch.expired());
}

} // namespace
