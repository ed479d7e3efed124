#pragma once

#include "game/Engine.h"

#include <string>
#include <vector>

class IMessageBrokerGlobal;
class GameDataContainer;

namespace engine {
class Container;
}

/// Makes the wheel's model when no hangar has, once the services that it needs are there. It outlives scenes.
class WheelOfFortuneInitializer : public Component {
public:
    static Ref<WheelOfFortuneInitializer> Instance() { return instance; }

    void Construct(Ref<IMessageBrokerGlobal> globalBroker, Ref<GameDataContainer> options);
    void Describe(Fields& field) override;

    Task<> InitializeWheelOfFortuneData();
    void ForceInitialize();
    bool IsWheelOfFortuneDataReady() const;
    Task<bool> WaitForWheelOfFortuneDataReady(CancelToken token = {});
    bool IsInitialized() const { return isInitialized; }
    bool IsInitializing() const { return isInitializing; }

private:
    void OnWake() override;
    void OnStart() override;
    void OnDestroy() override;

    Task<> WaitForCriticalComponents(CancelToken token);
    std::vector<std::string> MissingComponents() const;
    Task<> InitializeInternal(CancelToken token);

    static inline Ref<WheelOfFortuneInitializer> instance;

    float initTimeout = 10; ///< Not consulted: the waits count their checks.
    float retryDelay = 1;
    bool isInitialized = false;
    bool isInitializing = false;
    CancelSource initCts;

    Ref<IMessageBrokerGlobal> broker;
    Ref<GameDataContainer> options;
};

/// The wheel's model is there, made by the initialiser.
struct WheelOfFortuneInitializedMessage {};
