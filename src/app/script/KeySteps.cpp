/*
 * Turns script lines about keys, mouse buttons, typed text and a pad into steps that feed
 * InputFeed. Each definition reads its words while the step is built, so an unknown name throws a
 * ScriptError before that step feeds anything. The feeding itself happens when the returned step
 * runs, and a frame's wait closes it.
 */
#include "app/script/Vocabulary.h"
#include "engine/input/InputFeed.h"

#include <fmt/format.h>

using namespace engine;

namespace app {

namespace {

/// The system numbers its own pads from 0.
constexpr int SCRIPT_PAD = -1;

/// Presses or releases a key or a mouse button.
using Switch = std::function<void(bool down)>;

template <class E>
std::optional<E> Named(std::string_view name)
{
    const auto number = EnumTableOf<E>().Find(name, true);
    return number ? std::optional(static_cast<E>(*number)) : std::nullopt;
}

Switch ReadSwitch(ScriptLine& line)
{
    constexpr std::string_view MOUSE = "Mouse";
    const std::string name = line.Word("a key's name");
    // MouseRight is looked up as Right among the buttons. A name without the prefix, or whose rest
    // is no button, goes on to the keys.
    if (const auto button = name.starts_with(MOUSE) ? Named<MouseButton>(name.substr(MOUSE.size())) : std::nullopt)
        return [=](bool down) { (down ? InputFeed::MouseDown : InputFeed::MouseUp)(*button); };
    // None is refused like an unknown name, as there is nothing to press.
    if (const auto key = Named<Key>(name); key && key != Key::None)
        return [=](bool down) { (down ? InputFeed::KeyDown : InputFeed::KeyUp)(*key); };
    throw ScriptError(
        fmt::format("there is no key '{}'; names are like W, Alpha1, Return, LeftControl or MouseRight", name));
}

/// The game has seen the input when the next step begins.
ScriptStep Feed(std::function<void()> feed)
{
    return InTurn({Do(std::move(feed)), Frames(1)});
}

ScriptStep Flip(const Switch& flip, bool down)
{
    return Feed([=] { flip(down); });
}

const StepDefinition keyStep("key", [](ScriptLine& line) {
    const Switch flip = ReadSwitch(line);
    if (line.Accept("down"))
        return Flip(flip, true);
    if (line.Accept("up"))
        return Flip(flip, false);
    // The release is fed a frame after the press, so the game sees the key down for a frame.
    return InTurn({Flip(flip, true), Flip(flip, false)});
});

const StepDefinition holdStep("hold", [](ScriptLine& line) {
    const Switch flip = ReadSwitch(line);
    // The press skips the frame that Flip would add, so that it does not lengthen the hold.
    return InTurn({Do([=] { flip(true); }), Sleep(line.Seconds()), Flip(flip, false)});
});

const StepDefinition typeStep("type", [](ScriptLine& line) {
    return Feed([text = line.Text("what to type")] { InputFeed::Text(text); });
});

const StepDefinition padStep("pad", [](ScriptLine& line) {
    if (line.Accept("connect")) {
        const std::string name = line.NextIsText() ? line.Text("the pad's name") : "Scripted pad";
        return Feed([=] { InputFeed::PadConnected(SCRIPT_PAD, name); });
    }
    if (line.Accept("remove"))
        return Feed([] { InputFeed::PadRemoved(SCRIPT_PAD); });

    const std::string name = line.Word("connect, remove or a control of the pad");
    const auto control = Named<PadControl>(name);
    if (!control)
        throw ScriptError(fmt::format("a pad has no '{}'; names are like a, start, dpup, leftx or righttrigger", name));
    const auto set = [=](float value) { return Feed([=] { InputFeed::PadChanged(SCRIPT_PAD, *control, value); }); };
    // Without a value the control is pressed for a frame, 1 and then 0. With one it stays there
    // until another step changes it; -2 becomes -1.
    return line.AtEnd() ? InTurn({set(1), set(0)}) : set(Clamp(line.Number("a value from -1 to 1"), -1, 1));
});

} // namespace

} // namespace app
