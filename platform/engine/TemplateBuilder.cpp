#include "platform/engine/TemplateBuilder.h"

#include "platform/engine/Resources.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Template.h"
#include "platform/engine/Transform.h"
#include "platform/lib/Exceptions.h"

namespace pf {

namespace {

SceneObject* MakeObject(std::string name, TemplateRoot kind) {
    return kind == TemplateRoot::UI ? SceneObject::CreateUI(std::move(name)) : SceneObject::Create(std::move(name));
}

} // namespace

void RegisterTemplate(std::string path, TemplateBuildFunction builder, TemplateRoot root) {
    if (!builder) throw ArgumentNullException("RegisterTemplate: the template '" + path + "' needs a builder");
    Resources::RegisterTemplate(std::move(path), TemplateRecipe{std::move(builder), root});
}

SceneObject* BuildTemplate(const Template* source, SceneObject* parent) {
    if (!source) throw ArgumentNullException("BuildTemplate: the template is null");
    if (source->IsDestroyed()) throw ArgumentException("BuildTemplate: the template '" + source->Name() + "' was destroyed");
    const TemplateRecipe* recipe = source->PayloadAs<TemplateRecipe>();
    if (!recipe || !recipe->build)
        throw ArgumentException("BuildTemplate: the template '" + source->Name() + "' holds no builder");
    if (parent && parent->IsDestroyed())
        throw ArgumentException("BuildTemplate: the parent for '" + source->Name() + "' was destroyed");
    // A copy: the builder may unload or replace the template while it runs.
    const TemplateRecipe recipeCopy = *recipe;
    const std::string cloneName = source->Name() + "(Clone)";

    SceneObject* holder = SceneObject::Create("TemplateHolder");
    holder->SetActive(false);
    SceneObject* root = nullptr;
    try {
        root = MakeObject(cloneName, recipeCopy.root);
        root->SetParentObject(holder);
        recipeCopy.build(*root);
    } catch (...) {
        DestroyImmediate(holder);
        throw;
    }
    if (root->IsDestroyed() || root->Parent() != holder) {
        // The builder took its root away; whatever it left goes.
        DestroyImmediate(holder);
        throw InvalidOperationException("BuildTemplate: the builder of '" + source->Name() +
                                        "' destroyed or moved its root");
    }
    // Placing the finished tree runs its awake and enable calls when it is active there.
    root->SetParentObject(parent);
    DestroyImmediate(holder);
    return root;
}

SceneObject* CreateChild(SceneObject& parent, std::string name, TemplateRoot kind) {
    SceneObject* child = MakeObject(std::move(name), kind);
    child->SetParentObject(&parent);
    return child;
}

SceneObject* FindOrCreateChild(SceneObject& parent, const std::string& path, TemplateRoot kind) {
    if (Transform* found = parent.transform()->Find(path)) return found->gameObject();
    return CreateChild(parent, path, kind);
}

} // namespace pf
