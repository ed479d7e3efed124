#pragma once

#include "game/Engine.h"

#include <memory>
#include <string>

namespace engine {
struct Shader;
class Texture;
} // namespace engine

class IMessageBrokerGlobal;

/// Gives the materials of one shader below its object their reflection, again after each change of quality.
class CubemapSwitcher : public Component {
public:
    void Describe(Fields& field) override;
    void Construct(Ref<IMessageBrokerGlobal> globalBroker);

    void Switch();

private:
    void OnWake() override;
    void OnStart() override { Switch(); }

    const Shader* patternShader = nullptr;
    std::string cubemapPropertyKey;
    std::shared_ptr<Texture> cubemap;
    Ref<IMessageBrokerGlobal> broker;
};
