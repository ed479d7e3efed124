/*
 * Counts the allocations, besides the time, of taking an effect or a sound from its pool and
 * giving it back. Both benchmarks prepare their content first, then hand a pair of functions to
 * `Measure`, which runs them once unmeasured and then in the timed loop.
 */
#include "engine/audio/SoundClip.h"
#include "engine/base/Files.h"
#include "engine/content/Fields.h"
#include "engine/device/Folders.h"
#include "engine/inject/Container.h"
#include "engine/inject/Contexts.h"
#include "game/core/messages/MessageBroker.h"
#include "game/media/audio/AudioDispatcher.h"
#include "game/media/pools/Effect.h"
#include "game/media/pools/PoolManager.h"

#include "Allocations.h"

#include <benchmark/benchmark.h>

namespace {

/// Costs nothing itself, so that only the pool is measured.
class EndlessEffect : public Effect {
public:
    void Play() override {}
    void Stop() override {}
    // Always true, so the effect never looks finished between being taken and being given back.
    bool IsPlaying() const override { return true; }
};

REGISTER_COMPONENT(EndlessEffect);

/// The first round makes what the others reuse, so their count of allocations should be 0.
void Measure(benchmark::State& state, const auto& take, const auto& giveBack)
{
    take();
    giveBack();

    // Read after the first round and again after the loop. The counter is a total, not a mean: one
    // allocation in each of 1000 rounds would show as 1000.
    const std::int64_t before = AllocationsSoFar();
    for (auto _ : state) {
        take();
        giveBack();
    }
    const auto made = static_cast<double>(AllocationsSoFar() - before);
    state.counters["allocations"] = made;
}

void TakePooledEffect(benchmark::State& state)
{
    const TemporaryFolder content;
    content.Write("Lumbrook/Effects/EndlessMuzzleFlash.yaml", "{name: Flash, components: [EndlessEffect]}");
    Folders::AddContentRoot(content.Path());

    // Shared by both functions through the capture by reference: the first fills it, the second
    // returns what it holds.
    Ref<Effect> effect;
    Measure(
        state, [&] { effect = PoolManager::GetObject<Effect>("Effects/EndlessMuzzleFlash"); },
        [&] { effect->ReturnObject(); });
    // Must come before `content` goes out of scope, or the list of roots would outlast the folder
    // object.
    Folders::RemoveContentRoot(content.Path());
}
BENCHMARK(TakePooledEffect);

void PlayPooledSound(benchmark::State& state)
{
    // The function may be called several times in one process, and the dispatcher of the first
    // call serves the later ones.
    if (!AudioDispatcher::Instance()) {
        Contexts::Project().Bind<IMessageBrokerGlobal>().FromInstance(std::make_shared<MessageBrokerGlobal>());
        SceneObject::Create("AudioDispatcher")->Add<AudioDispatcher>();
    }

    const auto clip = std::make_shared<SoundClip>(1, 8000, std::vector<std::int16_t>(8000));
    Measure(
        state, [&] { AudioDispatcher::PlayClipAtPosition(clip, Vector3(0, 0, 10)); },
        [&] { AudioDispatcher::Stop(clip); });
}
BENCHMARK(PlayPooledSound);

} // namespace
