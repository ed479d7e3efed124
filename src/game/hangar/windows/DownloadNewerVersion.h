#pragma once

#include "engine/base/Color.h"
#include "game/Engine.h"
#include "game/ui/pages/IQueueablePage.h"

class IMessageBrokerGlobal;
class ProfileInfo;
namespace engine {
class Label;
}

/// Tells of a newer version. After an important one the player can only go to the store, or quit.
class DownloadNewerVersion : public Component, public IQueueablePage {
public:
    static bool IsNeededToShowUpdateGameWindow();

    void Construct(Ref<IMessageBrokerGlobal> globalBroker, Ref<ProfileInfo> profileInfo);
    void Describe(Fields& field) override;

    void ShowUpdateGameWindow();
    void BeforeActivation() override { Fill(); }
    void Activated() override {}

private:
    void OnWake() override;
    void Fill();
    void RedirectToPlayMarket();
    void ClosePopUpWindow();
    void QuitGame();

    Ref<SceneObject> btnBack;
    Ref<SceneObject> btnQuitGame;
    Ref<Label> lblDescription;
    Color gameNameColor = Color::WHITE;
    Color textColor = Color::WHITE;

    Ref<IMessageBrokerGlobal> broker;
    Ref<ProfileInfo> profile;
};
