/*
 * Counts the presses of each action that follow one another quickly.
 */
#include "game/battle_ui/controls/auxiliary/InputWrapper.h"

#include "engine/content/Fields.h"
#include "game/battle_ui/controls/Input.h"

REGISTER_COMPONENT(InputWrapper);

bool InputWrapper::GetButtonDown(const std::string& action, int times)
{
    if (!Input::GetButtonDown(action))
        return false;
    ButtonInteraction& interaction = instance->buttonInteractions[action];
    interaction.RegisterInteraction();
    // A third quick press also satisfies a request for two.
    return interaction.multipleClicksCount >= times;
}

void InputWrapper::ButtonInteraction::RegisterInteraction()
{
    const float pause = Time::Now() - std::exchange(lastInteractedTime, Time::Now());
    // A press 0.2 seconds after the last raises the count, and one after 0.3 starts again at 1.
    multipleClicksCount = pause <= MULTIPLE_CLICK_RATE ? multipleClicksCount + 1 : 1;
}
