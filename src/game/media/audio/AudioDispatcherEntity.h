#pragma once

#include "game/media/audio/AudioSourceInsert.h"

/// A pool entry in the form of a component, for objects that bring a source of their own.
class AudioDispatcherEntity : public Component {
public:
    using Channel = AudioSourceInsert::Channel;

    void Describe(Fields& field) override;

    const Ref<SoundSource>& Source() const { return source; }
    int getID() const { return id; }
    bool IsAttachedToSpecificObject() const { return isAttachedToSpecificObject; }
    virtual bool IsPlayedRecently() const = 0;

    void Play();

protected:
    Ref<SoundSource> source;
    Channel channel = Channel::Master;
    int id = 0;
    float lastPlayed = 0;
    bool isAttachedToSpecificObject = false;
};
