#pragma once

#include "game/Engine.h"

#include <string>
#include <vector>

class BankItemPrice;
class IMessageBrokerGlobal;
class OldPriceRenderer;
class PriceRenderer;
class SaleSticker;
struct PageChangedMessage;

namespace engine {
class Label;
class Sprite;
} // namespace engine

/// The hangar's announcement of the flash sale that the server grants: a button in the right panel and a window with
/// the lot, its price and the time left, shown once for each new sale and again at the first hangar of a run. The
/// lot is the bank's own at the bank's price, so the window says what it costs in money and what a bank offer adds to
/// it, and no more.
class FlashSaleController : public Component {
public:
    static constexpr const char* NewFlashSaleFlag = "FlashSaleIsShowed";

    void Construct(Ref<IMessageBrokerGlobal> globalBroker);
    void Describe(Fields& field) override;

    void ShowNotificationWindow();
    void CloseNotificationWindow();
    void GoToBank();
    void UpdateTimer(double timeStamp);
    /// Closes the window when it is open, as the Back key does; false when there was none to close.
    static bool CloseShownWindow();

private:
    void OnWake() override;
    void OnDestroy() override;

    void UpdateParameters();
    void OnPageChanged(const PageChangedMessage& message);
    void InitFlashSale();
    /// The window of a new sale, or of the first hangar of a run; not over the hints of the hangar's lessons.
    void AnnounceSale();
    void ShowAnnouncement();
    void OnLessonsSkipped();
    void DropFlashSale();
    void ShowLot(const BankItemPrice& lot);

    static inline Ref<FlashSaleController> instance;

    Ref<IMessageBrokerGlobal> broker;
    Ref<SceneObject> Wrapper;
    Ref<SceneObject> ButtonInRightPanel;
    std::vector<Ref<Sprite>> LotSprites;
    std::vector<Ref<PriceRenderer>> LotPriceRenderers;
    std::vector<Ref<OldPriceRenderer>> LotFullPriceRenderers; ///< The lot's own amount, crossed out under an offer's.
    std::vector<Ref<SaleSticker>> LotBonusStickers;           ///< What an offer adds, as the bank's lots show it.
    std::vector<Ref<Label>> LotCostLabels;                    ///< What the store charges for the lot.
    std::vector<Ref<Label>> Timers;

    bool isNewSale = false;
    bool saleIsInit = false;
    bool offerInitilized = false;
    bool isAnnouncedAfterLessons = false; ///< The lessons held the window back, and it shows once they are skipped.
    double endTime = 0;
    std::string unibillId;
    Value data;
};
