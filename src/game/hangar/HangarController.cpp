/*
 * Ties the hangar's start, Back key, focus and teardown to the component's life cycle. Waking
 * publishes the instance and starts the heavy loading if the server's data is there, and `OnStart`
 * launches the rest of the start-up. Both run as tasks that are not awaited, so the hangar is not
 * ready when these methods return. Leaving the scene clears static state that would otherwise
 * outlast the controller.
 */
#include "game/hangar/HangarController.h"

#include "engine/content/Fields.h"
#include "engine/device/SystemHints.h"
#include "engine/inject/Contexts.h"
#include "engine/widgets/InterfaceCamera.h"
#include "game/bank/flash_sale/FlashSaleController.h"
#include "game/core/events/Dispatcher.h"
#include "game/core/messages/GlobalMessages.h"
#include "game/core/messages/MessageBroker.h"
#include "game/hangar/controller/HangarLog.h"
#include "game/rewards/wheel/WheelOfFortuneData.h"
#include "game/server/ProfileInfo.h"
#include "game/startup/GameData.h"
#include "game/startup/loading/Loading.h"
#include "game/ui/menus/ContextMenu.h"
#include "game/ui/pages/MessageBox.h"

REGISTER_COMPONENT(HangarController);

namespace {

constexpr int HOLD_PRIORITY = 3;

}

void HangarController::Construct(Ref<IMessageBrokerGlobal> globalBroker, Ref<ProfileInfo> profileInfo,
                                 Ref<CorvaneSplashScreen> splashScreen, Ref<HangarSoundController> sounds,
                                 Ref<UserVehicle::Factory> unitFactory,
                                 Ref<UnitParameterCalculator> parameterCalculator, Ref<ThirdPartyAdsManager> ads,
                                 IfBound<Ref<CrewsVM>> crews)
{
    HangarLog::Info("DI Construct called");
    broker = globalBroker;
    profile = profileInfo;
    splash = splashScreen;
    soundController = sounds;
    userVehicleFactory = unitFactory;
    calculator = parameterCalculator;
    adsManager = ads;
    crewsVM = crews.service;
    // The first value is a constant; only the other two report on the arguments received.
    HangarLog::Info(Format("DI Construct finished. m_instantiator null: {0}, m_messageBrokerGlobal null: {1}, "
                           "m_profileInfo null: {2}",
                           false, !broker, !profile));
}

void HangarController::Describe(Fields& field)
{
    MenuBase::Describe(field);
    field.Method(BIND(OnBackClick));
    field.Method(BIND(OnCheckBox));
    field.Method(BIND(OnArrowClick));
    field.Method(BIND(OnRentClick));
    field.Method(BIND(PlayNextSound));
    field.Method(BIND(PlayBackSound));
    field.Method(BIND(ShowCommonStat));
    field.Method(BIND(OnSettingsClick));
}

void HangarController::OnWake()
{
    HangarLog::Boot("HangarController.OnWake started");
    instance = this;
    SystemHints::Current().neverSleep = true;
    // A camera that is already set is kept, and the lookup by name is only the fallback.
    if (!guiCamera2D)
        guiCamera2D = Object().Find("Hangar2D")->Get<InterfaceCamera>();

    HangarLog::Info(Format("GameData.ServerDataReceived: {0}", GameData::ServerDataReceived()));
    // Without the server's data the wheel and the heavy components are not started here, though
    // `instance` is already set.
    if (!GameData::ServerDataReceived()) {
        HangarLog::Warning("Server data not received, going to loading scene");
        return Loading::gotoLoadingScene();
    }
    // The token is bound to this controller's destruction, so that work started for this hangar
    // can be cancelled with it.
    WheelOfFortuneData::Init(Contexts::Current(), CancelToken::OnDestructionOf(*this));
    // Not awaited, so the "finished" line below does not mean that the components are loaded.
    InitializeHeavyComponentsAsync();
    HangarLog::Boot("HangarController.OnWake finished");
}

void HangarController::OnEnable()
{
    // Clears a hold left from before the controller was disabled, which would otherwise still be
    // in force.
    holdMainMenuButtons = false;
    Dispatcher::Subscribe(EventId::WeaponWeared, BIND(HoldMainMenuButtons), HOLD_PRIORITY);
}

void HangarController::OnStart()
{
    HangarLog::Boot("HangarController.OnStart");
    RealStart_Async();
}

// Late, so that a window with its own answer to the key, like the terms, has given it.
void HangarController::OnLateUpdate()
{
    // One press gets one answer: the branches below return as soon as they have used it, and their
    // order decides what closes first.
    if (!IsBackKeyPressed())
        return;
    // An open row menu stands above the page: the key closes it before it leaves the page or asks to quit.
    if (!MessageBox::IsShown() && ContextMenu::AnyOpen()) {
        Play(Sound::Back);
        return broker->Publish(HideContextMenuMessage{});
    }
    // So does the flash sale's window, which is no page of its own.
    if (!MessageBox::IsShown() && FlashSaleController::CloseShownWindow())
        return Play(Sound::Back);
    // A press made while a message box is shown also ends up here, because both branches above are
    // skipped then, even with a row menu open.
    OnBackClick();
}

void HangarController::OnDisable()
{
    // Undoes the subscription made in `OnEnable`, so that switching the controller off and on does
    // not leave two handlers.
    Dispatcher::Unsubscribe(EventId::WeaponWeared, BIND(HoldMainMenuButtons));
}

void HangarController::OnFocus(bool focused)
{
    TellWheelOfFocus(focused);
}

Routine HangarController::TellWheelOfFocus(bool focused)
{
    co_await NextFrame();
    // The wheel is looked up after the wait, and there may be none, for instance when `OnWake`
    // left for the loading scene before `Init`.
    if (const auto& wheel = WheelOfFortuneData::Instance())
        wheel->OnAppFocusChanged(focused);
}

void HangarController::OnDestroy()
{
    // After a time error the steps below are left out: the last visit keeps its old stamp and
    // `firstEnter` its value.
    if (GameData::timeGettingError)
        return;
    // The event is static, so its handlers would otherwise stay for the next hangar and be called
    // beside the new ones.
    OnTimerTick.Clear();
    if (profile)
        profile->lastVisit = GameData::CurrentTimeStamp();
    // Static as well, so the next hangar of the same run finds it false unless `HangarReenter` has
    // set it again.
    firstEnter = false;
}
