#pragma once
// The engine's managed UIs. At start it makes the configured templates, then
// one stock template of "Kestrova/DefaultUI" for every kind of panel not yet
// covered, each on the UI layer with the configured sorting offset, render
// mode and camera, and keeps them in creation order for lookups by kind and
// by template name. It hides and shows the whole UI, with the click-through
// panel bringing it back. It keeps nothing in saved games.
//
// Decided:
// - A UI whose object or component has been destroyed (a printer's panel
//   destroyed with its actor) stays in the registry, as nothing removes
//   entries, but no lookup returns it and no walk touches it.
// - A template is built under an inactive holder, so its kind is known
//   before any of its components wakes: a stock template of a kind already
//   made is dropped unwoken.
// - Whether the UI is shown is the camera manager's UI rendering switch, so
//   nothing of it is kept here.
#include <functional>
#include <string>
#include <typeindex>
#include <vector>

#include "platform/engine/Object.h"
#include "platform/lib/Event.h"
#include "platform/lib/Json.h"
#include "story/engine/ActorServices.h"
#include "story/engine/Configuration.h"
#include "story/engine/IEngineService.h"

namespace pf {
class Camera;
class Component;
class SceneObject;
class Template;
} // namespace pf
namespace pf::canvas {
enum class RenderMode;
}

namespace Kestrova {

class CameraManager;
class InputManager;

struct UIConfiguration : Configuration {
    // Layer of every UI instance and its descendants.
    int ObjectsLayer = 5;
    // Of the topmost canvas of every UI: 0 overlay, 1 camera, 2 world space.
    int RenderMode = 1;
    // Added to each UI template's own sorting order.
    int SortingOffset = 1;
    // Template paths made at start, before the stock set.
    std::vector<std::string> CustomUI;
};
PF_JSON_FIELDS(UIConfiguration, ObjectsLayer, RenderMode, SortingOffset, CustomUI);

class UIManager : public IEngineService, public IUIManager {
public:
    static constexpr const char* defaultUIResourcesPath = "Kestrova/DefaultUI";

    struct ManagedUI {
        // A null component is pf::NullReferenceException.
        ManagedUI(std::string templateName, pf::SceneObject* sceneObject, IManagedUI* uiComponent);

        // "<template name><<full class name>>"; descriptive only.
        std::string Id;
        std::string TemplateName;
        pf::Ref<pf::SceneObject> SceneObject;
        IManagedUI* UIComponent = nullptr;
        std::type_index ComponentType;
        // Object and component still exist.
        bool IsAlive() const;

    private:
        pf::Ref<pf::Component> component_;
    };

    UIManager(const UIConfiguration& config, CameraManager& camera, InputManager& input);
    ~UIManager() override;

    pf::Task<void> InitializeServiceAsync() override;
    void ResetService() override {}
    void DestroyService() override;

    // Makes one instance of the template under the engine's root object and
    // registers it; none when its root carries no managed UI (the instance
    // then stays, unregistered) or when the engine is not ready.
    IManagedUI* InstantiateUITemplate(const pf::Template* prototype);

    using IUIManager::GetUI;
    // The first live UI, in creation order, made from the template of that
    // name (exact case).
    IManagedUI* GetUI(const std::string& templateName);
    IManagedUI* FindUI(const std::function<bool(IManagedUI&)>& matches) override;

    // Applies to every live UI now; later ones take the configured mode
    // and this camera.
    void SetRenderMode(pf::canvas::RenderMode renderMode, pf::Camera* renderCamera);

    // The camera manager's UI rendering switch.
    bool UIVisible() const;
    void SetUIVisible(bool visible);
    void ToggleUI();
    int ObjectLayer() const { return config.ObjectsLayer; }

    // Every registered UI, destroyed ones included, in creation order.
    const std::vector<ManagedUI>& ManagedUIs() const { return managedUIs_; }

    UIConfiguration config;

private:
    // The template's copy under an inactive holder, no calls run yet.
    pf::SceneObject* BuildAside(const pf::Template* prototype);
    IManagedUI* Register(const std::string& templateName, pf::SceneObject* instance);
    bool KindAlreadyMade(const IManagedUI& ui) const;
    void ForgetToggleHandler();
    // The camera set with SetRenderMode, else the UI camera, else the main one.
    pf::Camera* RenderCameraOfNewUI() const;

    CameraManager& cameraManager_;
    InputManager& inputManager_;
    pf::Ref<pf::Camera> customCamera_;
    std::vector<ManagedUI> managedUIs_;
    pf::Ref<pf::SceneObject> holder_;
    pf::EventToken toggleToken_{};
    bool toggleInstalled_ = false;
};

} // namespace Kestrova
