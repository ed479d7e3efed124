/*
 * Fills a page with tiles for other games and empties it again. On waking, the controller turns
 * the rows of promos into gamesPromos and starts to listen for the panel's button and for the
 * page's changes of state. A click builds the tiles in Init, waits a few frames, plays a sound and
 * makes the page active. When the page turns inactive, the tiles are destroyed, while gamesPromos
 * stays for the next opening.
 */
#include "game/services/offers/MoreGamesController.h"

#include "engine/async/Waits.h"
#include "engine/content/Fields.h"
#include "game/core/logging/DT.h"
#include "game/core/messages/GlobalMessages.h"
#include "game/core/messages/HangarMessages.h"
#include "game/core/messages/MessageBroker.h"
#include "game/services/offers/GamePromoButton.h"
#include "game/startup/GameData.h"
#include "game/ui/elements/StateActiveChangeNotifier.h"
#include "game/ui/pages/GUIPager.h"
#include "game/ui/tweens/SmoothTransformPosition.h"

REGISTER_COMPONENT(MoreGamesController);

namespace {

struct PromoRow {
    const char* game;
    const char* title;
    const char* wsaId;
    const char* iosId;
    const char* macId;
    const char* page; ///< Of the package and the social pages.
};

// The first text of a row has to be the name of a Game value: GamePromo::fromDictionary parses it,
// and Init builds the tile's sprite name from the result. An empty macId is passed on as an empty
// string.
constexpr PromoRow PROMO_ROWS[] = {
    {"Vornbeck", "VORNBECK", "9NGQ0CD6WFPX", "1447712782", "1644854973", "vornbeck"},
    {"Quellmoor", "QUELLMOOR", "9NCDRRDKDWRC", "1330530419", "", "quellmoor"},
    {"Pashdale", "PASHDALE", "9NK00XCXXQCK", "1232931336", "1242995371", "pashdale"},
    {"Ulverin", "ULVERIN", "9NRGWFXMW61H", "1410965605", "1301724977", "ulverin"},
    {"Brennock", "BRENNOCK", "9NFW2DXCZJT1", "1499858816", "", "brennock"},
    {"Elsmark", "ELSMARK", "9NSX9SPMK5H2", "1437312955", "", "elsmark"},
    {"Norrevale", "NORREVALE", "9NXMVT8N3SMZ", "1187891151", "", "norrevale"},
    {"Tessaly", "TESSALY", "9NVRH4NG9TRC", "1226772164", "", "tessaly"},
    {"Ostravel", "OSTRAVEL", "9N4WX586NN2P", "1183344353", "", "ostravel"},
    {"Wendlow", "WENDLOW", "9ND6DLT21DC3", "1589846746", "", "wendlow"},
    {"Yarrowell", "YARROWELL", "9NM2Q81PBSPH", "1578503132", "", "yarrowell"},
    {"Pirrenay", "PIRRENAY", "9NCJ4MG3KQQ9", "1630098818", "", "pirrenay"},
    {"Halvering", "HALVERING", "9NHSQWL8G6R7", "1186523513", "", "halvering"},
    {"Lumbrook", "LUMBROOK", "9NP18QKGDHGK", "1545921235", "", "lumbrook"},
    {"Qessa", "QESSA", "9NT6XHLMBGRW", "1112952615", "1442106685", "qessa"},
    {"Dromell", "DROMELL", "9N27VZ013CS8", "1234745481", "", "dromell"},
    {"Ambervane", "AMBERVANE", "9NQQQFT0QCJD", "1521313640", "", "ambervane"},
    {"Kestwyn", "KESTWYN", "9NHFNZCFBXGW", "1573119500", "1490423179", "kestwyn"},
    {"Frayle", "FRAYLE", "9ND7JZQG0LPZ", "1127381374", "1231900842", "frayle"},
    {"Tarvik2", "TARVIK2", "9N7TSTTMDGF3", "1223859888", "1384280550", "tarvik2"},
};

constexpr float TILE_STAGGER_SECONDS = 0.1f;

} // namespace

Value MoreGamesController::BuiltInPromos()
{
    ValueList rows;
    for (const PromoRow& row : PROMO_ROWS) {
        // Made a std::string because the literals below are joined to it with +, which doesn't
        // work on two C strings.
        const std::string page = row.page;
        // One store id fills all three wsa keys. The package goes into iosScheme as well as
        // googleBundleId, and iosScheme is the one that GamePromo reads and GamePromoButton opens
        // on Android.
        rows.push_back(
            ValueDictionary{{"id", row.game},
                            {"displayName", row.title},
                            {"wsaPdpId", row.wsaId},
                            {"wsaPhoneAppId", row.wsaId},
                            {"wsaAppId", row.wsaId},
                            {"googleBundleId", "com.corvanestudio." + page},
                            {"iosId", row.iosId},
                            {"iosScheme", "com.corvanestudio." + page},
                            {"macId", row.macId},
                            {"webUrls", ValueDictionary{{"Facebook", "https://facebook.com/corvane." + page},
                                                        {"Vkontakte", "https://vk.com/corvane_" + page},
                                                        {"Odnoklassniki", "https://ok.ru/corvane" + page}}}});
    }
    return ValueDictionary{{"promos", rows}};
}

