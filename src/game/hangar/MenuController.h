#pragma once

#include "game/hangar/controller/MenuBase.h"
#include "game/shop/boxes/ActionBoxType.h"
#include "game/tutorials/TutorialHolder.h"

#include <memory>

class Achievments;
class ActivatedUpDownButton;
class ChatManager;
class ClansManager;
class DeltaProgressBar;
class HangarBuyingBox;
class HangarController;
class HangarDeliverBox;
class HangarRentBox;
class HangarRentedBox;
class HangarRentingBox;
class HangarSaleBuyingBox;
class HangarSaleRentBox;
class LabelLocalizationAgent;

namespace engine {
class SoundClip;
}

/// Holds the objects of the main menu that the shop pages draw into: the parameter bars and the action boxes.
class MenuController : public MenuBase {
public:
    static Ref<MenuController> Instance() { return instance; }

    void Construct(Ref<IMessageBrokerGlobal> globalBroker, Ref<ProfileInfo> profileInfo,
                   Ref<CorvaneSplashScreen> splashScreen, Ref<HangarSoundController> sounds,
                   Ref<ThirdPartyAdsManager> ads, Ref<Achievments> achievements, Ref<ClansManager> clans);
    void Describe(Fields& field) override;

    /// Shows that box, and hides all others.
    static void SetActionBoxType(ActionBoxType type);
    static void SetCurrentBox(const Ref<HangarBuyingBox>& box, bool isCurrent);

    /// The last box shown that takes a price, also after it was hidden.
    static Ref<HangarBuyingBox> CurrentActionBox() { return currentActionBox; }

    /// Chooses and fills the box for the unit in view.
    static void ShowVehiclePrice();

    static void ShowUserInfo();
    static void SetActiveDoubleExpText(int vehicleId);
    void GoToBank(Bank::Tab tab, bool addToHistory = true, bool voiceRequired = false);

    /// Hangs a copy of a template on the parent, or else on one of the holder's anchors: at the x of a world position,
    /// and at a local height. With localisation its name is its text's key.
    static Ref<SceneObject> InstantiateTutorialPart(const TutorialHolder& holder, std::string_view path,
                                                    TutorialHolder::CamAnchors anchor, Vector3 position, float yPos,
                                                    Vector3 eulerAngles, std::string partName, bool needsLocalization,
                                                    Ref<SceneObject> parent = nullptr);

    // Plain forms of the menu's handlers, for a scene that wires its buttons here and not to `HangarController`.

    void OnBackClick();
    void ForUpdate();
    void OnPageChange(const PageChangedMessage& message);
    void OnMessageBoxChangeVisibility(bool isShown);
    void OnLanguageChange() { strip.ScaleLevelForLanguage(); }
    void OnPatternShopClick();
    void OnDecalsShopClick();
    void OnBattleClick();
    void OnBattleQuestClick();
    void ShowCommonStat();
    Routine BattleEntering(GameManager::MapId map);

    // These play the scene's clips directly; buttons ask with a `PlaySoundMessage`.

    static void PlaySound(const std::shared_ptr<SoundClip>& clip);
    static void NextSound() { PlaySound(instance->nextSound); }
    static void BackSound() { PlaySound(instance->backSound); }
    static void BuyingSound() { PlaySound(instance->buyingSound); }
    static void SmallArrowSound() { PlaySound(instance->smallArrowSound); }
    static void BuyingConsumablesSound() { PlaySound(instance->buyingConsumablesSound); }
    static void CheckBoxSound() { PlaySound(instance->checkBoxSound); }
    static void ToBattleSound() { PlaySound(instance->toBattleSound); }
    static void ModuleInstallSound() { PlaySound(instance->moduleInstallSound); }
    static void CrewInstallSound() { PlaySound(instance->crewInstallSound); }
    static void TankSelectionSound() { PlaySound(instance->tankSelectSound); }
    static void DecalSelectSound() { PlaySound(instance->decalSelectSound); }

    /// A soldier has no rockets and no infrared countermeasures, so the hangar leaves those two bars unset.
    Ref<DeltaProgressBar> armorBar, attackBar, rocketAttackBar, speedBar, rofBar, reloadSpeedBar, magazineBar,
        ircmRofBar;

    Ref<HangarBuyingBox> buyingBox;
    Ref<HangarSaleBuyingBox> saleBuyingBox;
    Ref<HangarSaleRentBox> saleRentBox;
    Ref<HangarDeliverBox> deliverBox;
    Ref<HangarRentBox> rentBox;
    Ref<HangarRentingBox> rentingBox;
    Ref<HangarRentedBox> rentedBox;
    Ref<SceneObject> recieveFreeTankBox;
    Ref<SceneObject> installBox;
    Ref<ActivatedUpDownButton> installBoxUpDown;
    Ref<SceneObject> installedBox;
    Ref<SceneObject> inaccessibleBox;
    Ref<LabelLocalizationAgent> inaccessibleBoxLabel;
    Ref<SceneObject> comingSoonBox;
    Ref<SceneObject> baseKitBox;
    Ref<SceneObject> tankKitBox;

    bool forceShadowPlaneShow = false;

private:
    void OnWake() override { instance = this; }

    static inline Ref<MenuController> instance;
    Ref<Achievments> achievments; ///< None on a platform without game services, once it has left.
    static inline Ref<HangarBuyingBox> currentActionBox;

    Ref<HangarController> hangarController;
    Ref<ChatManager> chatManager;
    Ref<ClansManager> clansManager;
    std::shared_ptr<SoundClip> backSound, nextSound, tankSelectSound, patternSelectSound, decalSelectSound, buyingSound,
        buyingConsumablesSound, moduleInstallSound, crewInstallSound, toBattleSound, toBattleSoundTeamMode,
        tankInstallSound, checkBoxSound, smallArrowSound;
};
