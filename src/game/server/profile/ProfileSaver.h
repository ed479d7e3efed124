#pragma once

#include "game/server/ProfileInfo.h"

/// Sends the profile's saves, one at a time. All that are asked for while one is in flight share one further request.
class ProfileSaver : public Tracked {
public:
    explicit ProfileSaver(ProfileInfo& profile) : profile(profile) {}

    void Save(ProfileInfo::SaveCallback callback);

private:
    void OnAnswer(const Http::Response& answer);
    void OnFailure(const Http::Response& answer);
    void SaveFinished(const Http::Response& answer, bool success);

    ProfileInfo& profile;
    bool isSaveToServerActive = false;
    bool isSaveToServerRequired = false;
    std::vector<ProfileInfo::SaveCallback> awaitedSaveCallbacks;

    // The save in flight.
    std::string sentDocument;
    std::int64_t sentTimestamp = 0;
    ProfileInfo::SaveCallback sendersCallback;
};
