#pragma once

#include <string>

/// A clan of players, as lists and profiles show it.
class Clan {
public:
    int id = 0;
    std::string name;
    std::string slogan;
    std::string image;
    int place = 0;
    int score = 0;
    int membersCount = 0;
};
