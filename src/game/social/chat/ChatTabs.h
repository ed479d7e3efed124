#pragma once

#include "game/social/models/Room.h"
#include "game/ui/panels/Tab.h"

#include <memory>
#include <string>
#include <vector>

class NumericIndicator;
class ProfileInfo;

namespace engine {
class Sprite;
}

/// The tab of the country's room, with its flag.
class CountryTab : public Tab {
public:
    static constexpr const char* NO_FLAG = "xx";

    static Ref<CountryTab> Create(ChatRoom room, const Ref<CountryTab>& prefab,
                                  std::shared_ptr<Tanks::Models::Room> model);

    void Describe(Fields& field) override;
    void UpdateLabels() override;
    void SetFlag(const std::string& spriteName);

private:
    std::vector<Ref<Sprite>> flags;
    std::shared_ptr<Tanks::Models::Room> roomModel;
};

/// The picture of the own clan, or of its absence.
class ClanSprite : public Component {
public:
    static constexpr const char* NO_CLAN_SPRITE = "WaitingIndicator";
    static constexpr const char* ANY_CLAN_SPRITE = "GameModeIcon_Team";
    static constexpr const char* NO_CLAN_BG_SPRITE = "white";
    static constexpr const char* ANY_CLAN_BG_SPRITE = "white";

    void Describe(Fields& field) override;
    void SetClanSprite();

private:
    Ref<Sprite> _mainSpriteIcon;
    Ref<Sprite> _mainSpriteBg;
};

/// The tab of the clan's room, with the count of join requests.
class ClanTab : public Tab {
public:
    void Describe(Fields& field) override;
    void UpdateLabels() override;

    Ref<NumericIndicator> indicator;

private:
    Ref<ClanSprite> clanSprite;
};

/// The window's own tab of the friends' overview; while a conversation is open it reads the friend's name.
class FriendsTab : public Tab {
public:
    void ChangeLabelToFriendName(const std::string& name);
    void UpdateLabels() override { ChangeLabelToFriendName(shownName); }

private:
    void OnWake() override { Assign(ChatRoom::Friends); }

    std::string shownName;
};
