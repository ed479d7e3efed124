#pragma once

#include "engine/base/Event.h"
#include "engine/scene/Component.h"

#include <string>

namespace engine {
class Label;
class SceneObject;
class Touchable;
} // namespace engine

namespace vendors {

/// The local store's payment sheet, over everything else. It charges nothing, and says so.
class LocalStorePanel : public engine::Component {
public:
    void Describe(engine::Fields& field) override;

    void Show(const std::string& title, const std::string& priceLabel);
    /// The buttons stop answering while the payment is under way.
    void Lock();
    /// The payment has had no answer and is asked for again; "Cancel" answers once more, through `calledOff`.
    void ShowNoAnswer();
    /// The player has called the payment off, and the server is yet to say whether it went through.
    void ShowCancelling();

    /// True for "Pay", false for "Cancel"; raised once.
    engine::Event<bool> answered;
    /// "Cancel" while a payment has no answer; raised once.
    engine::Event<> calledOff;

private:
    void OnWake() override;
    void OnPay(engine::Ref<engine::Touchable>);
    void OnCancel(engine::Ref<engine::Touchable>);

    engine::Ref<engine::Label> productTitle;
    engine::Ref<engine::Label> productPrice;
    engine::Ref<engine::Touchable> btnPay;
    engine::Ref<engine::Touchable> btnCancel;
    engine::Ref<engine::SceneObject> waiting;
    engine::Ref<engine::SceneObject> noAnswer;
    engine::Ref<engine::SceneObject> cancelling;
    bool locked = false;
    bool mayCallOff = false;
};

} // namespace vendors
