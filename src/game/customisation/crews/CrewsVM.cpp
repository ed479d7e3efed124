/*
 * Keeps an Item for each crew of the catalogue, derives its flags and display state from the
 * catalogue and the profile, and tells listeners about changes. Initialize builds the items and
 * selects the installed crew; later profile messages go through OnProfileRead to UpdateItems. An
 * item with a timer near its end joins the manager's TickEvent, counts its seconds down itself and
 * runs a full Update when one ends. The selected item's events are repeated as the view model's
 * own, and OnOwnState listens to those to drop a crew that is not installed.
 */
#include "game/customisation/crews/CrewsVM.h"

#include "engine/inject/Container.h"
#include "engine/inject/InstallerList.h"
#include "game/core/logging/Log.h"
#include "game/core/messages/GlobalMessages.h"
#include "game/core/messages/MessageBroker.h"
#include "game/customisation/crews/CrewInfo.h"
#include "game/customisation/crews/CrewsGroup.h"
#include "game/customisation/crews/CrewsManager.h"
#include "game/server/ProfileInfo.h"
#include "game/startup/GameData.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// Rounds up, so 0.2 seconds left still shows as 1 and not as finished.
std::int64_t CeilSeconds(double seconds)
{
    return static_cast<std::int64_t>(std::ceil(seconds));
}

// A whole of zero or less gives 0 instead of a division by zero, and a part larger than the whole
// gives 1.
float Fraction(std::int64_t part, std::int64_t whole)
{
    return whole > 0 ? std::clamp(static_cast<float>(part) / static_cast<float>(whole), 0.f, 1.f) : 0.f;
}

} // namespace

// One crew.

CrewsVM::Item::Item(CrewsVM& owner, std::shared_ptr<CrewInfo> info) : Info(std::move(info)), owner(owner)
{
    // These fields are read once from the catalogue. UpdateState does not touch them again.
    State.Name = Info->CrewName();
    State.Rank = static_cast<int>(Info->TypeOfCrew());
    State.AvailabilityLevel = Info->AvailabilityLevel();
    State.IconIndex = Info->HangarShopItemSprite();
    State.Discount = Info->DiscountVal();
}

bool CrewsVM::Item::IsPurchased() const
{
    // A record whose service has run out counts as not hired, so the crew returns to being on
    // offer. Where Purchased is set, Upgrades is therefore not null.
    return Upgrades && !Upgrades->IsServiceTimeOver();
}

