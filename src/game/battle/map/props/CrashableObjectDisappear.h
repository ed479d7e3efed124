#pragma once

#include "game/battle/map/props/NoisyCrashable.h"

/// A prop that leaves nothing behind.
class CrashableObjectDisappear : public NoisyCrashable {
private:
    void CrashItself() override;
};
