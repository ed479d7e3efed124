/*
 * Reads four numbers from below "items", and does so even without the section, replacing the
 * previous numbers.
 */
#include "game/startup/options/account/VIPRenewalGroup.h"

void VIPRenewalGroup::Read(const JsonPrefs& section)
{
    Corvane1_vip = section.ValueInt("items/corvane.1_vip");
    Corvane3_vip = section.ValueInt("items/corvane.3_vip");
    Corvane7_vip = section.ValueInt("items/corvane.7_vip");
    Corvane30_vip = section.ValueInt("items/corvane.30_vip");
}
