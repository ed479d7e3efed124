#pragma once

#include "game/Engine.h"
#include "game/customisation/crews/CrewFlags.h"

#include <cstdint>
#include <memory>

class CrewInfo;
class CrewUpgrades;
class CrewsManager;
class IMessageBrokerGlobal;
class ProfileInfo;
struct ApplyLoadedDataMessage;
struct ProfileChangeMessage;

/// The model behind every crew display: an item per catalogue crew with its flags and values, and one current item.
/// Outside the crews shop that is the crew installed on the unit in use; in the shop, the crew that the player chose.
/// The current item is also the crew that strengthens the player's unit in the hangar's bars and in battle.
class CrewsVM : public Tracked {
public:
    using StateHandler = Delegate<CrewFlags, const CrewState&>;
    using TickHandler = Delegate<CrewFlags, const CrewState&, double>;

    /// One crew of the catalogue.
    class Item : public Tracked {
    public:
        Item(CrewsVM& owner, std::shared_ptr<CrewInfo> info);

        /// Recomputes and announces it; with a record, takes that first.
        void Update();
        void Update(std::shared_ptr<CrewUpgrades> record);
        void Select();
        void Deselect() { Flags = Flags & ~CrewFlags::Selected; }
        void SendEvent(bool isGlobal);

        std::shared_ptr<CrewInfo> Info;
        std::shared_ptr<CrewUpgrades> Upgrades;
        CrewFlags Flags = CrewFlags::None;
        CrewFlags TimerFlags = CrewFlags::None;
        CrewState State;
        Event<CrewFlags, const CrewState&> UpdateStateEvent;
        Event<CrewFlags, const CrewState&, double> TickStateEvent;

        static constexpr std::int64_t discountTimerActivationTime = 600;
        static constexpr std::int64_t serviceTimerActivationTime = 87'000;
        static constexpr std::int64_t nextLevelDeliveryTimerActivationTime = 87'000;

    private:
        void UpdateFlags();
        void UpdateState();
        void OnTick(double timestamp);
        bool IsPurchased() const;

        CrewsVM& owner;
    };

    static constexpr int TUTORIAL_CREW_ID = 1;

    void Construct(Ref<CrewsManager> crews, Ref<IMessageBrokerGlobal> broker, Ref<ProfileInfo> profile);
    void Initialize();
    void Dispose();

    /// From its start by the hangar to the hangar's end.
    bool IsActive() const { return isActive; }

    /// Crew id (-1 for none).
    void SetCurrent(int crewId);
    /// May be none.
    Item* CurrentItem() const { return currentItem; }
    /// By crew id, in catalogue order.
    const OrderedMap<int, std::shared_ptr<Item>>& Items() const { return items; }

    bool IsSelectionMode() const { return isSelectionMode; }
    void SetIsSelectionMode(bool value);
    bool IsIgnoreUpdate() const { return isIgnoreUpdate; }
    void SetIsIgnoreUpdate(bool value);

    int DiscountsCount() const { return discountsCount; }
    void SetDiscountsCount(int value);

    void SendEvent();
    std::shared_ptr<CrewInfo> GetTutorialInfo() const;

    /// The current crew's flags and values, or `None` and empty ones.
    Event<CrewFlags, const CrewState&> UpdateStateEvent;
    Event<CrewFlags, const CrewState&, double> TickStateEvent;
    Event<> DiscountsChangeEvent;

    Ref<CrewsManager> Crews() const { return crews; }
    Ref<ProfileInfo> Profile() const { return profile; }

private:
    void UpdateItems();
    void OnProfileChange(const ProfileChangeMessage&);
    void OnDataLoaded(const ApplyLoadedDataMessage&);
    void OnProfileRead();
    void OnOwnState(CrewFlags flags, const CrewState& state);

    Ref<CrewsManager> crews;
    Ref<IMessageBrokerGlobal> broker;
    Ref<ProfileInfo> profile;
    SubscriptionBag subscriptions;
    OrderedMap<int, std::shared_ptr<Item>> items;
    Item* currentItem = nullptr;
    bool isActive = false;
    bool isSelectionMode = false;
    bool isIgnoreUpdate = false;
    int discountsCount = 0;
    int installedCrewId = -1;
    int selectedCrewId = -1;
};

/// The hangar's view model while it runs, or none. None is bound while crews are off, and a bound one is idle before
/// the hangar starts it and after the hangar ends.
inline CrewsVM* ActiveCrewsVM(const Ref<CrewsVM>& crewsVM)
{
    return crewsVM && crewsVM->IsActive() ? crewsVM.Get() : nullptr;
}
