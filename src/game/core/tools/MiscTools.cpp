/*
 * Switches groups of objects by the player's status, handles layer masks by key, and formats
 * numbers and price labels with the game's data. The sandbox check feeds the same pair of opposite
 * groups as the VIP check. Mask functions turn keys into layer numbers and leave the bit work to
 * MiscToolsCommon.
 */
#include "game/core/tools/MiscTools.h"

#include "engine/widgets/Label.h"
#include "game/core/extensions/TransformExtensions.h"
#include "game/core/logging/DT.h"
#include "game/core/tools/LayerTools.h"
#include "game/server/ProfileInfo.h"
#include "game/startup/GameData.h"

namespace MiscTools {

std::string GetCultureSpecificFormatOfNumber(int number)
{
    return ToText(number, "N0", GameData::cultureInfo);
}

void SetObjectsActivity(const Objects& objects, bool active)
{
    for (const Ref<SceneObject>& object : objects) {
        if (object)
            object->SetActive(active);
    }
}

bool CheckNewbieSandBox()
{
    // Both conditions must hold, and a player exactly at the limit level still counts.
    return GameData::isFreeSandboxRespawn && ProfileInfo::Instance()->Level() <= GameData::playerSandboxLevel;
}

void CheckNewbieSandBoxState(const Objects& shownInSandbox, const Objects& hiddenInSandbox)
{
    CheckBtnVipState(shownInSandbox, hiddenInSandbox, CheckNewbieSandBox());
}

void CheckBtnVipState(const Objects& shownForVip, const Objects& hiddenForVip, bool isPlayerVip)
{
    SetObjectsActivity(shownForVip, isPlayerVip);
    // This group comes second, so an object listed in both ends up active only for a player who is
    // not a VIP.
    SetObjectsActivity(hiddenForVip, !isPlayerVip);
}

void ChangeLayersRecursively(const Ref<SceneObject>& root, int layer)
{
    // The layer number is passed on unchecked; the overload in MiscToolsCommon looks it up by name
    // first.
    for (const Ref<SceneObject>& object : TransformExtensions::GetAllChildrenRecursively(root))
        object->SetLayer(layer);
}

int GetLayerMask(const std::vector<Layer::Key>& keys)
{
    // No keys give 0, a mask without layers, and a repeated key changes nothing.
    int mask = 0;
    for (const Layer::Key key : keys)
        mask |= MiscToolsCommon::LayerBit(Layer::NumberOf(key));
    return mask;
}

int ExcludeLayersFromMask(int mask, const std::vector<Layer::Key>& keys)
{
    return mask & ~GetLayerMask(keys);
}

bool CheckIfLayerInMask(int mask, Layer::Key key)
{
    return MiscToolsCommon::CheckIfLayerInMask(mask, Layer::NumberOf(key));
}

void SetMoneySpecificColorForLabelIfCan(const Ref<Label>& label, const std::optional<Price>& price, float customAlpha)
{
    // Unlike the profile's own, this one tells of a missing label or price.
    if (!label || !price)
        return DT::LogError("Cant SetMoneySpecificColor. lbl or price is NULL");
    // Reached only with both a label and a price; otherwise the error is logged and the label
    // keeps its text.
    ProfileInfo::SetMoneySpecificColorIfCan(label, price, customAlpha);
}

void SetMoneySpecificColorIfCan(const Ref<Label>& label, const std::optional<Price>& price, float customAlpha)
{
    // A second name for the same call, so it logs a missing label or price too.
    SetMoneySpecificColorForLabelIfCan(label, price, customAlpha);
}

} // namespace MiscTools
