/*
 * Runs the input step in the Input phase of the frame loop. The controls update last, so that what
 * handlers of the two events write counts in the same frame.
 */
#include "engine/input/InputFrame.h"

#include "engine/input/InputDevices.h"
#include "engine/input/PlayerControls.h"
#include "engine/scene/FrameLoop.h"

namespace engine::InputFrame {
namespace {

void Run()
{
    InputDevices::Get().Read();
    DevicesRead()();
    Polled()();
    PlayerControls::Get().Update();
}

const FrameHook run(Phase::Input, Run);

} // namespace

Event<>& DevicesRead()
{
    static Event<> event;
    return event;
}

Event<>& Polled()
{
    static Event<> event;
    return event;
}

} // namespace engine::InputFrame
