#pragma once

#include "game/Engine.h"
#include "game/core/json/JsonPrefs.h"

class OptionsReader;

/// The early reading of the sections that the game needs first. Each reader takes its own copy of a document that
/// stands inside "options", reads on a worker, and writes to the hub on the main thread.
namespace SectionReaders {

Task<> ProcessGameDataSection(JsonPrefs options, CancelToken token);

/// Takes the defaults where another reader would fail.
Task<> ProcessBotSettingsSection(JsonPrefs options, CancelToken token);
Task<> ProcessVehicleDataSection(JsonPrefs options, CancelToken token);
Task<> ProcessSocialSettingsSection(JsonPrefs options, CancelToken token);
Task<> ProcessBonusDataSection(JsonPrefs options, CancelToken token);
Task<> ProcessShopDataSection(JsonPrefs options, CancelToken token);
Task<> ProcessSpecialOffersSection(JsonPrefs options, CancelToken token);
Task<> ProcessAdsSettingsSection(JsonPrefs options, Ref<OptionsReader> reader);

/// Awaits a reader. Its failure is logged and reported to the server, and goes no further.
Task<> SafeProcessSection(Task<> reader, std::string name);

} // namespace SectionReaders
