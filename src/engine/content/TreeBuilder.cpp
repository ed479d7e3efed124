/*
 * Builds object trees from YAML in two passes. `Build` first creates objects and components,
 * following `use` into other files, and queues in `pending` each component with the maps that give
 * its fields. `ReadFields` then fills them in, when the whole tree stands, so a reference may name
 * an object that comes later in the file. The queue points into nodes, so expanded nodes are kept
 * in `madeNodes` for as long as the builder lives, and adding to it must not move the earlier
 * ones. If anything throws, the partly built tree is destroyed.
 */
#include "engine/content/TreeBuilder.h"

#include "engine/content/Fields.h"
#include "engine/content/Resources.h"

#include <algorithm>
#include <cctype>
#include <fmt/format.h>
#include <map>

namespace engine {
namespace {

// The case of the first letter separates components from settings: `Button` is a component, `name`
// a setting.
bool NamesComponent(const ContentNode& entry)
{
    return !entry.Key().empty() && std::isupper(static_cast<unsigned char>(entry.Key().front()));
}

/// The files that others use, each parsed once between two scenes. A scene lets them go when it is built: its objects
/// keep copies of what they read, and a battle needs the room while it bakes its walkable ground. A template loaded
/// after that parses again the files it uses, about a tenth of a millisecond each.
std::map<std::string, ContentNode>& UsedFiles()
{
    static std::map<std::string, ContentNode> files;
    return files;
}

const ContentNode& UsedFile(const ContentNode& path)
{
    std::map<std::string, ContentNode>& files = UsedFiles();
    if (const auto known = files.find(path.Scalar()); known != files.end())
        return known->second;
    std::optional<ContentNode> file = Resources::ReadYaml(path.Scalar());
    if (!file)
        path.Fail(fmt::format("there is no template '{}'", path.Scalar()));
    // The returned reference points into the map and is valid until `BuildScene` clears it.
    // `Expand` makes its own node from the file, so queued fields do not depend on this entry.
    return files[path.Scalar()] = std::move(*file);
}

Vector3 ReadScale(const ContentNode& node)
{
    // Two numbers leave z at 1, where a plain `Vector3` would get 0 and flatten the object: `[2,
    // 3]` gives (2, 3, 1).
    return node.IsList() && node.Items().size() == 2 ? Vector3(node.As<Vector2>(), 1) : node.As<Vector3>();
}

std::string ReadTag(const ContentNode& node)
{
    if (!Layers::IsTag(node.Scalar()))
        node.Fail(fmt::format("there is no tag '{}' in Layers.yaml", node.Scalar()));
    return node.Scalar();
}

} // namespace

bool TreeBuilder::IsScene(const ContentNode& file)
{
    return file.Find("objects") != nullptr;
}

bool TreeBuilder::IsTemplate(const ContentNode& file)
{
    // A file with a `type` is an asset, even if it also has a `name`.
    return !file.Find("type") &&
           (file.Find("name") || file.Find("use") || file.Find("components") || file.Find("children"));
}

std::vector<Ref<SceneObject>> TreeBuilder::BuildScene(const ContentNode& file)
{
    // The roots refer to each other through a common parent, which goes once they have left it.
    const Ref<SceneObject> holder = SceneObject::CreateOutsideScene("");
    try {
        TreeBuilder builder;
        const ContentNode& scene = builder.Expand(file, nullptr);
        for (const ContentNode& entry : scene.Entries()) {
            if (entry.Key() != "objects")
                entry.Fail(fmt::format("a scene has no '{}'", entry.Key()));
        }
        builder.AddChildren(scene.At("objects"), *holder);
        builder.ReadFields();
    } catch (...) {
        holder->DestroyNow();
        throw;
    }

    UsedFiles().clear();
    // A copy of the list, because `SetParent` takes each root out of the holder's children during
    // the loop. The holder may go only after that, or it would take the roots with it.
    const std::vector<Ref<SceneObject>> roots = holder->Children();
    for (const Ref<SceneObject>& root : roots)
        root->SetParent(nullptr, Keep::Local);
    holder->DestroyNow();
    return roots;
}

void TreeBuilder::BuildTemplate(const ContentNode& file, SceneObject& root)
{
    try {
        TreeBuilder builder;
        builder.Build(builder.Expand(file, nullptr), root);
        builder.ReadFields();
    } catch (...) {
        // The caller may already have cached this root, so a half-built one must not survive.
        root.DestroyNow();
        throw;
    }
}

int TreeBuilder::ReadLayer(const ContentNode& node)
{
    const int layer = Layers::Find(node.Scalar());
    if (layer < 0)
        node.Fail(fmt::format("there is no layer '{}' in Layers.yaml", node.Scalar()));
    return layer;
}

// Puts the arguments in place of the declared defaults, then expands the file with the result.
// With `params` of `label: Buy, price: 10` and arguments of `price: 20`, the label stays `Buy` and
// the price is 20. A null argument keeps the default, and an undeclared one fails.
const ContentNode& TreeBuilder::Expand(const ContentNode& file, const ContentNode* arguments)
{
    std::vector<ContentNode> parameters;
    if (const ContentNode* declared = file.Find("params"))
        parameters = declared->Expanded().Entries();

    if (arguments) {
        for (const ContentNode& argument : arguments->Entries()) {
            const auto parameter = std::ranges::find(parameters, argument.Key(), &ContentNode::Key);
            if (parameter == parameters.end())
                argument.Fail(fmt::format("the template has no parameter '{}'", argument.Key()));
            if (!argument.IsNull())
                *parameter = argument;
        }
    }
    return madeNodes.emplace_back(file.Expanded(parameters));
}

void TreeBuilder::Build(const ContentNode& node, SceneObject& object)
{
    // The used file is built first, wherever `use` stands in the map, so that this node's own
    // entries come later and override it. The remaining entries apply in written order: `edit`
    // finds children from the used file, but those of this node only if `children` stands above
    // it.
    if (node.Find("use"))
        Use(node, object);
    else if (const ContentNode* arguments = node.Find("with"))
        arguments->Fail("'with' goes with 'use'");

    for (const ContentNode& entry : node.Entries()) {
        if (NamesComponent(entry))
            AddOrChangeComponent(entry, object);
        else
            Apply(entry, object);
    }
    // Comes last, when all children of this object exist.
    if (const ContentNode* layer = node.Find("layerOfAll"); layer && !layer->IsNull())
        SetLayerOfAll(object, ReadLayer(*layer));
}

void TreeBuilder::Use(const ContentNode& node, SceneObject& object)
{
    const ContentNode& path = node.At("use");
    // `filesInUse` is the chain of files now being built, not all that were ever used. Two
    // siblings may use the same file, since each takes its path off again when it is done.
    if (std::ranges::find(filesInUse, path.Scalar()) != filesInUse.end())
        path.Fail(fmt::format("'{}' uses itself", path.Scalar()));
    // A default name, set before the file is built so that a `name` in it or in the using node
    // replaces it. With nested uses, the outermost path gives the default: an object that uses
    // `Ui/BuyButton` is called `BuyButton`, whatever that file uses in turn.
    if (object.Name().empty())
        object.SetName(path.Scalar().substr(path.Scalar().rfind('/') + 1));

    filesInUse.push_back(path.Scalar());
    Build(Expand(UsedFile(path), node.Find("with")), object);
    filesInUse.pop_back();
}

void TreeBuilder::Apply(const ContentNode& entry, SceneObject& object)
{
    using Step = void (*)(TreeBuilder&, const ContentNode&, SceneObject&);
    // The table is static and shared by all builders, so each step receives its builder as an
    // argument. Keys with a null step are accepted but do nothing here; `Build` deals with `use`,
    // `with` and `layerOfAll` itself. A null value skips its step and leaves the setting as it
    // was.
    static const std::map<std::string_view, Step> STEPS = {
        {"name", [](auto&, auto& node, auto& target) { target.SetName(node.Scalar()); }},
        {"active", [](auto&, auto& node, auto& target) { target.SetActive(node.template As<bool>()); }},
        {"tag", [](auto&, auto& node, auto& target) { target.SetTag(ReadTag(node)); }},
        {"at", [](auto&, auto& node, auto& target) { target.SetLocalPosition(node.template As<Vector3>()); }},
        {"rotation", [](auto&, auto& node, auto& target) { target.SetLocalRotation(node.template As<Quaternion>()); }},
        {"scale", [](auto&, auto& node, auto& target) { target.SetLocalScale(ReadScale(node)); }},
        {"components", [](auto& builder, auto& node, auto& target) { builder.AddComponents(node, target); }},
        {"children", [](auto& builder, auto& node, auto& target) { builder.AddChildren(node, target); }},
        {"edit", [](auto& builder, auto& node, auto& target) { builder.EditChildren(node, target); }},
        {"layer",
         [](auto& builder, auto& node, auto& target) {
             target.SetLayer(ReadLayer(node));
             // Remembered so that `layerOfAll`, here or in an object further up, passes over this
             // one.
             builder.withOwnLayer.push_back(&target);
         }},
        {"use", nullptr},
        {"with", nullptr},
        {"fragment", nullptr},
        {"layerOfAll", nullptr},
    };

    const auto step = STEPS.find(entry.Key());
    if (step == STEPS.end())
        entry.Fail(fmt::format("an object has no '{}'", entry.Key()));
    if (step->second && !entry.IsNull())
        step->second(*this, entry, object);
}

void TreeBuilder::AddComponents(const ContentNode& list, SceneObject& object)
{
    for (const ContentNode& item : list.Items()) {
        // A bare name such as `Button` has no fields, but still gets an empty node, so that its
        // required fields are checked like those of any other component.
        if (item.IsScalar())
            AddComponent(item, madeNodes.emplace_back(item.Emptied()), object);
        else if (item.Entries().size() == 1)
            AddComponent(item.Entries().front().KeyNode(), item.Entries().front(), object);
        else
            item.Fail("expected one component with its fields");
    }
}

void TreeBuilder::AddComponent(const ContentNode& name, const ContentNode& fields, SceneObject& object)
{
    const ComponentType* type = ComponentType::Find(name.Scalar());
    if (!type)
        name.Fail(fmt::format("there is no component '{}'", name.Scalar()));
    // Only creates the component. Its fields wait for `ReadFields`, because the objects they refer
    // to may not exist yet.
    pending.push_back({&object.Add(type->Create()), {&fields}});
}

void TreeBuilder::AddOrChangeComponent(const ContentNode& entry, SceneObject& object)
{
    const auto& components = object.Components();
    const auto present =
        std::ranges::find_if(components, [&](auto& each) { return each->Type()->Name() == entry.Key(); });
    if (present == components.end())
        return AddComponent(entry.KeyNode(), entry, object);
    // Later maps are read over earlier ones, field by field: if a used file gives `label: Buy,
    // price: 10` and the using node `price: 20`, the label remains. The result is used unchecked,
    // so the component must have been queued by this same builder.
    std::ranges::find(pending.rbegin(), pending.rend(), present->get(), &Pending::component)->maps.push_back(&entry);
}

void TreeBuilder::AddChildren(const ContentNode& list, SceneObject& parent)
{
    for (const ContentNode& item : list.Items()) {
        const Ref<SceneObject> child = SceneObject::Create("", &parent);
        Build(item, *child);
        // Checked after building, since the name can come from the item itself or from the file it
        // uses.
        if (child->Name().empty())
            item.Fail("an object needs a name");
    }
}

void TreeBuilder::EditChildren(const ContentNode& map, SceneObject& parent)
{
    for (const ContentNode& entry : map.Entries()) {
        const Ref<SceneObject> child = parent.Find(entry.Key());
        if (!child)
            entry.Fail(fmt::format("{} has no child '{}'", parent.Name(), entry.Key()));
        // The entry is built like any object's node, so an edit can change settings and
        // components, add children or edit deeper ones.
        Build(entry, *child);
    }
}

void TreeBuilder::SetLayerOfAll(SceneObject& object, int layer) const
{
    object.Walk([&](SceneObject& each) {
        // An object that only got its layer from an inner `layerOfAll` is not in this list, so an
        // outer one replaces it.
        if (std::ranges::find(withOwnLayer, &each) == withOwnLayer.end())
            each.SetLayer(layer);
        return true;
    });
}

void TreeBuilder::ReadFields()
{
    for (const auto& [component, maps] : pending) {
        // References in these fields are searched from the component's own object. A template
        // loaded on the way has its own builder and scopes, so neither this queue nor this
        // referrer is disturbed.
        const ReferenceScope scope(&component->Object());
        const std::type_info& type = typeid(*component);
        Fields fields;
        component->Describe(fields);
        for (const ContentNode* map : maps) {
            // `enabled` belongs to every component and not to its `Describe`, so `Read` is told to
            // ignore it and it is applied here.
            fields.Read(*map, type, "enabled");
            if (const ContentNode* enabled = map->Find("enabled"); enabled && !enabled->IsNull())
                component->SetEnabled(enabled->As<bool>());
        }
        // Only after all maps, because any of them may give a required field. There is at least
        // one, as `AddComponent` queues each component with its first.
        fields.CheckRequired(*maps.back(), type);
    }
}

} // namespace engine
