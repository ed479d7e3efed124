/*
 * Holds the words that scripts may use and the building blocks of their steps. Constants defined
 * elsewhere enter their readers in one shared registry; reading a line looks up its first word
 * there and lets the reader found take the rest. The result is a function that is called again and
 * again until it gives true, so steps keep their progress in their own captured state.
 */
#include "app/script/Vocabulary.h"

#include "app/script/Registry.h"
#include "engine/scene/Time.h"

#include <fmt/format.h>

namespace app {

namespace {

/// Sums of sixtieths fall a little short of round numbers, which must not cost a frame.
constexpr double TIME_TOLERANCE = 1e-4;

template <class Readers, class Reader>
void Define(Readers& readers, const std::string& name, Reader read)
{
    // The definitions run as constants are initialized, where an exception that escapes ends the
    // program, so a doubled name shows at startup.
    if (!readers.emplace(name, std::move(read)).second)
        throw std::logic_error(fmt::format("Scripts have two meanings for '{}'", name));
}

template <class Readers>
auto ReadWith(const Readers& readers, ScriptLine& line, std::string_view what)
{
    const std::string name = line.Word(what);
    if (const auto reader = readers.find(name); reader != readers.end())
        return reader->second(line);

    std::string known;
    for (const auto& [other, read] : readers)
        known += (known.empty() ? "" : ", ") + other;
    throw ScriptError(fmt::format("'{}' is not {}; there are: {}", name, what, known));
}

} // namespace

Registry& Registry::Instance()
{
    // Built on first use, because constants in different files are initialized in no fixed order
    // and any of them may come first.
    static Registry registry;
    return registry;
}

StepDefinition::StepDefinition(std::string name, std::function<ScriptStep(ScriptLine&)> read)
{
    Define(Registry::Instance().steps, name, std::move(read));
}

ConditionDefinition::ConditionDefinition(std::string name, std::function<ScriptCondition(ScriptLine&)> read)
{
    Define(Registry::Instance().conditions, name, std::move(read));
}

TreeAnnotation::TreeAnnotation(std::function<std::string(engine::SceneObject&)> describe)
{
    Registry::Instance().annotations.push_back(std::move(describe));
}

TimingsCounter::TimingsCounter(std::string name, std::function<std::int64_t()> total)
{
    Define(Registry::Instance().counters, name, std::move(total));
}

ScriptStep Do(std::function<void()> action)
{
    return [action = std::move(action)] {
        action();
        return true;
    };
}

ScriptStep Frames(int count)
{
    // Frames(1) gives false on the first call and true on the second; Frames(0) gives true at
    // once.
    return [count]() mutable { return count-- <= 0; };
}

ScriptStep Sleep(float seconds)
{
    // Deferred makes the end count from the step's first call, not from when the line was read.
    // Frames(1) holds it for a frame even when seconds is 0.
    return Deferred([seconds] {
        const double end = engine::Time::Real() + seconds - TIME_TOLERANCE;
        return InTurn({Frames(1), [end] { return engine::Time::Real() >= end; }});
    });
}

ScriptStep InTurn(std::vector<ScriptStep> steps)
{
    // One call plays on through each step that gives true and stops at the first that does not;
    // the next call resumes there, without repeating finished steps.
    return [steps = std::move(steps), done = size_t(0)]() mutable {
        while (done < steps.size() && steps[done]())
            ++done;
        return done == steps.size();
    };
}

ScriptStep Deferred(std::function<ScriptStep()> make)
{
    return [make = std::move(make), step = ScriptStep()]() mutable {
        if (!step)
            step = make();
        return step();
    };
}

ScriptStep ReadStep(ScriptLine& line)
{
    ScriptStep step = ReadWith(Registry::Instance().steps, line, "a step");
    line.ExpectEnd();
    return step;
}

ScriptCondition ReadCondition(ScriptLine& line)
{
    const bool negated = line.Accept("no");
    // The word "no" must be taken before the name is looked up. Unlike ReadStep, this does not
    // check that the line ends here.
    return [negated, holds = ReadWith(Registry::Instance().conditions, line, "a condition")] {
        return holds() != negated;
    };
}

} // namespace app
