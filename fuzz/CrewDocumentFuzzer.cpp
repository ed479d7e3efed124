#include "engine/base/Files.h"
#include "engine/base/Logger.h"
#include "engine/content/ContentNode.h"
#include "engine/content/Resources.h"
#include "engine/content/TreeBuilder.h"
#include "engine/device/Folders.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/Element.h"

#include <cstdint>
#include <cstdlib>

using namespace engine;

namespace {

constexpr const char* LAYOUT = "FuzzedDocument/Layout";
/// The classes by which the crews page and its panels find their parts.
constexpr const char* CLASSES[] = {"cs-root",         "cs-selector",    "cl-root",      "cl-header",
                                   "cl-price",        "cl-progress",    "cl-top-label", "cl-bottom-label",
                                   "cl-button-price", "cl-flag-waiting"};

/// An object whose document starts from the fuzzed layout each time it is enabled.
Ref<SceneObject> NewHolder()
{
    const ContentNode holder = ContentNode::Parse(
        "name: Holder\ncomponents:\n  - Document: { layout: " + std::string(LAYOUT) + " }\n", "fuzzed holder");
    const Ref<SceneObject> root = SceneObject::Create("Holder");
    root->SetActive(false);
    TreeBuilder::BuildTemplate(holder, *root);
    return root;
}

} // namespace

/// Whatever a document's layout holds, the document is built from it or refused with the file and line, and its
/// elements can be found by their classes.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static TemporaryFolder* const folder = [] {
        Logger::SetPrinting(false);
        std::atexit([] { FrameLoop::Shutdown(); });
        auto* made = new TemporaryFolder();
        Folders::AddContentRoot(made->Path());
        return made;
    }();
    folder->Write(std::string(LAYOUT) + ".yaml", {reinterpret_cast<const char*>(data), size});
    Resources::Forget(LAYOUT);

    const Ref<SceneObject> holder = NewHolder();
    try {
        holder->SetActive(true);
        const Ref<Document> document = holder->Get<Document>();
        if (const Ref<SceneObject> root = document->RootObject()) {
            for (const char* name : CLASSES)
                document->Q(name);
            for (const Ref<Element>& element : Element::All(*root))
                element->RulesAllow();
        }
        FrameLoop::RunFrame();
    } catch (const ContentError&) {
        // A layout that is no document is refused with its file and line.
    }
    holder->DestroyNow();
    return 0;
}
