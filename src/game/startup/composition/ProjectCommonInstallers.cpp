/*
 * Puts five project-wide services into the container: some are made from templates or from an
 * existing object that the asset refers to, the others need only their type or a resource path.
 * `Describe` fills the fields and `BindOwn` hands them over, so the fields have to be read before
 * the binding.
 */
#include "engine/content/Fields.h"
#include "engine/inject/Container.h"
#include "game/server/ProfileInfo.h"
#include "game/services/analytics/AppsFlyerImpl.h"
#include "game/startup/CorvaneSplashScreen.h"
#include "game/startup/GameData.h"
#include "game/startup/composition/ContextInstaller.h"
#include "game/tutorials/TutorialSettigns.h"

/// The services that live for the whole run in every product of the studio.
class ProjectCommonInstallers : public ContextInstaller {
public:
    void Describe(Fields& field) override
    {
        // The base's fields come first; without this call they would not be described.
        ContextInstaller::Describe(field);
        field.Required("splashScreen", splashScreen);
        field.Required("gameData", gameData);
        field.Required("tutorialSettings", tutorialSettings);
    }

private:
    void BindOwn(Container& container) override
    {
        container.Bind<ProfileInfo>().WithSteps();
        container.Bind<CorvaneSplashScreen>().FromTemplate(splashScreen);
        container.Bind<GameData>().FromTemplate(gameData);
        container.Bind<TutorialSettigns>().FromInstance(tutorialSettings);
        container.Bind<AppsFlyerImpl>().FromResource("Common/AppsFlyerImpl").Named("AppsFlyerImpl");
    }

    Ref<SceneObject> splashScreen;
    Ref<SceneObject> gameData;
    std::shared_ptr<TutorialSettigns> tutorialSettings;
};

REGISTER_ASSET(ProjectCommonInstallers);
