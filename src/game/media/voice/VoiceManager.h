#pragma once

#include "game/media/voice/VoiceClip.h"
#include "game/ui/localisation/LocalizationLanguage.h"

#include <map>

class ProfileInfo;

/// The announcements of one language.
struct VoiceLocale {
    void Describe(Fields& field);

    LocalizationLanguage language = LocalizationLanguage::Undefined;
    std::vector<VoiceClip> clips;
};

/// Speaks one announcement at a time. Nothing is queued: a request plays at once or is dropped.
class VoiceManager : public Component {
public:
    void Construct(Ref<ProfileInfo> profileInfo) { profile = std::move(profileInfo); }
    void Describe(Fields& field) override;

    /// Takes any number: one without a clip in the profile's language is dropped.
    void Play(VoiceEventKey eventKey);

    /// Whether a delivered module is announced late, after the sound of its installation.
    bool UseDelay() const { return useDelay; }
    float DelayBefore() const { return delayBefore; }

private:
    void OnWake() override { CacheClipsDictionary(); }
    void CacheClipsDictionary();

    bool useDelay = false;
    float delayBefore = 0;
    std::vector<VoiceLocale> locales;
    std::map<std::pair<LocalizationLanguage, VoiceEventKey>, std::shared_ptr<VoiceClip>> clips;
    std::shared_ptr<VoiceClip> previousClip;
    Ref<ProfileInfo> profile;
};
