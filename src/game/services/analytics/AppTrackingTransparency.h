#pragma once

#include "engine/base/Enum.h"
#include "game/Engine.h"

#include <vector>

NAMED_ENUM(ATTStatus, NotDetermined, Restricted, Denied, Authorized);

/// The user's answer to the platform's question whether apps may track him.
class IAppTrackingTransparency {
public:
    virtual ~IAppTrackingTransparency() = default;
    virtual ATTStatus Status() const = 0;
    /// Calls back once the answer is known, which may be at once.
    virtual void ReceiveStatus(Delegate<ATTStatus> callback) = 0;
};

/// Holds the answer. This platform asks no question, so the answer is `Authorized` from the start.
class AppTrackingTransparency : public Tracked, public IAppTrackingTransparency {
public:
    NAMED_ENUM(State, RequestRequired, Waiting, Done);

    ATTStatus Status() const override { return status; }
    void SetStatus(ATTStatus value) { status = value; }
    void ReceiveStatus(Delegate<ATTStatus> callback) override;

    /// There is no dialog to show, so the request ends at once.
    void StartRequest() { EndRequest(); }
    void EndRequest();

    /// For a platform whose dialog answers from its own thread.
    void PostInMainThreadAsync(int nativeStatus);
    /// Any answer but `Authorized` withdraws the user's consent to personalised ads; `Authorized` leaves it be.
    void ChangeGDPRConsentIfNotAuthorized();

private:
    ATTStatus status = ATTStatus::Authorized;
    State state = State::Done;
    std::vector<Delegate<ATTStatus>> callbacks;
};
