/*
 * Binds what the loading scene needs: the notice for a banned player, the screen extension and
 * `Loading` itself. The last two are made from required templates.
 */
#include "engine/content/Fields.h"
#include "engine/inject/Container.h"
#include "game/startup/composition/ContextInstaller.h"
#include "game/startup/loading/Loading.h"
#include "game/startup/notices/PlayerBannedWindow.h"
#include "game/ui/screen/ScreenExtensionBase.h"

/// The services of the loading scene.
class LoadingCustomInstallers : public ContextInstaller {
public:
    void Describe(Fields& field) override
    {
        // Reads the base's list too, whose installers run ahead of `BindOwn`.
        ContextInstaller::Describe(field);
        field.Required("screenExtension", screenExtension);
        field.Required("loading", loading);
    }

private:
    void BindOwn(Container& container) override
    {
        // The window belongs to the scene, so it needs no template field here, and it is fetched
        // only when something first asks for it.
        container.Bind<PlayerBannedWindow>().FromScene().OnFirstUse();
        container.Bind<ScreenExtensionLoading>().FromTemplate(screenExtension).WithSteps();
        container.Bind<Loading>().FromTemplate(loading).WithSteps();
    }

    Ref<SceneObject> screenExtension;
    Ref<SceneObject> loading;
};

REGISTER_ASSET(LoadingCustomInstallers);
