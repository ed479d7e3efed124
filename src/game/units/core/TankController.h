#pragma once

// The kinds of unit that the studio's vehicle games add. This one has no use for them.

class TankController {};
class TurretTankController {};
class TurretTankTSLController {};