void CrewsVM::Item::UpdateFlags()
{
    using enum CrewFlags;
    using namespace CrewFlagsEx;
    // Selected is the one flag that cannot be worked out from the data, so it survives. All others
    // are derived afresh, and each early return below leaves the later ones unset.
    Flags = Flags & Selected;
    TimerFlags = None;

    const CrewInfo& crew = *Info;
    const bool purchased = IsPurchased();
    Flags = Add(Flags, ForInstalledUnit, CrewsExtensions::IsForInstalledUnit(crew));
    Flags = Add(Flags, Purchased, purchased);
    Flags = Add(Flags, Special, crew.IsSpecial());
    Flags = Add(Flags, Hidden, crew.IsHidden());
    // A crew kept out of the shop stops here unless the player already has it.
    if (!purchased && HasAny(Flags, NotForShop))
        return;

    Flags = Add(Flags, ComingSoon, crew.IsComingSoon());
    Flags = Add(Flags, NotAvailableByLevel, owner.profile->Level() < crew.AvailabilityLevel());
    if (HasAny(Flags, ComingSoon | NotAvailableByLevel))
        return;

    if (purchased) {
        // The profile's installed id is compared only for a crew of the unit in use.
        Flags = Add(Flags, Installed,
                    HasAny(Flags, ForInstalledUnit) && owner.crews->Profile.InstalledCrewID() == crew.Id());
        Flags = Add(Flags, Temporary, Upgrades->IsTemporary());
        Flags = Add(Flags, UpgradedMaximally, Upgrades->IsCrewUpgradedMaximally());
        Flags = Add(Flags, WaitingNextLevel, Upgrades->LevelUpDeliveryRemainingTimeInSecondsFloat() > 0);
        const double serviceLeft = Upgrades->GetSecondsServiceTime();
        Flags = Add(Flags, WaitingServiceTimeEnd, serviceLeft > 0);
        // A waiting flag says that something is running, a timer flag that it is close enough to
        // its end to be counted each beat. A longer delivery therefore shows its time but does not
        // tick.
        TimerFlags =
            Add(TimerFlags, WaitingNextLevel,
                HasAny(Flags, WaitingNextLevel) &&
                    Upgrades->LevelUpDeliveryRemainingTimeInSecondsCeilingInt() < nextLevelDeliveryTimerActivationTime);
        TimerFlags = Add(TimerFlags, WaitingServiceTimeEnd,
                         HasAny(Flags, WaitingServiceTimeEnd) && serviceLeft < serviceTimerActivationTime);
        return;
    }

    Flags = Add(Flags, ForVip, crew.IsForVip());
    // A crew of another unit gets no discount or service flags, so it does not add to the count of
    // sales.
    if (!HasAny(Flags, ForInstalledUnit))
        return;
    Flags = Add(Flags, WaitingDiscountEnd, crew.HasActiveDiscount());
    Flags = Add(Flags, Temporary, crew.LifetimeHours() > 0);
    const std::optional<DiscountInfo>& discount = crew.Discount();
    TimerFlags = Add(TimerFlags, WaitingDiscountEnd,
                     HasAny(Flags, WaitingDiscountEnd) && discount &&
                         discount->DiscountTimeRemain() < discountTimerActivationTime);
}

void CrewsVM::Item::UpdateState()
{
    using enum CrewFlags;
    const CrewInfo& crew = *Info;
    if (HasAnyFlag(Flags, Purchased)) {
        State.Level = Upgrades->GetActualLevel();
        if (HasAnyFlag(Flags, WaitingServiceTimeEnd)) {
            State.ServiceTime = CeilSeconds(Upgrades->GetSecondsServiceTime());
            State.ServiceMaxTime = CrewsExtensions::GetSecondsServiceTime(crew);
            State.ServiceTimeProgress = Fraction(State.ServiceTime, State.ServiceMaxTime);
        } else {
            State.ServiceTimeProgress = 0;
        }
        if (HasAnyFlag(Flags, WaitingNextLevel)) {
            const auto& bands = owner.crews->Data()->InventionTimes();
            // The awaited level counts from 1 and the table from 0: level 3 reads entry 2, and
            // anything below 1 reads entry 0. A level beyond the table makes at() throw, and
            // Update then restores the last state.
            const std::size_t band = static_cast<std::size_t>(std::max(Upgrades->AwaitedLevel - 1, 0));
            State.NextLevelDeliveryTime = CeilSeconds(Upgrades->GetSecondsDeliveryTimeNextLevel());
            // The table is in minutes, so an entry of 30 becomes 1800 seconds.
            State.NextLevelDeliveryMaxTime = CeilSeconds(bands.at(band) * 60.0);
            // This is the share still to wait, falling from 1 to 0, and not the share done.
            State.NextLevelDeliveryProgress = Fraction(State.NextLevelDeliveryTime, State.NextLevelDeliveryMaxTime);
            State.DeliveryNextLevelPrice = Upgrades->GetQuickDeliveryPrice();
        } else {
            State.NextLevelDeliveryProgress = 0;
            State.NextLevelPrice = crew.GetPriceForNextUpgrade(Upgrades->GetNextActualLevel());
        }
        return;
    }

    State.Price = CrewsExtensions::GetActualPrice(crew).value_or(Price());
    // For a crew on offer this is the whole service it would give: 24 hours become 86400 seconds,
    // and a permanent crew has 0.
    State.ServiceTime = CeilSeconds(crew.LifetimeHours() * 3600.0);
    if (HasAnyFlag(Flags, WaitingDiscountEnd))
        State.DiscountPrice = CrewsExtensions::GetActualDiscountPrice(crew).value_or(Price());
    const std::optional<DiscountInfo>& discount = crew.Discount();
    if (HasAnyFlag(TimerFlags, WaitingDiscountEnd) && discount)
        State.DiscountTime = CeilSeconds(discount->EndTime() - GameData::CorrectedCurrentTimeStamp());
}

