#include "app/script/ScriptPlace.h"
#include "app/script/Vocabulary.h"
#include "engine/input/InputFeed.h"
#include "engine/render/Screen.h"
#include "engine/scene/Time.h"

#include <map>
#include <optional>

using namespace engine;

namespace app {

namespace {

constexpr float DEFAULT_SLIDE_SECONDS = 0.25f;

/// Where the script's fingers are down, by their numbers.
std::map<int, Vector2> fingers;

/// The mouse with its left button, which a phone takes for a finger, or the finger that a step names.
class Pointer {
public:
    explicit Pointer(ScriptLine& line)
    {
        if (line.Accept("finger"))
            finger = ToInt(line.Number("a finger's number"));
    }

    Vector2 Position() const { return finger ? FingerPosition(*finger) : RawInput::MousePosition(); }

    void Press(Vector2 place) const
    {
        if (finger) {
            if (!fingers.emplace(*finger, place).second)
                throw ScriptError("that finger is down already");
            InputFeed::FingerDown(*finger, place);
            return;
        }
        // The jump counts as no movement, so that a tap never turns a camera.
        InputFeed::MouseMove(place, {});
        InputFeed::MouseDown(MouseButton::Left);
    }

    void Move(Vector2 from, Vector2 to) const
    {
        if (finger)
            InputFeed::FingerMove(*finger, FingerPosition(*finger) = to);
        else
            InputFeed::MouseMove(to, to - from);
    }

    void Release() const
    {
        if (!finger)
            InputFeed::MouseUp(MouseButton::Left);
        else if (fingers.erase(*finger))
            InputFeed::FingerUp(*finger);
        else
            throw ScriptError(NOT_DOWN);
    }

private:
    static constexpr const char* NOT_DOWN = "that finger is not down";

    static Vector2& FingerPosition(int number)
    {
        const auto found = fingers.find(number);
        if (found == fingers.end())
            throw ScriptError(NOT_DOWN);
        return found->second;
    }

    std::optional<int> finger;
};

/// `[to] PLACE` or `by DX DY`, then `[over SECONDS]`.
struct Way {
    explicit Way(ScriptLine& line) : relative(line.Accept("by"))
    {
        if (relative) {
            end = [offset = Vector2{line.Number("pixels to the right"), line.Number("pixels upwards")}] {
                return offset;
            };
        } else {
            line.Accept("to");
            end = ReadPlace(line, PlaceUse::MoveTo);
        }
        if (line.Accept("over"))
            seconds = line.Seconds();
    }

    bool relative;
    ScriptPlace end;
    float seconds = DEFAULT_SLIDE_SECONDS;
};

ScriptStep Press(Pointer pointer, ScriptPlace place)
{
    // The press arrives in the next frame: were the screen to change its size at the start of it, the pixel found now
    // would lie elsewhere in the new picture. So it is found once the screen has its next size.
    const ScriptStep settled = [] { return !Screen::IsChangePending(); };
    return InTurn({settled, Do([=] { pointer.Press(place()); }), Frames(1)});
}

ScriptStep Release(Pointer pointer)
{
    return InTurn({Do([=] { pointer.Release(); }), Frames(1)});
}

/// Moves evenly, a little in each frame.
ScriptStep Slide(Pointer pointer, const Way& way)
{
    const ScriptStep slide = Deferred([=]() -> ScriptStep {
        const Vector2 from = pointer.Position();
        const Vector2 to = way.relative ? from + way.end() : way.end();
        return [=, last = from, startedAt = Time::Real()]() mutable {
            const double elapsed = Time::Real() - startedAt + Time::FIXED_FRAME;
            const bool arrived = elapsed + Time::FIXED_FRAME / 2 >= way.seconds;
            const Vector2 next = arrived ? to : Lerp(from, to, static_cast<float>(elapsed / way.seconds));
            pointer.Move(std::exchange(last, next), next);
            return arrived;
        };
    });
    return InTurn({slide, Frames(1)});
}

const StepDefinition tapStep("tap", [](ScriptLine& line) {
    const ScriptPlace place = ReadPlace(line, PlaceUse::Press);
    const Pointer pointer(line);
    return InTurn({Press(pointer, place), Release(pointer)});
});

const StepDefinition dragStep("drag", [](ScriptLine& line) {
    const ScriptPlace place = ReadPlace(line, PlaceUse::Press);
    const Way way(line);
    const Pointer pointer(line);
    return InTurn({Press(pointer, place), Slide(pointer, way), Release(pointer)});
});

const StepDefinition pressStep("press", [](ScriptLine& line) {
    const ScriptPlace place = ReadPlace(line, PlaceUse::Press);
    return Press(Pointer(line), place);
});

const StepDefinition moveStep("move", [](ScriptLine& line) {
    const Way way(line);
    return Slide(Pointer(line), way);
});

const StepDefinition releaseStep("release", [](ScriptLine& line) { return Release(Pointer(line)); });

const StepDefinition wheelStep("wheel", [](ScriptLine& line) {
    const ScriptPlace place = ReadPlace(line, PlaceUse::MoveTo);
    const float notches = line.Number("the notches, positive away from the player");
    const auto turn = [=] {
        InputFeed::MouseMove(place(), {});
        InputFeed::Wheel({0, notches});
    };
    return InTurn({Do(turn), Frames(1)});
});

} // namespace

} // namespace app
