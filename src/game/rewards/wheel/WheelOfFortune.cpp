/*
 * Builds the wheel's sectors from the presenter's list and turns the wheel whenever the presenter
 * reports a rotation. The work begins only when `WheelModelWait` finds the model, so `Presenter()`
 * is null until then. For each sector a copy of the prefab is placed on the rim, coloured, and
 * then given an icon and a text by the type of its prize.
 */
#include "game/rewards/wheel/WheelOfFortune.h"

#include "engine/base/Format.h"
#include "engine/base/Math.h"
#include "engine/content/Fields.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/SpriteSheet.h"
#include "game/core/tools/Clock.h"
#include "game/customisation/bodykits/Decal.h"
#include "game/rewards/wheel/WheelModelWait.h"
#include "game/rewards/wheel/WheelOfFortunePresenter.h"
#include "game/rewards/wheel/WheelSector.h"
#include "game/shop/ShopItemPool.h"
#include "game/startup/GameData.h"
#include "game/units/consumables/ConsumableInfo.h"

#include <stdexcept>

REGISTER_COMPONENT(WheelOfFortune);

namespace {

const Vector3 WHEEL_AXIS(0, 0, 1);
constexpr int PATTERN_ICON_PADDING_LIMIT = 10;

std::string LifetimeText(const Value& item)
{
    return Clock::GetTimerString(item["lifetime"].LongOr(0), false, false);
}

} // namespace

void WheelOfFortune::Describe(Fields& field)
{
    field.Required("wheelTransform", wheelTransform);
    field.Required("sectorPrefab", sectorPrefab);
    field.Required("sectorsParent", sectorsParent);
    field("moneyCollection", moneyCollection);
    field("consumableCollection", consumableCollection);
    field("camouglageCollection", camouglageCollection);
    field("decalCollection", decalCollection);
}

void WheelOfFortune::OnStart()
{
    WheelModelWait::Start(*this, "WheelOfFortune", [this](WheelOfFortuneData&) { StartWithModel(); });
}

void WheelOfFortune::StartWithModel()
{
    presenter = std::make_shared<WheelOfFortunePresenter>();
    presenter->SubscribeToChangeRotation(BIND(OnRotationChanged));
    // Without sector data the presenter still exists and still turns the transform, but no sector
    // is made.
    if (GameData::roulettItems && !GameData::roulettItems->empty())
        InitSectors();
    else
        Logger::Error("Нет данных о секторах для рулетки");
}

void WheelOfFortune::InitSectors()
{
    for (const Value& info : presenter->GetSectorsInfo()) {
        const Ref<SceneObject> view = sectorPrefab->Copy({.parent = sectorsParent});
        view->SetActive(true);
        // The angle is negated about the z axis, and the position then uses the rotation just set,
        // so the order matters. Angle 0 gives (0, 220, 0) and angle 90 gives (220, 0, 0).
        view->SetLocalRotation(AngleAxis(-static_cast<float>(info["angle"].IntOr(0)), WHEEL_AXIS));
        view->SetLocalPosition(view->LocalRotation() * Vector3(0, 1, 0) * WHEEL_RADIUS);
        const Ref<WheelSector> sector = view->Get<WheelSector>();
        sector->SetBgColor(ParseColor(info["backColor"].TextOr("")));
        // An exception from here ends the loop: the sectors already placed stay, the later ones
        // are not made, and `WheelModelWait` logs the message.
        ParseItem(info, *sector);
    }
}

void WheelOfFortune::OnRotationChanged(Quaternion rotation)
{
    wheelTransform->SetRotation(rotation);
}

// Names are matched exactly, in lower case. Anything else, an empty text included, gives magenta,
// which stands out among the four real colours.
Color WheelOfFortune::ParseColor(std::string_view name)
{
    if (name == "silver")
        return {0.35f, 0.53f, 0.70f, 1};
    if (name == "gold")
        return {0.98f, 0.60f, 0.11f, 1};
    if (name == "green")
        return {0.25f, 0.70f, 0.26f, 1};
    if (name == "red")
        return {0.95f, 0.23f, 0.23f, 1};
    return {1, 0, 1, 1};
}

// Throws instead of returning null, so `ParseItem` can use the result without a check.
std::shared_ptr<SpriteSheet> WheelOfFortune::Collection(const std::string& name) const
{
    auto sheet = SpriteSheet::Find(name);
    if (!sheet)
        throw std::runtime_error("The wheel has no sprite collection '" + name + "'");
    return sheet;
}

// The type decides how `value` is read: a currency and a sum, an id and an amount, or an id and a
// lifetime. A type that matches no branch leaves the sector's icon and text as they were.
void WheelOfFortune::ParseItem(const Value& sectorInfo, WheelSector& sector) const
{
    const std::string type = sectorInfo["type"].TextOr("");
    const Value& item = sectorInfo["value"];
    if (type == "money") {
        // The picture's name is the currency with a suffix, so "gold" looks for "gold_0".
        sector.SetIcon(Collection(moneyCollection), item["currency"].TextOr("") + "_0");
        sector.SetValueText(std::to_string(item["value"].LongOr(0)));
    } else if (type == "consumable") {
        const int id = item["id"].IntOr(0);
        const auto consumable = GameData::consumableInfos.GetOr(id);
        if (!consumable)
            throw std::runtime_error(Format("The wheel's consumable {0} is not in the catalogue", id));
        sector.SetIcon(Collection(consumableCollection), consumable->GetIcon(false));
        sector.SetValueText(std::to_string(item["amount"].LongOr(0)));
    } else if (type == "cam") {
        const int id = item["id"].IntOr(0);
        // Pictures are named by padded ids: 7 becomes "007" and 12 becomes "012".
        sector.SetIcon(Collection(camouglageCollection),
                       Format(id < PATTERN_ICON_PADDING_LIMIT ? "00{0}" : "0{0}", id));
        sector.SetValueText(LifetimeText(item));
    } else if (type == "decal") {
        const int id = item["id"].IntOr(0);
        const auto decal = ShopItemPool<Decal>::GetItemById(id);
        // The icon is checked together with the item because its picture index is read just below.
        if (!decal || !decal->IconSprite())
            throw std::runtime_error(Format("The wheel's weapon {0} is not in the catalogue", id));
        sector.SetIcon(Collection(decalCollection), decal->IconSprite()->PictureIndex());
        sector.SetValueText(LifetimeText(item));
    }
}