void CrewsVM::Item::Update(std::shared_ptr<CrewUpgrades> record)
{
    // The new record has to be in place before Update, which reads it for the flags and the state.
    // If that fails, the old record returns, so that it still matches the flags and state that
    // were kept.
    std::shared_ptr<CrewUpgrades> last = std::exchange(Upgrades, std::move(record));
    try {
        Update();
    } catch (...) {
        Upgrades = std::move(last);
        throw;
    }
}

void CrewsVM::Item::Update()
{
    // The handler comes off first and goes back on at the end if a timer is running, so repeated
    // updates do not make the item count twice in one beat.
    owner.crews->TickEvent -= BIND(OnTick);
    // A crew that the catalogue describes badly fails here, and keeps all that it showed, its countdown included.
    const CrewFlags lastFlags = Flags;
    const CrewFlags lastTimerFlags = TimerFlags;
    const CrewState lastState = State;
    try {
        UpdateFlags();
        UpdateState();
    } catch (...) {
        Flags = lastFlags;
        TimerFlags = lastTimerFlags;
        State = lastState;
        // The handler was removed above, so a countdown that was running has to be joined again
        // here.
        if (HasAnyFlag(TimerFlags, CrewFlags::Waitings))
            owner.crews->TickEvent += BIND(OnTick);
        throw;
    }
    SendEvent(true);
    if (HasAnyFlag(TimerFlags, CrewFlags::Waitings))
        owner.crews->TickEvent += BIND(OnTick);
}

void CrewsVM::Item::Select()
{
    // UpdateFlags carries this bit over and derives the rest.
    Flags = CrewFlags::Selected;
    Update();
}

void CrewsVM::Item::SendEvent(bool isGlobal)
{
    // The item's own listeners hear every change. The view model's listeners hear it only from the
    // selected crew, and only when isGlobal is set.
    UpdateStateEvent(Flags, State);
    if (isGlobal && HasAnyFlag(Flags, CrewFlags::Selected))
        owner.UpdateStateEvent(Flags, State);
}

void CrewsVM::Item::OnTick(double timestamp)
{
    using enum CrewFlags;
    bool isFullUpdateDue = false;
    // Clears both flags of a finished timer, so the tick sent below no longer mentions it, and
    // asks for a full update.
    const auto end = [&](CrewFlags flag) {
        TimerFlags = TimerFlags & ~flag;
        Flags = Flags & ~flag;
        isFullUpdateDue = true;
    };

    if (HasAnyFlag(TimerFlags, WaitingDiscountEnd)) {
        // Zero is tested before counting down, so 0 is shown for one beat: from 2 the ticks give
        // 1, then 0, and the third one ends the discount.
        if (State.DiscountTime < 1) {
            end(WaitingDiscountEnd);
            owner.SetDiscountsCount(owner.discountsCount - 1);
        } else {
            --State.DiscountTime;
        }
    }
    if (HasAnyFlag(TimerFlags, WaitingNextLevel)) {
        if (State.NextLevelDeliveryTime < 1) {
            end(WaitingNextLevel);
        } else {
            --State.NextLevelDeliveryTime;
            State.NextLevelDeliveryProgress = Fraction(State.NextLevelDeliveryTime, State.NextLevelDeliveryMaxTime);
        }
    }
    if (HasAnyFlag(TimerFlags, WaitingServiceTimeEnd)) {
        if (State.ServiceTime < 1) {
            end(WaitingServiceTimeEnd);
        } else {
            --State.ServiceTime;
            State.ServiceTimeProgress = Fraction(State.ServiceTime, State.ServiceMaxTime);
        }
    }

    if (HasAnyFlag(TimerFlags, Waitings)) {
        // Listeners get the timer flags and not the full ones, so a tick handler that tests a
        // waiting flag acts only on a countdown that is running.
        TickStateEvent(TimerFlags, State, timestamp);
        if (HasAnyFlag(Flags, Selected))
            owner.TickStateEvent(TimerFlags, State, timestamp);
    }
    if (!isFullUpdateDue)
        return;
    try {
        // This runs while TickEvent is being sent, and takes this handler off that event, then
        // perhaps puts it on again.
        Update();
    } catch (const std::exception& fault) {
        // The item keeps what it showed; the beat of the other crews goes on.
        Log::Error(fmt::format("The crew {} could not be updated: {}", Info->Id(), fault.what()));
    }
}

