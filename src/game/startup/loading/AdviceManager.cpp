/*
 * Picks a random number from the configured list and returns the localised text under that number.
 */
#include "game/startup/loading/AdviceManager.h"

#include "engine/content/Fields.h"
#include "game/core/logging/DT.h"
#include "game/core/tools/Chance.h"
#include "game/ui/localisation/Localizer.h"

REGISTER_COMPONENT(AdviceManager);

void AdviceManager::Describe(Fields& field)
{
    field("advices", advices);
}

std::string AdviceManager::GetRandomAdvice() const
{
    if (!advices || advices->empty()) {
        // A list that is present can only be empty in this branch, so has_value() answers the
        // second question.
        DT::LogError("Cant get advice => advices == null:{0} | advices.Count == 0:{1}", !advices, advices.has_value());
        return {};
    }
    return Localizer::GetText(Format("advice_{0}", CollectionExtensions::GetRandomItem(*advices)));
}
