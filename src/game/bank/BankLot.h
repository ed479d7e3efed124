#pragma once

#include "engine/base/Color.h"
#include "game/bank/BankLotBase.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

class BankItemPrice;
class HorizontalLayout;
class OldPriceRenderer;
class PriceRenderer;
class SaleSticker;

namespace engine {
class Label;
}

/// The frame of one lot of gold or silver: its picture, its price in real money, the money that it gives with the
/// bonus or the sale's extra on a sticker, and its own buy button.
class BankLot : public BankLotBase {
public:
    /// An effect that the frame shows for one product.
    struct EffectsDictionaryItem {
        void Describe(Fields& field);

        std::string ID;
        Ref<SceneObject> Effect;
    };

    void Describe(Fields& field) override;

    /// Fills the frame from the lot of `UnibillerItemId`; a product that is no lot leaves the template's look.
    void Init();
    /// Takes over the price text and the currency's decorations of the frame that shows the same lot.
    void Copy(const BankLot& source);
    void SetTimerValue(const std::string& text);
    void ActivateEffects();

    /// Bound to the button on the template.
    void OnClick(Ref<Touchable> clicked);

    std::string UnibillerItemId;

private:
    bool IsLimitIsReached(const BankItemPrice& lot) const;
    void CorrectionPrice(const BankItemPrice& lot, bool limitIsReached);
    void SetSaleStickerText(int number);
    void OnPurchased(Ref<Touchable> clicked);

    Ref<PriceRenderer> priceRenderer;
    Ref<OldPriceRenderer> oldPriceRenderer;
    Ref<SaleSticker> saleSticker;
    Ref<Label> localizedPrice;
    Ref<Sprite> mainSprite;
    std::vector<Ref<HorizontalLayout>> horizontalLayouts;
    Color extraFreeCustomColor = Color::WHITE;
    std::vector<Ref<SceneObject>> objectsActivatedForGold;
    std::vector<Ref<SceneObject>> objectsActivatedForSilver;
    Ref<Label> timer;
    std::vector<EffectsDictionaryItem> effects;
    bool streams = false; ///< The 2-second correction is running.
};
