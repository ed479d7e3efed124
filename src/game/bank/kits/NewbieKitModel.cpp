/*
 * Fills a newbie kit from its profile entry and derives the names of its page and prefab from its
 * id. Update raises OnModelUpdate last, when all fields are read, whereas OnNeedToShowChanged
 * comes midway, with the amounts and content still the earlier ones.
 */
#include "game/bank/kits/NewbieKitModel.h"

#include "engine/base/Format.h"
#include "engine/base/Text.h"
#include "game/Engine.h"
#include "game/battle/GameManager.h"
#include "game/core/json/JsonPrefs.h"

void NewbieKitModel::Update(const Value& dictionary)
{
    const JsonPrefs kit(dictionary);
    SetWindow(kit.ValueLong("availableFrom"), kit.ValueLong("availableTo"));
    SetNeedToShow(kit.ValueBool("needToShow"));
    displayedAmount = kit.ValueInt("displayedAmount", displayedAmount);
    dailyReward = kit.ValueInt("dailyReward", dailyReward);
    ReadContent(dictionary["content"]);
    OnModelUpdate();
}

void NewbieKitModel::ReadContent(const Value& dictionary)
{
    // Collected apart, so that a dictionary without a usable entry keeps the earlier content,
    // while a single usable one replaces all of it.
    OrderedMap<Content, int> read;
    for (const auto& [name, value] : dictionary.Entries()) {
        const std::optional<Content> kind = ContentNamed(name);
        const std::optional<int> id = Text::ParseInt(value.ToString());
        if (kind && id)
            read.Set(*kind, *id);
    }
    if (!read.empty())
        content = std::move(read);
}

void NewbieKitModel::SetNeedToShow(bool value)
{
    // The new value is stored before the event, and setting the same value again raises nothing.
    if (std::exchange(needToShow, value) != value)
        OnNeedToShowChanged(value);
}

std::string NewbieKitModel::PrefabName() const
{
    return ItemAt(Text::Split(ItemId(), '.'), 1);
}

std::string NewbieKitModel::Page() const
{
    return Format("{0}_details", PrefabName());
}

std::string NewbieKitModel::PrefabPath() const
{
    return Format("{0}/GuiPrefabs/Hangar/Bank/BankKits/{1}/{2}", GameManager::CurrentResourcesFolder(), type,
                  PrefabName());
}
