#pragma once

#include "engine/base/Enum.h"
#include "engine/value/Value.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The records of the video-ad web service, as its JSON bodies carry them. Unset fields are left out.

NAMED_ENUM(Gender, m, f, n);
NAMED_ENUM(CurrencyKind, Real, Virtual, Crypto);
NAMED_ENUM(OpportunityAbortReasons, Cancel, Other);

struct Currency {
    std::string cur = "XXX";
    int val = 0;
    int d = 0;
    CurrencyKind t = CurrencyKind::Real;

    engine::Value ToJson() const;
};

/// The body of a session.
struct SessionDetails {
    std::string country = "XX";
    std::string plat = "unknown";
    std::string lang = "eng";
    std::string pid;
    std::string pid_type = "steam";
    std::string device;
    int coppa = 0;
    int underage = 0;
    int age = 0;
    int min_age = 0;
    int max_age = 0;
    Gender gg = Gender::n;
    int ls = 0;
    std::optional<Currency> lsv;
    std::optional<std::string> psd;
    int gs = 0;
    int lt = 0;
    int gdpr = 0;
    int gdpr_consent = 0;

    engine::Value ToJson() const;
};

/// The body of a request for an opportunity.
struct ClientDetails {
    std::string country = "XX";
    std::optional<std::string> idfa;
    std::string plat = "unknown";
    std::string lang = "eng";
    std::string ip;
    int w = 0;
    int h = 0;
    std::string pid;
    std::string pid_type = "steam";
    std::string device;
    int coppa = 0;
    int underage = 0;
    int age = 0;
    std::optional<std::string> slot_id;
    int ls = 0;
    std::optional<Currency> lsv;
    std::optional<std::vector<Currency>> rv;
    int gs = 0;
    int lt = 0;
    int gdpr = 0;
    int gdpr_consent = 0;
    bool media_files = true;
    std::optional<int> max_length;

    engine::Value ToJson() const;
};

/// One video that the service offers; its receipt keys every later report.
struct Opportunity {
    std::string creativeUrl;
    int length = 0;
    std::string receipt;
};

/// What the game server gives for the service: its token, and who the player is to it.
struct PlayerWonAuthorizationData {
    std::string Idfa;
    std::string Token;
    int TokenDuration = 0;
    std::int64_t TokenCreationDate = 0;
    std::string TokenType;
    std::string ClientIp;
};
