#include "game/startup/CorvaneSplashScreen.h"

#include "engine/base/Text.h"
#include "engine/content/Fields.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"
#include "engine/widgets/Label.h"
#include "game/ui/localisation/Localizer.h"

REGISTER_COMPONENT(CorvaneSplashScreen);

bool CorvaneSplashScreen::IsShowed()
{
    return instance && instance->wrapper->IsActiveSelf();
}

void CorvaneSplashScreen::Describe(Fields& field)
{
    field.Required("cam", cam);
    field.Required("wrapper", wrapper);
    field.Required("lblLoading", lblLoading);
}

void CorvaneSplashScreen::OnWake()
{
    if (!instance)
        instance = this;
    isShowed.Set(IsShowed());
}

void CorvaneSplashScreen::SetActive(bool en, bool showLabels, std::string_view /*tex*/)
{
    if (en && IsShowed())
        return;

    EnableCamera(en);
    wrapper->SetActive(en);
    lblLoading->SetText(showLabels ? Localizer::GetText("lblDownloading") : "");
    isShowed.Set(en);
}

void CorvaneSplashScreen::SetActiveWaitingIndicator(bool en, Ref<SceneObject> /*parent*/,
                                                    std::optional<Vector3> /*defaultPosition*/)
{
    EnableCamera(en);
}

void CorvaneSplashScreen::EnableCamera(bool somethingShown)
{
    const bool inBattleScene = Text::Contains(Scenes::ActiveName(), "scnb");
    cam->SetEnabled(somethingShown || !inBattleScene);
}
