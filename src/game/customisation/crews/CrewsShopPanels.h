#pragma once

#include "game/customisation/crews/CrewsShop.h"

// The display panels of the crews page. Each finds its elements by their style classes below its root.

/// Hires or installs the crew in view, and counts down a temporary crew's service.
class InstallationPanel : public CrewsShop::Panel {
protected:
    void EnableInternal() override;
    void DisableInternal() override { DetachButton(); }
    void UpdateState(CrewFlags flags, const CrewState& state) override;
    void TickHandler(CrewFlags flags, const CrewState& state, double) override;
};

/// The price of a crew not hired, or why it cannot be hired yet.
class PurchasePanel : public CrewsShop::Panel {
protected:
    void EnableInternal() override;
    void DisableInternal() override { DetachButton(); }
    void UpdateState(CrewFlags flags, const CrewState& state) override;
    void TickHandler(CrewFlags flags, const CrewState& state, double) override;
};

/// The next level's price, or the running delivery with its gold price, timer and progress.
class LevelsPanel : public CrewsShop::Panel {
protected:
    void EnableInternal() override;
    void DisableInternal() override { DetachButton(); }
    void UpdateState(CrewFlags flags, const CrewState& state) override;
    void TickHandler(CrewFlags flags, const CrewState& state, double) override;
};

/// The levels in one button, for narrow layouts.
class LevelsCompactPanel : public CrewsShop::Panel {
protected:
    void EnableInternal() override;
    void DisableInternal() override { DetachButton(); }
    void UpdateState(CrewFlags flags, const CrewState& state) override;
};

/// Name, level and timers, without a portrait.
class DetailsPanel : public CrewsShop::Panel {
protected:
    void EnableInternal() override;
    void UpdateState(CrewFlags flags, const CrewState& state) override;
    void TickHandler(CrewFlags flags, const CrewState& state, double) override;
};

/// The portrait, name and rank of the crew in view, and the level with its delivery arc.
class DetailsWithPortraitPanel : public CrewsShop::Panel {
public:
    static constexpr const char* SPRITE_NAME_FORMAT = "crew_preview_{0:00}@1x";

protected:
    void EnableInternal() override;
    void UpdateState(CrewFlags flags, const CrewState& state) override;
    void TickHandler(CrewFlags flags, const CrewState& state, double) override;
};

/// What a temporary crew is, shown only for one.
class AdditionalInfoPanel : public CrewsShop::Panel {
protected:
    void EnableInternal() override;
    void UpdateState(CrewFlags flags, const CrewState& state) override;
};
