/*
 * Builds the UI panels from templates, registers the instances and passes render settings and
 * visibility on to them. Each instance takes one path: BuildAside makes it under an inactive
 * holder, then Register moves it under the engine's root, configures it and appends it to
 * managedUIs_. Lookups and walks share that list and test IsAlive before using an entry, because
 * destroyed panels keep theirs. InitializeServiceAsync makes the configured and stock panels and
 * hooks the toggle input; DestroyService takes both down.
 */
#include "story/actors/ui/UIManager.h"

#include "core/log/ZuLogger.h"
#include "platform/canvas/Canvas.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Template.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/lib/Box.h"
#include "story/actors/camera/CameraManager.h"
#include "story/actors/ui/ClickThroughPanel.h"
#include "story/actors/ui/ManagedUIKinds.h"
#include "story/engine/Engine.h"
#include "story/engine/input/InputManager.h"

namespace Kestrova {

namespace {
// A registered UI is a component on its instance's root.
pf::Component* ComponentOfUI(IManagedUI* ui) {
    // A null ui casts to null, so it ends in the same exception as a UI that is not a component.
    auto* component = dynamic_cast<pf::Component*>(ui);
    if (!component) throw pf::NullReferenceException("Object reference not set to an instance of an object.");
    return component;
}

// The first component on the object itself that is a managed UI.
IManagedUI* RootManagedUI(const pf::SceneObject& object) {
    for (const auto& component : object.Components()) {
        if (auto* ui = dynamic_cast<IManagedUI*>(component.get())) return ui;
    }
    return nullptr;
}
} // namespace

UIManager::ManagedUI::ManagedUI(std::string templateName, pf::SceneObject* sceneObject, IManagedUI* uiComponent)
    : TemplateName(std::move(templateName)), SceneObject(sceneObject), UIComponent(uiComponent),
      ComponentType(typeid(void)), component_(ComponentOfUI(uiComponent)) {
    // ComponentType starts as typeid(void) because type_index has no default constructor. Applied
    // to a polymorphic reference, typeid yields the most derived class, so the panel's own type is
    // recorded, not pf::Component.
    const pf::Component& component = *component_.Get();
    ComponentType = typeid(component);
    Id = TemplateName + "<" + pf::detail::RuntimeTypeName(typeid(component)) + ">";
}

bool UIManager::ManagedUI::IsAlive() const {
    // The references are tested before they are followed. IsDying also rules out an object that is
    // on its way out while the reference still holds.
    return SceneObject && component_ && !SceneObject->IsDying() && !component_->IsDying();
}

UIManager::UIManager(const UIConfiguration& config, CameraManager& camera, InputManager& input)
    : config(config), cameraManager_(camera), inputManager_(input) {}

UIManager::~UIManager() = default;

pf::Task<void> UIManager::InitializeServiceAsync() {
    for (const std::string& path : config.CustomUI) {
        const pf::Template* prototype = pf::Resources::Load<pf::Template>(path);
        if (!prototype) {
            ZuLogger::LogError("Failed to load `" + path + "` UI template.");
            continue;
        }
        InstantiateUITemplate(prototype);
    }
    // Panels from the loop above already count here, and so does each stock panel once registered:
    // of two stock templates with equal kind keys, the second is dropped while the first lives.
    // Configured templates are not compared with each other.
    for (const pf::Template* prototype : pf::Resources::LoadAll<pf::Template>(defaultUIResourcesPath)) {
        pf::SceneObject* instance = BuildAside(prototype);
        if (!instance) continue;
        if (const IManagedUI* ui = RootManagedUI(*instance); ui && KindAlreadyMade(*ui)) {
            pf::DestroyImmediate(instance);
            continue;
        }
        Register(prototype->Name(), instance);
    }
    std::vector<pf::Task<void>> initializations;
    // The tasks are collected and awaited together, so the toggle input is hooked only after every
    // panel has finished initializing.
    for (const ManagedUI& ui : managedUIs_) {
        if (ui.IsAlive()) initializations.push_back(ui.UIComponent->InitializeAsync());
    }
    co_await pf::WhenAll(std::move(initializations));
    if (InputSampler* toggle = inputManager_.ToggleUI()) {
        toggleToken_ = toggle->OnStart.Add([this] { ToggleUI(); });
        toggleInstalled_ = true;
    }
}

void UIManager::ForgetToggleHandler() {
    // The flag covers a start that found no toggle sampler as well as a repeated call; the token
    // has a meaning only while it is set.
    if (!toggleInstalled_) return;
    // Looked up again: the input service may have dropped its samplers first.
    if (InputSampler* toggle = inputManager_.ToggleUI()) toggle->OnStart.Remove(toggleToken_);
    toggleInstalled_ = false;
}

void UIManager::DestroyService() {
    ForgetToggleHandler();
    for (const ManagedUI& ui : managedUIs_) {
        if (ui.IsAlive()) pf::Destroy(ui.SceneObject.Get());
    }
    managedUIs_.clear();
    if (holder_) pf::Destroy(holder_.Get());
}

pf::SceneObject* UIManager::BuildAside(const pf::Template* prototype) {
    pf::SceneObject* root = Engine::RootObject();
    if (!Engine::Behaviour() || !root) {
        // The engine's own report of a copy asked for before it is ready.
        Engine::Instantiate<pf::SceneObject>(nullptr, prototype ? prototype->Name() : std::string());
        return nullptr;
    }
    if (!prototype) return nullptr;
    if (!holder_) {
        holder_ = pf::SceneObject::Create("UIManager<Templates>");
        holder_->SetActive(false);
        holder_->SetParentObject(root);
    }
    pf::SceneObject* instance = pf::BuildTemplate(prototype, holder_.Get());
    instance->SetName(prototype->Name());
    instance->SetLayerRecursively(config.ObjectsLayer);
    return instance;
}

IManagedUI* UIManager::InstantiateUITemplate(const pf::Template* prototype) {
    pf::SceneObject* instance = BuildAside(prototype);
    return instance ? Register(prototype->Name(), instance) : nullptr;
}

IManagedUI* UIManager::Register(const std::string& templateName, pf::SceneObject* instance) {
    // Leaving the inactive holder lets the components wake, so the settings below come after their
    // creation code. A component may also be destroyed while waking, hence the IsDying test.
    instance->SetParentObject(Engine::RootObject());
    IManagedUI* ui = RootManagedUI(*instance);
    if (!ui || ComponentOfUI(ui)->IsDying()) return nullptr;
    // The offset adds to the template's own order: 3 with the default offset of 1 becomes 4.
    ui->SetSortingOrder(ui->SortingOrder() + config.SortingOffset);
    ui->SetRenderMode(static_cast<pf::canvas::RenderMode>(config.RenderMode));
    ui->SetRenderCamera(RenderCameraOfNewUI());
    managedUIs_.emplace_back(templateName, instance, ui);
    return ui;
}

pf::Camera* UIManager::RenderCameraOfNewUI() const {
    // Tried in order of preference; a camera that is null or dying gives way to the next.
    for (pf::Camera* camera : {customCamera_.Get(), cameraManager_.UICamera(), cameraManager_.Camera()}) {
        if (camera && !camera->IsDying()) return camera;
    }
    return nullptr;
}

bool UIManager::KindAlreadyMade(const IManagedUI& ui) const {
    const std::vector<std::type_index> key = ManagedUIKindKey(ui);
    for (const ManagedUI& made : managedUIs_) {
        // The keys must be equal as whole vectors, in length and order; sharing some of the types
        // is not enough.
        if (made.IsAlive() && ManagedUIKindKey(*made.UIComponent) == key) return true;
    }
    return false;
}

IManagedUI* UIManager::GetUI(const std::string& templateName) {
    for (const ManagedUI& ui : managedUIs_) {
        if (ui.IsAlive() && ui.TemplateName == templateName) return ui.UIComponent;
    }
    return nullptr;
}

IManagedUI* UIManager::FindUI(const std::function<bool(IManagedUI&)>& matches) {
    for (const ManagedUI& ui : managedUIs_) {
        if (ui.IsAlive() && matches(*ui.UIComponent)) return ui.UIComponent;
    }
    return nullptr;
}

void UIManager::SetRenderMode(pf::canvas::RenderMode renderMode, pf::Camera* renderCamera) {
    // A null camera clears the custom one: live UIs are given null now, while later ones fall back
    // to the UI camera or the main camera.
    customCamera_ = renderCamera;
    for (const ManagedUI& ui : managedUIs_) {
        if (!ui.IsAlive()) continue;
        ui.UIComponent->SetRenderMode(renderMode);
        ui.UIComponent->SetRenderCamera(renderCamera);
    }
}

bool UIManager::UIVisible() const { return cameraManager_.RenderUI(); }

void UIManager::SetUIVisible(bool visible) {
    cameraManager_.SetRenderUI(visible);
    auto* clickThrough = GetUI<KestroCommon::ClickThroughPanel>();
    if (!clickThrough) return;
    if (visible) {
        clickThrough->Hide();
    } else {
        // With rendering off, ToggleUI in the callback reads false and calls SetUIVisible(true),
        // which hides this panel again.
        clickThrough->Show(true, [this] { ToggleUI(); },
                           {std::string(InputManager::SubmitName), std::string(InputManager::ToggleUIName)});
    }
}

void UIManager::ToggleUI() { SetUIVisible(!cameraManager_.RenderUI()); }

} // namespace Kestrova
