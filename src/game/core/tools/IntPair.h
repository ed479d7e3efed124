/*
 * Holds two integers that start at 0 and compare by value.
 */
#pragma once

struct IntPair {
    int x = 0;
    int y = 0;

    bool operator==(const IntPair&) const = default;
};
