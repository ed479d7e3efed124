#include "engine/content/Fields.h"
#include "engine/inject/Container.h"
#include "game/server/ProfileInfo.h"
#include "game/startup/CorvaneSplashScreen.h"
#include "game/startup/GameData.h"
#include "game/startup/composition/ContextInstaller.h"

/// The services that live for the whole run in every product of the studio.
class ProjectCommonInstallers : public ContextInstaller {
public:
    void Describe(Fields& field) override
    {
        ContextInstaller::Describe(field);
        field.Required("splashScreen", splashScreen);
        field.Required("gameData", gameData);
    }

private:
    void BindOwn(Container& container) override
    {
        container.Bind<ProfileInfo>().WithSteps();
        container.Bind<CorvaneSplashScreen>().FromTemplate(splashScreen);
        container.Bind<GameData>().FromTemplate(gameData);
    }

    Ref<SceneObject> splashScreen;
    Ref<SceneObject> gameData;
};

REGISTER_ASSET(ProjectCommonInstallers);
