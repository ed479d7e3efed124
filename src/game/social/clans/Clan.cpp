#include "game/social/clans/Clan.h"

#include "engine/base/Format.h"
#include "game/core/json/JsonPrefs.h"

std::shared_ptr<Clan> Clan::Create(const JsonPrefs& record)
{
    return std::make_shared<Clan>(Clan{
        .id = record.ValueInt("id"),
        .name = record.ValueString("name"),
        .slogan = record.ValueString("slogan"),
        .image = record.ValueString("image"),
        .place = record.ValueInt("place"),
        .score = record.ValueInt("score"),
        .membersCount = record.ValueInt("membersCount"),
    });
}

std::string Clan::ToString() const
{
    return engine::Format("[Clan: Id={0}, Name={1}, Slogan={2}, Image={3}, Place={4}, Score={5}, MembersCount={6}]", id,
                          name, slogan, image, place, score, membersCount);
}
