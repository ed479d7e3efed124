#pragma once

#include "engine/base/Event.h"
#include "engine/scene/Component.h"

namespace engine {
class Touchable;
} // namespace engine

namespace vendors {

/// A local screen of two buttons, each of which answers once: the mediation's full-screen ad or its consent form, or
/// one of the OK dialogs.
class LocalAdPanel : public engine::Component {
public:
    void Describe(engine::Fields& field) override;

    /// Shows or hides the second button: an ad's "Get the reward".
    void ShowSecondButton(bool show);

    /// True for the second button ("Get the reward", "Agree"), false for the first ("Close", "Decline").
    engine::Event<bool> answered;

private:
    void OnWake() override;
    void OnFirst(engine::Ref<engine::Touchable>);
    void OnSecond(engine::Ref<engine::Touchable>);
    void Answer(bool second);

    engine::Ref<engine::Touchable> btnFirst;
    engine::Ref<engine::Touchable> btnSecond;
    bool answeredOnce = false;
};

} // namespace vendors
