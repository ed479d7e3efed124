/*
 * Gives the tracking answer to those who ask, at once or from a list emptied when the request
 * ends. A native answer is checked and stored on the main thread, and the ad consent is adjusted
 * before the waiting callbacks run.
 */
#include "game/services/analytics/AppTrackingTransparency.h"

#include "engine/async/Worker.h"
#include "game/core/logging/Log.h"
#include "vendors/ads/Mediation.h"

void AppTrackingTransparency::ReceiveStatus(Delegate<ATTStatus> callback)
{
    switch (state) {
    case State::Waiting:
        callbacks.push_back(std::move(callback));
        break;
    case State::Done:
        callback(status);
        break;
    case State::RequestRequired:
        // Queued first, so that EndRequest calls it along with the others.
        callbacks.push_back(std::move(callback));
        EndRequest();
        break;
    }
}

void AppTrackingTransparency::EndRequest()
{
    // Set before the callbacks run, so one that asks again is answered directly instead of joining
    // the list.
    state = State::Done;
    // A callback that throws still leaves the list empty; the failure goes on to the caller.
    std::vector<Delegate<ATTStatus>> waiting;
    waiting.swap(callbacks);
    for (const Delegate<ATTStatus>& callback : waiting)
        callback(status);
}

void AppTrackingTransparency::PostInMainThreadAsync(int nativeStatus)
{
    Workers::PostToMainThread([self = Ref(this), nativeStatus] {
        if (!self)
            return;
        try {
            const auto answer = static_cast<ATTStatus>(nativeStatus);
            // The throw is caught below, so an unknown number leaves the status and the waiting
            // callbacks untouched.
            if (!IsEnumDefined(answer))
                throw std::invalid_argument("No tracking answer is numbered " + std::to_string(nativeStatus));
            self->status = answer;
            self->ChangeGDPRConsentIfNotAuthorized();
            self->EndRequest();
        } catch (const std::exception& failure) {
            Log::Exception(failure);
        }
    });
}

void AppTrackingTransparency::ChangeGDPRConsentIfNotAuthorized()
{
    if (status != ATTStatus::Authorized)
        vendors::Mediation::Get().SetHasUserConsent(false);
}
