#pragma once

#include "game/Engine.h"

#include <string>
#include <vector>

class IMessageBrokerGlobal;

struct QualityCutterSetting {
    void Describe(Fields& field);

    std::string name;
    int qualityLevel = 0;
    std::vector<Ref<SceneObject>> objectsToEnable;
    std::vector<Ref<SceneObject>> objectsToDisable; ///< They are destroyed, and stay away when the level rises.
};

/// Adds and removes a scene's decorations by the graphics level. A level without a setting takes the next lower one.
class QualityCutter : public Component {
public:
    void Describe(Fields& field) override;
    void Construct(Ref<IMessageBrokerGlobal> broker);

    void Refresh();

private:
    void OnStart() override { Refresh(); }

    const QualityCutterSetting* FindCurrentSetting() const;

    std::vector<QualityCutterSetting> settings;
};
