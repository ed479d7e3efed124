/*
 * Checks the entries of lists and turns lists into texts.
 */
#include "game/startup/options/SectionLists.h"

using namespace engine;

void SectionLists::Check(const Value& entry, Entries allowed)
{
    if (allowed == Entries::Any || entry.IsDictionary() || (allowed == Entries::ObjectsOrNull && entry.IsNull()))
        return;
    // A number gets here under both object modes, null only under Objects. The throw ends the
    // conversion of the whole list.
    throw ValueError(fmt::format("An entry of a list is {}, not a dictionary", entry.KindName()));
}

std::vector<std::string> SectionLists::Texts(const Value& list)
{
    std::vector<std::string> texts;
    for (const Value& entry : list.Items())
        texts.push_back(entry.ToString());
    return texts;
}
