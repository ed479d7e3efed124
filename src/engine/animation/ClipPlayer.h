#pragma once

#include "engine/animation/MotionClip.h"
#include "engine/scene/Component.h"

#include <memory>
#include <string_view>
#include <vector>

namespace engine {

/// Plays clips on the poses and float fields of its object and those below it. A track's name is a path from the
/// object, which is "." itself. A clip that does not loop stops at its end, or at its start when it runs backwards.
class ClipPlayer final : public Component {
public:
    /// How one clip is played. Stopping it, and its end, put `time` back to 0.
    struct Playback {
        float Length() const { return clip->length; }

        std::shared_ptr<MotionClip> clip;
        float time = 0;
        float speed = 1;
    };

    void Describe(Fields& field) override;

    /// Clips go by their own names; no name means the default clip. An unknown name throws.
    bool HasClip(std::string_view name) const;
    void AddClip(std::shared_ptr<MotionClip> added);
    Playback& PlaybackOf(std::string_view name = {});

    /// Stops the other clips. One that is playing goes on.
    void Play(std::string_view name = {}) { CrossFade(name, 0); }
    void CrossFade(std::string_view name, float seconds);
    void Stop();

    /// Whether any clip is playing, or that one.
    bool IsPlaying() const;
    bool IsPlaying(std::string_view name) const;

    /// For the frame loop.
    void Step();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Slot;

    Slot* Find(std::string_view name) const;
    Slot& Require(std::string_view name) const;
    void DropCovered();
    void Bind(Slot& slot) const;
    static void Apply(const Slot& slot, float weight);

    std::shared_ptr<MotionClip> clip; ///< The default one.
    std::vector<std::shared_ptr<MotionClip>> clips;
    bool playOnEnable = false;

    mutable std::vector<std::shared_ptr<Slot>> slots;
    std::vector<Slot*> playing; ///< Each fades in over those before it.
};

} // namespace engine
