#pragma once

#include "game/core/SceneSingleton.h"
#include "game/social/networks/Callback.h"

#include <deque>
#include <map>
#include <memory>
#include <vector>

/// The numbered callbacks by which the hosting page answers the game's calls to its interfaces. A disposable one goes
/// back to the pool after its answer; a permanent one hears every occurrence of a page event until it is released.
class CallbackPool : public SceneSingleton<CallbackPool> {
public:
    /// The scene object to which the page sends its answers.
    static constexpr const char* NAME = "CallbackPool";

    void Describe(Fields& field) override;

    void initialize() { initCallbackQueue(); }
    /// Forgets the callbacks made before; their ids are never given again.
    void initCallbackQueue();

    std::shared_ptr<Callback> getCallback(CallbackType callbackType);
    std::shared_ptr<Callback> createNewCallback();
    void enqueCallback(const std::shared_ptr<Callback>& callback);
    void releasePermanentCallback(const std::shared_ptr<Callback>& callback);
    void initHtmlJS();

    /// Page messages: {"id": callback id, "object": the result}, and {"callbackId", "mailruEventId"}.
    void callbackHandler(const std::string& resultString);
    void setMailruEventId(const std::string& parameters);

    int CurrentPoolSize() const { return currentPoolSize; }
    size_t FreeCount() const { return callbackQueue.size(); }
    bool IsHandedOut(const Callback& callback) const;
    /// Among the callbacks made since the pool was last built.
    std::shared_ptr<Callback> Find(int64_t id) const;

private:
    void OnWake() override;
    void OnStart() override;

    bool initializeAtStart = false;
    int initPoolSize = 5;
    int currentPoolSize = 0;
    bool warningOnCallbackExceedLimit = true;
    int callbackLimit = 10;
    std::deque<std::shared_ptr<Callback>> callbackQueue;
    std::vector<std::shared_ptr<Callback>> disposableCallbacks;
    std::vector<std::shared_ptr<Callback>> permanentCallback;
    std::map<int64_t, std::shared_ptr<Callback>> callbackDict;
};
