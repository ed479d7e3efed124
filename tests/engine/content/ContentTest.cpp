/*
 * Loads the shipped content in full and checks it against the game's source code. The fixture
 * opens the archives named by the manifest, loads every listed path and collects component classes
 * and object names on the way. One test then looks for registered components that neither content
 * nor code uses, another for button names that are listened for but belong to no object. Both read
 * the source as text with regular expressions, so they depend on how the code is written. The last
 * tests cover single archives and manifests.
 */
#include "engine/animation/MotionGraph.h"
#include "engine/base/Files.h"
#include "engine/content/Archive.h"
#include "engine/content/Fields.h"
#include "engine/content/TreeBuilder.h"
#include "engine/device/Folders.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

#include <gtest/gtest.h>
#include <map>
#include <regex>
#include <set>

using namespace engine;

namespace {

std::string ArchiveBytes(const std::string& name)
{
    // A missing archive makes value() throw, so the test fails instead of going on with empty
    // bytes.
    return Files::Read(Folders::FindContent("shipped/AppBundles/" + name).value());
}

/// Loads all of `content/`, and notes the classes of the components in it.
class ShippedContent : public testing::Test {
protected:
    void SetUp() override
    {
        // The tests' own content must be out of the way, or its components and names would count
        // as shipped.
        Folders::RemoveContentRoot("tests/content");
        // This archive holds the manifest that names all the others, so it is opened first.
        archives.push_back(Archive::Open("AppBundles", ArchiveBytes("AppBundles")));
        for (const std::string& name : archives[0]->Load<ArchiveManifest>("AssetBundleManifest")->Names())
            archives.push_back(Archive::Open(name, ArchiveBytes(name)));

        for (const std::string& path : Resources::List("")) {
            // Each path is caught on its own, so one broken file is reported by name and the rest
            // are still loaded.
            try {
                Load(path);
            } catch (const std::exception& error) {
                ADD_FAILURE() << path << ": " << error.what();
            }
        }
    }

    void Load(const std::string& path)
    {
        // The assertion only leaves this method; the loop in SetUp goes on to the next path.
        const std::optional<ContentNode> file = Resources::ReadYaml(path);
        ASSERT_TRUE(file) << path << " is in an archive that the manifest does not name";
        // Scenes and templates become objects, whose components and names are noted. Everything
        // else is only loaded, and a file without a type goes in as a plain asset.
        if (TreeBuilder::IsScene(*file)) {
            for (const Ref<SceneObject>& root : TreeBuilder::BuildScene(*file))
                NoteComponents(*root);
        } else if (TreeBuilder::IsTemplate(*file)) {
            LoadTemplate(path, *file);
        } else {
            LoadResource(path, file->Find("type") ? file->At("type").Scalar() : "");
        }
    }

    // Loading through the matching class makes that class read its own fields; a type not listed
    // here is only loaded as an Asset.
    static void LoadResource(const std::string& path, const std::string& type)
    {
        if (type == "Mesh")
            Resources::Load<Mesh>(path);
        else if (type == "Material")
            Resources::Load<Material>(path);
        else if (type == "Texture")
            Resources::Load<Texture>(path);
        else if (type == "MotionClip")
            Resources::Load<MotionClip>(path);
        else if (type == "MotionGraph")
            Resources::Load<MotionGraph>(path);
        else
            Resources::Load<Asset>(path);
    }

    void LoadTemplate(const std::string& path, const ContentNode& file)
    {
        // A fragment refers to objects around it, so it is checked where it is used.
        if (!file.Find("fragment"))
            NoteComponents(*Resources::LoadTemplate(path)->CopyOutsideScene());
    }

    void NoteComponents(const SceneObject& tree)
    {
        // Inactive objects are included, as a component on an object that starts hidden is in use
        // too.
        for (const Ref<Component>& component : tree.GetAllInChildren<Component>(Search::IncludeInactive))
            used.insert(component->Type()->Name());
        NoteNames(tree);
    }

