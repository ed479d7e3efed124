#pragma once

#include "game/Engine.h"

#include <optional>
#include <string>

class ActivatedUpDownButton;
class PlayerStat;
class TextScaleFitMB;

namespace engine {
class Label;
class Sprite;
} // namespace engine

/// One player's row of the statistics table.
class StatTableRow : public Component {
public:
    void Describe(Fields& field) override;

    void Fill(const PlayerStat& stat, int rank);

    /// The player's id in the battle.
    int Id() const { return id; }

    const std::string& PlayerName() const { return cleanName; }
    /// Also greys the row out if that player is dead.
    void SetPlayerName(std::string name);
    void SetClanName(const std::string& clan);
    void SetFlag(const PlayerStat& stat);
    void SetIsOffender(bool isOffender);
    void SetupInterlacedBackgrounds(int num);

    Ref<Sprite> Enlightment; ///< Shown while the camera watches this player.

private:
    void OnWake() override;
    void OnEnable() override;
    bool IsComplete() const { return lblRank && lblPlayerName && lblScore && lblKills && lblDeaths; }
    void ShowLifeState();
    void ShowName();

    void AddToFriends();
    void OnRequestSent();
    void OnRequestFailed() { lockAddFriends = false; }

    Ref<Label> lblRank;
    Ref<Label> lblPlayerName;
    Ref<Label> lblClanName;
    Ref<Label> lblScore;
    Ref<Label> lblKills;
    Ref<Label> lblDeaths;
    Ref<TextScaleFitMB> playerTextFit;
    Ref<TextScaleFitMB> clanTextFit;
    Ref<Sprite> sprGoldRushLeader;
    Ref<Sprite> sprPremiumIcon;
    Ref<Sprite> sprFlag;
    Ref<Sprite> sprKiller;
    Ref<Sprite> hideThisBgInTeamMode;
    Ref<SceneObject> btnAddToFriends;
    Ref<ActivatedUpDownButton> interlacedBackgrounds;
    float lblPlayerNameMaxWidth = 400;
    float lblClanNameMaxWidth = 400;
    Color clanNameColor{1, 1, 0.09f, 1};
    std::string clanNameFormatString = "{0}[{1}]";

    int id = 0;
    int profileId = 0;
    bool isBot = false;
    std::string cleanName;
    std::string clanSuffix; ///< With its colour code, for a row without a clan label.
    bool lockAddFriends = false;
};
