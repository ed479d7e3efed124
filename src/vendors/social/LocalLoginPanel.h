#pragma once

#include "engine/base/Event.h"
#include "engine/scene/Component.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {
class Label;
class SceneObject;
class Touchable;
} // namespace engine

namespace vendors {

/// The local login screen of a network's stand-in: one row per account of the server's stand-in, and "Allow" or
/// "Cancel". It says plainly that it is local.
class LocalLoginPanel : public engine::Component {
public:
    struct Account {
        int64_t id = 0;
        std::string name;
    };

    void Describe(engine::Fields& field) override;

    /// The first account is chosen until another row is tapped.
    void Show(std::vector<Account> accounts, const std::string& scopes);

    /// The chosen account's id for "Allow", none for "Cancel"; raised once.
    engine::Event<std::optional<int64_t>> answered;

protected:
    void OnWake() override;

private:
    void Choose(size_t index);
    void OnAllow(engine::Ref<engine::Touchable>);
    void OnCancel(engine::Ref<engine::Touchable>);

    engine::Ref<engine::SceneObject> rows;
    engine::Ref<engine::Label> chosenLabel;
    engine::Ref<engine::Label> scopesLabel;
    engine::Ref<engine::Touchable> btnAllow;
    engine::Ref<engine::Touchable> btnCancel;
    float rowSpacing = 96;
    std::vector<Account> accounts;
    size_t chosen = 0;
    bool done = false;
};

} // namespace vendors
