// The windows that the server puts in front of a player: each goes to the players of its level, until he answers it.

#include "backend/game_server/Profile.h"
#include "backend/game_server/Routes.h"

namespace backend {
namespace {

using namespace engine;

/// By the client's "LanguageIndex", from 1; the first is also what an unknown index reads.
constexpr const char* LANGUAGES[] = {"ru", "en", "de", "fr", "zh", "it", "es", "ko", "vi", "ja", "pt"};
constexpr const char* FALLBACK_LANGUAGE = "en";

const Value& Shipped(const Call& call)
{
    return call.document["server"]["notifications"];
}

std::string LanguageOf(const Profile& player)
{
    const int64_t index = player.Get("LanguageIndex").LongOr(0);
    return index >= 1 && index <= std::ssize(LANGUAGES) ? LANGUAGES[index - 1] : FALLBACK_LANGUAGE;
}

std::string InLanguage(const Value& texts, const std::string& language)
{
    if (texts.IsText())
        return texts.ToString();
    const Value& text = texts[language];
    return text.IsText() ? text.ToString() : texts[FALLBACK_LANGUAGE].ToString();
}

bool IsClosed(Profile& player, int64_t id)
{
    for (const Value& closed : player.Notes()["closedNotifications"].Items()) {
        if (closed.LongOr(0) == id)
            return true;
    }
    return false;
}

/// The notification as the client reads it, in the player's language; none of the server's own keys.
Value WireForm(const Value& notification, const std::string& language)
{
    Value wire = ValueDictionary{{"id", notification["id"].LongOr(0)},
                                 {"header", InLanguage(notification["header"], language)},
                                 {"text", InLanguage(notification["text"], language)},
                                 {"buttons", notification["buttons"].IsList() ? notification["buttons"] : ValueList()}};
    if (notification["imageUri"].IsText())
        wire.Set("imageUri", notification["imageUri"]);
    return wire;
}

const Value* FindOpen(Call& call, Profile& player, int64_t id)
{
    for (const Value& notification : Shipped(call).Items()) {
        if (notification["id"].LongOr(0) == id && player.Level() >= notification["minLevel"].LongOr(0) &&
            !IsClosed(player, id))
            return &notification;
    }
    return nullptr;
}

/// Keeps "Notifications" to the player's open ones, so that every whole profile carries them, and a change of them
/// reaches the client with the answer that made it.
void KeepOpenNotifications(Profile& player, Call& call)
{
    const std::string language = LanguageOf(player);
    ValueList open;
    for (const Value& notification : Shipped(call).Items()) {
        const int64_t id = notification["id"].LongOr(0);
        if (player.Level() >= notification["minLevel"].LongOr(0) && !IsClosed(player, id))
            open.push_back(WireForm(notification, language));
    }
    const Value present = open;
    if (player.Get("Notifications") != present)
        player.Set("Notifications", present);
}

const Upkeep OPEN_NOTIFICATIONS("notifications", KeepOpenNotifications);

void GrantGift(Profile& player, const Value& gift)
{
    for (const char* money : {"gold", "silver"}) {
        if (const int64_t amount = gift[money].LongOr(0); amount > 0)
            player.Earn(money == std::string_view("gold") ? Money::Gold(amount) : Money::Silver(amount));
    }
    for (const auto& [id, count] : gift["consumables"].Entries())
        player.AddConsumables(std::stoll(id), count.LongOr(0));
}

/// Closes one of the player's open notifications for good; "Acquire" also grants its gift, which can so come only once.
void AnswerNotification(Call& call)
{
    Profile& player = call.Player();
    const int64_t id = call.Int("id");
    const std::string& button = call.Text("button");
    const Value* notification = FindOpen(call, player, id);
    if (!notification)
        throw Refusal(ErrorCode::INTERNAL_INVALID_PARAMETERS, "no such open notification");

    Value& closed = player.EditNotes().AsDictionary()["closedNotifications"];
    if (!closed.IsList())
        closed = ValueList();
    closed.AsList().push_back(id);
    if (button == "Acquire")
        GrantGift(player, (*notification)["gift"]);
    KeepOpenNotifications(player, call);
}

const Area NOTIFICATIONS("notifications",
                         [](Routes& routes) { routes.Post("/player/notification/callback", AnswerNotification); });

} // namespace
} // namespace backend
