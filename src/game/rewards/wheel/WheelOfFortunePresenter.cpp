/*
 * Animates the wheel as a small state machine that runs once per frame. The model's Spin state
 * starts the frame stream with the wind-back stage; that hands over to full speed, and then to the
 * slowing stage, each stage replacing spinStageAction when its condition is met. The
 * StoppingInSector state does not stop the wheel itself: it only records the target angle, which
 * the full-speed stage picks up later. GetSectorsInfo must have been called by then, since the
 * target is looked up in the list that it fills. Each turn is passed on to the rotation's
 * listeners.
 */
#include "game/rewards/wheel/WheelOfFortunePresenter.h"

#include "engine/async/Stream.h"
#include "engine/base/Math.h"
#include "engine/scene/Time.h"
#include "game/rewards/wheel/WheelOfFortuneData.h"
#include "game/startup/GameData.h"
#include "game/ui/localisation/Localizer.h"
#include "game/ui/pages/MessageBox.h"

#include <cmath>
#include <exception>

namespace {

constexpr const char* CONNECTION_LOST_TEXT = "lblWheelConnectionLost";
const Vector3 WHEEL_AXIS(0, 0, 1);

} // namespace

// The state subscription is made only here, so the model has to exist before the presenter does;
// without it a warning is logged and no spin starts from the model.
WheelOfFortunePresenter::WheelOfFortunePresenter()
{
    const auto& model = WheelOfFortuneData::Instance();
    if (!model) {
        Logger::Warning("[WheelOfFortunePresenter] WheelOfFortuneData.Instance is null in constructor");
        return;
    }
    try {
        model->SubscribeToChangeWheelState(BIND(OnWheelStateChanged));
    } catch (const std::exception& error) {
        Logger::Error(std::string("[WheelOfFortunePresenter] Error in constructor: ") + error.what());
    }
}

WheelOfFortunePresenter::~WheelOfFortunePresenter()
{
    spinStream.Dispose();
}

void WheelOfFortunePresenter::SubscribeToChangeRotation(Delegate<Quaternion> listener)
{
    // Removing the listener before adding it keeps one that subscribes twice from being called
    // twice for each turn.
    rotationChangedEvent -= listener;
    rotationChangedEvent += listener;
    listener(currentRotation);
}

// Rebuilds the list on each call and returns a reference to the member, so the contents change
// with the next call. Without sectors in the options the list is empty.
const std::vector<Value>& WheelOfFortunePresenter::GetSectorsInfo()
{
    actualSectorsList.clear();
    if (!GameData::roulettItems || GameData::roulettItems->empty())
        return actualSectorsList;
    const ValueList& sectors = *GameData::roulettItems;
    // Sectors are spread evenly over the circle: with 8 of them the step is 45, and the sector at
    // index 2 stands at 90.
    const int step = FullCircleValue / static_cast<int>(sectors.size());
    for (std::size_t index = 0; index < sectors.size(); ++index) {
        const Value& sector = sectors[index];
        const std::string type = sector["type"].TextOr("");
        Value info = Value::NewDictionary();
        info.Set("backColor", sector["backColor"].TextOr(""));
        info.Set("type", type);
        // The prize is stored under a key named after its type, except that "cam" finds its prize
        // under "camouflage".
        info.Set("value", sector[type == "cam" ? "camouflage" : type]);
        info.Set("angle", static_cast<int>(index) * step);
        actualSectorsList.push_back(std::move(info));
    }
    return actualSectorsList;
}

