/*
 * Binds the services of the hangar in two stages. Those that stand alone or come from templates
 * are bound first; then the hangar controller is resolved, and three more components are taken
 * from among the children of its object. The order in `BindOwn` therefore matters.
 */
#include "engine/content/Fields.h"
#include "engine/inject/Container.h"
#include "game/customisation/upgrades/HangarModuleWindow.h"
#include "game/hangar/ActionBoxManager.h"
#include "game/hangar/HangarController.h"
#include "game/hangar/UseCasesConductorHangar.h"
#include "game/media/audio/interface/HangarSoundController.h"
#include "game/media/voice/VoiceSwitcher.h"
#include "game/rewards/achievements/Achievments.h"
#include "game/services/ads/RewardedVideoController.h"
#include "game/social/clans/ClansManager.h"
#include "game/startup/composition/ContextInstaller.h"
#include "game/ui/screen/ScreenExtensionBase.h"

/// The services of the hangar scene.
class HangarCustomInstallers : public ContextInstaller {
public:
    void Describe(Fields& field) override
    {
        // Keeps the base's list of installers, which run before `BindOwn`.
        ContextInstaller::Describe(field);
        field.Required("screenExtension", screenExtension);
        field.Required("hangarController", hangarController);
        field.Required("soundController", soundController);
    }

private:
    void BindOwn(Container& container) override
    {
        // First: the statistics page hears from it whether there are game services.
        container.Bind<Achievments>();
        container.Bind<VoiceSwitcher>();
        container.Bind<UseCasesConductorHangar>().WithSteps();
        container.Bind<ClansManager>().WithSteps();
        container.Bind<ScreenExtensionHangar>().FromTemplate(screenExtension).WithSteps();
        container.Bind<HangarController>().FromTemplate(hangarController).WithSteps();
        container.Bind<HangarSoundController>().FromTemplate(soundController);

        // Has to follow the binding of `HangarController` above, since the three components below
        // are looked up inside the resolved controller's object.
        const SceneObject& hangar = container.Resolve<HangarController>()->Object();
        // The search includes inactive children, so a box or window that starts out hidden is
        // found as well. The same holds for the two searches below.
        container.Bind<ActionBoxManager>().FromInstance(
            hangar.GetInChildren<ActionBoxManager>(Search::IncludeInactive));
        container.Bind<RewardedVideoController>().FromInstance(
            hangar.GetInChildren<RewardedVideoController>(Search::IncludeInactive));
        container.Bind<HangarModuleWindow>().FromInstance(
            hangar.GetInChildren<HangarModuleWindow>(Search::IncludeInactive));
    }

    // Templates, all three required: `BindOwn` hands them to the container without testing them.
    Ref<SceneObject> screenExtension;
    Ref<SceneObject> hangarController;
    Ref<SceneObject> soundController;
};

REGISTER_ASSET(HangarCustomInstallers);
