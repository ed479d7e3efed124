/*
 * Fills one award item on a kit's details page. Initialize unpacks the loosely typed parameters,
 * takes id and texts from the reward and lets ShowPicture choose and fit the sprite. Without a
 * reward, the picture and the value text stay as they were.
 */
#include "game/bank/kits/BaseKitDetailsAwardItem.h"

#include "engine/content/ComponentType.h"
#include "engine/content/Fields.h"
#include "engine/widgets/HitBox.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/LayoutRect.h"
#include "engine/widgets/Sprite.h"
#include "game/bank/kits/rewards/RewardContainer.h"
#include "game/bank/offers/SpriteCollection.h"
#include "game/core/tools/PictureTools.h"

REGISTER_COMPONENT(BaseKitDetailsAwardItem);

void BaseKitDetailsAwardItem::Describe(Fields& field)
{
    field.Required("itemSprite", itemSprite);
    field("maxLimitSize", maxLimitSize);
    field("lblCaption", lblCaption);
    field.Required("lblValue", lblValue);
    field.Required("boxCollider", boxCollider);
}

void BaseKitDetailsAwardItem::DestroySelf()
{
    destroyed = true;
    Object().Destroy();
}

Vector2 BaseKitDetailsAwardItem::GetSize() const
{
    return boxCollider->Size();
}

void BaseKitDetailsAwardItem::Initialize(const std::vector<std::any>& parameters)
{
    // The pointer form of any_cast gives null for another type instead of throwing, so anything
    // but an exact std::string, such as a const char*, leaves the id empty. The id of a given
    // reward replaces it below.
    const auto* givenId = parameters.empty() ? nullptr : std::any_cast<std::string>(&parameters[0]);
    id = givenId ? *givenId : std::string();
    const auto* given =
        parameters.size() < 2 ? nullptr : std::any_cast<std::shared_ptr<IRewardContainer>>(&parameters[1]);
    rewardContainer = given ? *given : nullptr;

    if (rewardContainer) {
        id = rewardContainer->Id();
        ShowPicture();
        if (lblCaption)
            lblCaption->SetText(rewardContainer->GetCaption());
        lblValue->SetText(rewardContainer->GetFriendlyUserValueString());
    }
    // Runs without a reward too, so an item with an empty value text has its caption switched on
    // either way.
    if (lblValue->Text().empty() && lblCaption)
        lblCaption->Object().SetActive(true);
}

/// A picture that its collection does not have is left out, as one that the reward has none of.
void BaseKitDetailsAwardItem::ShowPicture()
{
    const std::shared_ptr<const SpriteCollection>& collection = rewardContainer->GetSpriteCollection();
    const std::string& name = rewardContainer->SpriteName();
    // The checks go from left to right, so a missing collection is not dereferenced and an empty
    // name is not looked up.
    const bool shown = collection && !name.empty() && collection->Show(*itemSprite, name);
    itemSprite->Object().SetActive(shown);
    if (shown && maxLimitSize)
        itemSprite->SetSize(MiscToolsCommon::GetLimitedSpriteSize(maxLimitSize, itemSprite));
}
