#include "backend/game_server/Profile.h"
#include "backend/game_server/Routes.h"

#include <fmt/format.h>

namespace backend {
namespace {

struct Document {
    const char* path;
    const char* title;
    const char* text;
};

constexpr Document DOCUMENTS[] = {
    {"/en/eula", "Terms of use", "This local server sets no terms. Its operator publishes them here."},
    {"/en/privacy", "Privacy policy", "This local server keeps the players' profiles in its own database file."},
    {"/eula", "Условия использования", "Этот локальный сервер не ставит условий. Здесь их публикует его владелец."},
    {"/privacy", "Политика конфиденциальности", "Этот локальный сервер хранит профили игроков в своей базе данных."},
};

const Area TERMS("terms", [](Routes& routes) {
    routes.Post("/player/eula/accept", [](Call& call) { call.Player().Set("EULA", true); });
    for (const Document& document : DOCUMENTS) {
        routes.Get(document.path, [&document](Call&) {
            return Page{fmt::format("{}\n\n{}\n", document.title, document.text), "text/plain; charset=utf-8"};
        });
    }
});

} // namespace
} // namespace backend
