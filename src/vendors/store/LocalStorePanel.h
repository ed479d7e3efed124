#pragma once

#include "engine/base/Event.h"
#include "engine/scene/Component.h"

#include <string>

namespace engine {
class Label;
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

    /// True for "Pay", false for "Cancel"; raised once.
    engine::Event<bool> answered;

private:
    void OnWake() override;
    void OnPay(engine::Ref<engine::Touchable>);
    void OnCancel(engine::Ref<engine::Touchable>);

    engine::Ref<engine::Label> productTitle;
    engine::Ref<engine::Label> productPrice;
    engine::Ref<engine::Touchable> btnPay;
    engine::Ref<engine::Touchable> btnCancel;
    bool locked = false;
};

} // namespace vendors
