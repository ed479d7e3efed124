#pragma once

#include "engine/async/Task.h"
#include "engine/base/Event.h"
#include "engine/scene/Component.h"

#include <memory>
#include <string>

namespace engine {

class Sprite;
class Texture;
class WebRequest;

/// Plays a video from an http or https address into a texture, frame by frame on the game's clock. It decodes no video
/// format: a creative is a JSON text {"title", "width", "height", "frames", "fps"}, which it plays as a plain panel
/// with its caption, the title and a bar of the time played.
class VideoPlayer : public Component {
public:
    void Describe(Fields& field) override;

    /// Forgets what was prepared.
    void SetUrl(std::string value);
    const std::string& Url() const { return url; }
    void SetCaption(std::string value)
    {
        caption = std::move(value);
        isPanelDrawn = false;
    }
    bool IsLooping() const { return isLooping; }
    void SetLooping(bool value) { isLooping = value; }

    /// Downloads the creative; `prepareCompleted` or `errorReceived` follows in a later frame.
    void Prepare();
    bool IsPrepared() const { return prepared; }
    bool IsPlaying() const { return playing; }
    /// From the start, or on from where it stood.
    void Play();
    /// Back to the start.
    void Stop();

    /// Of the frame shown, from 0; and how many there are.
    long Frame() const { return frame; }
    long FrameCount() const { return frameCount; }
    /// Seconds played.
    double PlaybackTime() const { return played; }

    /// What it draws into, the size of the creative; null until prepared.
    const std::shared_ptr<Texture>& TargetTexture() const { return texture; }
    /// Lets the picture go, and clears it from the target sprite.
    void ReleaseTargetTexture();

    /// The creative carries no sound, but the volume of each track is kept for whoever asks.
    void SetDirectAudioVolume(int track, float volume);
    float DirectAudioVolume(int track) const { return track == 0 ? volume : 0; }

    Event<> prepareCompleted;
    Event<> started;
    Event<> loopPointReached;
    Event<std::string> errorReceived;

private:
    void OnUpdate() override;
    void OnDestroy() override;
    Task<> Download(std::shared_ptr<WebRequest> request);
    void Fail(const std::string& message);
    void DrawFrame();
    void DrawPanel(Texture& picture) const;

    std::string url;
    std::string caption = "Local video";
    bool isLooping = false;
    bool playOnAwake = false;
    Ref<Sprite> target;

    std::shared_ptr<WebRequest> download;
    bool prepared = false;
    bool playing = false;
    std::string title;
    int width = 0;
    int height = 0;
    long frameCount = 0;
    double fps = 0;
    long frame = -1;
    double played = 0;
    float volume = 1;
    std::shared_ptr<Texture> texture;
    bool isPanelDrawn = false;
};

} // namespace engine
