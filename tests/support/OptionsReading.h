#pragma once

#include "engine/device/Config.h"
#include "engine/scene/FrameLoop.h"
#include "game/startup/download/OptionsAnswer.h"
#include "game/startup/download/OptionsReader.h"
#include "support/HubServices.h"

/// Reads answers of "/options/load" as the game does, without a server: for the fuzzer and the benchmark.
class OptionsReading : public Tracked {
public:
    OptionsReading()
    {
        Time::SetFixedStep(true);
        Config::Set("server.url", "http://127.0.0.1:1");
        StartHubServices();
        reader = Contexts::Project().Create<OptionsReader>(GameData::Instance());
        answer = Contexts::Project().Create<OptionsAnswer>(GameData::Instance(), Ref(reader.get()));
    }

    /// Tells whether the game would go on with it.
    bool Read(std::string text)
    {
        const Task<bool> reading = ReadAsync(std::move(text));
        while (!reading.IsDone())
            FrameLoop::RunFrame();
        return reading.Succeeded() && reading.Result();
    }

private:
    Task<bool> ReadAsync(std::string text)
    {
        const JsonPrefs document = co_await OptionsAnswer::ParseJsonInBackground(std::move(text));
        co_await answer->ProcessCriticalServerInfo(document);
        co_return co_await answer->ProcessServerOptionsParallel(document, {});
    }

    std::shared_ptr<OptionsReader> reader;
    std::shared_ptr<OptionsAnswer> answer;
};
