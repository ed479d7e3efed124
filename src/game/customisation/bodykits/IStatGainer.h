#pragma once

/// Something that improves the unit which wears it.
class IStatGainer {
public:
    virtual ~IStatGainer() = default;

    virtual float Damage() const = 0;
    virtual float RocketDamage() const = 0;
    virtual float Armor() const = 0;
    virtual float Speed() const = 0;
    virtual float ROF() const = 0;
    virtual float IRCMROF() const = 0;
    virtual float Magazine() const = 0;
    virtual float Reload() const = 0;
};
