/*
 * Shows a notice when the wheel has no attempts left and hides it when some remain. It waits for
 * the wheel's model, subscribes to its state changes and reads the attempts anew at each state
 * that matters.
 */
#include "game/rewards/wheel/LockedMessageController.h"

#include "engine/content/Fields.h"
#include "game/rewards/wheel/WheelModelWait.h"
#include "game/rewards/wheel/WheelOfFortuneData.h"

#include <exception>

REGISTER_COMPONENT(LockedMessageController);

void LockedMessageController::Describe(Fields& field)
{
    field.Required("lockedMessage", lockedMessage);
}

void LockedMessageController::OnStart()
{
    WheelModelWait::Start(*this, "LockedMessageController", [this](WheelOfFortuneData& model) {
        model.SubscribeToChangeWheelState(BIND(OnWheelStateChanged));
        // NOLINTNEXTLINE(clang-analyzer-core.CallAndMessage): a delegate's owner test, not a null this
        OnWheelStateChanged(WheelState::RewardReceived);
    });
}

void LockedMessageController::OnWheelStateChanged(WheelState state)
{
    const auto& model = WheelOfFortuneData::Instance();
    if (!model || !lockedMessage) {
        Logger::Warning("[LockedMessageController] WheelOfFortuneData.Instance or lockedMessage is null in "
                        "OnWheelStateChanged");
        return;
    }
    try {
        switch (state) {
        case WheelState::Unavailable:
        case WheelState::ReadyToSpin:
        case WheelState::WaitingNextAttempt:
        case WheelState::RewardReceived:
            lockedMessage->SetActive(model->GetLeftAttempts() < 1);
            break;
        // Any other state leaves the notice as it was, so it does not change in the middle of a
        // spin.
        default:
            break;
        }
    } catch (const std::exception& error) {
        Logger::Error(std::string("[LockedMessageController] Error in OnWheelStateChanged: ") + error.what());
    }
}
