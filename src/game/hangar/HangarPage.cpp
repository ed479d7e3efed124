/*
 * Turns the hangar's start and the wrapper's active state into calls of the hooks Init,
 * ProfileChanged, Show and Hide. OnWake subscribes to the messages; the start then comes through
 * OnStart if the hangar is already initialized, or else through the init message, and both lead to
 * StartInHangar. From then on WrapperActiveStateChanged drives the hooks. Construct has to run
 * before OnWake, which uses the global broker without a check.
 */
#include "game/hangar/HangarPage.h"

#include "engine/content/Fields.h"
#include "game/core/logging/Log.h"
#include "game/core/messages/GlobalMessages.h"
#include "game/core/messages/MessageBroker.h"
#include "game/hangar/HangarController.h"
#include "game/server/ProfileInfo.h"
#include "game/ui/elements/StateActiveChangeNotifier.h"

#include <utility>

void HangarPage::Construct(Ref<IMessageBrokerGlobal> global, Ref<IMessageBrokerHangar> hangar, Ref<ProfileInfo> profile)
{
    messageBrokerGlobal = global;
    messageBrokerHangar = hangar;
    profileInfo = profile;
}

void HangarPage::Describe(Fields& field)
{
    field("m_wrapper", wrapperNotifier);
}

bool HangarPage::IsVisible() const
{
    return wrapperNotifier && wrapperNotifier->Object().IsActiveSelf();
}

void HangarPage::OnWake()
{
    if (!wrapperNotifier)
        FindWrapper();
    if (wrapperNotifier)
        wrapperNotifier->OnActiveStateChanged += BIND(WrapperActiveStateChanged);
    else
        Log::Error("Wrapper must be set for proper work!", this);

    messageBrokerGlobal->Receive<AfterHangarInitMessage>().Subscribe(BIND(AfterHangarInitMessageHandler));
    messageBrokerGlobal->Receive<ProfileInfoLoadedFromServerMessage>().Subscribe(
        BIND(ProfileInfoLoadedFromServerMessageHandler));
    Create();
}

void HangarPage::OnStart()
{
    if (HangarController::Instance() && HangarController::Instance()->IsInitialized())
        StartInHangar();
}

void HangarPage::OnDestroy()
{
    DestroyPage();
}

void HangarPage::FindWrapper()
{
    Ref<SceneObject> child = Object().Find("Wrapper");
    if (!child)
        child = Object().Find("wrapper");
    if (child)
        wrapperNotifier = child->GetOrAdd<StateActiveChangeNotifier>();
}

void HangarPage::AfterHangarInitMessageHandler()
{
    StartInHangar();
}

void HangarPage::ProfileInfoLoadedFromServerMessageHandler()
{
    // Before Init no mark is needed, since StartInHangar calls ProfileChanged right after it.
    if (isInitiated && !IsVisible())
        callProfileChanged = true;
}

void HangarPage::StartInHangar()
{
    // Both OnStart and the init message can lead here; the first call passes and later ones
    // return, so the start sequence runs once.
    if (std::exchange(isHangarInitiated, true))
        return;
    InitOnce();
    ProfileChanged();
    if (IsVisible())
        Show();
}

void HangarPage::InitOnce()
{
    if (isInitiated)
        return;
    Init();
    isInitiated = true;
}

void HangarPage::WrapperActiveStateChanged(bool isActive)
{
    // Changes before the hangar's start are ignored, because StartInHangar looks at the visibility
    // itself and calls Show if needed.
    if (!isHangarInitiated)
        return;
    if (!isActive)
        return Hide();
    InitOnce();
    if (std::exchange(callProfileChanged, false))
        ProfileChanged();
    Show();
}
