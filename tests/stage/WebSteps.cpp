#include "app/script/Vocabulary.h"
#include "engine/async/Waits.h"
#include "engine/base/Logger.h"
#include "engine/device/Browser.h"
#include "engine/device/Config.h"
#include "engine/inject/Container.h"
#include "engine/inject/Contexts.h"
#include "engine/scene/Application.h"
#include "engine/web/WebRequest.h"
#include "game/server/pages/IWebPageManager.h"

using namespace app;
using namespace engine;

namespace {

constexpr int TIMEOUT_SECONDS = 15;

Task<> LogAnswer(std::string path)
{
    const auto request = WebRequest::Get(Config::GetText("server.url") + path);
    request->SetTimeout(TIMEOUT_SECONDS);
    co_await request->Send();
    Logger::Info("Fetched: " + request->Answer().error + request->Answer().body);
}

/// `fetch PATH` asks the game's server for a page, and logs what comes of it.
const StepDefinition FETCH("fetch",
                           [](ScriptLine& line) { return Do([path = line.Word("a path")] { LogAnswer(path); }); });

Task<> Submit(WebForm form)
{
    const auto request = WebRequest::Post(Browser::Opened().back(), form);
    co_await request->Send();
    Logger::Info(fmt::format("The page answered {}", request->Answer().status));
}

/// `submit FIELD VALUE` fills in the form on the page that the game opened last, as the player would in his browser.
const StepDefinition SUBMIT("submit", [](ScriptLine& line) {
    const WebForm form{{line.Word("a field"), line.Word("a value")}};
    return Do([form] { Submit(form); });
});

Task<> VisitSite()
{
    Contexts::Project().Resolve<IWebPageManager>()->OpenPage(PageRoute::Statistics);
    Application::ReportFocus(false);
    co_await Until([] { return !Application::HasFocus(); });
    Application::ReportFocus(true);
}

/// `visit-site` opens the player's statistics, and comes back from the browser.
const StepDefinition VISIT_SITE("visit-site", [](ScriptLine&) { return Do([] { VisitSite(); }); });

} // namespace
