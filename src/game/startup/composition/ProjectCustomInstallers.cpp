/*
 * Binds this product's audio, advice, ads, analytics, room and tester services around the runs
 * shared through `ProjectBindings`. `Describe` declares four required references; `BindOwn` hands
 * two of them to the container outright, while the other two go through `BindDevtools` and its
 * switches.
 */
#include "engine/content/Fields.h"
#include "engine/inject/Container.h"
#include "game/devtools/AnrDetector.h"
#include "game/devtools/Devtools.h"
#include "game/matchmaking/rooms/RoomInfoManager.h"
#include "game/media/audio/MusicBox.h"
#include "game/services/ads/AdsServiceFactory.h"
#include "game/services/ads/PlayerWonBridge.h"
#include "game/services/ads/ThirdPartyAdsManager.h"
#include "game/services/analytics/FirebaseAnalyticsWrapper.h"
#include "game/startup/composition/ContextInstaller.h"
#include "game/startup/composition/ProjectBindings.h"
#include "game/startup/loading/AdviceManager.h"
#include "game/startup/notices/UseCasesConductorGlobal.h"
#include "game/ui/buttons/RuntimeTools.h"

/// This product's services that live for the whole run.
class ProjectCustomInstallers : public ContextInstaller {
public:
    void Describe(Fields& field) override
    {
        ContextInstaller::Describe(field);
        field.Required("musicBox", musicBox);
        field.Required("adviceManager", adviceManager);
        // This and the detector are required even in a run where `BindDevtools` binds neither,
        // because the description does not look at the switches.
        field.Required("devtools", devtools);
        field.Required("anrDetector", anrDetector);
    }

private:
    void BindOwn(Container& container) override
    {
        container.Bind<MusicBox>().FromTemplate(musicBox).WithSteps();
        container.Bind<AdviceManager>().FromTemplate(adviceManager).WithSteps();
        container.Bind<PlayerWonBridge>().FromResource("Common/PlayerWonBridge");
        container.Bind<UseCasesConductorGlobal>().WithSteps();
        container.Bind<RuntimeTools>().WithSteps();
        container.Bind<RoomInfoManager>();
        container.Bind<FirebaseAnalyticsWrapper>().WithSteps();
        // The ads bindings stand between the shared runs, so foundations still precede managers,
        // and managers precede signals, as in `ProjectInstaller`.
        ProjectBindings::BindFoundations(container);
        container.Bind<ThirdPartyAdsManager>().WithSteps();
        container.BindFactory<AdsServiceFactory>(CustomAdsServiceFactory::Create);
        ProjectBindings::BindManagers(container);
        ProjectBindings::DeclareSignals(container);
        BindDevtools(container);
    }

    /// Only for testers who ask for them: a player has none of these.
    void BindDevtools(Container& container)
    {
        // The two switches are asked separately: `Devtools` comes with any of them, the detector
        // only with "freeze".
        if (Devtools::AnyOn())
            container.Bind<Devtools>().FromTemplate(devtools);
        if (Devtools::IsOn("freeze"))
            container.Bind<AnrDetector>().FromInstance(anrDetector).WithSteps();
    }

    Ref<SceneObject> musicBox;
    Ref<SceneObject> adviceManager;
    Ref<SceneObject> devtools;
    std::shared_ptr<AnrDetector> anrDetector;
};

REGISTER_ASSET(ProjectCustomInstallers);
