/*
 * Keeps what the server says about a kit and tells its followers when that changes. RefreshData
 * merges a dictionary into the fields and then raises OnModelUpdate, on which pages redraw. Texts
 * are picked at the moment of asking, so a change of language needs no refresh. Rewards are built
 * separately, by CollectAndValidateRewards, from the server object that its caller passes in.
 */
#include "game/bank/kits/BaseKitModel.h"

#include "engine/base/Numbers.h"
#include "game/bank/kits/rewards/RewardContainer.h"
#include "game/core/json/JsonPrefs.h"
#include "game/customisation/crews/CrewsManager.h"
#include "game/startup/GameData.h"
#include "game/ui/localisation/Localizer.h"

void BaseKitModel::RefreshData(const Value& dictionary)
{
    if (dictionary.IsNull())
        return;

    UpdateInfo(dictionary);
    const JsonPrefs kit(dictionary);
    // Each field's present value is passed as its own default: a dictionary with only "gold"
    // changes gold and leaves silver at what it was.
    name = kit.ValueString("name", name);
    fakeItemId = kit.ValueString("fakeItemId", fakeItemId);
    unitId = kit.ValueInt("tankId", unitId);
    camouflageId = kit.ValueInt("camouflageId", camouflageId);
    decalId = kit.ValueInt("decalId", decalId);
    gold = kit.ValueInt("gold", gold);
    silver = kit.ValueInt("silver", silver);
    vipDays = kit.ValueInt("vip", vipDays);
    profitPercent = kit.ValueInt("profit", profitPercent);
    infinite = kit.ValueBool("infinite", infinite);
    paymentDuration = kit.ValueInt("paymentDuration", paymentDuration);
    maxPurchaseCount = kit.ValueInt("maxPurchaseCount", maxPurchaseCount);

    if (kit.Contains("duration")) {
        const std::int64_t now = ToLong(GameData::CorrectedCurrentTimeStamp());
        // With the corrected time at 1000 and a duration of 3600, the kit is sold from 1000 to
        // 4600.
        SetWindow(now, WrappingAdd(now, kit.ValueLong("duration")));
    }
    if (const Value* price = dictionary.Find("priceToDisplay"))
        priceToDisplay = Price::FromDictionary(*price);
    if (const Value* price = dictionary.Find("dailyPayment"))
        dailyPayment = Price::FromDictionary(*price);
    if (const Value* list = dictionary.Find("localizationRecords"))
        ReadLocalizationRecords(*list);
    // Raised last, so that followers read a model whose fields and texts are already up to date.
    OnModelUpdate();
}

void BaseKitModel::ReadLocalizationRecords(const Value& list)
{
    // Unlike the single fields, the list is replaced as a whole: a language that the new list
    // lacks is gone.
    records.clear();
    for (const Value& record : list.Items()) {
        const auto language = static_cast<LocalizationLanguage>(record["languageIndex"].IntOr(-1));
        // The cast accepts any number, so an index that names no language is dropped here before
        // it can become a key.
        if (IsEnumDefined(language))
            records.TryAdd(language, Records(record));
    }
}

// The member pointer picks title, body or url, so one search serves all three. An empty text in
// the player's language counts as missing; the English one is returned even when empty.
std::string BaseKitModel::TextOrEnglish(std::string Records::* text, bool mayUseOwnLanguage) const
{
    const Records* own = records.Find(Localizer::Language());
    if (mayUseOwnLanguage && own && !(own->*text).empty())
        return own->*text;

    const Records* english = records.Find(LocalizationLanguage::English);
    return english ? english->*text : "";
}

std::string BaseKitModel::GetCurrentLocalizedTitle() const
{
    // Where the language needs an Asian font its own text is passed over for the English one. The
    // kit's name is the last resort for a title; a phrase has none and may come out empty.
    const std::string title = TextOrEnglish(&Records::title, !Localizer::IsAsianFont(Localizer::Language()));
    return title.empty() ? name : title;
}

std::string BaseKitModel::GetCurrentLocalizedPhrase() const
{
    return TextOrEnglish(&Records::body, !Localizer::IsAsianFont(Localizer::Language()));
}

std::string BaseKitModel::GetCurrentUrlForBackgroundSprite() const
{
    if (std::string url = TextOrEnglish(&Records::url, true); !url.empty())
        return url;
    // With no url in the player's language or in English, the first record that has one serves,
    // whatever its language.
    for (const auto& [language, record] : records)
        if (!record.url.empty())
            return record.url;
    return {};
}

namespace {

template <class Kind>
void AddIfValid(std::vector<std::shared_ptr<IRewardContainer>>& rewards, const Value& kit, std::string_view key,
                const SpriteCollectionsContainer* collections)
{
    // A missing key and a value that ValidValue turns down end alike: no reward is added.
    if (const Value* found = kit.Find(key))
        if (const std::optional<int> value = RewardContainer::ValidValue(*found))
            rewards.push_back(std::make_shared<Kind>(*value, collections));
}

} // namespace

void BaseKitModel::CollectAndValidateRewards(const Value& kit, const SpriteCollectionsContainer* collections)
{
    // Cleared first, so that repeated calls do not pile up. Lists copied earlier keep their
    // rewards alive through shared ownership.
    rewards.clear();
    AddIfValid<RewardContainerGold>(rewards, kit, "gold", collections);
    AddIfValid<RewardContainerSilver>(rewards, kit, "silver", collections);
    AddIfValid<RewardContainerVip>(rewards, kit, "vip", collections);
    AddIfValid<RewardContainerVehicle>(rewards, kit, "tankId", collections);
    AddIfValid<RewardContainerCamo>(rewards, kit, "camouflageId", collections);
    AddIfValid<RewardContainerDecal>(rewards, kit, "decalId", collections);
    if (CrewsManager::IsActive())
        AddIfValid<RewardContainerCrew>(rewards, kit, "crewId", collections);
}
