/*
 * Declares the account page, with public click handlers that Describe binds as methods and private
 * handlers that finish the requests those clicks start. The broker and the profile come from
 * outside through Construct.
 */
#pragma once

#include "engine/base/Color.h"
#include "game/Engine.h"

class ActivatedUpDownButton;
class IMessageBrokerGlobal;
class ProfileInfo;
class TweenBase;
struct PageChangedMessage;

namespace engine {
class Label;
class TextField;
} // namespace engine
namespace Http {
class Response;
}

/// The page on which a player binds an e-mail address to his profile, or takes an account's profile over to this
/// device.
class GameAccount : public Component {
public:
    // OnPageChanged compares this with the name of the active page, so the two must stay equal for
    // the e-mail to be filled in.
    static constexpr const char* PAGE_NAME = "GameAccount";

    // Has to run before OnWake, which already subscribes through the broker.
    void Construct(Ref<IMessageBrokerGlobal> broker, Ref<ProfileInfo> profile);
    void Describe(Fields& field) override;

    void OnLoginClick();
    void OnRegisterClick();
    void OnPassRecoveryClick();
    void OnCloseClick();

private:
    void OnWake() override;

    void SetTitle();
    void OnPageChanged(const PageChangedMessage& message);
    void OnLoginAnswer(bool succeeded, const Http::Response& answer);
    void OnRegisterAnswer(bool succeeded, const Http::Response& answer);
    void PlayClick() const;

    Ref<TextField> email;
    Ref<TextField> password;
    Ref<ActivatedUpDownButton> btnLogin;
    Ref<ActivatedUpDownButton> btnRegister;
    Ref<ActivatedUpDownButton> btnPassRecovery;
    // Both tweens may be absent from the content, so test them before use.
    Ref<TweenBase> emailTween;
    Ref<TweenBase> passTween;
    Ref<SceneObject> wrapper;
    Ref<Label> lblGameAccountTitle;
    // Opaque white, unless the content sets another colour.
    Color headerGameNameColor{1, 1, 1, 1};
    Color headerTextColor{1, 1, 1, 1};

    Ref<IMessageBrokerGlobal> broker;
    Ref<ProfileInfo> profile;
};
