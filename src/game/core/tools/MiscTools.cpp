#include "game/core/tools/MiscTools.h"

#include "game/core/extensions/TransformExtensions.h"
#include "game/core/tools/LayerTools.h"

namespace MiscTools {

void SetObjectsActivity(const Objects& objects, bool active)
{
    for (const Ref<SceneObject>& object : objects) {
        if (object)
            object->SetActive(active);
    }
}

void CheckNewbieSandBoxState(const Objects& shownInSandbox, const Objects& hiddenInSandbox)
{
    CheckBtnVipState(shownInSandbox, hiddenInSandbox, CheckNewbieSandBox());
}

void CheckBtnVipState(const Objects& shownForVip, const Objects& hiddenForVip, bool isPlayerVip)
{
    SetObjectsActivity(shownForVip, isPlayerVip);
    SetObjectsActivity(hiddenForVip, !isPlayerVip);
}

void ChangeLayersRecursively(const Ref<SceneObject>& root, int layer)
{
    for (const Ref<SceneObject>& object : TransformExtensions::GetAllChildrenRecursively(root))
        object->SetLayer(layer);
}

int GetLayerMask(const std::vector<Layer::Key>& keys)
{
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

void SetMoneySpecificColorIfCan(const Ref<Label>& label, const Price* price, float customAlpha)
{
    SetMoneySpecificColorForLabelIfCan(label, price, customAlpha);
}

} // namespace MiscTools
