#pragma once

#include "game/startup/options/SectionGroup.h"

/// What renewing each of the bank's VIP products adds.
class VIPRenewalGroup : public SectionGroupOf<VIPRenewalGroup> {
public:
    VIPRenewalGroup() : SectionGroupOf("VIPRenewal", Need::Unchecked) {}

    int Corvane1_vip = 0;
    int Corvane3_vip = 0;
    int Corvane7_vip = 0;
    int Corvane30_vip = 0;

private:
    void Read(const JsonPrefs& section) override;
};
