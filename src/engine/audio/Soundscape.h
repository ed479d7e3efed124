#pragma once

namespace engine {

class SoundSource;

/// The sources that are playing. It mixes them after all updates of a frame; a silent source costs nothing.
class Soundscape {
public:
    static void Add(SoundSource& source);
    static void Mix();
};

} // namespace engine
