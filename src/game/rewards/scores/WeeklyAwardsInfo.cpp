/*
 * Fills the page of weekly tournament prizes for one area and makes it the active page. The prizes
 * come from a table that is parsed once from the tournament options and shared for the whole run.
 * A request names its area by key, and a key that is unknown or has no prizes leaves the page as
 * it was. The parsed area is kept so that the share button can pick its text later. The countdown
 * arrives separately through ShowTimer, so opening the page only clears the old one.
 */
#include "game/rewards/scores/WeeklyAwardsInfo.h"

#include "engine/base/Logger.h"
#include "engine/base/Text.h"
#include "engine/content/Fields.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/LayoutRect.h"
#include "game/core/json/JsonPrefs.h"
#include "game/core/messages/GlobalMessages.h"
#include "game/core/messages/MessageBroker.h"
#include "game/core/tools/MiscTools.h"
#include "game/social/buttons/SocialButton.h"
#include "game/startup/GameData.h"
#include "game/ui/layout/UniAlignerBase.h"
#include "game/ui/localisation/LabelLocalizationAgent.h"
#include "game/ui/localisation/Localizer.h"
#include "game/ui/pages/GUIPager.h"

REGISTER_COMPONENT(WeeklyAwardsInfo);

using Tanks::Models::WeeklyAward;

namespace {

constexpr const char* LAST_ROW_PLACES = "4 - 10";
// Counted from zero, so this is the fourth row: rows 0 to 2 show the single places 1 to 3, and row
// 3 stands for places 4 to 10 together.
constexpr int LAST_NUMBERED_ROW = 3;

} // namespace

void WeeklyAwardsInfo::Describe(Fields& field)
{
    field("lblTimer", lblTimer);
    field("selectedArea", selectedArea);
    field("regionLabel", regionLabel);
    field("playerPlace", playerPlace);
    field("layoutToBeResized", frame.layout);
    field("aligners", aligners);
    field("awardsForPlaces", awardsForPlaces);
    field("_shareButton", _shareButton);
    field.Method(BIND(OnShareButtonPress));
    field.Method(BIND(OnOKButtonPress));
}

void WeeklyAwardsInfo::OnWake()
{
    instance = this;
}

void WeeklyAwardsInfo::OnStart()
{
    frame.Remember();
}

void WeeklyAwardsInfo::OnDestroy()
{
    // Another page may have woken since and taken over instance, and that one has to stay
    // registered.
    if (instance == this)
        instance = nullptr;
}

std::optional<WeeklyAwardsArea> WeeklyAwardsInfo::WeeklyAwardAreaFromKey(std::string_view key)
{
    return ParseEnum<WeeklyAwardsArea>(key, true);
}

WeeklyAwardsInfo::AwardsTable WeeklyAwardsInfo::AwardsFromJSONPrefs(const JsonPrefs& prefs)
{
    AwardsTable table;
    for (const WeeklyAwardsArea area : EnumValues<WeeklyAwardsArea>()) {
        const std::string key = Text::Lower(EnumName(area));
        if (!prefs.Data().Has(key))
            continue;
        std::vector<WeeklyAward> awards;
        for (const Value& record : prefs.Data()[key].Items()) {
            try {
                // An invalid_argument drops this record alone and the rest of the area is still
                // read; an exception of another type would leave the function.
                awards.emplace_back(area, record);
            } catch (const std::invalid_argument& error) {
                Logger::Warning(std::string("A weekly award is left out: ") + error.what());
            }
        }
        // ShowWeeklyAwardsInfoPage takes a missing entry to mean that there is nothing to show, so
        // an area whose records all failed must not get an empty list.
        if (!awards.empty())
            table[area] = std::move(awards);
    }
    return table;
}

const WeeklyAwardsInfo::AwardsTable& WeeklyAwardsInfo::WeeklyAwards()
{
    // The first call fixes the table. If the options are not loaded by then, it stays empty for
    // the rest of the run, so ask for it only after loading.
    static const AwardsTable table =
        GameData::tournamentAwardsJSONPrefs ? AwardsFromJSONPrefs(*GameData::tournamentAwardsJSONPrefs) : AwardsTable();
    return table;
}

void WeeklyAwardsInfo::ShowWeeklyAwardsInfoPage(std::optional<int> place, const std::string& areaKey,
                                                const std::string& areaName)
{
    weeklyAwardsAreaKey = WeeklyAwardAreaFromKey(areaKey);
    if (!weeklyAwardsAreaKey || !WeeklyAwards().contains(*weeklyAwardsAreaKey))
        return;
    const std::vector<WeeklyAward>& awards = WeeklyAwards().at(*weeklyAwardsAreaKey);

    const bool hasName = AreaWindowLayout::HasAreaName(areaKey);
    std::string title = AreaWindowLayout::Title(areaKey);
    if (regionLabel)
        regionLabel->SetText(hasName ? areaName : "");
    else if (hasName)
        title += "\n" + areaName;
    if (selectedArea) {
        selectedArea->SetKey("lblWeeklyAwardArea");
        selectedArea->SetParameter(Localizer::GetText("WeeklyAwardArea" + AreaWindowLayout::AreaWord(areaKey)));
        // Without a regionLabel the title carries the area's name on a second line, and that text
        // goes straight to the label after the localisation key and parameter are set.
        if (!regionLabel && hasName)
            selectedArea->TextMesh()->SetText(title);
    }
    frame.Fit(!hasName);

    if (playerPlace) {
        playerPlace->Object().SetActive(place.has_value());
        if (place)
            playerPlace->SetParameter(std::to_string(*place));
    }
    // Rows and awards are paired by index. With four rows and three awards the last row is hidden;
    // awards beyond the last row are not shown.
    for (std::size_t index = 0; index < awardsForPlaces.size(); ++index) {
        Tanks::Models::AwardForPlace& row = awardsForPlaces[index];
        const bool shown = index < awards.size();
        if (row.awardContainer)
            row.awardContainer->SetActive(shown);
        if (!shown)
            continue;
        if (row.awardPlace)
            row.awardPlace->SetParameter(static_cast<int>(index) == LAST_NUMBERED_ROW ? LAST_ROW_PLACES
                                                                                      : std::to_string(index + 1));
        if (row.awardAmount)
            row.awardAmount->SetText(MiscTools::GetCultureSpecificFormatOfNumber(awards[index].award.value));
        if (row.moneyIcon.sprMoney)
            row.moneyIcon.SetCurrency(awards[index].award.currency);
    }
    if (lblTimer)
        lblTimer->SetText("");
    // Aligning comes after the texts and rows have their new state, because a later change would
    // not be taken into account.
    for (const Ref<UniAlignerBase>& aligner : aligners) {
        if (aligner)
            aligner->Align();
    }
    GUIPager::SetActivePage(PAGE_NAME, false, true);
}

void WeeklyAwardsInfo::ShowTimer(const std::string& text)
{
    if (lblTimer)
        lblTimer->SetText(text);
}

void WeeklyAwardsInfo::OnShareButtonPress()
{
    // The text key is built from the enum's own name, not from the key string that the caller
    // passed.
    if (weeklyAwardsAreaKey)
        Share(Localizer::GetText("textTournament" + std::string(EnumName(*weeklyAwardsAreaKey)) + "Post"), true);
}

void WeeklyAwardsInfo::OnOKButtonPress()
{
    broker->Publish(PlaySoundMessage{PlaySoundMessage::ButtonSounds::Common});
    GUIPager::Back();
}
