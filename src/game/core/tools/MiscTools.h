#pragma once

#include "game/Engine.h"
#include "game/core/LiteralKeys.h"
#include "game/shop/prices/Price.h"

#include <optional>
#include <vector>

namespace engine {
class Label;
}

/// Shared tools that know the game. Empty slots of a group of objects are passed over.
namespace MiscTools {

using Objects = std::vector<Ref<SceneObject>>;

/// With the group separators of the game's culture.
std::string GetCultureSpecificFormatOfNumber(int number);

void SetObjectsActivity(const Objects& objects, bool active);

template <class... More>
void SetObjectsActivity(std::same_as<bool> auto active, const More&... objects)
{
    SetObjectsActivity(Objects{objects...}, active);
}

/// Whether the player is still new enough to respawn for free.
bool CheckNewbieSandBox();
void CheckNewbieSandBoxState(const Objects& shownInSandbox, const Objects& hiddenInSandbox);
void CheckBtnVipState(const Objects& shownForVip, const Objects& hiddenForVip, bool isPlayerVip);

void ChangeLayersRecursively(const Ref<SceneObject>& root, int layer);
int GetLayerMask(const std::vector<Layer::Key>& keys);
int ExcludeLayersFromMask(int mask, const std::vector<Layer::Key>& keys);
bool CheckIfLayerInMask(int mask, Layer::Key key);

/// Puts the currency's colour code before the text of a label that shows such codes. An alpha of -1 keeps the label's.
void SetMoneySpecificColorForLabelIfCan(const Ref<Label>& label, const std::optional<Price>& price,
                                        float customAlpha = -1);
void SetMoneySpecificColorIfCan(const Ref<Label>& label, const std::optional<Price>& price, float customAlpha = -1);

} // namespace MiscTools
