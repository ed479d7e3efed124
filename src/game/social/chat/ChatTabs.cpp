/*
 * Keeps the captions and pictures of the chat's tabs in step with the room, the clan and the open
 * conversation. Each tab writes its text to all its labels, and UpdateLabels can be called again
 * at any time because it rebuilds the text from stored state or the current profile. Names from
 * players or the server pass through EscapeColorCodes before they are shown.
 */
#include "game/social/chat/ChatTabs.h"

#include "engine/base/Text.h"
#include "engine/content/Fields.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/TextLayout.h"
#include "game/server/ProfileInfo.h"
#include "game/social/clans/Clan.h"
#include "game/ui/indicators/NumericIndicator.h"
#include "game/ui/localisation/Localizer.h"

REGISTER_COMPONENT(CountryTab);
REGISTER_COMPONENT(ClanSprite);
REGISTER_COMPONENT(ClanTab);
REGISTER_COMPONENT(FriendsTab);

Ref<CountryTab> CountryTab::Create(ChatRoom room, const Ref<CountryTab>& prefab,
                                   std::shared_ptr<Tanks::Models::Room> model)
{
    const Ref<CountryTab> tab = Tab::Create(room, prefab);
    tab->roomModel = std::move(model);
    tab->UpdateLabels();
    // The neutral flag goes first, so a country without a picture ends up with it; a code "DE" is
    // then looked up as "de".
    tab->SetFlag(NO_FLAG);
    tab->SetFlag(Text::Lower(tab->roomModel->code));
    return tab;
}

void CountryTab::Describe(Fields& field)
{
    Tab::Describe(field);
    field("flags", flags);
}

void CountryTab::UpdateLabels()
{
    // The model arrives only after Tab::Create has returned, so an earlier call changes nothing.
    if (!roomModel)
        return;
    // The room of the players whose country the server does not know has no name to put after the caption.
    const std::string text = roomModel->name.empty()
                                 ? Localizer::GetText("lblPlayerInfoCountry")
                                 : Localizer::GetText("lblStats" + Room().Name(), EscapeColorCodes(roomModel->name));
    for (const Ref<Label>& label : labels)
        label->SetText(text);
}

void CountryTab::SetFlag(const std::string& spriteName)
{
    // A code that the atlas has no flag for keeps the one shown.
    for (const Ref<Sprite>& flag : flags)
        flag->SetPicture(spriteName);
}

void ClanSprite::Describe(Fields& field)
{
    field.Required("_mainSpriteIcon", _mainSpriteIcon);
    field("_mainSpriteBg", _mainSpriteBg);
}

void ClanSprite::SetClanSprite()
{
    // A profile that is not there yet counts as having no clan.
    const bool hasClan = ProfileInfo::Instance() && ProfileInfo::Instance()->Clan();
    _mainSpriteIcon->SetPicture(hasClan ? ANY_CLAN_SPRITE : NO_CLAN_SPRITE);
    if (_mainSpriteBg)
        _mainSpriteBg->SetPicture(hasClan ? ANY_CLAN_BG_SPRITE : NO_CLAN_BG_SPRITE);
}

void ClanTab::Describe(Fields& field)
{
    Tab::Describe(field);
    field("indicator", indicator);
    field("clanSprite", clanSprite);
}

// A clan named "Wolves" adds ": Wolves" to the caption; no profile, no clan or an empty name
// leaves the caption alone.
void ClanTab::UpdateLabels()
{
    const auto& clan = ProfileInfo::Instance() ? ProfileInfo::Instance()->Clan() : nullptr;
    const std::string text = clan && !clan->name.empty()
                                 ? Localizer::GetText("lblClan") + ": " + EscapeColorCodes(clan->name)
                                 : Localizer::GetText("lblClan");
    for (const Ref<Label>& label : labels)
        label->SetText(text);
    if (clanSprite)
        clanSprite->SetClanSprite();
}

void FriendsTab::ChangeLabelToFriendName(const std::string& name)
{
    // Kept so that UpdateLabels can write the same name again; an empty name brings back the
    // general caption.
    shownName = name;
    const std::string text = name.empty() ? Localizer::GetText("lblStatsFriends") : EscapeColorCodes(name);
    for (const Ref<Label>& label : labels)
        label->SetText(text);
}
