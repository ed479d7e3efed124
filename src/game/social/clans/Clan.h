#pragma once

#include <memory>
#include <string>

class JsonPrefs;

/// A clan of players, as lists and profiles show it.
class Clan {
public:
    static std::shared_ptr<Clan> Create(const JsonPrefs& record);

    bool operator==(const Clan& other) const { return id == other.id; }
    std::string ToString() const;

    int id = 0;
    std::string name;
    std::string slogan;
    std::string image;
    int place = 0;
    int score = 0;
    int membersCount = 0;
};
