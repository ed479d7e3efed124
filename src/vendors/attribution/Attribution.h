#pragma once

#include "engine/base/Delegate.h"

#include <map>
#include <memory>
#include <string>

namespace vendors {

/// Where the attribution service delivers what it learnt of the install: each gets the service's text as it stands.
struct ConversionListener {
    engine::Delegate<const std::string&> onConversionDataSuccess;
    engine::Delegate<const std::string&> onConversionDataFail;
    engine::Delegate<const std::string&> onAppOpenAttribution;
    engine::Delegate<const std::string&> onAppOpenAttributionFailure;
};

/// The install-attribution service.
class Attribution {
public:
    /// The local one, which writes the journal "attribution". After its start it delivers the text of the setting
    /// "attribution.conversion_data" (an organic install by default); "attribution.conversion" = "fail" gives the
    /// failure instead, "silent" nothing, and a number of seconds a late answer.
    static std::shared_ptr<Attribution> Create();

    virtual ~Attribution() = default;

    /// The key identifies the account, and goes nowhere else.
    virtual void Init(const std::string& devKey, const std::string& appId, ConversionListener listener) = 0;
    /// Answers on the main thread, in a later frame.
    virtual void Start() = 0;
    virtual void SendEvent(const std::string& name, const std::map<std::string, std::string>& values) = 0;
    /// The service's own log line.
    virtual void Log(const std::string& tag, const std::string& text) = 0;
};

} // namespace vendors
