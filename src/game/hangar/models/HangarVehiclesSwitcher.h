#pragma once

#include "game/Engine.h"

#include <map>
#include <string>
#include <vector>

class BodykitController;
class HangarVehicle;
class IMessageBrokerGlobal;

/// Fills a slot with its unit's geometry when the slot is switched on, and empties it when it is switched off.
class HangarVehiclesSwitcher : public Component {
public:
    static constexpr const char* VEHICLES_PATH = "HangarVehicles/";
    static constexpr const char* COMING_SOON_NAME = "Tank_ComingSoon";

    /// The one that woke last.
    static Ref<HangarVehiclesSwitcher> Instance() { return instance; }

    void Construct(Ref<IMessageBrokerGlobal> globalBroker);

    /// None until `Init` or `Init_Async` has run.
    Ref<::HangarVehicle> HangarVehicle() const { return hangarVehicle; }
    bool IsLoading() const { return isLoading; }
    bool IsGeometryLoaded() const { return isGeometryLoaded; }

    void Init();
    Task<> Init_Async();
    void LoadGeometry();
    Task<> LoadGeometry_Async(CancelToken token = {});
    /// Removes one child a frame.
    Task<> UnloadGeometryAsync();
    /// Moves the children of a template's copy into the slot, and dresses and arms the unit.
    Task<> ApplyLoadedGeometry(Ref<SceneObject> copy);
    Task<> ForceReload();
    void StopLoading();

    static std::string GetVehicleNameById(int id);
    static std::vector<int> GetAvailableVehicleIds();

    // Copies that are loaded ahead of need. They are remembered for the whole run.
    static void PreloadHangarVehicleById_Async(int id, bool inBackground = false);
    static bool IsVehiclePreloaded(int id) { return preloadedCopies.contains(id); }
    static Task<bool> QuickSwitchVehicle_Async(int id);
    static Task<Ref<SceneObject>> LoadVehicleAsync(std::string path);
    static void PreloadNextVehicle_Async(int currentId) { PreloadNeighbour(currentId, 1); }
    static void PreloadPreviousVehicle_Async(int currentId) { PreloadNeighbour(currentId, -1); }
    static void LogVehicleLoadingStats();

private:
    static void PreloadNeighbour(int currentId, int step);

    void OnWake() override { instance = this; }
    void OnEnable() override;
    void OnDisable() override;

    Task<> LoadOnceInitialized(CancelToken token);
    Task<Ref<SceneObject>> CopyTemplate(int generation, CancelToken token);
    std::string TemplatePath() const;
    void DressUnit();

    static inline Ref<HangarVehiclesSwitcher> instance;
    static inline std::map<int, Ref<SceneObject>> preloadedCopies;

    Ref<IMessageBrokerGlobal> broker;
    Ref<::HangarVehicle> hangarVehicle;
    Ref<BodykitController> bodykitController;
    bool isLoading = false;
    bool isGeometryLoaded = false;
    int loadingId = 0; ///< A load that began under another number is stale, and places nothing.
    CancelSource loading;
    CancelSource whileEnabled;
};
