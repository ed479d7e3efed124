/*
 * Installs what the widgets need, waits for the texts, then spawns the gallery and sets each
 * widget to a value that shows. Install only makes the bindings; the work is in the routine Show,
 * which OnStart sets going without waiting for its end. Nothing of the gallery exists until the
 * texts are loaded.
 */
#include "engine/content/Fields.h"
#include "engine/content/Resources.h"
#include "engine/inject/Container.h"
#include "engine/inject/Installer.h"
#include "engine/scene/Scenes.h"
#include "game/core/messages/MessageBroker.h"
#include "game/server/ProfileInfo.h"
#include "game/startup/CorvaneSplashScreen.h"
#include "game/ui/helpers/BackgroundChanger.h"
#include "game/ui/helpers/TextTie.h"
#include "game/ui/indicators/DeltaProgressBar.h"
#include "game/ui/indicators/NumericIndicator.h"
#include "game/ui/indicators/ProgressBar.h"
#include "game/ui/localisation/Localizer.h"
#include "game/ui/menus/ContextMenu.h"
#include "game/ui/tweens/TweenBlink.h"

/// Brings up the gallery of bars, menus and moving widgets, and gives each something to show.
class MotionGallery : public Component, public Installer {
    void Install(Container& container) override
    {
        // The broker is bound as a ready object and the splash screen as a resource, while the two
        // below are bound by type alone.
        container.Bind<IMessageBrokerGlobal>().FromInstance(std::make_shared<IMessageBrokerGlobal>());
        container.Bind<CorvaneSplashScreen>().FromResource("Common/CorvaneSplashScreen");
        container.Bind<ProfileInfo>();
        container.Bind<Localizer>();
    }

    void OnStart() override { Show(); }

    Routine Show()
    {
        co_await Until(Localizer::Loaded);
        // The search takes in inactive objects, so the splash screen is found even if it is
        // already switched off. The result is used unchecked, so there must be one in the scene.
        Scenes::FindFirst<CorvaneSplashScreen>(Search::IncludeInactive)->Object().SetActive(false);
        const Ref<SceneObject> root = Resources::Spawn("MotionGallery");
        root->GetInChildren<ProgressBar>()->SetPercentage(0.7f);
        root->GetInChildren<TweenBlink>()->Play();
        root->GetInChildren<TextTie>()->SetText("12 500");
        root->GetInChildren<NumericIndicator>(Search::IncludeInactive)->SetValue(3);
        root->GetInChildren<BackgroundChanger>()->SetBg(BgColorType::gold);
        root->GetInChildren<ContextMenu>()->HideMenuItem("Invite");
        root->GetInChildren<ContextMenu>()->wrapper->SetActive(true);
        // With 40 as the primary value, the bar named Damage gets 50 and shows a secondary value
        // 10 above it, while the others get 25, which is 15 below, so both directions can be seen.
        // Calculate comes last because the fields are plainly assigned before it.
        for (const Ref<DeltaProgressBar>& bar : root->GetAllInChildren<DeltaProgressBar>()) {
            bar->maxValue = 100;
            bar->primaryValue = 40;
            bar->secondaryValue = bar->Object().Name() == "Damage" ? 50 : 25;
            bar->Calculate();
        }
    }
};

REGISTER_COMPONENT(MotionGallery);
