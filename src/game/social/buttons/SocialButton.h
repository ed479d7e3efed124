#pragma once

#include "game/social/SocialPlatform.h"
#include "game/ui/buttons/ActivatedUpDownButton.h"

namespace engine {
class Sprite;
}

/// A share button: it shows the logged-in network's logo, hides while none is logged in, and plays a success mark
/// after a post.
class SocialButton : public ActivatedUpDownButton {
public:
    static constexpr float MARK_STEP_SECONDS = 1;

    void Describe(Fields& field) override;

    /// Draws the mark, keeps it `seconds`, clears it and then calls `completed`.
    Routine ActivateSuccessForTime(float seconds, Delegate<> completed = nullptr);

    /// Ends a post made from this button: a success first shows the mark for `seconds`; either way the button then
    /// takes taps again.
    void ShowPostOutcome(bool succeeded, float seconds);

    /// Posts `text` with a picture of the screen to the logged-in network; `posted` hears whether it went.
    static void PostScreenshot(const std::string& text, Delegate<bool> posted);

    /// The logo sprite's name for a platform; empty for one that has none.
    static std::string LogoOf(SocialPlatform platform);

private:
    void OnStart() override;
    void OnDestroy() override;
    void UpdateLogo();
    void ClearSuccess();

    Ref<Sprite> socialNetworkLogo;
    Ref<SceneObject> socialNotLoggedInLogo;
    Ref<Sprite> _successCircle;
    Ref<Sprite> _successCheck;
};
