/*
 * Binds the voice switcher and the battle's screen extension, which is made from a template. The
 * base class runs the listed installers before `BindOwn`.
 */
#include "engine/content/Fields.h"
#include "engine/inject/Container.h"
#include "game/media/voice/VoiceSwitcher.h"
#include "game/startup/composition/ContextInstaller.h"
#include "game/ui/screen/ScreenExtensionBase.h"

/// The services of a battle scene.
class BattleCustomInstallers : public ContextInstaller {
public:
    void Describe(Fields& field) override
    {
        // Reads the base's list "installers"; without this call that list would stay empty.
        ContextInstaller::Describe(field);
        field.Required("screenExtension", screenExtension);
    }

private:
    void BindOwn(Container& container) override
    {
        container.Bind<VoiceSwitcher>();
        container.Bind<ScreenExtensionBattle>().FromTemplate(screenExtension).WithSteps();
    }

    Ref<SceneObject> screenExtension;
};

REGISTER_ASSET(BattleCustomInstallers);
