#pragma once
// Templates (game code's prefabs) as named builders: code that fills a
// fresh root object with components and children, registered under the
// asset path the game loads, so Resources::Load<Template>(path) finds it.
//
//     RegisterTemplate("UI/UIP_CraftPopUp", [](SceneObject& root) {
//         root.AddComponent<CraftPopUp>();
//         SceneObject* title = CreateChild(root, "Title");
//         title->AddComponent<Label>();
//     }, TemplateRoot::UI);
//     SceneObject* popup = BuildTemplate(Resources::Load<Template>("UI/UIP_CraftPopUp"), uiRoot);
//
// Decided:
// - The copy is named after the template plus "(Clone)", as Instantiate
//   names copies of a prefab; code may rename it afterwards.
// - The builder runs on a root kept out of the hierarchy (under an inactive
//   holder), so no awake or enable call runs while it builds. Once built, the
//   tree is placed under `parent` (or made a root of the active scene) with
//   its local placement kept, and only then do the calls run, parent first,
//   so an Awake already sees the finished tree and its parent.
// - A builder that leaves its root inactive makes an inactive template: the
//   copy stays inactive and its calls wait for its first activation.
// - A builder that throws leaves nothing behind: the partial tree is
//   destroyed without calls and the exception reaches the caller.
// - A template that holds no builder (a bundle entry, say) is
//   ArgumentException naming it; a null template is ArgumentNullException.
#include <functional>
#include <string>

namespace pf {

class SceneObject;
class Template;

// Fills the fresh root (already named "<template>(Clone)").
using TemplateBuildFunction = std::function<void(SceneObject& root)>;

enum class TemplateRoot {
    Plain, // a Transform
    UI,    // a RectTransform
};

// What a builder-made template holds as its payload.
struct TemplateRecipe {
    TemplateBuildFunction build;
    TemplateRoot root = TemplateRoot::Plain;
};

// Registers the template under `path`; it is named after the path's last
// segment. An empty builder is ArgumentNullException.
void RegisterTemplate(std::string path, TemplateBuildFunction builder, TemplateRoot root = TemplateRoot::Plain);

// Builds a fresh copy of the template (see the decisions above).
SceneObject* BuildTemplate(const Template* source, SceneObject* parent = nullptr);

// A new child of `parent`, for builders: it is parented before any component
// is added, so its calls follow the parent's activity.
SceneObject* CreateChild(SceneObject& parent, std::string name, TemplateRoot kind = TemplateRoot::Plain);

// The object at `path` below `parent` (Transform::Find), or a new child of
// that name: a layout that completes what a screen's template lacks.
SceneObject* FindOrCreateChild(SceneObject& parent, const std::string& path, TemplateRoot kind = TemplateRoot::Plain);

} // namespace pf
