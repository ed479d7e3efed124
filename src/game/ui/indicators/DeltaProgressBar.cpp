#include "game/ui/indicators/DeltaProgressBar.h"

#include "engine/base/Format.h"
#include "engine/base/Numbers.h"
#include "engine/content/Fields.h"
#include "engine/widgets/FillBar.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "game/startup/GameData.h"

REGISTER_COMPONENT(DeltaProgressBar);

void DeltaProgressBar::Describe(Fields& field)
{
    field("_positiveDeltaColor", positiveDeltaColor);
    field("_negativeDeltaColor", negativeDeltaColor);
    field.Required("_deltaSprite", deltaSprite);
    field.Required("_lblValue", lblValue);
    field.Required("_lblDelta", lblDelta);
    field("_isVertical", isVertical);
}

void DeltaProgressBar::OnWake()
{
    backgroundScrollbar = Object().Get<FillBar>();
    backgroundBarSprite = backgroundScrollbar->Bar()->Get<Sprite>();
    deltaSprite->SetSize(backgroundBarSprite->Size());
}

void DeltaProgressBar::Calculate()
{
    backgroundScrollbar->SetValue(primaryValue / maxValue);
    // In the player's own way of writing numbers: "30,00" in French.
    lblValue->SetText(ToText(secondaryValue, "F", GameData::cultureInfo));

    const bool changes = !Approximately(DeltaValue(), 0.f);
    deltaSprite->Object().SetActive(changes);
    lblDelta->Object().SetActive(changes);
    if (!changes)
        return;

    const Color color = DeltaValue() > 0 ? PositiveDeltaColor() : NegativeDeltaColor();
    deltaSprite->SetColor(color);
    lblDelta->SetColor(color);
    lblDelta->SetText(ToText(DeltaValue(), "+0.00;-0.00", GameData::cultureInfo));
    PlaceDelta();
}

// The piece stands at the end of the new value, and reaches back to the end of the fill.
void DeltaProgressBar::PlaceDelta()
{
    // Before the hangar knows the greatest values, the bar has no scale to show a change on.
    if (!(maxValue > 0))
        return deltaSprite->Object().SetActive(false);
    const int axis = isVertical ? 1 : 0;
    const float length = backgroundBarSprite->Size()[axis];
    const float change = length * DeltaValue() / maxValue;

    Vector2 size = deltaSprite->Size();
    size[axis] = -change;
    deltaSprite->SetSize(size);

    Vector3 position(Vector2(backgroundBarSprite->Object().Position()), deltaSprite->Object().Position().z);
    position[axis] += (length * backgroundScrollbar->Value() + change) * Object().WorldScale()[axis];
    deltaSprite->Object().SetPosition(position);
}
