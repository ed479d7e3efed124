/*
 * Gathers the units' slots on waking, finds them by id, and prepares or stops the loader that sits
 * on each. Preparing first clears leftover copies of the unit, then looks up the slot and lets its
 * switcher find its components. The list of slots serves the loops and searches, and the
 * dictionary serves lookups by the id in the object's name. Showing and hiding moves the whole
 * parent up or down.
 */
#include "game/hangar/models/HangarVehiclesHolder.h"

#include "engine/content/Fields.h"
#include "engine/scene/Scenes.h"
#include "game/core/extensions/ObjectExtensions.h"
#include "game/core/messages/HangarMessages.h"
#include "game/core/messages/MessageBroker.h"
#include "game/hangar/models/HangarVehicle.h"
#include "game/hangar/models/HangarVehiclesSwitcher.h"
#include "game/shop/units/VehicleInfo.h"

REGISTER_COMPONENT(HangarVehiclesHolder);

namespace {

template <class... Arguments>
void Note(fmt::format_string<Arguments...> format, Arguments&&... arguments)
{
    Logger::Info("[HangarVehiclesHolder] " + fmt::format(format, std::forward<Arguments>(arguments)...));
}

void NoteBoot(std::string_view step)
{
    Logger::Info(fmt::format("[BOOT] HangarVehiclesHolder {} {:.3f}", step, Time::Real()));
}

/// An interrupted load can leave its copy of the template behind.
void DestroyLeftoverCopies(int id)
{
    Note("Проверяю клоны для id: {}", id);
    const Ref<SceneObject> root = HangarVehiclesHolder::FindSoldiersRoot();
    if (!root)
        return;

    // The underscore closes the number, so id 7 matches neither "70_Soldier_" nor "17_Soldier_".
    const std::string prefix = fmt::format("{}_Soldier_", id);
    for (const Ref<SceneObject>& child : root->Children()) {
        // The slot itself has the same prefix under the same parent. Without the "(Clone)" test it
        // would be destroyed too.
        if (child->Name().starts_with(prefix) && child->Name().find("(Clone)") != std::string::npos) {
            Logger::Warning("[HangarVehiclesHolder] Нашёл и удаляю клон: " + child->Name());
            child->DestroyNow();
        }
    }
}

} // namespace

Ref<SceneObject> HangarVehiclesHolder::FindSoldiersRoot()
{
    // Before the holder has woken, the object is looked up by name in the scene.
    return instance ? Ref(&instance->Object()) : Scenes::Find("Soldiers");
}

void HangarVehiclesHolder::Construct(Ref<IMessageBrokerHangar> hangarBroker)
{
    broker = hangarBroker;
}

void HangarVehiclesHolder::Describe(Fields& field)
{
    field("_hideY", hideY);
}

void HangarVehiclesHolder::OnWake()
{
    NoteBoot("Wake start");
    Note("Waking");
    instance = this;
    // Remembered before anything can move the object, as the height to come back to.
    displayY = Object().Position().y;

    // Inactive slots are included, since a slot that is switched off now may be activated later.
    hangarVehicles = Object().GetAllInChildren<HangarVehicle>(Search::IncludeInactive);
    Note("Found {} HangarVehicles", hangarVehicles.size());
    for (const Ref<HangarVehicle>& slot : hangarVehicles)
        hangarVehiclesDict[slot->IdFromObjectName()] = slot;
    Note("Dictionary Built");

    broker->Receive<ChangeDisplayHangarUnitsMessage>().Subscribe(BIND(OnChangeDisplay));
    NoteBoot("Wake end");
    Note("Awake");
}

void HangarVehiclesHolder::OnStart()
{
    NoteBoot("Start");
}

void HangarVehiclesHolder::OnChangeDisplay(const ChangeDisplayHangarUnitsMessage& message)
{
    isDisplay = message.isDisplay;
    // Only the height changes. Deactivating the object would disable the slots, and their
    // switchers would unload the geometry.
    Object().SetPosition(WithY(Object().Position(), isDisplay ? displayY : hideY));
}

Ref<HangarVehicle> HangarVehiclesHolder::GetByIdOrDefault(int id) const
{
    const auto found = hangarVehiclesDict.find(id);
    return found == hangarVehiclesDict.end() ? nullptr : found->second;
}

Task<> HangarVehiclesHolder::TryInitHangarVehicleSwitcher(int id)
{
    try {
        co_await TryInitHangarVehicleSwitcher_Async(id);
    } catch (const std::exception& error) {
        Logger::Error(
            fmt::format("[HangarVehiclesHolder] Exception in async vehicle init for id {}: {}", id, error.what()));
    }
}

Task<> HangarVehiclesHolder::TryInitHangarVehicleSwitcher_Async(int id)
{
    Note("TryInitHangarVehicleSwitcher_Async for ID: {}", id);
    DestroyLeftoverCopies(id);

    // Matches by catalogue data and not by object name, so a slot is not found until its Info has
    // been set.
    const auto found = std::ranges::find_if(
        hangarVehicles, [id](const Ref<HangarVehicle>& slot) { return slot->Info() && slot->Info()->id == id; });
    if (found == hangarVehicles.end()) {
        Logger::Error(fmt::format("HangarVehicle with ID: {} not found!", id));
        co_return;
    }
    const Ref<SceneObject> slot = &(*found)->Object();
    // An inactive slot needs nothing now: its switcher finds its components by itself when it is
    // enabled.
    if (!slot->IsActiveSelf())
        co_return;

    Note("Getting HangarVehiclesSwitcher component for ID: {}", id);
    const auto switcher = co_await ObjectExtensions::GetComponentAsync<HangarVehiclesSwitcher>(slot);
    if (!switcher) {
        Logger::Error(fmt::format("HangarVehiclesSwitcher component not found on vehicle ID: {}!", id));
        co_return;
    }
    co_await switcher->Init_Async();
    Note("Vehicle {} initialized successfully", id);
}

Task<> HangarVehiclesHolder::SwitchToVehicle(int id)
{
    Note("SwitchToVehicle called for ID: {}", id);
    StopAllLoading();
    // This form does not catch errors, so they reach whoever awaits the switch.
    co_await TryInitHangarVehicleSwitcher_Async(id);
    Note("SwitchToVehicle completed for ID: {}", id);
}

void HangarVehiclesHolder::StopAllLoading()
{
    Note("StopAllLoading called");
    for (const Ref<HangarVehicle>& slot : hangarVehicles) {
        // Slots without a switcher are passed over.
        if (const auto switcher = slot->Object().Get<HangarVehiclesSwitcher>())
            switcher->StopLoading();
    }
    Note("All vehicle loading stopped");
}
