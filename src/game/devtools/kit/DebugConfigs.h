/*
 * Groups keyboard chords for debug panels into three settings classes over one base, which keeps
 * the held modifiers and the panel layout. A chord is a `DebugAction` with a reader and a setter
 * around it, and the reader hands the stored `_modifiers` to the action instead of sampling the
 * modifier keys itself. `CheckModifiers` therefore has to run before the chords are read in a
 * frame, or they are judged by an older state. The setter can only raise the simulated press:
 * passing false leaves a pending one as it was.
 */
#pragma once

#include "engine/inject/InstallerList.h"
#include "game/devtools/kit/DebugAction.h"
#include "game/devtools/kit/DebugLayout.h"

#include <string>
#include <vector>

/// A chord of a debug configuration: `IsNAME()` reads it with the modifiers held at the last check, and
/// `SetIsNAME(true)` makes the next read report a press.
#define DEBUG_CHORD(NAME, ...)                                                                                         \
    DebugAction NAME{__VA_ARGS__};                                                                                     \
    bool Is##NAME()                                                                                                    \
    {                                                                                                                  \
        return NAME.IsDown(_modifiers);                                                                                \
    }                                                                                                                  \
    void SetIs##NAME(bool pressed)                                                                                     \
    {                                                                                                                  \
        if (pressed)                                                                                                   \
            NAME.IsSimulate = true;                                                                                    \
    }

/// What the chords and layouts of the debug panels share. These settings objects stand among the installers for a
/// debug behaviour to read, and bind nothing themselves; no behaviour of this build polls them.
class DebugConfig : public SettingsInstaller {
public:
    void Install(Container& /*container*/) override {}

    // Samples the modifiers once for the whole object, so that chords read after the same call are
    // compared with the same state.
    void CheckModifiers() { _modifiers = DebugAction::CheckModifiers(); }
    Modifiers HeldModifiers() const { return _modifiers; }
    const DebugLayout& GUI() const { return _gui; }

protected:
    explicit DebugConfig(DebugLayout layout) : _gui(layout) {}
    void DescribeLayout(Fields& field);

    // Holds `None` until the first `CheckModifiers`, and that is what a chord read earlier is
    // given.
    Modifiers _modifiers = Modifiers::None;
    DebugLayout _gui;
};

class HangarDebugConfig : public DebugConfig {
public:
    HangarDebugConfig();
    void Describe(Fields& field) override;

    DEBUG_CHORD(ChangeLanguage, Key::L, Modifiers::CtrlLeft)
    DEBUG_CHORD(OneMatchmakingGroup, Key::M, Modifiers::CtrlLeft)
};

class CommonDebugConfig : public DebugConfig {
public:
    // The values start at 1, so a plain zero is none of the three origins.
    NAMED_ENUM(OriginEnum, GoogleSpreadsheets = 1, DLink = 2, Resource = 3);

    CommonDebugConfig();
    void Describe(Fields& field) override;

    DEBUG_CHORD(On, Key::Home)

    OriginEnum Origin = OriginEnum::GoogleSpreadsheets;
    std::vector<std::string> Templates{"data1", "data2", "data3"};
    bool IsSaveTemplateWithRemote = false;
    float DelayForSelectTemlplate = 2;
};

// Of the three configurations only this one wraps the modifier check in an `Update`; with the
// other two, `CheckModifiers` is called directly.
class BattleDebugConfig : public DebugConfig {
public:
    BattleDebugConfig();
    void Describe(Fields& field) override;

    /// The battle's debug behaviour calls this in its frame step.
    void Update() { CheckModifiers(); }

    // The key alone does not identify a chord here. N stands in three of them, told apart by
    // `ShiftLeft`, `CtrlLeft` and `CtrlRight`, so a new chord must differ from the rest in its key
    // or its modifier. `HangarDebugConfig` also uses M with `CtrlLeft`, but it keeps its own
    // modifiers and its own actions.
    DEBUG_CHORD(SelfKill, Key::K)
    DEBUG_CHORD(SelfDamage, Key::I)
    DEBUG_CHORD(Respawn, Key::R)
    DEBUG_CHORD(GodMode, Key::Keypad0)
    DEBUG_CHORD(NextCamouflage, Key::Keypad9)
    DEBUG_CHORD(PreviousCamouflage, Key::Keypad7)
    DEBUG_CHORD(NextWeapon, Key::Keypad6)
    DEBUG_CHORD(PreviousWeapon, Key::Keypad4)
    DEBUG_CHORD(SelfSlowpoke, Key::Keypad1)
    DEBUG_CHORD(PhotonInfo, Key::P)
    DEBUG_CHORD(SwitchMaster, Key::F)
    DEBUG_CHORD(BattleEnd, Key::B)
    DEBUG_CHORD(FreezeBots, Key::H, Modifiers::CtrlLeft)
    DEBUG_CHORD(ExplodeBots, Key::M, Modifiers::CtrlLeft)
    DEBUG_CHORD(BotsTryUseConsumable, Key::Comma, Modifiers::CtrlLeft)
    DEBUG_CHORD(RemoveBot, Key::N, Modifiers::ShiftLeft)
    DEBUG_CHORD(CreateSimpleBot, Key::N, Modifiers::CtrlLeft)
    DEBUG_CHORD(CreateAgressorBot, Key::N, Modifiers::CtrlRight)
    DEBUG_CHORD(PlusTime, Key::KeypadPlus)
    DEBUG_CHORD(MinusTime, Key::KeypadMinus)
};

#undef DEBUG_CHORD