    void NoteNames(const SceneObject& tree)
    {
        objectNames.insert(tree.Name());
        for (const Ref<SceneObject>& child : tree.Children())
            NoteNames(*child);
    }

    // Holds on to the archives for as long as the test runs.
    std::vector<std::shared_ptr<Archive>> archives;
    // Filled from the content during SetUp and then from the source code in the component test, so
    // a class found in either counts as used.
    std::set<std::string> used;
    std::set<std::string> objectNames;
};

/// The names that the game's code listens for on the hangar's `GUIController`, by the file that listens. A name is
/// given as a literal, as a constant of the file, or by a local helper that passes on the literals of its calls; a
/// call that is none of these fails, so that no way of listening slips past the check.
std::map<std::string, std::set<std::string>> ListenedButtonNames()
{
    // Captures the first argument, up to the comma. It is then tried as a literal, as a constant
    // and last as a helper's parameter.
    const std::regex call(R"(GUIController::ListenButtonClick(?:UIItem)?\(\s*([^,]+),)");
    const std::regex literal(R"re("([^"]+)")re");
    std::map<std::string, std::set<std::string>> names;
    for (const auto& path : Files::List(Folders::Project() / "src/game")) {
        // This file is the one being listened to, so a match in it would be mistaken for a
        // listener.
        if (path.filename().string().starts_with("GUIController."))
            continue;
        const std::string source = Files::Read(path);
        const std::string file = path.filename().string();
        for (auto found = std::sregex_iterator(source.begin(), source.end(), call); found != std::sregex_iterator();
             ++found) {
            const std::string argument = (*found)[1];
            std::smatch match;
            if (std::regex_match(argument, match, literal)) {
                names[file].insert(match[1]);
                continue;
            }
            // For an argument OK, a line such as constexpr const char* OK = "btnOk"; anywhere in
            // the file gives btnOk.
            if (std::regex_search(source, match,
                                  std::regex("constexpr[^=;]*\\b" + argument + "\\s*=\\s*\"([^\"]+)\""))) {
                names[file].insert(match[1]);
                continue;
            }
            // A helper lambda: `const auto listen = [](Delegate<std::string> handler, …) { … }`, called with
            // lists of names.
            const std::string before = source.substr(0, found->position());
            std::smatch helper;
            const std::regex helpers(R"(const auto (\w+) = \[)");
            std::string helperName;
            for (auto h = std::sregex_iterator(before.begin(), before.end(), helpers); h != std::sregex_iterator(); ++h)
                helperName = (*h)[1];
            if (helperName.empty())
                ADD_FAILURE() << file << " listens for " << argument << ", which the check cannot read";
            // Takes the whole argument list of each call of the helper, up to the closing bracket
            // and semicolon. Every literal in it counts as a name.
            const std::regex uses("\\b" + helperName + "\\(([^;]*)\\);");
            for (auto use = std::sregex_iterator(source.begin(), source.end(), uses); use != std::sregex_iterator();
                 ++use) {
                // The iterator below points into this string, so it needs a variable that outlives
                // the loop.
                const std::string arguments = (*use)[1];
                for (auto name = std::sregex_iterator(arguments.begin(), arguments.end(), literal);
                     name != std::sregex_iterator(); ++name)
                    names[file].insert((*name)[1]);
            }
        }
    }
    return names;
}

TEST_F(ShippedContent, LoadsAndUsesEveryComponent)
{
    const std::regex registered(R"(REGISTER_COMPONENT\(([\w:]+)\);)");
    // Finds classes given as the first template argument of calls such as Add<LowPassFilter>.
    const std::regex added(R"((?:Add|Bind|Component|Singleton)\w*<([\w:]+)[>,])");
    std::set<std::string> components;
    for (const auto& path : Files::List(Folders::Project() / "src")) {
        std::istringstream source(Files::Read(path));
        std::smatch match;
        for (std::string line; std::getline(source, line);) {
            // A registration is kept apart from the uses, or each component would count as used by
            // being registered. The cheap search for ">(" spares most lines the regular
            // expression.
            if (line.starts_with("REGISTER_COMPONENT") && std::regex_search(line, match, registered))
                components.insert(match[1]);
            else if (line.find(">(") != std::string::npos && std::regex_search(line, match, added))
                used.insert(match[1]);
        }
    }

    const ContentNode excused =
        ContentNode::Parse(Files::Read(Folders::Project() / "tests/UnusedComponents.yaml"), "UnusedComponents.yaml");
    for (const std::string& name : components) {
        // Code and content may give a name with its namespace, so engine::X also counts as a use
        // of X.
        const auto isIt = [&](const std::string& other) { return other == name || other.ends_with("::" + name); };
        EXPECT_TRUE(std::ranges::any_of(used, isIt) || excused.Find(name))
            << name
            << " is in no content and no code adds it: use it, or give the reason in tests/UnusedComponents.yaml";
    }
    // A reason that has gone stale hides the next component that silently drops out of the content.
    for (const ContentNode& entry : excused.Entries()) {
        const std::string& name = entry.Key();
        EXPECT_TRUE(components.contains(name)) << name << " in tests/UnusedComponents.yaml is no component";
        const auto isIt = [&](const std::string& other) { return other == name || other.ends_with("::" + name); };
        EXPECT_FALSE(std::ranges::any_of(used, isIt))
            << name << " is used, so tests/UnusedComponents.yaml must drop it";
    }
}

TEST_F(ShippedContent, EveryButtonNameThatTheHangarListensForIsInTheContent)
{
    // Names that the hangar listens for and that no content of this game gives, each with its reason.
    const std::map<std::string, std::string> withoutObject = {
        {"btnQuestsOk", "the OK of the battle quest list, which only the sister product opens from the battle button; "
                        "here that button goes straight to the choice of map"},
    };
    const auto listened = ListenedButtonNames();
    // Without this, patterns that stopped matching would leave nothing to check and the test would
    // pass.
    EXPECT_GE(listened.size(), 5u) << "the check no longer finds the hangar's listeners";
    for (const auto& [file, names] : listened) {
        // Exactly one of the two must hold. A name with neither an object nor an excuse fails, and
        // so does an excused name that has gained an object.
        for (const std::string& name : names)
            EXPECT_TRUE(objectNames.contains(name) != withoutObject.contains(name))
                << file << " listens for clicks of " << name
                << (withoutObject.contains(name) ? ", which is excused but has an object now"
                                                 : ", which no object has");
    }
}

TEST(Archive, ADamagedOneIsRefusedAndAClosedOneGivesNothing)
{
    const std::string bytes = ArchiveBytes("AppBundles");
    // Half of the bytes must be refused on opening, not when an asset is first loaded.
    EXPECT_THROW(Archive::Open("AppBundles", bytes.substr(0, bytes.size() / 2)), ContentError);

    const auto archive = Archive::Open("AppBundles", bytes);
    EXPECT_EQ(archive->AssetNames(), std::vector<std::string>{"AssetBundleManifest"});
    EXPECT_TRUE(archive->Load<ArchiveManifest>("AssetBundleManifest"));
    archive->Close(false);
    // The manifest was loaded just before, so this also shows that closing leaves no cached copy
    // to be found by path.
    EXPECT_FALSE(Resources::Load<ArchiveManifest>(archive->PathOf("AssetBundleManifest")));
}

TEST(Archive, TheManifestListsIndirectDependenciesOnce)
{
    const auto manifest = ContentNode::Parse("{type: ArchiveManifest, archives: {a: [b, c], b: [c, d], d: [a]}}", "")
                              .As<std::shared_ptr<ArchiveManifest>>();
    // Here c is reached both directly and through b but is listed once. The way back from d to a
    // must neither loop for ever nor list a as its own dependency.
    EXPECT_EQ(manifest->AllDependencies("a"), (std::vector<std::string>{"b", "c", "d"}));
}

} // namespace
