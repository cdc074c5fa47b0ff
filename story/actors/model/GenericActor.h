#pragma once
// An actor whose visuals are a template (a ready-made scene object under the
// metadata's loader prefix, named after the actor's id) carrying a
// TBehaviour: the actor places the template's copy under its own object and
// only reports appearance, visibility and tint changes to that behaviour. It
// starts hidden.
//
// Decided: a template that is missing, or that carries no TBehaviour, fails
// the initialisation (and with it the actor's construction) with
// pf::InvalidOperationException naming the path; the copy is not left behind.
#include <memory>
#include <string>

#include "platform/engine/SceneObject.h"
#include "platform/engine/Template.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/Transform.h"
#include "platform/lib/Exceptions.h"
#include "story/actors/model/ComponentActor.h"
#include "story/actors/model/GenericActorBehaviour.h"
#include "story/engine/Engine.h"
#include "story/engine/localization/LocalizationManager.h"
#include "story/engine/resources/LocalizableResourceLoader.h"
#include "story/engine/resources/ResourceProviderManager.h"

namespace Kestrova {

template <class TBehaviour>
class GenericActor : public ComponentActor {
    static_assert(std::is_base_of_v<GenericActorBehaviour, TBehaviour>,
                  "generic actors report to a GenericActorBehaviour");

public:
    GenericActor(const std::string& id, const ActorMetadata& metadata)
        : ComponentActor(id, metadata), metadata_(metadata) {}

    TBehaviour* Behaviour() const { return behaviour_.Get(); }

    std::string Appearance() const override { return appearance_; }
    void SetAppearance(const std::string& appearance) override {
        ChangeAppearanceAsync(appearance, 0, EasingType::Linear).Forget();
    }
    bool IsVisible() const override { return isVisible_; }
    void SetIsVisible(bool isVisible) override { SetVisibility(isVisible); }

    pf::Task<void> InitializeAsync() override {
        co_await ComponentActor::InitializeAsync();
        ResourceProviderManager* providers = Engine::GetService<ResourceProviderManager>();
        if (!providers) throw pf::InvalidOperationException("Actor '" + Id() + "' has no resource providers.");
        loader_ = std::make_shared<LocalizableResourceLoader<pf::Template>>(
            providers->GetProviderList({ResourceProviderType::Project}), FindLocalization(),
            metadata_.LoaderConfiguration.PathPrefix);
        const std::string path = loader_->BuildFullPath(Id());
        TypedResource<pf::Template> resource = co_await loader_->LoadAsync(Id());
        if (!resource.IsValid()) throw pf::InvalidOperationException("Failed to load `" + path + "` actor template.");
        pf::SceneObject* copy = pf::BuildTemplate(resource.Object(), Engine::RootObject());
        if (Engine::OverrideObjectsLayer()) copy->SetLayerRecursively(Engine::ObjectsLayer());
        TBehaviour* behaviour = copy->GetComponent<TBehaviour>();
        if (!behaviour) behaviour = copy->GetComponentInChildren<TBehaviour>(true);
        if (!behaviour) {
            pf::DestroyImmediate(copy);
            throw pf::InvalidOperationException("Actor template `" + path + "` carries no " +
                                                pf::ShortTypeName(typeid(TBehaviour)) + ".");
        }
        behaviour_ = behaviour;
        if (pf::Transform* own = Transform()) copy->transform()->SetParent(own);
        SetVisibility(false);
    }

    // Duration and easing have no effect; an empty appearance is stored, not reported.
    pf::Task<void> ChangeAppearanceAsync(std::string appearance, float /*duration*/,
                                         EasingType /*easingType*/ = EasingType::Linear) override {
        appearance_ = appearance;
        if (!appearance.empty() && behaviour_) behaviour_->InvokeAppearanceChangedEvent(appearance);
        co_return;
    }
    pf::Task<void> ChangeVisibilityAsync(bool isVisible, float /*duration*/,
                                         EasingType /*easingType*/ = EasingType::Linear) override {
        SetVisibility(isVisible);
        co_return;
    }

protected:
    void SetVisibility(bool isVisible) {
        isVisible_ = isVisible;
        if (behaviour_) behaviour_->InvokeVisibilityChangedEvent(isVisible);
    }
    pf::Color GetBehaviourTintColor() const override { return shownTint_; }
    // Every step of a tint tween reaches the template.
    void SetBehaviourTintColor(pf::Color tintColor) override {
        shownTint_ = tintColor;
        if (behaviour_) behaviour_->InvokeTintColorChangedEvent(tintColor);
    }

    const ActorMetadata& Metadata() const { return metadata_; }

private:
    // The loader works without one; the engine always has one.
    static LocalizationManager* FindLocalization() {
        const std::vector<LocalizationManager*> all = Engine::GetAllServices<LocalizationManager>();
        return all.empty() ? nullptr : all.front();
    }

    // A copy: the configuration the metadata came from may change.
    ActorMetadata metadata_;
    pf::Ref<TBehaviour> behaviour_;
    std::string appearance_;
    bool isVisible_ = false;
    pf::Color shownTint_{1, 1, 1, 1};
    std::shared_ptr<LocalizableResourceLoader<pf::Template>> loader_;
};

} // namespace Kestrova
