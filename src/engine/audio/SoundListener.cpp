/*
 * Keeps the enabled listeners in the order of enabling, so that the latest is current and the one
 * before takes over when it is disabled.
 */
#include "engine/audio/SoundListener.h"

#include "engine/content/Fields.h"

#include <vector>

namespace engine {
namespace {

std::vector<Ref<SoundListener>> enabledListeners;

} // namespace

REGISTER_COMPONENT(SoundListener);

Ref<SoundListener> SoundListener::Current()
{
    return enabledListeners.empty() ? nullptr : enabledListeners.back();
}

void SoundListener::OnEnable()
{
    enabledListeners.emplace_back(this);
}

void SoundListener::OnDisable()
{
    std::erase(enabledListeners, this);
}

} // namespace engine
