#include "backend/game_server/OptionsDocument.h"

#include "engine/base/Files.h"
#include "engine/device/Folders.h"
#include "engine/value/Json.h"

#include <fmt/format.h>

#include <algorithm>

namespace backend {
namespace {

using namespace engine;

Value ReadJson(const std::filesystem::path& file)
{
    std::string error;
    const std::optional<Value> value = Json::Parse(Files::Read(file), &error);
    if (!value)
        throw FileError(fmt::format("{}: {}", file.string(), error));
    return *value;
}

/// Unlike a patch, one file never overrides another: the later would win by the accident of its name.
void AddMember(Value& parent, const std::string& name, const Value& value, const std::filesystem::path& file)
{
    Value* present = parent.Find(name);
    if (!present) {
        parent.Set(name, value);
        return;
    }
    if (!present->IsDictionary() || !value.IsDictionary())
        throw FileError(fmt::format("{}: another file gives '{}' too", file.string(), name));
    for (const auto& [key, member] : value.Entries())
        AddMember(*present, key, member, file);
}

/// Besides the document's own members, a patch may set the clock of the answer.
constexpr std::string_view ANSWER_MEMBERS[] = {"time"};

std::string MembersOf(const Value& document)
{
    std::string names;
    for (const auto& [name, member] : document.Entries())
        names += (names.empty() ? "" : ", ") + name;
    return names;
}

} // namespace

void OptionsDocument::CheckPatch(const Value& document, const Value& patch)
{
    if (!patch.IsDictionary())
        throw FileError("a patch of the options must be a JSON object");
    // A merge patch would add such a member silently, and the server would never read it: a section of the game's
    // options, such as "GameData", belongs inside "options".
    for (const auto& [name, member] : patch.Entries()) {
        if (!document.Has(name) && std::ranges::find(ANSWER_MEMBERS, name) == std::end(ANSWER_MEMBERS))
            throw FileError(fmt::format(
                "'{}' is no member of the options document, whose top level holds {}{}", name, MembersOf(document),
                document["options"].Has(name) ? fmt::format(": put \"{}\" inside \"options\"", name) : ""));
    }
}

Value OptionsDocument::Assemble(const std::filesystem::path& folder)
{
    Value document = Value::NewDictionary();
    for (const std::filesystem::path& file : Files::List(folder)) {
        if (file.extension() != ".json")
            continue;
        Value value = ReadJson(file);
        for (auto place = file.lexically_relative(folder); !place.empty(); place = place.parent_path()) {
            const std::string name = place.filename().string();
            value = ValueDictionary{{name.substr(0, name.find('.')), value}};
        }
        for (const auto& [name, member] : value.Entries())
            AddMember(document, name, member, file);
    }
    return document;
}

Value OptionsDocument::Load(const std::filesystem::path& patchFile)
{
    const auto folder = Folders::FindContent("backend");
    if (!folder)
        throw FileError("The options document is missing: there is no folder content/backend");
    Value document = Assemble(*folder);
    if (patchFile.empty())
        return document;

    const Value patch = ReadJson(patchFile);
    try {
        CheckPatch(document, patch);
    } catch (const FileError& error) {
        throw FileError(fmt::format("{}: {}", patchFile.string(), error.what()));
    }
    return Json::MergePatch(document, patch);
}

} // namespace backend
