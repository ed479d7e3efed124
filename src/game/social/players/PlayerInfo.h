/*
 * Declares the page component that shows one player's profile at a time. Callers reach the live
 * page through Instance and start it with Show, while the public handlers without arguments are
 * bound to buttons in Describe. The id, player and clan members carry the state from a request to
 * those handlers.
 */
#pragma once

#include "engine/value/Value.h"
#include "game/Engine.h"

#include <memory>
#include <string>

class ActivatedUpDownButton;
class Avatar;
class Clan;
class IMessageBrokerGlobal;
class IWebPageManager;

namespace engine {
class Label;
class Sprite;
} // namespace engine

namespace Tanks::Models {
struct Player;
}

/// The page of another player's public profile: level, state, country, units, clan and battle statistics.
class PlayerInfo : public Component {
public:
    // The name under which GUIPager activates this page.
    static constexpr const char* PAGE_NAME = "PlayerInfo";
    static constexpr const char* PLAYER_KEY = "player";
    static constexpr const char* EXPERIENCE_KEY = "experience";
    static constexpr const char* VEHICLES_KEY = "tanks";
    static constexpr const char* FRIENDSHIP_STATUS_KEY = "isFriend";
    static constexpr const char* BATTLE_STATS_KEY = "battleStats";
    static constexpr const char* COUNTRY_KEY = "country";
    static constexpr const char* REGION_KEY = "region";
    // Upper bound of the level on the page only; the experience itself is kept unclamped.
    static constexpr int MAX_SHOWN_LEVEL = 50;

    // Null until a page has woken and again after it is destroyed, so callers must check it.
    static Ref<PlayerInfo> Instance() { return instance; }

    void Construct(Ref<IMessageBrokerGlobal> globalBroker, Ref<IWebPageManager> webPageManager);
    void Describe(Fields& field) override;

    /// Asks the server, and opens the page once it answers; a failure only tells the player.
    void Show(int playerId, std::string playerName);
    void Friend();
    void Unfriend();
    void Close();
    void ShowClanInfo();

    /// The names of the catalogue's units among `ids`, joined by ","; the "NoData" text for none.
    std::string UnitNames(const Value& ids) const;

private:
    void OnWake() override;
    void OnDestroy() override;
    // Works on its own copy of the name, which has to outlive the wait for the server.
    Task<> Load(int playerId, std::string playerName);
    void Fill(const Value& shown, const std::string& playerName);
    void FillStatistics(const Value& stats);
    std::string TextOf(const Value& value) const;

    static inline Ref<PlayerInfo> instance;

    Ref<Label> nicknameValueLabel;
    Ref<Label> levelValueLabel;
    Ref<Label> statusValueLabel;
    Ref<Label> countryValueLabel;
    Ref<Label> regionValueLabel;
    Ref<Label> tanksValueLabel;
    Ref<Label> battlesCountValueLabel;
    Ref<Label> maxKillsInARowValueLabel;
    Ref<Label> shootsValueLabel;
    Ref<Label> hitsValueLabel;
    Ref<Label> accuracyValueLabel;
    Ref<Label> fragsValueLabel;
    Ref<Label> mileageValueLabel;
    Ref<Label> deathsValueLabel;
    Ref<Label> clanName;
    Ref<Sprite> clanIco;
    Ref<Avatar> avatar;
    Ref<ActivatedUpDownButton> btnFriend;
    Ref<ActivatedUpDownButton> btnUnfriend;
    Ref<SceneObject> clanInfoBtn;

    // Null until the first usable answer, then replaced by each later one.
    std::shared_ptr<Tanks::Models::Player> player;
    // The id of the latest Show, which runs ahead of the player member while an answer is awaited.
    int id = 0;
    // -1 when the answer carried no experience.
    int experience = -1;
    // Set by Show, so UnitNames gives an empty text for an empty list if it is called before any
    // Show.
    std::string noDataCaption;
    // Null when the shown player has no clan.
    std::shared_ptr<Clan> clan;

    Ref<IMessageBrokerGlobal> m_messageBrokerGlobal;
    Ref<IWebPageManager> m_webPageManager;
};
