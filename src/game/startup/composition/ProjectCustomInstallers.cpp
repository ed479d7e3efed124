#include "engine/content/Fields.h"
#include "engine/inject/Container.h"
#include "game/media/audio/MusicBox.h"
#include "game/startup/composition/ContextInstaller.h"
#include "game/startup/composition/ProjectBindings.h"
#include "game/startup/loading/AdviceManager.h"
#include "game/startup/notices/UseCasesConductorGlobal.h"

/// This product's services that live for the whole run.
class ProjectCustomInstallers : public ContextInstaller {
public:
    void Describe(Fields& field) override
    {
        ContextInstaller::Describe(field);
        field.Required("musicBox", musicBox);
        field.Required("adviceManager", adviceManager);
    }

private:
    void BindOwn(Container& container) override
    {
        container.Bind<MusicBox>().FromTemplate(musicBox).WithSteps();
        container.Bind<AdviceManager>().FromTemplate(adviceManager).WithSteps();
        container.Bind<UseCasesConductorGlobal>().WithSteps();
        ProjectBindings::BindFoundations(container);
        ProjectBindings::BindManagers(container);
        ProjectBindings::DeclareSignals(container);
    }

    Ref<SceneObject> musicBox;
    Ref<SceneObject> adviceManager;
};

REGISTER_ASSET(ProjectCustomInstallers);
