#pragma once

#include "engine/input/Key.h"
#include "game/Engine.h"

#include <string>
#include <vector>

namespace engine {
class Camera;
}

/// Screenshots from the keyboard, for store pictures and videos: numbered files that never overwrite each other, a
/// repeating timer and a slow-motion key. The files go under the working directory.
class ScreenShoot : public Component {
public:
    static constexpr int LAST_NUMBER = 9999;

    void Describe(Fields& field) override;

    /// The first free file from `index` on, which moves `index` past the files that exist; when all are taken, the
    /// last number again.
    std::string NextFileName();

    Routine TakeScreenshot();

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnSceneLoaded(const std::string& scene);
    void WriteCapture(bool transparent, const std::string& file) const;
    void SwitchInterfaceCameras(bool enabled);

    std::string name = "Screenshot/Screenshot";
    int scale = 1;
    Key instantShotKey = Key::F12;
    Key timerShotKey = Key::F11;
    float timerSeconds = 1;
    Key slowmoKey = Key::P;
    float slowmoRatio = 0.1f;
    bool mode2 = false;
    bool hideGUI = false;
    bool screenOnStart = false;
    bool useTimer = false;

    float shootTime = 0;
    std::vector<Ref<Camera>> guiCameras;
    int index = 0;
    std::string fileName;
};
