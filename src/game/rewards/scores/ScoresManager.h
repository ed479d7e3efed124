#pragma once

#include "engine/value/Value.h"
#include "game/Engine.h"

class IMessageBrokerGlobal;
class ProfileInfo;
class ScoresController;

/// Makes the leaderboard box when the hangar has started, posts the player's score, and gives the box what the
/// server ranks. The box's filling runs on the project's coroutine host, since the box stays inactive until it has its
/// rows and the window of a climb switches the main menu off while it fills.
class ScoresManager : public Component {
public:
    static constexpr const char* BOX_NAME = "ScoresBoxWrapper";

    void Construct(Ref<IMessageBrokerGlobal> globalBroker, Ref<ProfileInfo> profileInfo);
    void Describe(Fields& field) override;

    static Ref<ScoresManager> Instance() { return instance; }

    virtual void AfterHangarInitMessageHandler();
    Task<> SaveScoresToServer();

    /// The main menu's strip of buttons, which the box stands on.
    Ref<SceneObject> BottomPanel() const { return bottomPanel; }

private:
    void OnWake() override;
    void OnDestroy() override;

    static inline Ref<ScoresManager> instance;

    Ref<SceneObject> scoresBoxTemplate;
    Ref<SceneObject> scoresBoxParent;
    Ref<SceneObject> bottomPanel;
    Ref<SceneObject> scoresBoxWrapper;
    Ref<ScoresController> m_controller;

    Ref<IMessageBrokerGlobal> broker;
    Ref<ProfileInfo> profile;
};