// The view model.

void CrewsVM::Construct(Ref<CrewsManager> service, Ref<IMessageBrokerGlobal> globalBroker, Ref<ProfileInfo> player)
{
    crews = service;
    broker = globalBroker;
    profile = player;
}

void CrewsVM::Initialize()
{
    UpdateStateEvent += BIND(OnOwnState);
    for (const std::shared_ptr<CrewInfo>& crew : crews->Data()->SortedByPosition())
        items.Set(crew->Id(), std::make_shared<Item>(*this, crew));
    // The order matters. UpdateItems finds the installed crew that SetCurrent needs, and
    // SetCurrent does nothing until isActive is true. The messages are joined last, when the items
    // exist.
    UpdateItems();
    isActive = true;
    SetCurrent(installedCrewId);
    broker->Receive<ProfileChangeMessage>().Subscribe(BIND(OnProfileChange)).AddTo(subscriptions);
    broker->Receive<ApplyLoadedDataMessage>().Subscribe(BIND(OnDataLoaded)).AddTo(subscriptions);
}

void CrewsVM::Dispose()
{
    // From here on SetCurrent, SetIsSelectionMode and SendEvent return at once.
    isActive = false;
    UpdateStateEvent -= BIND(OnOwnState);
    subscriptions.Clear();
}

void CrewsVM::UpdateItems()
{
    // Both values are rebuilt from the items' flags, and -1 means that no crew is installed. The
    // count is written directly, so DiscountsChangeEvent is not raised here.
    installedCrewId = -1;
    discountsCount = 0;
    for (const auto& [id, item] : items) {
        try {
            item->Update(crews->Profile.TryGetUpgrade(CrewsExtensions::GetCrewKey(item->Info.get())));
        } catch (const std::exception& fault) {
            // A crew that the catalogue describes badly keeps its last state, and the others are still drawn. That
            // state counts as it stands: its discount still runs down on the beat.
            Log::Error(fmt::format("The crew {} could not be updated: {}", id, fault.what()));
        }
        if (HasAnyFlag(item->Flags, CrewFlags::Installed))
            installedCrewId = id;
        if (HasAnyFlag(item->Flags, CrewFlags::WaitingDiscountEnd))
            ++discountsCount;
    }
}

void CrewsVM::SetCurrent(int crewId)
{
    if (!isActive)
        return;
    // The remembered choice is forgotten first and set again at the end only if the crew exists,
    // so an unknown id such as -1 leaves none.
    if (isSelectionMode)
        selectedCrewId = -1;
    // The old crew is let go before the new one is selected, so that two crews do not both send
    // events through the view model.
    if (currentItem)
        currentItem->Deselect();

    const std::shared_ptr<Item> item = items.GetOr(crewId);
    currentItem = item.get();
    if (currentItem) {
        try {
            currentItem->Select();
        } catch (const std::exception& fault) {
            Log::Error(fmt::format("The crew {} could not be updated: {}", crewId, fault.what()));
        }
    }
    if (isSelectionMode && currentItem)
        selectedCrewId = currentItem->Info->Id();
}

