/*
 * Turns a JSON record into a shared Clan, reading each field by its key from the social wire
 * constants, and writes a clan out as one line of text.
 */
#include "game/social/clans/Clan.h"

#include "engine/base/Format.h"
#include "engine/web/wire/SocialAnswers.h"
#include "game/core/json/JsonPrefs.h"

std::shared_ptr<Clan> Clan::Create(const JsonPrefs& record)
{
    // Designated initialisers must follow the order in which the class declares its fields, or
    // this stops compiling.
    return std::make_shared<Clan>(Clan{
        .id = record.ValueInt(engine::social::clan::ID),
        .name = record.ValueString(engine::social::clan::NAME),
        .slogan = record.ValueString(engine::social::clan::SLOGAN),
        .image = record.ValueString(engine::social::clan::IMAGE),
        .place = record.ValueInt(engine::social::clan::PLACE),
        .score = record.ValueInt(engine::social::clan::SCORE),
        .membersCount = record.ValueInt(engine::social::clan::MEMBERS_COUNT),
    });
}

std::string Clan::ToString() const
{
    return engine::Format("[Clan: Id={0}, Name={1}, Slogan={2}, Image={3}, Place={4}, Score={5}, MembersCount={6}]", id,
                          name, slogan, image, place, score, membersCount);
}
