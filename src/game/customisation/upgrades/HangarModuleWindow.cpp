/*
 * Keeps a module, the level on show and the highest level within reach, and draws the panel from
 * them. SetData and a click on an arrow both end in Show, which stores the level, redraws the
 * panel and only then raises OnLevelChange, so a listener that calls Level gets the new value.
 * SetData works through the instance that OnWake stores, so the panel must have woken first.
 */
#include "game/customisation/upgrades/HangarModuleWindow.h"

#include "engine/base/Format.h"
#include "engine/content/Fields.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "game/core/logging/Log.h"
#include "game/hangar/GUIController.h"
#include "game/startup/GameData.h"
#include "game/ui/localisation/LabelLocalizationAgent.h"
#include "game/ui/localisation/Localizer.h"

#include <algorithm>

REGISTER_COMPONENT(HangarModuleWindow);

namespace {

constexpr const char* PREVIOUS_BUTTON = "lblModuleLevelPrev";
constexpr const char* NEXT_BUTTON = "lblModuleLevelNext";
constexpr int LEVELS_PER_TEXT = 5;

} // namespace

void HangarModuleWindow::Describe(Fields& field)
{
    field("sprPicture", sprPicture);
    field("lblTitle", lblTitle);
    field("lblDescription", lblDescription);
    field("lblLevel", lblLevel);
    field("leftButton", leftButton);
    field("rightButton", rightButton);
}

void HangarModuleWindow::OnWake()
{
    instance = this;
    FindLabel(lblTitle, "lblTitle");
    FindLabel(lblDescription, "lblDescription");
    FindLabel(lblLevel, "lblLevel");
    if (lblLevel)
        levelLabelAgent = lblLevel->Object().Get<LabelLocalizationAgent>();
    if (!leftButton)
        leftButton = Object().Find(PREVIOUS_BUTTON);
    if (!rightButton)
        rightButton = Object().Find(NEXT_BUTTON);
}

void HangarModuleWindow::OnStart()
{
    GUIController::ListenButtonClick(PREVIOUS_BUTTON, BIND(ChangeLevel));
    GUIController::ListenButtonClick(NEXT_BUTTON, BIND(ChangeLevel));
}

// A label that is already filled in is kept. A failed search is only logged, which is why later
// uses test the labels for null.
void HangarModuleWindow::FindLabel(Ref<Label>& label, std::string_view childName) const
{
    if (label)
        return;

    const Ref<SceneObject> child = Object().Find(childName);
    if (!child) {
        Log::Error(Format("There is no child '{0}'", childName));
        return;
    }
    label = child->Get<Label>();
    if (!label)
        Log::Error(Format("There is no component '{0}' in child '{1}'", "Label", childName));
}

// A bound below 1 counts as 1, which also keeps the range of the clamp valid. Level 11 with a
// bound of 10 shows level 10. The event goes out even if the level is the same as before, so
// listeners refresh each time.
void HangarModuleWindow::SetData(ModuleType type, int level, int bound)
{
    instance->type = type;
    instance->maxLevel = std::max(bound, 1);
    instance->Show(std::clamp(level, 1, instance->maxLevel));
}

void HangarModuleWindow::ChangeLevel(const std::string& buttonName)
{
    // An unknown name gives a step of 0, and at either end the clamp takes the step back; in both
    // cases nothing is redrawn.
    const int step = buttonName == NEXT_BUTTON ? 1 : buttonName == PREVIOUS_BUTTON ? -1 : 0;
    const int wanted = std::clamp(level + step, 1, maxLevel);
    if (wanted != level)
        Show(wanted);
}

void HangarModuleWindow::SetActiveModuleInfoText(bool active)
{
    if (lblDescription)
        lblDescription->Object().SetActive(active);
}

void HangarModuleWindow::Show(int newLevel)
{
    level = newLevel;
    SetLevelText();
    OnLevelChange(type, level);
}

void HangarModuleWindow::SetLevelText()
{
    if (levelLabelAgent)
        levelLabelAgent->SetParameter(std::to_string(level));

    // Five levels share one text: levels 1 to 5 use number 1, and level 7 uses (7 - 1) / 5 + 1 =
    // 2.
    const std::string key = Format("Module_{0}{1}", type, (level - 1) / LEVELS_PER_TEXT + 1);
    if (lblTitle)
        lblTitle->SetText(Localizer::GetText(key + "_Name"));
    if (lblDescription)
        lblDescription->SetText(Localizer::GetText(key + "_Description"));
    if (sprPicture && GameData::IsGame(Game::Halvering | Game::Lumbrook))
        sprPicture->SetPicture("white");

    leftButton->SetActive(level > 1);
    rightButton->SetActive(level < maxLevel);
}
