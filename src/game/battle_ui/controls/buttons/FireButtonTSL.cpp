/*
 * Adds the look to the base button: the overrides let the base change its state first, then
 * `ShowState` redraws the glow and the icon from the result.
 */
#include "game/battle_ui/controls/buttons/FireButtonTSL.h"

#include "engine/content/Fields.h"
#include "engine/widgets/Sprite.h"
#include "game/battle_ui/controls/buttons/FireButtonBase.h"

REGISTER_COMPONENT(FireButtonTSL);

void FireButtonTSL::Describe(Fields& field)
{
    FireButtonBase::Describe(field);
    field.Required("sprIcon", sprIcon);
    field.Required("sprGlow", sprGlow);
    field("sprIconNormalColor", sprIconNormalColor);
    field("sprIconReloadingColor", sprIconReloadingColor);
}

Rect FireButtonTSL::Coord() const
{
    // The base returns an empty rectangle; this one gives the area of a sprite found among the
    // children.
    return ScreenRectOf(Object().GetInChildren<Sprite>());
}

bool FireButtonTSL::FireButton_Down()
{
    const bool taken = FireButtonBase::FireButton_Down();
    // Redraws from the flag and not from `taken`, so a refused press lights no glow.
    ShowState();
    return taken;
}

void FireButtonTSL::FireButton_Up()
{
    FireButtonBase::FireButton_Up();
    ShowState();
}

void FireButtonTSL::OnReloaded(const EventInfo_I& shell)
{
    FireButtonBase::OnReloaded(shell);
    ShowState();
}

void FireButtonTSL::ShowState()
{
    sprGlow->Object().SetActive(isPressed);
    sprIcon->SetColor(IsReloading() ? sprIconReloadingColor : sprIconNormalColor);
}