void MoreGamesController::Construct(Ref<IMessageBrokerGlobal> global, Ref<IMessageBrokerHangar> hangar)
{
    globalBroker = global;
    hangarBroker = hangar;
}

void MoreGamesController::Describe(Fields& field)
{
    field("tileTemplate", tileTemplate);
    field("container", container);
    field.Required("wrapper", wrapper);
    field("frameCountsBeforeOpen", frameCountsBeforeOpen);
    field("horizontalSpaceBetweenItems", horizontalSpaceBetweenItems);
    field("verticalSpaceBetweenItems", verticalSpaceBetweenItems);
    field("rowSize", rowSize);
    field("activateOnEnable", activateOnEnable);
    field("deltaStartpos", deltaStartpos);
    field("delayBefore", delayBefore);
    field.Method(BIND(OnMoreGamesClick));
}

void MoreGamesController::OnWake()
{
    // Without both objects no rows are read and nothing is subscribed, so the panel's button
    // doesn't lead to Init, which copies the template into the container.
    if (!tileTemplate || !container)
        return DT::LogError("MoreGamesController: missing required fields!");
    for (const Value& row : promos["promos"].Items()) {
        GamePromo promo = GamePromo::fromDictionary(row);
        // The running game isn't offered to its own player. Its flags are cleared first, because
        // the ids in the rows carry none. Of the 20 built-in rows, 19 are left when the running
        // game is among them.
        if (promo.id == GameData::ClearGameFlags(GameData::CurrentGame()))
            continue;
        gamesPromos.push_back(std::move(promo));
    }
    hangarBroker->Receive<RightPanelButtonsMessage>().Subscribe(BIND(OnRightPanelButton));
    wrapper->OnActiveStateChanged += BIND(OnPageActiveChanged);
}

void MoreGamesController::OnDestroy()
{
    // The handler is taken off so that the notifier can't call a controller that is gone; the test
    // covers a wrapper that isn't there.
    if (wrapper)
        wrapper->OnActiveStateChanged -= BIND(OnPageActiveChanged);
}

void MoreGamesController::OnRightPanelButton(const RightPanelButtonsMessage& message)
{
    if (message.button == RightPanelButtonsMessage::ButtonType::btnMoreGames)
        OnMoreGamesClick();
}

void MoreGamesController::OnMoreGamesClick()
{
    Opening();
}

Routine MoreGamesController::Opening()
{
    // The tiles are made before the page is shown, and the frames waited for lie between the two
    // steps. Turning the page active doesn't touch them, since OnPageActiveChanged returns early
    // then.
    Init();
    co_await Frames(frameCountsBeforeOpen);
    globalBroker->Publish(PlaySoundMessage{PlaySoundMessage::ButtonSounds::Common});
    GUIPager::SetActivePage(PAGE_NAME, true, false);
}

void MoreGamesController::Init()
{
    m_instantiatedGamePromobuttons.clear();
    // The size of a cell comes from the template's own button, plus the space between items.
    const Ref<GamePromoButton> model = tileTemplate->Get<GamePromoButton>();
    const float width = model->HorizontalSize() + horizontalSpaceBetweenItems;
    const float height = model->VerticalSize() + verticalSpaceBetweenItems;
    for (std::size_t index = 0; index < gamesPromos.size(); ++index) {
        // Tiles fill a row from the left, then the next row below; rowSize has to be above zero,
        // as it divides. With rowSize 4, index 5 is column 1 of row 1. For a tile of 200 by 100
        // and spaces of 10, its centre is at x = 210 + 100 = 310 and y = -110 - 50 = -160.
        const int column = static_cast<int>(index) % rowSize;
        const int row = static_cast<int>(index) / rowSize;
        const Ref<SceneObject> copy = tileTemplate->Copy({.parent = container});
        // A tile's origin is its centre, and the grid's the top left corner of the first.
        copy->SetLocalPosition(
            {width * column + model->HorizontalSize() / 2, -height * row - model->VerticalSize() / 2, 0});
        const Ref<GamePromoButton> tile = copy->Get<GamePromoButton>();
        tile->SetPromo(gamesPromos[index]);
        // The picture is named after the enum value, so Vornbeck looks for "VornbeckPromo".
        // SetTexture also runs the tile's own Init, which sets up its anchor's camera.
        tile->SetTexture(EnumName(gamesPromos[index].id) + "Promo");
        const Ref<SmoothTransformPosition> slide = copy->Add<SmoothTransformPosition>();
        // The slide is set up only after the tile has been put at its place in the grid.
        slide->SetEndPosition();
        slide->Configure(deltaStartpos, activateOnEnable,
                         delayBefore + TILE_STAGGER_SECONDS * static_cast<float>(index));
        m_instantiatedGamePromobuttons.push_back(tile);
    }
}

void MoreGamesController::OnPageActiveChanged(bool active)
{
    if (active)
        return;
    for (const Ref<GamePromoButton>& tile : m_instantiatedGamePromobuttons) {
        if (tile)
            tile->Object().Destroy();
    }
    m_instantiatedGamePromobuttons.clear();
}
