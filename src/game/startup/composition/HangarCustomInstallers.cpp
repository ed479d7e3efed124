#include "engine/content/Fields.h"
#include "engine/inject/Container.h"
#include "game/hangar/HangarController.h"
#include "game/startup/composition/ContextInstaller.h"
#include "game/ui/screen/ScreenExtensionBase.h"

/// The services of the hangar scene.
class HangarCustomInstallers : public ContextInstaller {
public:
    void Describe(Fields& field) override
    {
        ContextInstaller::Describe(field);
        field.Required("screenExtension", screenExtension);
        field.Required("hangarController", hangarController);
    }

private:
    void BindOwn(Container& container) override
    {
        container.Bind<ScreenExtensionHangar>().FromTemplate(screenExtension).WithSteps();
        container.Bind<HangarController>().FromTemplate(hangarController).WithSteps();
    }

    Ref<SceneObject> screenExtension;
    Ref<SceneObject> hangarController;
};

REGISTER_ASSET(HangarCustomInstallers);
