#pragma once

#include "game/hangar/HangarPage.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

class UniAlignerBase;
class VerticalLayout;
class VolumeSettings;

namespace engine {
class Label;
class Slider;
class Sprite;
class TextField;
class ToggleButton;
class ToggleGroup;
class Touchable;
} // namespace engine
namespace Http {
class Response;
}

/// One tab of the settings.
struct SettingsPages {
    void Describe(Fields& field);

    Ref<SceneObject> page;
    Ref<Touchable> button;
};

/// The settings that the other players of a battle see, as the player's property "st" carries them.
struct TransferableSettings {
    /// None for a text without a comma.
    static std::optional<TransferableSettings> Parse(std::string_view text);

    std::string name;
    bool hidesFlag = false;
};

/// The hangar's settings page. What belongs to the device goes to the preferences, and what follows the player to the
/// profile. The rest of the game asks its statics for the volumes and the graphics level; the level itself lives in
/// `QualitySettings`, which outlives the page.
class Settings : public HangarPage {
public:
    static constexpr int MAX_NAME_LENGTH = 14;
    static constexpr int TILT_CONTROL = 1; ///< A `controlOption`.

    Settings();
    ~Settings() override;

    static Ref<Settings> Instance() { return instance; }

    void Describe(Fields& field) override;

    /// Shows the saved values again, after the page was left without submitting.
    void ResetSettings() { Init(); }
    static void SetFirstSettingsTab();

    /// Asks the server for the name, and tells the player if it refuses.
    void SetNickName(std::string name, Delegate<bool> callback = {});
    void UpdateChangeNickPrice();
    static void OnNickChanged(const Ref<TextField>& input);

    /// From 0 to 0.5.
    static float MusicVolume();
    static float SoundVolume();

    /// Paints a unit's pattern again after its materials have changed.
    static void RefreshBodykit(const Ref<SceneObject>& object);

    static int GraphicsLevel();
    /// Selects the level's button, without putting it into effect.
    void ShowGraphicsLevel(int level);

    /// Applies the graphics level to the scene, through `QualitySettings`. A call while one runs is skipped.
    static Routine SetQuality();

    static std::string SerializedTransferableSettings();
    /// Gives the text of a player's property "st" to his unit and his statistics.
    static void ChangePlayerSettings(std::string_view text, int playerId);

    static inline bool transferableSettingsChanged = false;
    static inline std::string playerName;         ///< As typed at the last submit.
    static inline Vector3 initialAcceleration{0}; ///< The tilt at which the device rests.

protected:
    void Create() override;
    void DestroyPage() override;
    void Init() override;
    void ProfileChanged() override;

private:
    void ShowToggles();
    void SetPlayerIdLbl();
    void HideVoiceToggle();

    void PageSelectionClick(const Ref<Touchable>& clicked);
    void SetCalibrateBtn();
    void AlignBottomButtons();
    void OnChooseServerClicked();

    void SetLanguage();
    void NextLanguage();
    void PreviousLanguage();
    void ShowLanguage(int index);

    void Submit();
    void SubmitForAdvancedInput();
    void FinishCalibration();
    void SaveParams();
    void SaveToProfile();
    void ApplySettings(bool isAccepted);
    void OnSubmitted();
    void OnSubmittedInBattle();
    void OnNickNameRefused(const Http::Response& answer);

    void InitQuality();
    int LoadSavedQuality() const;
    void RestrictQualityButtons();
    void SaveQuality();

    static inline Ref<Settings> instance;
    static inline int languageIndex = 0;
    static inline bool isCalibrating = false;

    Ref<SceneObject> wrapper;
    std::vector<SettingsPages> settingsPages;
    Ref<UniAlignerBase> bottomButtonsAligner;
    Ref<VerticalLayout> verticalLayout;

    Ref<TextField> nickName;
    Ref<Label> nickChangePrice;
    Ref<Sprite> nickChangeCurrencySprite;
    Ref<Label> lblPlayerId;
    Ref<Label> lblLanguage;
    Ref<Touchable> btnAccountManagement;
    Ref<Touchable> btnSocials;
    Ref<Touchable> calibrateBtn;

    Ref<Slider> musicVolumeScrollbar;
    Ref<Slider> soundVolumeScrollbar;
    std::unique_ptr<VolumeSettings> volumeSettings;

    Ref<ToggleGroup> graphicsOptionsBtnGroup;
    Ref<ToggleGroup> controlOptionBtnGroup;
    Ref<ToggleGroup> avatarAndFlagBtnGroup;
    Ref<ToggleButton> invert;
    Ref<ToggleButton> sliderControl;
    Ref<ToggleButton> fireOnDoubleTap;
    Ref<ToggleButton> hideMyFlag;
    Ref<ToggleButton> voiceDisabled;
    Ref<ToggleButton> camToTankDistanceCheckbox;
    Ref<ToggleButton> reverseControls;
    Ref<ToggleButton> activatedTurretCenterButton;
    Ref<ToggleButton> mouseControlledCamera;
    Ref<ToggleButton> autoFire;
    Ref<ToggleButton> stickyAim;
    Ref<ToggleButton> pushForDailyBonus;
    Ref<ToggleButton> pushForUpgrade;
    Ref<ToggleButton> pushForFuel;
};
