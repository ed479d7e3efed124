/*
 * Keeps a stock of numbered callback objects and routes the page's answers to them by id.
 * getCallback takes one from the free queue, or makes one when the queue is empty, and lists it by
 * type. When the page answers, callbackHandler finds the callback in callbackDict, runs its action
 * and puts a disposable one back in the queue. A permanent one stays listed until
 * releasePermanentCallback. The dictionary keeps free and handed-out callbacks alike, so an id
 * stays known until the pool is built again.
 */
#include "game/social/web/CallbackPool.h"

#include "engine/content/ComponentType.h"
#include "engine/content/Fields.h"
#include "engine/value/Json.h"
#include "vendors/social/HostingPage.h"

#include <algorithm>

REGISTER_COMPONENT(CallbackPool);

void CallbackPool::Describe(Fields& field)
{
    field("initializeAtStart", initializeAtStart);
    field("initPoolSize", initPoolSize);
    field("warningOnCallbackExceedLimit", warningOnCallbackExceedLimit);
    field("callbackLimit", callbackLimit);
}

void CallbackPool::OnStart()
{
    if (initializeAtStart)
        initialize();
}

void CallbackPool::initCallbackQueue()
{
    // This test comes before the clearing, so a size below 1 leaves the existing pool as it was.
    if (initPoolSize < 1)
        return Logger::Error("pool size must be greater than 0");
    // A callback that someone still holds lives on through its shared pointer, but Find no longer
    // knows its id, so a late answer to it is logged and dropped.
    callbackDict.clear();
    callbackQueue.clear();
    disposableCallbacks.clear();
    permanentCallback.clear();
    currentPoolSize = 0;
    for (int index = 0; index < initPoolSize; ++index)
        callbackQueue.push_back(createNewCallback());
}

std::shared_ptr<Callback> CallbackPool::createNewCallback()
{
    ++currentPoolSize;
    // The count includes the callback about to be made: with a limit of 10 the tenth one already
    // warns. The limit only reports and never refuses a callback.
    if (warningOnCallbackExceedLimit && currentPoolSize >= callbackLimit)
        Logger::Warning("total amount of callback is " + std::to_string(currentPoolSize) +
                        "\n probably you forget to destroy some permanent callback \n if you want to increase amount "
                        "of callback limit change [callbackLimit] in  CallbackPool \n If you want to disable this "
                        "check, please make  [warningOnCallbackExceedLimit] = false");
    const auto callback = std::make_shared<Callback>();
    callbackDict[callback->Id()] = callback;
    return callback;
}

std::shared_ptr<Callback> CallbackPool::getCallback(CallbackType callbackType)
{
    std::shared_ptr<Callback> callback;
    // An exhausted queue makes the pool grow. After a start with 5, a sixth callback taken while
    // the others are out brings currentPoolSize to 6.
    if (callbackQueue.empty()) {
        callback = createNewCallback();
    } else {
        callback = callbackQueue.front();
        callbackQueue.pop_front();
        callback->Reset();
    }
    // The type is set after Reset, so that Reset cannot undo it. The list chosen by it decides who
    // may return the callback: callbackHandler for disposable ones, releasePermanentCallback for
    // permanent ones.
    callback->type = callbackType;
    if (callbackType == CallbackType::PERMANENT)
        permanentCallback.push_back(callback);
    else if (callbackType == CallbackType::DISPOSABLE)
        disposableCallbacks.push_back(callback);
    else
        Logger::Error("Wrong callbackType" + EnumName(callbackType));
    return callback;
}

// The caller must first take the callback off its handed-out list. Queued twice, one object would
// be given to two users.
void CallbackPool::enqueCallback(const std::shared_ptr<Callback>& callback)
{
    callback->Reset();
    callbackQueue.push_back(callback);
}

/// The page's listener of the event goes with it. Without a page, as on a device, there is nothing to release.
void CallbackPool::releasePermanentCallback(const std::shared_ptr<Callback>& callback)
{
    // The count from erase makes a second release harmless: a callback no longer on the permanent
    // list is not queued again.
    if (vendors::HostingPage::Network().empty() || !callback || std::erase(permanentCallback, callback) == 0)
        return;
    // The event id is read before enqueCallback resets the callback.
    vendors::HostingPage::Call("callbackPool.release", {callback->mailruEventId});
    enqueCallback(callback);
}

/// The local page has the bridge built in, and a device has no page.
void CallbackPool::initHtmlJS() {}

void CallbackPool::OnWake()
{
    SceneSingleton::OnWake();
    vendors::HostingPage::Listen(NAME,
                                 [self = Ref(this)](const std::string& method, const std::optional<std::string>& text) {
                                     // A message can arrive after the pool is gone, so the
                                     // reference is tested before use.
                                     if (!self)
                                         return;
                                     if (method == "callbackHandler")
                                         self->callbackHandler(text.value_or(""));
                                     else if (method == "setMailruEventId")
                                         self->setMailruEventId(text.value_or(""));
                                     else
                                         Logger::Warning("The callback pool has no page message " + method);
                                 });
}

std::shared_ptr<Callback> CallbackPool::Find(int64_t id) const
{
    const auto found = callbackDict.find(id);
    return found == callbackDict.end() ? nullptr : found->second;
}

bool CallbackPool::IsHandedOut(const Callback& callback) const
{
    // Callbacks are compared by address, and one that lies in the free queue matches neither list.
    const auto same = [&](const std::shared_ptr<Callback>& item) { return item.get() == &callback; };
    return std::ranges::any_of(disposableCallbacks, same) || std::ranges::any_of(permanentCallback, same);
}

/// An answer that is no JSON object, or that names no callback of this pool, is logged and changes nothing.
void CallbackPool::callbackHandler(const std::string& resultString)
{
    Logger::Info("callbackHandler fired with resutlString: \n" + resultString);
    const std::optional<Value> answer = Json::Parse(resultString);
    if (!answer || !answer->IsDictionary() || !(*answer)["id"].IsNumber())
        return Logger::Warning("The page's answer is no callback's: " + resultString);
    const int64_t id = (*answer)["id"].LongOr(0);
    Logger::Info("callbackId=" + std::to_string(id));
    // This shared pointer keeps the callback alive while its action runs, even if the action
    // rebuilds the pool.
    const std::shared_ptr<Callback> callback = Find(id);
    if (!callback)
        return Logger::Warning("There is no callback " + std::to_string(id));

    const Value result = answer->Has("object") ? (*answer)["object"] : Value();
    if (callback->action)
        callback->action(result, *callback);
    else
        Logger::Info("callback " + std::to_string(id) + " is empty");

    // The callback goes back only after its action, so a getCallback made inside the action cannot
    // receive this same object.
    if (callback->type == CallbackType::DISPOSABLE && std::erase(disposableCallbacks, callback) > 0)
        enqueCallback(callback);
}

void CallbackPool::setMailruEventId(const std::string& parameters)
{
    Logger::Info("setMailruEventId params=" + parameters);
    const Value values = Json::Parse(parameters).value_or(Value());
    const std::shared_ptr<Callback> callback = values.IsDictionary() ? Find(values["callbackId"].LongOr(-1)) : nullptr;
    // When the message is no object, callback is null and the test ends before values is indexed.
    if (!callback || !values["mailruEventId"].IsNumber())
        return Logger::Warning("There is no callback for the page's listener: " + parameters);
    callback->mailruEventId = values["mailruEventId"].LongOr(Callback::UNSET_HTML_EVENT_ID);
}
