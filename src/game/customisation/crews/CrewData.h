#pragma once

/// A crew as a unit takes it into battle.
struct CrewData {
    int id = 0;
    int level = 0;
};
