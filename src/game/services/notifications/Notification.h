#pragma once

#include "engine/base/Enum.h"
#include "engine/value/Value.h"
#include "game/Engine.h"
#include "game/bank/Bank.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

/// The records of a window that the server sends. Each reads its JSON object; an unknown or missing name of an
/// enumeration reads as its first value.
namespace engine {
class Texture;
}

namespace Notifications {

NAMED_ENUM(Button, OK, Close, Acquire, Action);
NAMED_ENUM(Type, URL, Page);
NAMED_ENUM(Page, Shop, Bank, Map);
NAMED_ENUM(ShopTab, Tank, Camouflage, Decal);

struct ShopTabAction {
    ShopTab tab = ShopTab::Tank;
    std::string value;
};

struct BankTabAction {
    Bank::Tab tab = Bank::Tab::Silver;
    std::string value;
};

struct Action {
    explicit Action(const Value& object = {});

    Type type = Type::URL;
    std::string value; ///< The address, or the id of what to select.
    Page location = Page::Shop;
    std::optional<ShopTabAction> shopTabAction;
    std::optional<BankTabAction> bankTabAction;
};

struct ActionButton {
    explicit ActionButton(const Value& object);

    Button button = Button::OK;
    Action action;
};

/// Two are the same when their ids are.
class Notification {
public:
    explicit Notification(const Value& object);

    bool operator==(const Notification& other) const { return id == other.id; }

    /// For log lines.
    std::string ToJson() const;

    int id = 0;
    std::string header;
    std::string text;
    std::optional<std::string> imageUri; ///< Only a well-formed absolute http or https address.
    std::vector<ActionButton> buttons;
    std::shared_ptr<engine::Texture> texture; ///< The picture, once it has come.
    bool loaded = false;                      ///< The picture came, failed, or there is none.

private:
    Value source;
};

/// The notifications of one list, in its order.
struct NotificationsModel {
    explicit NotificationsModel(const Value& list);

    std::vector<std::shared_ptr<Notification>> notifications;
};

} // namespace Notifications
