#pragma once

#include "game/Engine.h"
#include "game/core/json/JsonPrefs.h"

class GameData;
class GameDataContainer;
class IMessageBrokerGlobal;
class OptionsReader;
class ProfileInfo;

/// Turns an accepted answer of "/options/load" into the game's configuration: first the values that the start cannot do
/// without, then the sections in three waves, then the whole document.
class OptionsAnswer : public Tracked {
public:
    OptionsAnswer(Ref<GameData> hub, Ref<OptionsReader> reader) : hub(std::move(hub)), reader(std::move(reader)) {}
    void Construct(Ref<IMessageBrokerGlobal> broker, Ref<ProfileInfo> profile, Ref<GameDataContainer> container);

    static Task<JsonPrefs> ParseJsonInBackground(std::string text);

    /// The newest version, the time, the country, who the player is, and the session.
    Task<> ProcessCriticalServerInfo(JsonPrefs document);

    /// False if it ended in a critical error's box.
    Task<bool> ProcessServerOptionsParallel(JsonPrefs document, CancelToken token);

    /// Of a later answer, only the special offers and the crews' discounts, which replace those that were read.
    Task<> RenewOffers(JsonPrefs document, CancelToken token);

private:
    Task<> ReadSections(JsonPrefs options, CancelToken token);
    Task<bool> FinalizeServerOptionsLoading(JsonPrefs options, CancelToken token);
    bool GoOnWithWhatWasRead();
    bool GoOnFromCache(const std::exception& failure);

    Ref<GameData> hub;
    Ref<OptionsReader> reader;
    Ref<IMessageBrokerGlobal> broker;
    Ref<ProfileInfo> profile;
    Ref<GameDataContainer> container;
};
