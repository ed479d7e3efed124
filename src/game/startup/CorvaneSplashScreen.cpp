/*
 * Shows and hides the loading overlay and the single waiting indicator. Both switches do nothing
 * but log until an instance is registered, and both set the camera before touching their own
 * objects. The overlay's state is also pushed into a stream for observers. The indicator does not
 * exist at first: it is copied from an original handed in later.
 */
#include "game/startup/CorvaneSplashScreen.h"

#include "engine/base/Text.h"
#include "engine/content/Fields.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"
#include "engine/widgets/HitBox.h"
#include "engine/widgets/Label.h"
#include "game/core/logging/DT.h"
#include "game/devtools/DebugPanel.h"
#include "game/startup/loading/AdviceManager.h"
#include "game/ui/localisation/Localizer.h"
#include "game/ui/waiting/WaitingIndicatorBase.h"

REGISTER_COMPONENT(CorvaneSplashScreen);

bool CorvaneSplashScreen::IsShowed()
{
    return instance && instance->wrapper->IsActiveSelf();
}

void CorvaneSplashScreen::Construct(IfBound<Ref<AdviceManager>> advice)
{
    // Null when no advice service is bound; SetActive then leaves the advice label empty.
    adviceManager = advice.service;
    if (!instance)
        instance = this;
}

void CorvaneSplashScreen::Describe(Fields& field)
{
    field.Required("cam", cam);
    field.Required("wrapper", wrapper);
    field.Required("lblLoading", lblLoading);
    field.Required("lblSplashAdvice", lblSplashAdvice);
    field.Required("anchorMiddleCenter", anchorMiddleCenter);
    field.Required("waitingIndicatorParent", waitingIndicatorParent);
    field("waitingIndicator", waitingIndicator);
    field.Required("debugPanelPrefab", debugPanelPrefab);
}

void CorvaneSplashScreen::OnWake()
{
    if (!instance)
        instance = this;
    lblSplashAdvice->SetColor({1, 1, 1, 1});
    // Gives the stream its starting value from the registered instance's wrapper, so it matches
    // how the scene was set up.
    isShowed.Set(IsShowed());
}

Stream<bool> CorvaneSplashScreen::IsShowedObservable() const
{
    return isShowed.AsStream();
}

void CorvaneSplashScreen::SetActive(bool en, bool showLabels, std::string_view /*tex*/)
{
    if (!instance)
        return DT::LogError("SplashScreen.Instance == null!");
    // Returning here keeps the advice already on screen instead of drawing another random one.
    // Hiding has no such shortcut.
    if (en && IsShowed())
        return;

    EnableCamera(en);
    wrapper->SetActive(en);
    lblLoading->SetText(showLabels ? Localizer::GetText("lblDownloading") : "");
    lblSplashAdvice->SetText(showLabels && adviceManager ? adviceManager->GetRandomAdvice() : "");
    isShowed.Set(en);
}

void CorvaneSplashScreen::SetActiveWaitingIndicator(bool en, Ref<SceneObject> parent,
                                                    std::optional<Vector3> defaultPosition)
{
    if (!instance)
        return DT::Log("SetActiveWaitingIndicator(). Instance == null!!!");
    if (!waitingIndicator)
        return DT::Log("SetActiveWaitingIndicator(). Instance.waitingIndicator == null!!!");

    EnableCamera(en);
    if (!en)
        return waitingIndicator->Hide();

    // The hit box's centre is local to the button, so it is converted to world space. Without a
    // parent or a box, the caller's default position is passed on, possibly empty.
    const Ref<HitBox> box = parent ? parent->Get<HitBox>() : nullptr;
    waitingIndicator->Show(parent, box ? parent->PointToWorld(Vector3(box->Center(), 0)) : defaultPosition);
}

void CorvaneSplashScreen::CreateWaitingIndicator(const SceneObject& original)
{
    const Ref<SceneObject> copy = original.Copy({.parent = waitingIndicatorParent});
    copy->SetLocalPosition({});
    waitingIndicator = copy->Get<WaitingIndicatorBase>();
}

void CorvaneSplashScreen::InstantiateDebugPanel()
{
    if (!instance || DebugPanel::Instance() || !DT::useDebugPanelForLogging)
        return;
    const Ref<SceneObject> panel = instance->debugPanelPrefab->Copy({.parent = instance->anchorMiddleCenter});
    panel->SetLocalPosition({});
}

void CorvaneSplashScreen::EnableCamera(bool somethingShown)
{
    // Only scenes whose name contains "scnb" switch this camera off, and only when nothing is
    // being shown; elsewhere it stays on even after hiding.
    const bool inBattleScene = Text::Contains(Scenes::ActiveName(), "scnb");
    cam->SetEnabled(somethingShown || !inBattleScene);
}
