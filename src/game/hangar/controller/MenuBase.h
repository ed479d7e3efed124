#pragma once

#include "engine/base/Color.h"
#include "game/Engine.h"
#include "game/bank/Bank.h"
#include "game/battle/GameManager.h"
#include "game/core/messages/GlobalMessages.h"
#include "game/hangar/controller/PlayerStrip.h"
#include "game/media/voice/VoiceEventKey.h"
#include "game/ui/pages/MessageBox.h"

class CorvaneSplashScreen;
class FuelBarManager;
class HangarSoundController;
class IMessageBrokerGlobal;
class ProfileInfo;
class ThirdPartyAdsManager;

namespace engine {
class InterfaceCamera;
class ToggleGroup;
class Widget;
} // namespace engine

/// What `HangarController` and `MenuController` have in common: the main menu's objects, and the steps that both take.
class MenuBase : public Component {
public:
    void Describe(Fields& field) override;

    Ref<InterfaceCamera> GuiCamera2D() const { return guiCamera2D; }

    /// Credits the fuel that comes back in so many seconds.
    void RefuelByTime(double timeInterval);

    /// Has the unit shop put the player's own unit back on the stand.
    void ShowCurrentVehicleAgain() const;

    bool IsBattleEntering() const { return isBattleEntering; }
    void OnArrowClick() { Play(Sound::SmallArrow); }

    PlayerStrip strip;
    Ref<Widget> bottomGuiPanel;
    Ref<FuelBarManager> fuelBarManager;
    Ref<SceneObject> hasDoubleExpTanksIndicator;
    Ref<SceneObject> doubleExpWrapper;
    Ref<ToggleGroup> bankCurrencyToggle;
    Ref<SceneObject> btnBank;
    Ref<SceneObject> btnVipShop;
    Ref<SceneObject> btnBuyVip;
    Ref<SceneObject> vipAccountShop;

protected:
    using Sound = PlaySoundMessage::ButtonSounds;

    /// Whether a page lies on the dark layer.
    enum class Backing { None, Dark };

    static void Open(const char* page, Backing backing);
    void Open(const char* page, Backing backing, VoiceEventKey voice) const;
    void Play(Sound sound) const;
    void Announce(VoiceEventKey voice) const;

    void OpenBank(Bank::Tab tab, bool addToHistory, bool voiceRequired) const;
    void AskToQuit(Delegate<MessageBox::Answer> onAnswer) const;
    static bool IsBackKeyPressed();

    void ShowFuel() const;
    void ShowDoubleExp(int vehicleId) const;

    /// Whether the player can get a unit on that page, outside the unit shop.
    static bool MayHaveChangedUnits(std::string_view page);
    static void RecheckModuleUpgrades();

    /// The end of the road into battle: save, sound, advert, and the request for the map's scene.
    Routine LeaveForBattle(GameManager::MapId map);

    Ref<IMessageBrokerGlobal> broker;
    Ref<ProfileInfo> profile;
    Ref<CorvaneSplashScreen> splash;
    Ref<HangarSoundController> soundController;
    Ref<ThirdPartyAdsManager> adsManager;

    Ref<InterfaceCamera> guiCamera2D;
    bool isBattleEntering = false;

private:
    Color quitGameQuestionTextColor{1, 1, 1, 1};
    Color quitGameQuestionGameColor{1, 1, 1, 1};
};
