/*
 * Combines two flags, shown and active, into one state that colours the sprite and is announced
 * through `StateChangedAction`. Enabling and disabling the component drive the first flag, and
 * `SetIsActive` drives the second. The touch events are passed to virtual handlers, which here
 * only log, so a derived control can override what it needs.
 */
#include "game/battle_ui/controls/auxiliary/BaseScreenControl.h"

#include "engine/base/Format.h"
#include "engine/base/Logger.h"
#include "engine/base/TypeName.h"
#include "engine/content/Fields.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/Touchable.h"
#include "game/core/logging/Log.h"

REGISTER_COMPONENT(BaseScreenControl);

void BaseScreenControl::Describe(Fields& field)
{
    field("uiItem", uiItem);
    field("controlSprite", controlSprite);
    field("colorNormalState", colorNormalState);
    field("colorDisabledState", colorDisabledState);
    field("areaExtendQualifier", areaExtendQualifier);
    field("m_isDebugEnabled", isDebugEnabled);
    field("m_isActive", isActive);
}

bool BaseScreenControl::IsPressed() const
{
    return uiItem && uiItem->IsPressed();
}

void BaseScreenControl::OnEnable()
{
    // If a reference is missing, `Init` leaves the flag false and is tried again at the next
    // enabling.
    if (!isInitialized)
        Init();
    Enabled();
}

void BaseScreenControl::Init()
{
    Log("Init");
    // `typeid(*this)` names the derived class. The leading `::` is needed because the member `Log`
    // hides the global one.
    const auto complain = [this](std::string_view missing) {
        ::Log::Error(fmt::format("{} {}: {} is null!", TypeName(typeid(*this)), Object().Name(), missing));
    };
    if (!uiItem)
        complain("uiItem");
    if (!controlSprite)
        complain("controlSprite");
    // Both are checked before anything is subscribed, so `isInitialized` also means that all four
    // handlers are attached.
    if (!uiItem || !controlSprite)
        return;
    uiItem->down += BIND(OnDown);
    uiItem->up += BIND(OnUp);
    uiItem->clicked += BIND(OnClick);
    uiItem->released += BIND(OnRelease);
    isInitialized = true;
}

void BaseScreenControl::Destroyed()
{
    // Handlers are removed only if `Init` got as far as adding them.
    if (uiItem && isInitialized) {
        uiItem->down -= BIND(OnDown);
        uiItem->up -= BIND(OnUp);
        uiItem->clicked -= BIND(OnClick);
        uiItem->released -= BIND(OnRelease);
    }
    Log("Destroyed");
}

void BaseScreenControl::Enabled()
{
    Log("Enabled");
    SetShown(true);
}

void BaseScreenControl::Disabled()
{
    Log("Disabled");
    SetShown(false);
}

void BaseScreenControl::Activate()
{
    Log("Activate");
    SetIsActive(true);
}

void BaseScreenControl::Deactivate()
{
    Log("Deactivate");
    SetIsActive(false);
}

void BaseScreenControl::SetShown(bool shown)
{
    // The exchange returns the old value, so repeating the same state announces nothing.
    if (std::exchange(isShown, shown) != shown)
        OnStateChanged();
}

void BaseScreenControl::SetIsActive(bool active)
{
    // A change made while hidden is only stored. The next showing announces it, since
    // `OnStateChanged` reads the combined state.
    if (std::exchange(isActive, active) != active && isShown)
        OnStateChanged();
}

void BaseScreenControl::OnStateChanged()
{
    Log(Format("On state changed: enabled={0}, active={1}", isShown, IsActive()));
    // `Enabled` runs even after a failed `Init`, so the sprite can be null here.
    if (controlSprite)
        controlSprite->SetColor(IsActive() ? colorNormalState : colorDisabledState);
    StateChangedAction(this, IsActive());
}

void BaseScreenControl::Log(std::string_view message) const
{
    if (isDebugEnabled)
        Logger::Info(fmt::format("{}: {}", Object().Name(), message));
}
