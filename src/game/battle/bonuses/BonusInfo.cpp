/*
 * Turns a BonusInfo into bytes and back through one Transfer function, so both directions keep the
 * same field order.
 */
#include "game/battle/bonuses/BonusInfo.h"

#include "game/core/events/PayloadBytes.h"

using namespace engine;

namespace {

// Four bytes of amount, eight of appearanceTime and four of ownerId; a longer message, such as one
// of 20, also carries pointIndex.
constexpr std::size_t SIZE_WITHOUT_POINT = 16;

void Transfer(PayloadBytes& bytes, BonusInfo& info, bool withPoint)
{
    bytes.BigEndian(info.amount);
    bytes(info.appearanceTime);
    bytes.BigEndian(info.ownerId);
    if (withPoint)
        bytes.BigEndian(info.pointIndex);
}

} // namespace

WireBytes BonusInfo::Serialize(const BonusInfo& info)
{
    PayloadBytes bytes;
    BonusInfo written = info;
    Transfer(bytes, written, info.pointIndex > 0);
    return bytes.Written();
}

std::shared_ptr<BonusInfo> BonusInfo::Deserialize(const WireBytes& bytes)
{
    PayloadBytes reader(bytes);
    const auto info = std::make_shared<BonusInfo>();
    Transfer(reader, *info, bytes.size() > SIZE_WITHOUT_POINT);
    return info;
}
