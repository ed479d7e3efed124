#pragma once

#include "engine/base/Enum.h"
#include "game/Engine.h"

// Components that only mark an object of a map, or hold data about it.

/// What a surface is made of.
class MaterialType : public Component {
public:
    NAMED_ENUM(MaterialTypeEnum, Plaster, Metall, Folliage, Rock, Wood, Brick, Concrete, Dirt, Glass, Water);

    void Describe(Fields& field) override;

    MaterialTypeEnum typeOfMaterial = MaterialTypeEnum::Plaster;
};

/// How a template was scattered over the ground.
class TerrainRand : public Component {
public:
    void Describe(Fields& field) override;

    Ref<SceneObject> original;
    int count = 1000;
    bool randomRotationX = false;
    bool randomRotationY = false;
    bool randomRotationZ = false;
};

class EffectMover : public Component {};
class FPS_CustomLight : public Component {};
class FPS_UseLight : public Component {};
