#include "engine/animation/MotionGraph.h"
#include "engine/base/Files.h"
#include "engine/content/Archive.h"
#include "engine/content/Fields.h"
#include "engine/content/TreeBuilder.h"
#include "engine/device/Folders.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

#include <gtest/gtest.h>
#include <regex>
#include <set>

using namespace engine;

namespace {

std::string ArchiveBytes(const std::string& name)
{
    return Files::Read(Folders::FindContent("shipped/AppBundles/" + name).value());
}

/// Loads all of `content/`, and notes the classes of the components in it.
class ShippedContent : public testing::Test {
protected:
    void SetUp() override
    {
        Folders::RemoveContentRoot("tests/content");
        archives.push_back(Archive::Open("AppBundles", ArchiveBytes("AppBundles")));
        for (const std::string& name : archives[0]->Load<ArchiveManifest>("AssetBundleManifest")->Names())
            archives.push_back(Archive::Open(name, ArchiveBytes(name)));

        for (const std::string& path : Resources::List("")) {
            try {
                Load(path);
            } catch (const std::exception& error) {
                ADD_FAILURE() << path << ": " << error.what();
            }
        }
    }

    void Load(const std::string& path)
    {
        const std::optional<ContentNode> file = Resources::ReadYaml(path);
        ASSERT_TRUE(file) << path << " is in an archive that the manifest does not name";
        if (TreeBuilder::IsScene(*file)) {
            for (const Ref<SceneObject>& root : TreeBuilder::BuildScene(*file))
                NoteComponents(*root);
        } else if (TreeBuilder::IsTemplate(*file)) {
            LoadTemplate(path, *file);
        } else {
            LoadResource(path, file->Find("type") ? file->At("type").Scalar() : "");
        }
    }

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
        for (const Ref<Component>& component : tree.GetAllInChildren<Component>(Search::IncludeInactive))
            used.insert(component->Type()->Name());
    }

    std::vector<std::shared_ptr<Archive>> archives;
    std::set<std::string> used;
};

TEST_F(ShippedContent, LoadsAndUsesEveryComponent)
{
    const std::regex registered(R"(REGISTER_COMPONENT\(([\w:]+)\);)");
    const std::regex added(R"((?:Add|Bind|Component|Singleton)\w*<([\w:]+)[>,])");
    std::set<std::string> components;
    for (const auto& path : Files::List(Folders::Project() / "src")) {
        std::istringstream source(Files::Read(path));
        std::smatch match;
        for (std::string line; std::getline(source, line);) {
            if (line.starts_with("REGISTER_COMPONENT") && std::regex_search(line, match, registered))
                components.insert(match[1]);
            else if (line.find(">(") != std::string::npos && std::regex_search(line, match, added))
                used.insert(match[1]);
        }
    }

    const ContentNode excused =
        ContentNode::Parse(Files::Read(Folders::Project() / "tests/UnusedComponents.yaml"), "UnusedComponents.yaml");
    for (const std::string& name : components) {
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

TEST(Archive, ADamagedOneIsRefusedAndAClosedOneGivesNothing)
{
    const std::string bytes = ArchiveBytes("AppBundles");
    EXPECT_THROW(Archive::Open("AppBundles", bytes.substr(0, bytes.size() / 2)), ContentError);

    const auto archive = Archive::Open("AppBundles", bytes);
    EXPECT_EQ(archive->AssetNames(), std::vector<std::string>{"AssetBundleManifest"});
    EXPECT_TRUE(archive->Load<ArchiveManifest>("AssetBundleManifest"));
    archive->Close(false);
    EXPECT_FALSE(Resources::Load<ArchiveManifest>(archive->PathOf("AssetBundleManifest")));
}

TEST(Archive, TheManifestListsIndirectDependenciesOnce)
{
    const auto manifest = ContentNode::Parse("{type: ArchiveManifest, archives: {a: [b, c], b: [c, d], d: [a]}}", "")
                              .As<std::shared_ptr<ArchiveManifest>>();
    EXPECT_EQ(manifest->AllDependencies("a"), (std::vector<std::string>{"b", "c", "d"}));
}

} // namespace