void WheelOfFortunePresenter::OnWheelStateChanged(WheelState state)
{
    if (state == WheelState::Spin) {
        // The last spin's target is dropped, or the new spin could stop on it before the server
        // has answered.
        targetAngle.reset();
        spinStageAction = &WheelOfFortunePresenter::PrepareToSpin;
        Spin();
    } else if (state == WheelState::StoppingInSector) {
        // The model counts sectors from 1: sector 3 is index 2. A sector outside the list sets no
        // target, so the wheel keeps turning until Spinning times out.
        const int index = WheelOfFortuneData::Instance()->GetTargetSector() - 1;
        if (index < 0 || index >= std::ssize(actualSectorsList)) {
            Logger::Error("[WheelOfFortunePresenter] The server's sector is not one of the wheel's");
            return;
        }
        targetAngle = actualSectorsList[static_cast<std::size_t>(index)]["angle"].IntOr(0);
    }
}

void WheelOfFortunePresenter::Spin()
{
    // A retry after a refused roll can come while the last spin still turns: one subscription, never two.
    spinStream.Dispose();
    timer = 0;
    spinStream = Streams::EveryFrame().Subscribe(BIND(OnFrame));
}

void WheelOfFortunePresenter::OnFrame(const std::int64_t&)
{
    // The fixed step, not the frame's length: the times count frames, as the turns do.
    timer += Time::PHYSICS_STEP;
    if (spinStageAction)
        (this->*spinStageAction)();
}

void WheelOfFortunePresenter::EndSpin()
{
    timer = 0;
    spinStageAction = nullptr;
    spinStream.Dispose();
}

// PrepareSpinSpeed is negative, so this turns by +0.5 degrees a frame, against the spin's -4. The
// timer starts again at zero afterwards, so the spin's limits do not include the wind-back.
void WheelOfFortunePresenter::PrepareToSpin()
{
    if (timer < PrepareSpinTime) {
        Turn(-PrepareSpinSpeed);
        return;
    }
    timer = 0;
    spinStageAction = &WheelOfFortunePresenter::Spinning;
}

void WheelOfFortunePresenter::Spinning()
{
    Turn(-SpinSpeed);
    if (timer > SpinMaxTime) {
        EndSpin();
        MessageBox::Show(MessageBox::Type::Info, Localizer::GetText(CONNECTION_LOST_TEXT));
        return;
    }
    if (timer <= SpinMinTime || !targetAngle)
        return;
    const float remaining = RemainingAngle();
    // Below 4 degrees the first slowing turn, which is always a full 4, would pass the target:
    // from 3 it would end at -1, which reads as 359 still to go.
    if (remaining >= MinAngleForStop && remaining < AngleForStop) {
        timer = 0;
        startStoppingAngle = remaining;
        spinStageAction = &WheelOfFortunePresenter::StoppingInSector;
    }
}

// Speed falls in proportion to the distance left. Started at 200 degrees, the wheel turns 4 in the
// first frame and 2 when 100 remain. EndSpin leaves startStoppingAngle as it is, so the last small
// turn below still works.
void WheelOfFortunePresenter::StoppingInSector()
{
    const float remaining = RemainingAngle();
    if (remaining < StopPrecision) {
        if (const auto& model = WheelOfFortuneData::Instance())
            model->FinishSpin();
        EndSpin();
    }
    Turn(remaining / startStoppingAngle * -SpinSpeed);
}

void WheelOfFortunePresenter::Turn(float degrees)
{
    // Normalising after each turn keeps rounding errors from building up in the quaternion over
    // many frames.
    currentRotation = glm::normalize(currentRotation * AngleAxis(degrees, WHEEL_AXIS));
    rotationChangedEvent(currentRotation);
}

// The half angle from atan2 is doubled and folded into 0 to 360, then measured against the target.
// At 100 with a target of 315 the difference is -215, so 145 degrees remain. Spinning turns the
// angle downwards, which makes this value shrink.
float WheelOfFortunePresenter::RemainingAngle() const
{
    float angle = glm::degrees(2 * std::atan2(currentRotation.z, currentRotation.w));
    angle = std::fmod(angle, static_cast<float>(FullCircleValue));
    if (angle < 0)
        angle += FullCircleValue;
    float remaining = angle - static_cast<float>(targetAngle.value_or(0));
    if (remaining < 0)
        remaining += FullCircleValue;
    return remaining;
}
