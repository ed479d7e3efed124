/*
 * Declares the statistics page, which other code reaches through Instance and opens with
 * ShowStatistics.
 */
#pragma once

#include "game/Engine.h"

#include <array>
#include <optional>
#include <vector>

class IMessageBrokerGlobal;
class IMessageBrokerHangar;
class LabelLocalizationAgent;
class ProfileInfo;
namespace engine {
class Label;
}

/// The page of the player's totals over all battles.
class Statistics : public Component {
public:
    // Null until a page has woken; if several wake, the last one is returned.
    static Ref<Statistics> Instance() { return instance; }

    void Construct(Ref<IMessageBrokerGlobal> global, Ref<IMessageBrokerHangar> hangar, Ref<ProfileInfo> profileInfo);
    void Describe(Fields& field) override;

    void ShowStatistics();
    void CloseStatistics();
    void SetupButtons();
    /// Finds two buttons by their names, for a layout that does not give them.
    void WorkaroundForVornbeckClanButton();

private:
    void OnWake() override;
    void UpdateClanLabels();
    void OnGameCenterDisabled();

    static inline Ref<Statistics> instance;

    // Element by element this matches the table of totals in the source file, so size and order
    // must change together there and here.
    std::array<Ref<Label>, 8> totals;
    Ref<SceneObject> btnAchievements;
    Ref<SceneObject> btnRating;
    Ref<SceneObject> btnClans;
    Ref<SceneObject> btnOk;
    Ref<SceneObject> gameCenterButtonsWraper;
    // Unset until the layout gives the agents or UpdateClanLabels looks them up.
    std::optional<std::vector<Ref<LabelLocalizationAgent>>> btnClansAgents;

    Ref<IMessageBrokerGlobal> globalBroker;
    Ref<IMessageBrokerHangar> hangarBroker;
    Ref<ProfileInfo> profile;
};