void CrewsVM::SetIsSelectionMode(bool value)
{
    if (!isActive || value == isSelectionMode)
        return;
    // Set before SetCurrent, because outside this mode OnOwnState drops a crew that is not
    // installed as soon as it is selected.
    isSelectionMode = value;
    const int currentId = currentItem ? currentItem->Info->Id() : -1;
    if (value) {
        // The installed crew comes first, then the one last chosen, then the first of the list.
        // With none installed and crew 12 chosen earlier, 12 is shown again.
        int wanted = installedCrewId;
        if (wanted < 0)
            wanted = selectedCrewId;
        if (wanted < 0 && !items.empty())
            wanted = items.begin()->first;
        if (wanted != currentId)
            SetCurrent(wanted);
        return;
    }
    // Leaving the mode goes back to the installed crew, or to none. The mode is already off, so
    // selectedCrewId keeps the choice for the next time.
    if (installedCrewId >= 0) {
        if (installedCrewId != currentId)
            SetCurrent(installedCrewId);
    } else if (currentItem) {
        SetCurrent(-1);
    }
}

void CrewsVM::SetIsIgnoreUpdate(bool value)
{
    const bool wasOn = isIgnoreUpdate;
    isIgnoreUpdate = value;
    // Profile changes were passed over while the switch was on, so all items catch up here. The
    // current crew is not chosen anew.
    if (wasOn && !value)
        UpdateItems();
}

void CrewsVM::SetDiscountsCount(int value)
{
    if (value == discountsCount)
        return;
    discountsCount = value;
    DiscountsChangeEvent();
}

void CrewsVM::SendEvent()
{
    if (!isActive)
        return;
    // Without a current crew an empty state is sent, so that listeners clear what they show.
    if (currentItem)
        UpdateStateEvent(currentItem->Flags, currentItem->State);
    else
        UpdateStateEvent(CrewFlags::None, CrewState());
}

std::shared_ptr<CrewInfo> CrewsVM::GetTutorialInfo() const
{
    return crews->Data()->Item(TUTORIAL_CREW_ID);
}

void CrewsVM::OnProfileChange(const ProfileChangeMessage&)
{
    OnProfileRead();
}

void CrewsVM::OnDataLoaded(const ApplyLoadedDataMessage&)
{
    OnProfileRead();
}

void CrewsVM::OnProfileRead()
{
    const CrewsManager::ProfileProxy& read = crews->Profile;
    const bool unitsChanged = read.InstallUnitState.IsChanged() || read.UnitsState.IsChanged();
    if (!unitsChanged && !read.CrewsState.IsChanged())
        return;
    if (isIgnoreUpdate)
        return;
    // Has to come before SetCurrent, as it finds the installed crew. A change in the crews alone
    // keeps the current one, while a change of units or installation returns to the installed
    // crew.
    UpdateItems();
    if (unitsChanged)
        SetCurrent(installedCrewId);
}

void CrewsVM::OnOwnState(CrewFlags flags, const CrewState&)
{
    // Outside selection mode only an installed crew may stay current. When its service runs out,
    // for example, the update drops Installed and the selection is cleared here.
    if (!HasAnyFlag(flags, CrewFlags::Installed) && !isSelectionMode && currentItem)
        SetCurrent(-1);
}

/// Binds the crews' view model to the hangar, while crews are on.
class CrewsVMInstaller : public SettingsInstaller {
public:
    void Install(Container& container) override
    {
        // With crews off nothing is bound, which CrewsShop allows for by taking the view model as
        // IfBound.
        if (CrewsManager::IsActive())
            container.Bind<CrewsVM>().WithSteps();
    }
};

REGISTER_ASSET(CrewsVMInstaller);
