/*
 * Reads one network's entry into plain fields, flattening the placements of all its applications
 * into a single map.
 */
#include "game/services/ads/AdsVideoSetting.h"

using namespace engine;

AdsVideoSetting::AdsVideoSetting(const Value& dictionary)
    : AdsUnitId(dictionary["adsUnitID"].ToString()),
      Priority(dictionary["priority"].IntOr(0)),
      TypeAdsService(ToEnum<::TypeAdsService>(dictionary.At("typeAdsService").ToString(), true)),
      IsWheelEnabled(dictionary.At("wheelOfFortune").AsBool()),
      IsBattleBonusEnabled(dictionary.At("dailyBattleBonus").AsBool())
{
    for (const Value& application : dictionary.At("appIDs").AsList()) {
        for (const Value& placement : application.At("placements").AsList()) {
            const auto type = ParseEnum<PlacementType>(placement["type"].ToString());
            // An unknown type name is filed under None instead of stopping the parse.
            AdsPlacements.TryAdd(type.value_or(PlacementType::None), placement["id"].ToString());
        }
        // Overwritten on each pass, so with several applications the last one's value stays.
        SecretKey = application["secret_key"].ToString();
    }
}
