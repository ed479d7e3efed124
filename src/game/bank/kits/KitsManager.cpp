/*
 * Turns the kits section of a loaded profile into models and takes single kits out again. A
 * profile message leads to ParseKitsFromJson, which hands each part to its own parser; a part that
 * is absent leaves its list untouched. Listeners are told of a removal while the kit is still
 * listed.
 */
#include "game/bank/kits/KitsManager.h"

#include "engine/content/ComponentType.h"
#include "game/bank/kits/BaseKitModel.h"
#include "game/bank/kits/NewbieKitModel.h"
#include "game/core/json/JsonPrefs.h"
#include "game/core/logging/Log.h"
#include "game/core/messages/GlobalMessages.h"
#include "game/core/messages/MessageBroker.h"

#include <algorithm>

REGISTER_COMPONENT(KitsManager);

void KitsManager::Construct(Ref<IMessageBrokerGlobal> globalBroker)
{
    broker = globalBroker;
}

void KitsManager::OnWake()
{
    // A further component returns before it subscribes, so a profile message is parsed once, by
    // the registered one.
    if (instance) {
        Log::Error("ReInspect this!!!");
        return;
    }
    instance = this;
    if (broker)
        broker->Receive<ApplyLoadedDataMessage>().Subscribe(BIND(OnProfileLoaded));
}

void KitsManager::OnDestroy()
{
    if (instance == this)
        instance = nullptr;
}

void KitsManager::OnProfileLoaded(const ApplyLoadedDataMessage& message)
{
    if (message.jsonPrefs)
        ParseKitsFromJson(*message.jsonPrefs);
}

void KitsManager::ParseKitsFromJson(const JsonPrefs& profile)
{
    const Value& kits = profile.Data()[KITS_NAME];
    if (!kits.IsDictionary())
        return;
    if (const Value* base = kits.Find("Base"))
        ParseBaseKits(*base);
    if (const Value* newbie = kits.Find("Newbie"))
        ParseNewbieKits(*newbie);
}

void KitsManager::ParseBaseKits(const Value& list)
{
    // From here on the list exists, even if no entry below yields a kit. Former models live on
    // only where others still hold them.
    baseKits.emplace();
    // The bank drops every kit lot that it shows on this, before the new ones exist.
    OnModelUpdate();
    for (const Value& entry : list.Items()) {
        if (!entry.IsDictionary() || !entry.Has("itemId"))
            continue;
        const std::string id = entry["itemId"].ToString();
        // An id that occurs twice in the list refreshes the model already made instead of adding a
        // second one.
        auto found = std::ranges::find(*baseKits, id, &BaseKitModel::ItemId);
        std::shared_ptr<BaseKitModel> kit =
            found != baseKits->end() ? *found : baseKits->emplace_back(std::make_shared<BaseKitModel>(id));
        kit->RefreshData(entry);
    }
}

void KitsManager::ParseNewbieKits(const Value& dictionary)
{
    for (const auto& [id, entry] : dictionary.Entries()) {
        // A null entry neither makes nor changes a model, and it does not remove a known one
        // either.
        if (entry.IsNull())
            continue;
        std::shared_ptr<NewbieKitModel>* known = newbieKits.Find(id);
        std::shared_ptr<NewbieKitModel> kit = known ? *known : std::make_shared<NewbieKitModel>(id);
        // The kit is listed before it is updated, so handlers of its update event already find it
        // in the map.
        if (!known)
            newbieKits.Set(id, kit);
        kit->Update(entry);
    }
}

void KitsManager::DeleteModel(const std::string& itemId)
{
    if (std::shared_ptr<NewbieKitModel>* found = newbieKits.Find(itemId)) {
        // The copy keeps the model alive after the map lets go of it.
        const std::shared_ptr<NewbieKitModel> kit = *found;
        kit->SetNeedToShow(false);
        OnModelDelete(kit);
        newbieKits.Remove(itemId);
    }
    if (!baseKits)
        return;
    const auto found = std::ranges::find(*baseKits, itemId, &BaseKitModel::ItemId);
    if (found == baseKits->end())
        return;
    // A copy, not a reference: the erasure below moves the list's elements.
    // NOLINTNEXTLINE(performance-unnecessary-copy-initialization)
    const std::shared_ptr<BaseKitModel> kit = *found;
    kit->SetNeedToShow(false);
    OnModelDelete(kit);
    // Erases by value and not through the iterator, which a handler of the event above could have
    // made invalid by changing the list.
    std::erase(*baseKits, kit);
}

std::shared_ptr<BaseKitModel> KitsManager::BaseKitOfUnit(int unitId) const
{
    // Kits without a unit have id 0, so a search for 0 would return the first of those.
    if (!baseKits || unitId == 0)
        return nullptr;
    const auto found = std::ranges::find(*baseKits, unitId, &BaseKitModel::UnitId);
    return found != baseKits->end() ? *found : nullptr;
}
