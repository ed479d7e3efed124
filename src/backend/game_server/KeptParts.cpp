#include "backend/game_server/KeptParts.h"

#include "backend/game_server/Call.h"
#include "engine/value/Json.h"

namespace backend {

engine::Value KeptParts::Get(Call& call, const std::string& key, const std::function<engine::Value()>& make)
{
    auto kept = parts.find(key);
    if (kept == parts.end()) {
        // The keys of an hour are few: what they name moves on only with the clock, and a purchase sets a player
        // apart for some days. Those of hours gone need not be told from the others.
        if (parts.size() >= bound)
            parts.clear();
        engine::Value value = make();
        auto text = std::make_shared<const std::string>(engine::Json::Write(value));
        kept = parts.emplace(key, Part{std::move(value), std::move(text)}).first;
    }
    call.written.Add(kept->second.value, kept->second.text);
    return kept->second.value;
}

const std::string& KeptParts::AtSecond(int64_t now, const std::function<std::string()>& make)
{
    if (second != now) {
        secondsKey = make();
        second = now;
    }
    return secondsKey;
}

} // namespace backend
