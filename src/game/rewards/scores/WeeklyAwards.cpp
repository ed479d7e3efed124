/*
 * Shows the awards of an ended tournament one after another in a queued window. When the hangar is
 * ready, the records waiting in the profile are moved into weeklyAwards and
 * WeeklyAwardsChangedMessage is published. Its handler queues the window, refills it if it is
 * already open, or returns to the main menu when nothing is left. The take button publishes the
 * same message, and that is what moves the sequence on.
 */
#include "game/rewards/scores/WeeklyAwards.h"

#include "engine/base/Logger.h"
#include "engine/base/Text.h"
#include "engine/content/Fields.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/LayoutRect.h"
#include "game/core/messages/GlobalMessages.h"
#include "game/core/messages/MessageBroker.h"
#include "game/core/tools/MiscTools.h"
#include "game/server/ProfileInfo.h"
#include "game/social/buttons/SocialButton.h"
#include "game/ui/layout/UniAlignerBase.h"
#include "game/ui/localisation/LabelLocalizationAgent.h"
#include "game/ui/localisation/Localizer.h"
#include "game/ui/pages/GUIPager.h"

REGISTER_COMPONENT(WeeklyAwards);

using Tanks::Models::WeeklyAward;

void WeeklyAwards::Construct(Ref<IMessageBrokerGlobal> globalBroker, Ref<CorvaneSplashScreen> splashScreen,
                             Ref<ProfileInfo> profileInfo)
{
    SharingWindow::Construct(globalBroker, splashScreen);
    profile = profileInfo;
}

void WeeklyAwards::Describe(Fields& field)
{
    field("awardLabel", awardLabel);
    field("regionLabel", regionLabel);
    field("layoutToBeResized", frame.layout);
    field("awardForPlace", awardForPlace);
    field("aligners", aligners);
    field("_shareButton", _shareButton);
    field.Method(BIND(TakeWeeklyAwardsBtn));
    field.Method(BIND(ShareWeeklyAwardsBtn));
}

void WeeklyAwards::OnWake()
{
    instance = this;
    broker->Receive<AfterHangarInitMessage>().Subscribe(BIND(OnAfterHangarInit));
    broker->Receive<WeeklyAwardsChangedMessage>().Subscribe(BIND(OnWeeklyAwardsChanged));
}

void WeeklyAwards::OnStart()
{
    frame.Remember();
}

void WeeklyAwards::OnDestroy()
{
    // Leaves the pointer alone if another window has registered itself in the meantime.
    if (instance == this)
        instance = nullptr;
}

void WeeklyAwards::OnAfterHangarInit()
{
    // Read once for each profile that the server sends whole; it has already paid them.
    const Value won = std::exchange(profile->weeklyAwardsDict, Value());
    for (const WeeklyAwardsArea area : EnumValues<WeeklyAwardsArea>()) {
        // The areas are keyed by the enum's names in lower case.
        const std::string key = Text::Lower(EnumName(area));
        if (!won.IsDictionary() || !won.Has(key))
            continue;
        for (const Value& record : won[key].Items()) {
            // Caught for each record, so one that is malformed costs only itself; a throwing
            // constructor adds nothing to the deque.
            try {
                weeklyAwards.emplace_back(area, record);
            } catch (const std::invalid_argument& error) {
                Logger::Warning(std::string("A won weekly award is left out: ") + error.what());
            }
        }
    }
    // Published even when nothing was won; the handler then finds an empty deque and acts only if
    // the window is open.
    broker->Publish(WeeklyAwardsChangedMessage{});
}

void WeeklyAwards::OnWeeklyAwardsChanged()
{
    const bool isActive = GUIPager::ActivePageName() == PAGE_NAME;
    if (weeklyAwards.empty()) {
        if (isActive)
            GUIPager::ToMainMenu();
        return;
    }
    if (isActive)
        BeforeActivation();
    else if (!GUIPager::QueueContainsPage(PAGE_NAME))
        GUIPager::EnqueuePage(PAGE_NAME, true, true);
}

void WeeklyAwards::BeforeActivation()
{
    if (weeklyAwards.empty())
        return;
    // Copied out before the pop, which destroys the front element; the reference below points into
    // this copy. With three awards, the first showing leaves two, and the take after the third
    // finds none.
    currentWeeklyAwardShowed = weeklyAwards.front();
    weeklyAwards.pop_front();
    const WeeklyAward& award = *currentWeeklyAwardShowed;
    // Kept for the share button, which needs the area after this method has ended.
    awardArea = award.area;

    const std::string areaKey = Text::Lower(EnumName(award.area));
    const bool hasName = AreaWindowLayout::HasAreaName(areaKey);
    std::string title = AreaWindowLayout::Title(areaKey);
    // With a label of its own the area's name goes there; otherwise it becomes a second line of
    // the title.
    if (regionLabel)
        regionLabel->SetText(hasName ? award.areaName : "");
    else if (hasName)
        title += "\n" + award.areaName;
    if (awardLabel) {
        awardLabel->SetKey("lblWeeklyAwardArea");
        awardLabel->SetParameter(Localizer::GetText("WeeklyAwardArea" + AreaWindowLayout::AreaWord(areaKey)));
        // Written after the key and parameter, so the combined title replaces the localised text.
        if (!regionLabel && hasName)
            awardLabel->TextMesh()->SetText(title);
    }
    frame.Fit(!hasName);

    if (awardForPlace.awardPlace)
        awardForPlace.awardPlace->SetParameter(std::to_string(award.place));
    if (awardForPlace.awardAmount)
        awardForPlace.awardAmount->SetText(MiscTools::GetCultureSpecificFormatOfNumber(award.award.value));
    if (awardForPlace.moneyIcon.sprMoney)
        awardForPlace.moneyIcon.SetCurrency(award.award.currency);
    // Runs last, so alignment works from the final texts and icon.
    for (const Ref<UniAlignerBase>& aligner : aligners) {
        if (aligner)
            aligner->Align();
    }
}

void WeeklyAwards::TakeWeeklyAwardsBtn()
{
    // Credits nothing; it plays the sound and asks for the next award.
    broker->Publish(PlaySoundMessage{PlaySoundMessage::ButtonSounds::Common});
    broker->Publish(WeeklyAwardsChangedMessage{});
}

void WeeklyAwards::ShareWeeklyAwardsBtn()
{
    // Here the enum's name keeps its case: World gives the key "textTournamentWorldPost".
    Share(Localizer::GetText("textTournament" + std::string(EnumName(awardArea)) + "Post"), false);
}
