/*
 * Forwards initialization and the state of the free-delivery button to the referenced delivery
 * box, and does nothing when no box is set.
 */
#include "game/hangar/ActionBoxManager.h"

#include "engine/content/Fields.h"
#include "game/shop/boxes/HangarDeliverBox.h"

REGISTER_COMPONENT(ActionBoxManager);

void ActionBoxManager::Describe(Fields& field)
{
    field("hangarDeliverBox", hangarDeliverBox);
}

void ActionBoxManager::Initialize()
{
    if (hangarDeliverBox)
        hangarDeliverBox->Initialize();
}

void ActionBoxManager::SetActiveBtnDeliverFree(bool isActive)
{
    if (hangarDeliverBox)
        hangarDeliverBox->SetActiveBtnDeliverFree(isActive);
}
