/*
 * Runs a coroutine that waits lifeTime seconds, then destroys the whole object.
 */
#include "game/core/components/LifeDestroyTimer.h"

#include "engine/content/Fields.h"

REGISTER_COMPONENT(LifeDestroyTimer);

void LifeDestroyTimer::Describe(Fields& field)
{
    field("lifeTime", lifeTime);
}

Routine LifeDestroyTimer::CountDown()
{
    co_await Seconds(lifeTime);
    Object().Destroy();
}
