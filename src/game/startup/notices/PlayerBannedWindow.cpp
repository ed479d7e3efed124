/*
 * Shows the ban notice when a ban message arrives and publishes which of its buttons was pressed.
 * The window subscribes when it is constructed, hides on waking and connects its buttons on start.
 * It does not act on a button itself, but leaves that to whoever receives the published message.
 */
#include "game/startup/notices/PlayerBannedWindow.h"

#include "engine/content/Fields.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Touchable.h"
#include "game/core/messages/GlobalMessages.h"
#include "game/core/messages/MessageBroker.h"
#include "game/server/http/Manager.h"
#include "game/startup/GameData.h"

REGISTER_COMPONENT(PlayerBannedWindow);

std::string PlayerBannedWindow::GetClientVersion()
{
    return Format("{0} {1}", GameData::CurInterface(), GameData::GetBundleVersion());
}

void PlayerBannedWindow::Construct(Ref<IMessageBrokerGlobal> globalBroker)
{
    broker = globalBroker;
    // The subscription belongs to the broker's stream, not to a button or an update, so a hidden
    // window can still be called up.
    broker->Receive<PlayerBannedMessage>().Subscribe(BIND(ShowWindow));
}

void PlayerBannedWindow::Describe(Fields& field)
{
    field.Required("lblBanMessage", lblBanMessage);
    field.Required("playerIdText", playerIdText);
    field.Required("serverNameText", serverNameText);
    field.Required("clientVersionText", clientVersionText);
    field.Required("btnOk", btnOk);
    field.Required("btnSupport", btnSupport);
}

void PlayerBannedWindow::OnWake()
{
    Object().SetActive(false);
}

void PlayerBannedWindow::OnStart()
{
    btnOk->clicked += BIND(OnOkClick);
    btnSupport->clicked += BIND(OnSupportClick);
}

void PlayerBannedWindow::ShowWindow(const PlayerBannedMessage& message)
{
    // The texts are set before the window appears, so it does not open with old or empty labels.
    SetupWindow(message.playerId, message.banMessage);
    Object().SetActive(true);
}

void PlayerBannedWindow::SetupWindow(int playerId, const std::string& banMessage)
{
    lblBanMessage->SetText(banMessage);
    playerIdText->SetText(std::to_string(playerId));
    serverNameText->SetText(Format("{0}", Http::Manager::Instance()->Region()));
    clientVersionText->SetText(GetClientVersion());
}

void PlayerBannedWindow::OnOkClick()
{
    // Only the message goes out here; the window stays open.
    broker->Publish(FromPlayerBannedWindowMessage{FromPlayerBannedWindowMessage::ButtonType::btnOk});
}

void PlayerBannedWindow::OnSupportClick()
{
    broker->Publish(FromPlayerBannedWindowMessage{FromPlayerBannedWindowMessage::ButtonType::btnSupport});
}
