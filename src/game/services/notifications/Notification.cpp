#include "game/services/notifications/Notification.h"

#include "engine/value/Json.h"

namespace Notifications {
namespace {

template <NamedEnum E>
E NameOr(const Value& name)
{
    return ParseEnum<E>(name.IsText() ? name.ToString() : "", true).value_or(E{});
}

std::string TextOr(const Value& text)
{
    return text.IsText() ? text.ToString() : "";
}

/// Only an absolute address on the web: anything else shows no picture.
std::optional<std::string> ImageAddress(const Value& uri)
{
    std::string address = TextOr(uri);
    const size_t hostStart = address.find("://");
    if (hostStart == std::string::npos || hostStart + 3 >= address.size())
        return std::nullopt;
    const std::string scheme = address.substr(0, hostStart);
    if (scheme != "http" && scheme != "https")
        return std::nullopt;
    if (address.find_first_of(" \t\r\n") != std::string::npos || address[hostStart + 3] == '/')
        return std::nullopt;
    return address;
}

} // namespace

Action::Action(const Value& object)
    : type(NameOr<Type>(object["type"])), value(TextOr(object["value"])), location(NameOr<Page>(object["location"]))
{
    if (type != Type::Page)
        return;
    if (location == Page::Shop)
        shopTabAction = ShopTabAction{NameOr<ShopTab>(object["tab"]), value};
    else if (location == Page::Bank)
        bankTabAction = BankTabAction{NameOr<Bank::Tab>(object["tab"]), value};
}

ActionButton::ActionButton(const Value& object)
    : button(NameOr<Button>(object["button"])), action(object["action"].IsDictionary() ? object["action"] : Value())
{
}

Notification::Notification(const Value& object)
    : id(static_cast<int>(object["id"].LongOr(0))),
      header(TextOr(object["header"])),
      text(TextOr(object["text"])),
      imageUri(ImageAddress(object["imageUri"])),
      loaded(!imageUri),
      source(object)
{
    for (const Value& button : object["buttons"].Items())
        buttons.emplace_back(button);
}

std::string Notification::ToJson() const
{
    return Json::Write(source);
}

NotificationsModel::NotificationsModel(const Value& list)
{
    for (const Value& object : list.Items())
        notifications.push_back(std::make_shared<Notification>(object));
}

} // namespace Notifications
