#pragma once

#include "engine/input/Key.h"
#include "game/Engine.h"

#include <string>

/// The simpler screenshot key: a series of files from number 0 in every run, by key or by a timer, in the working
/// directory. Earlier runs' files are overwritten.
class ScreenShoot2 : public Component {
public:
    void Describe(Fields& field) override;

    Routine TakeScreenshot();

private:
    void OnStart() override;
    void OnUpdate() override;
    bool WriteCapture(const std::string& file) const;

    std::string Name;
    int index = 0;
    int Quality = 1;
    bool TransparencyCapture = false;
    bool ScreenOnStart = false;
    float TimeScreenShootBase = 1;
    float TimeScreenShoot = 1;
    bool ScreenTime = false;
    Key keyScreenShot = Key::Space;
    Key keyScreenShotTimer = Key::F11;
    std::string fileName;
};
