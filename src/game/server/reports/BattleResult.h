/*
 * Holds the outcome of one battle as plain values that are copied and reset as a whole.
 * BattleServer assigns a fresh object before a battle and calls Read when the final report is
 * accepted; until then the defaults below are what a reader sees.
 */
#pragma once

#include "game/shop/prices/Price.h"

#include <memory>

class JsonPrefs;
class Quest;

namespace Http {

/// The server's account of a finished battle.
struct BattleResult {
    void Read(const JsonPrefs& answer);

    /// In whole per cent.
    int Accuracy() const;
    // Uses only the Saclos pair of counters, so it is independent of Accuracy.
    int AccuracySaclos() const;

    int place = 100;
    bool isProperBattleEnd = false;
    bool isEnoughPlayers = false;
    Price award;

    int gold = 0;
    int silverBase = 0;
    int silverVIP = 0;
    int experienceBase = 0;
    int experienceVIP = 0;
    int assistKills = 0;
    int fuel = 0;
    int speedBoosters = 0;
    int reloadBoosters = 0;
    int attackBoosters = 0;
    int heals = 0;
    int mines = 0;
    int missiles = 0;
    // Divisor of Accuracy, which returns 0 while this is 0.
    int shoots = 0;
    int shootsSaclos = 0;
    int shootsIrcm = 0;
    int hits = 0;
    int hitsSaclos = 0;
    int takenHits = 0;
    int takenHitsSaclos = 0;
    int givenDamage = 0;
    int givenDamageSaclos = 0;
    int takenDamage = 0;
    int takenDamageSaclos = 0;
    int frags = 0;
    int deaths = 0;
    int maxKillsInARow = 0;
    float mileage = 0;
    bool isBattleAsVip = false;
    bool isDoubleExp = false;
    bool isNewbie = false;

    // No answer fills these.
    bool isAllQuestsCompleted = false;
    // A forward declaration of Quest is enough here, since shared_ptr does not need the complete
    // type to be declared or copied.
    std::shared_ptr<Quest> quest;
    Price questAll{0, PriceCurrency::Gold};
};

} // namespace Http
