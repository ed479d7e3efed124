#pragma once

#include "game/Engine.h"

#include <string>

/// Calls a method by name on the components of its object, whenever that is shown.
class SendMessageToChildren : public Component {
public:
    void Describe(Fields& field) override;

private:
    void OnEnable() override { Object().CallMethod(methodName); }

    std::string methodName;
};
