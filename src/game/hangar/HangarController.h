#pragma once

#include "game/Engine.h"
#include "game/ui/pages/MessageBox.h"

class CorvaneSplashScreen;

/// Starts the hangar scene, and holds the state that its parts share.
class HangarController : public Component {
public:
    static Ref<HangarController> Instance() { return instance; }

    /// True from the end of the hangar's start-up.
    bool IsInitialized() const { return isInitialized; }
    void SetInitialized(bool value) { isInitialized = value; }

    /// A profile has come while another scene was active, and the hangar is loaded again for it.
    static inline bool isHangarReloadRequired = false;

    /// True until the run's first hangar is left.
    static bool FirstEnter() { return firstEnter; }

    /// Makes the next entry count as the first.
    static void HangarReenter() { firstEnter = true; }

    void Construct(Ref<CorvaneSplashScreen> splash);

    /// Takes the answer to the quit question.
    void QuitGame(MessageBox::Answer answer);

private:
    void OnWake() override;
    void OnStart() override;
    void OnDestroy() override;

    Task<> StartAsync();

    static inline Ref<HangarController> instance;
    static inline bool firstEnter = true;

    Ref<CorvaneSplashScreen> splash;
    bool isInitialized = false;
};
