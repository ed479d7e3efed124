/*
 * The first helper to wake becomes the instance; later ones destroy their own object.
 */
#include "game/core/tasks/CoroutineHelper.h"

#include "engine/content/Fields.h"

REGISTER_COMPONENT(CoroutineHelper);

void CoroutineHelper::OnWake()
{
    if (instance)
        return Object().Destroy();
    instance = this;
    Object().Root()->KeepAcrossScenes();
}
