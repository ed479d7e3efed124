// What the player hears: the clips that are playing.

#include "app/script/Vocabulary.h"
#include "engine/audio/SoundClip.h"
#include "engine/audio/SoundSource.h"
#include "engine/scene/Scenes.h"

#include <algorithm>
#include <cctype>

using namespace app;
using namespace engine;

namespace {

/// A clip of that name or of one of its variants ("Name2").
bool IsVariantOf(const std::string& clip, const std::string& name)
{
    return clip.starts_with(name) && std::all_of(clip.begin() + static_cast<std::ptrdiff_t>(name.size()), clip.end(),
                                                 [](unsigned char letter) { return std::isdigit(letter); });
}

/// `playing "NAME"`: a clip of that name is playing, such as a voice.
const ConditionDefinition PLAYING("playing", [](ScriptLine& line) -> ScriptCondition {
    return [name = line.Text("a clip's name")] {
        return std::ranges::any_of(Scenes::FindAll<SoundSource>(), [&](const Ref<SoundSource>& source) {
            return source && source->IsPlaying() && source->Clip() && IsVariantOf(source->Clip()->name, name);
        });
    };
});

} // namespace
