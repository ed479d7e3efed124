#include "engine/device/SystemHints.h"

namespace engine {

SystemHints& SystemHints::Current()
{
    static SystemHints hints;
    return hints;
}

} // namespace engine
