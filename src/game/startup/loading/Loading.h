#pragma once

#include "game/Engine.h"

#include <optional>
#include <string>

class CorvaneSplashScreen;
class GameData;
class ProfileInfo;

/// Runs the loading scene, which every change of scene passes through. It swaps the scenes' archives, and before the
/// first hangar of a run it waits for the options and for a first save.
class Loading : public Component {
public:
    static constexpr const char* SCENE_NAME = "LoadingScene";
    static constexpr const char* ADVICE_RESOURCES_PATH = "Other";

    static void loadScene(std::string scene);

    /// Leads to the hangar, unless `loadScene` has named another scene.
    static void gotoLoadingScene();

    /// Quitting needs no scene of its own in this product.
    static void GoToEmptyScene() {}

    void Construct(Ref<ProfileInfo> profile, Ref<GameData> gameData, Ref<CorvaneSplashScreen> splash);

private:
    void OnWake() override;
    void CreateWaitingIndicator();
    void ShowSplash();

    Task<> StartAndLoadingAsync();
    Task<bool> SaveProfile();
    Task<> LoadAsync();

    static inline std::optional<std::string> requestedScene;
    static inline std::string lastLoadedScene; ///< Its archive is the one that is held.

    Ref<ProfileInfo> profile;
    Ref<GameData> gameData;
    Ref<CorvaneSplashScreen> splash;
    std::optional<bool> saveSucceeded;
};
