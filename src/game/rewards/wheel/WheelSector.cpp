/*
 * Passes one sector's colour, picture and amount straight to its three required widgets and keeps
 * no copy of them.
 */
#include "game/rewards/wheel/WheelSector.h"

#include "engine/content/Fields.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"

REGISTER_COMPONENT(WheelSector);

void WheelSector::Describe(Fields& field)
{
    field.Required("background", background);
    field.Required("icon", icon);
    field.Required("valueText", valueText);
}

void WheelSector::SetBgColor(Color color)
{
    background->SetColor(color);
}

// The icon's object is switched on only after the picture is set, so an icon hidden beforehand
// never shows its old picture.
void WheelSector::SetIcon(const std::shared_ptr<SpriteSheet>& collection, std::string_view spriteName)
{
    icon->SetPicture(collection, spriteName);
    icon->Object().SetActive(true);
}

void WheelSector::SetIcon(const std::shared_ptr<SpriteSheet>& collection, int spriteId)
{
    icon->SetSheet(collection);
    icon->SetPicture(spriteId);
    icon->Object().SetActive(true);
}

void WheelSector::SetValueText(std::string_view text)
{
    valueText->SetText(std::string(text));
}

// Reads the label back, so it returns whatever text is displayed.
std::string WheelSector::GetValue() const
{
    return valueText->Text();
}
