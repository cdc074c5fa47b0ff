/*
 * Sets up the story's cameras and turns the stored offset, rotation, zoom and size into the scene
 * camera's position, rotation and orthographic size. InitializeServiceAsync reads the UI layer,
 * makes the cameras, hangs the tweeners on the scene camera's object and subscribes to the late
 * update. Setters, tweens and a loaded save all end in ApplyOffset, ApplyRotation or ApplyZoom,
 * which do nothing without a scene camera, so values set earlier are only stored. A change of
 * screen aspect runs from MonitorAspect to CorrectOrthoSize, which applies the zoom again on the
 * new size.
 */
#include "story/actors/camera/CameraManager.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <typeinfo>

#include "core/log/ZuLogger.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/ScriptBehaviour.h"
#include "platform/engine/Template.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/Transform.h"
#include "story/actors/ui/ManagedUIKinds.h"
#include "story/actors/ui/UIManager.h"
#include "story/engine/Engine.h"
#include "story/engine/common/ProxyBehaviour.h"
#include "story/engine/common/TextureUtils.h"

namespace Kestrova {

namespace {

// A layer outside 0 to 31 gives an empty mask, since shifting a 32-bit value by a negative count
// or by 32 and more is undefined. Layer 5 gives 32, the bit with index 5.
std::uint32_t CameraLayerBit(int layer) { return layer >= 0 && layer < 32 ? (1u << layer) : 0u; }

} // namespace

// The UI layer starts as the configuration's default, so UILayer and RenderUI have a defined value
// before the service starts.
CameraManager::CameraManager(const CameraConfiguration& config, IEngineBehaviour& behaviour)
    : config(config), engineBehaviour_(behaviour), uiLayer_(UIConfiguration{}.ObjectsLayer) {
    // Each side is raised to at least 1, so a zero or negative configured size still asks for a
    // valid texture.
    thumbnailRenderTexture_ = pf::RenderTexture::Create(std::max(1, config.ThumbnailResolution.x),
                                                        std::max(1, config.ThumbnailResolution.y), 24);
}

CameraManager::~CameraManager() {
    // The handler captures this, so it must not outlive the manager. DestroyService clears the
    // flag, which keeps the token from being removed twice.
    if (monitoring_) engineBehaviour_.OnBehaviourLateUpdate.Remove(aspectToken_);
}

pf::Vector2 CameraManager::ReferenceResolution() const {
    return {static_cast<float>(config.ReferenceResolution.x), static_cast<float>(config.ReferenceResolution.y)};
}
float CameraManager::ReferenceAspect() const { return ReferenceResolution().x / ReferenceResolution().y; }
float CameraManager::MaxOrthoSize() const { return ReferenceResolution().x / ReferenceAspect() / 200.0f; }
// The orthographic size is half the view's height, hence the doubling: for 1920 x 1080 it is 1080
// / (2 * 5.4) = 100.
float CameraManager::PixelsPerUnit() const { return ReferenceResolution().y / (2.0f * MaxOrthoSize()); }
pf::Vector2 CameraManager::ReferenceSize() const {
    const pf::Vector2 resolution = ReferenceResolution();
    return {resolution.x / PixelsPerUnit(), resolution.y / PixelsPerUnit()};
}

float CameraManager::ScreenAspect() {
    // Both sides are converted before dividing; an integer division would turn 1920 / 1080 into 1.
    return static_cast<float>(pf::Screen::Width()) / static_cast<float>(pf::Screen::Height());
}

pf::Task<void> CameraManager::InitializeServiceAsync() {
    // The UI manager is built before any service starts, though it starts
    // after the camera; a camera started without one keeps the default layer.
    const std::vector<UIManager*> uiManagers = Engine::GetAllServices<UIManager>();
    // Must come before the cameras are made, because their culling masks are built from this
    // layer.
    uiLayer_ = uiManagers.empty() ? UIConfiguration{}.ObjectsLayer : uiManagers.front()->ObjectLayer();
    camera_ = MakeSceneCamera();
    if (config.UseUICamera) uiCamera_ = MakeUICamera();
    if (camera_) {
        // The tweeners run on a behaviour of the camera's own object, so they exist only when
        // there is a scene camera; without them the Change methods fall back to the plain setters.
        proxyBehaviour_ = camera_->gameObject()->AddComponent<ProxyBehaviour>();
        offsetTweener_ = std::make_unique<Tweener<VectorTween>>(proxyBehaviour_.Get());
        rotationTweener_ = std::make_unique<Tweener<FloatTween>>(proxyBehaviour_.Get());
        zoomTweener_ = std::make_unique<Tweener<FloatTween>>(proxyBehaviour_.Get());
        // Brings in an offset and rotation set before the start. The stored zoom follows through
        // CorrectOrthoSize below.
        ApplyOffset(offset_);
        ApplyRotation(rotation_);
    }
    // Recorded before the subscription, so the first late update does not report an unchanged
    // aspect as a change.
    lastAspect_ = ScreenAspect();
    CorrectOrthoSize(lastAspect_);
    // Starting again without DestroyService in between keeps the one subscription instead of
    // adding a second.
    if (!monitoring_) {
        aspectToken_ = engineBehaviour_.OnBehaviourLateUpdate.Add([this] { MonitorAspect(); });
        monitoring_ = true;
    }
    co_return;
}

// Returns null both when nothing could be built and when the copy has no camera; the callers then
// build a camera themselves.
pf::Camera* CameraManager::CameraFromTemplate(const std::string& path) {
    pf::SceneObject* copy = pf::BuildTemplate(pf::Resources::Load<pf::Template>(path), Engine::RootObject());
    if (!copy) return nullptr;
    if (Engine::OverrideObjectsLayer()) copy->SetLayerRecursively(Engine::ObjectsLayer());
    pf::Camera* camera = copy->GetComponentInChildren<pf::Camera>(true);
    if (!camera) {
        ZuLogger::LogWarning("Camera template `" + path + "` holds no camera; a built camera is used instead.");
        // The copy already sits under the engine's root, so it is removed here rather than left
        // there without a use.
        pf::DestroyImmediate(copy);
    }
    return camera;
}

// A template's camera keeps its own depth, projection, background and culling mask; only its
// position is set here. The settings inside the block apply to a built camera alone.
pf::Camera* CameraManager::MakeSceneCamera() {
    pf::Camera* camera = nullptr;
    if (!config.CustomCameraTemplate.empty() && pf::Resources::Load<pf::Template>(config.CustomCameraTemplate)) {
        camera = CameraFromTemplate(config.CustomCameraTemplate);
    } else if (!config.CustomCameraTemplate.empty()) {
        ZuLogger::LogWarning("Camera template `" + config.CustomCameraTemplate +
                             "` not found; a built camera is used instead.");
    }
    if (!camera) {
        camera = Engine::CreateObject<pf::Camera>("CameraManager");
        if (!camera) return nullptr;
        camera->SetDepth(0);
        camera->SetOrthographic(true);
        camera->SetBackgroundColor(pf::Color{0, 0, 0, 1});
        camera->SetAllowHDR(config.UseUICamera);
        // Decides which camera draws the UI. With an objects layer override the scene camera sees
        // that layer only, plus the UI layer when no UI camera exists to draw it. Without the
        // override it sees everything but the UI layer if there is a UI camera (for layer 5 the
        // mask is 0xFFFFFFDF), and otherwise keeps the mask it was created with.
        const std::uint32_t uiBit = CameraLayerBit(uiLayer_);
        if (Engine::OverrideObjectsLayer()) {
            const std::uint32_t objectsBit = CameraLayerBit(Engine::ObjectsLayer());
            camera->SetCullingMask(config.UseUICamera ? objectsBit : objectsBit | uiBit);
        } else if (config.UseUICamera) {
            camera->SetCullingMask(~uiBit);
        }
    }
    camera->transform()->SetPosition(config.InitialPosition);
    return camera;
}

// Follows the same template-or-built choice as MakeSceneCamera. Offset, rotation and zoom are
// applied to the scene camera alone, so the UI does not move with the view.
pf::Camera* CameraManager::MakeUICamera() {
    pf::Camera* camera = nullptr;
    if (!config.CustomUICameraTemplate.empty() && pf::Resources::Load<pf::Template>(config.CustomUICameraTemplate)) {
        camera = CameraFromTemplate(config.CustomUICameraTemplate);
    } else if (!config.CustomUICameraTemplate.empty()) {
        ZuLogger::LogWarning("Camera template `" + config.CustomUICameraTemplate +
                             "` not found; a built camera is used instead.");
    }
    if (!camera) {
        camera = Engine::CreateObject<pf::Camera>("UICamera");
        if (!camera) return nullptr;
        // One above the scene camera's depth of 0, so the UI is drawn after the scene. Clearing
        // only the depth below keeps the scene's picture underneath.
        camera->SetDepth(1);
        camera->SetOrthographic(true);
        camera->SetAllowHDR(false);
        camera->SetCullingMask(CameraLayerBit(uiLayer_));
        camera->SetClearFlags(pf::CameraClearFlags::Depth);
    }
    camera->transform()->SetPosition(config.InitialPosition);
    return camera;
}

// Can run without a completed start, as each part is checked first. Afterwards the setters still
// store their values but reach no camera.
void CameraManager::DestroyService() {
    if (monitoring_) {
        engineBehaviour_.OnBehaviourLateUpdate.Remove(aspectToken_);
        monitoring_ = false;
    }
    // The tweeners go before the camera's object, which carries the behaviour they run on.
    offsetTweener_.reset();
    rotationTweener_.reset();
    zoomTweener_.reset();
    if (thumbnailRenderTexture_) pf::DestroyImmediate(thumbnailRenderTexture_);
    if (camera_) pf::DestroyOrImmediate(camera_->gameObject());
    if (uiCamera_) pf::DestroyOrImmediate(uiCamera_->gameObject());
    camera_ = nullptr;
    uiCamera_ = nullptr;
}

// Fits the reference width to the screen but never shows more than the reference height. With 1920
// x 1080, an aspect of 2 gives 1920 / 2 / 200 = 4.8, a view 19.2 wide and 9.6 high. An aspect of
// 4:3 would give 7.2 and is cut to 5.4, so the sides are cropped to a width of 14.4. This replaces
// a size given through SetOrthoSize.
void CameraManager::CorrectOrthoSize(float aspect) {
    const float size = aspect > 0 ? std::clamp(ReferenceResolution().x / aspect / 200.0f, 0.0f, MaxOrthoSize())
                                  : MaxOrthoSize();
    orthoSize_ = size;
    ApplyZoom(zoom_);
}

void CameraManager::MonitorAspect() {
    const float aspect = ScreenAspect();
    // An exact comparison suffices, since the same screen size yields the same quotient. Resizing
    // at an equal aspect changes nothing.
    if (aspect == lastAspect_) return;
    lastAspect_ = aspect;
    // Raised before the refit, so a handler that reads OrthoSize still gets the size for the
    // previous aspect.
    OnAspectChanged.Raise(aspect);
    CorrectOrthoSize(aspect);
}

void CameraManager::ApplyOffset(pf::Vector2 offset) {
    if (!camera_) return;
    // Computed from the initial position rather than the current one, so repeated calls do not add
    // up. The camera's distance along z stays as configured.
    camera_->transform()->SetPosition(config.InitialPosition + pf::Vector3(offset.x, offset.y, 0));
}

void CameraManager::ApplyRotation(float rotation) {
    if (!camera_) return;
    camera_->transform()->SetRotation(pf::Quaternion::Euler(0, 0, rotation));
}

void CameraManager::ApplyZoom(float zoom) {
    if (!camera_) return;
    // Zoom shrinks the visible area: at size 5.4 a zoom of 0.5 gives 2.7, and a zoom of 1 is held
    // at 0.99 and gives 0.054. Only the applied value is clamped; zoom_ keeps what was set.
    camera_->SetOrthographicSize((1.0f - std::clamp(zoom, 0.0f, kMaxZoom)) * orthoSize_);
}

void CameraManager::SetOffset(pf::Vector2 offset) {
    // A tween left running would write its next step over the value set here. SetRotation and
    // SetZoom do the same for theirs.
    if (offsetTweener_ && offsetTweener_->IsRunning()) offsetTweener_->CompleteInstantly();
    offset_ = offset;
    ApplyOffset(offset);
}

void CameraManager::SetRotation(float rotation) {
    if (rotationTweener_ && rotationTweener_->IsRunning()) rotationTweener_->CompleteInstantly();
    rotation_ = rotation;
    ApplyRotation(rotation);
}

void CameraManager::SetZoom(float zoom) {
    if (zoomTweener_ && zoomTweener_->IsRunning()) zoomTweener_->CompleteInstantly();
    zoom_ = zoom;
    ApplyZoom(zoom);
}

// Holds until the screen's aspect next changes, when CorrectOrthoSize computes the size anew.
void CameraManager::SetOrthoSize(float size) {
    orthoSize_ = size;
    ApplyZoom(zoom_);
}

pf::Task<void> CameraManager::ChangeOffsetAsync(pf::Vector2 offset, float duration, EasingType easingType) {
    if (!offsetTweener_) {
        SetOffset(offset);
        co_return;
    }
    // Completed before the new tween starts, so two tweens never drive the offset together.
    // offset_ already holds the earlier tween's target, which makes that target the starting point
    // here.
    if (offsetTweener_->IsRunning()) offsetTweener_->CompleteInstantly();
    const pf::Vector2 from = offset_;
    offset_ = offset;
    // The vector tween works on three components, so the offset travels with z at 0 and is cut
    // back to two in the callback. The callback moves the camera without touching offset_, which
    // already holds the target.
    VectorTween tween(
        pf::Vector3(from.x, from.y, 0), pf::Vector3(offset.x, offset.y, 0), duration,
        [this](pf::Vector3 value) { ApplyOffset(pf::Vector2(value.x, value.y)); }, false, easingType);
    co_await offsetTweener_->RunAsync(tween);
}

pf::Task<void> CameraManager::ChangeRotationAsync(float rotation, float duration, EasingType easingType) {
    if (!rotationTweener_) {
        SetRotation(rotation);
        co_return;
    }
    if (rotationTweener_->IsRunning()) rotationTweener_->CompleteInstantly();
    const float from = rotation_;
    rotation_ = rotation;
    FloatTween tween(
        from, rotation, duration, [this](float value) { ApplyRotation(value); }, false, easingType);
    co_await rotationTweener_->RunAsync(tween);
}

pf::Task<void> CameraManager::ChangeZoomAsync(float zoom, float duration, EasingType easingType) {
    if (!zoomTweener_) {
        SetZoom(zoom);
        co_return;
    }
    if (zoomTweener_->IsRunning()) zoomTweener_->CompleteInstantly();
    const float from = zoom_;
    zoom_ = zoom;
    // The steps run over unclamped zoom values; ApplyZoom limits each one as it arrives.
    FloatTween tween(
        from, zoom, duration, [this](float value) { ApplyZoom(value); }, false, easingType);
    co_await zoomTweener_->RunAsync(tween);
}

bool CameraManager::RenderUI() const {
    if (uiCamera_) return uiCamera_->Enabled();
    // Without any camera the answer is false.
    return camera_ && (camera_->CullingMask() & CameraLayerBit(uiLayer_)) != 0;
}

void CameraManager::SetRenderUI(bool render) {
    if (uiCamera_) {
        uiCamera_->SetEnabled(render);
        return;
    }
    if (!camera_) return;
    const std::uint32_t bit = CameraLayerBit(uiLayer_);
    // Changes the UI layer's bit alone, so the other layers in the mask stay as they were.
    camera_->SetCullingMask(render ? camera_->CullingMask() | bit : camera_->CullingMask() & ~bit);
}

// Adds pixels and refresh rate as plain numbers: 1920 x 1080 at 60 is 1000 away from 1280 x 720 at
// 60, but only 84 away from 1920 x 1080 at 144.
int CameraManager::ResolutionDiff(const pf::Resolution& a, const pf::Resolution& b) {
    return std::abs(a.width - b.width) + std::abs(a.height - b.height) + std::abs(a.refreshRate - b.refreshRate);
}

int CameraManager::GetCurrentResolutionIndex() {
    const pf::Resolution current{pf::Screen::Width(), pf::Screen::Height(),
                                 pf::Screen::CurrentResolution().refreshRate};
    const std::vector<pf::Resolution> resolutions = pf::Screen::Resolutions();
    int picked = 0;
    int smallest = 0;
    for (int i = 0; i < static_cast<int>(resolutions.size()); ++i) {
        const int diff = ResolutionDiff(resolutions[i], current);
        // The first entry seeds the smallest difference, and accepting equal ones lets a later
        // entry win. An empty list skips the loop and returns 0.
        if (i == 0 || diff <= smallest) {
            picked = i;
            smallest = diff;
        }
    }
    return picked;
}

void CameraManager::SetResolution(pf::Vector2Int resolution, pf::FullScreenMode screenMode, int refreshRate) {
    pf::Screen::SetResolution(resolution.x, resolution.y, screenMode, refreshRate);
}

pf::Texture2D* CameraManager::CaptureThumbnail() {
    // DestroyService destroys the texture, and a capture after that makes a new one.
    if (!thumbnailRenderTexture_) {
        thumbnailRenderTexture_ = pf::RenderTexture::Create(std::max(1, config.ThumbnailResolution.x),
                                                            std::max(1, config.ThumbnailResolution.y), 24);
    }
    if (config.HideUIInThumbnails) SetRenderUI(false);
    ISaveLoadUI* saveLoadUI = nullptr;
    // Without a UI manager (a camera started on its own) there is no menu to hide, and nothing to log.
    const std::vector<IUIManager*> uiManagers = Engine::GetAllServices<IUIManager>();
    if (!uiManagers.empty()) saveLoadUI = uiManagers.front()->GetUI<ISaveLoadUI>();
    // Remembered so that the menu is shown again below only if it was hidden here.
    const bool saveLoadWasVisible = saveLoadUI && saveLoadUI->IsVisible();
    if (saveLoadWasVisible) saveLoadUI->Hide();

    if (camera_) {
        // The camera's own target is put back right after the render, or it would go on drawing
        // into the thumbnail instead of where it drew before.
        pf::RenderTexture* target = camera_->TargetTexture();
        camera_->SetTargetTexture(thumbnailRenderTexture_.Get());
        camera_->Render();
        camera_->SetTargetTexture(target);
    }
    // Rendered second into the same texture, so the UI lies over the scene. The UI camera is
    // rendered by a direct call, hence the check that the UI is meant to be drawn.
    if (uiCamera_ && RenderUI()) {
        pf::RenderTexture* target = uiCamera_->TargetTexture();
        uiCamera_->SetTargetTexture(thumbnailRenderTexture_.Get());
        uiCamera_->Render();
        uiCamera_->SetTargetTexture(target);
    }
    pf::Texture2D* thumbnail = TextureUtils::ToTexture2D(thumbnailRenderTexture_.Get());

    if (saveLoadWasVisible) saveLoadUI->Show();
    if (config.HideUIInThumbnails) SetRenderUI(true);
    return thumbnail;
}

pf::Task<void> CameraManager::SaveServiceStateAsync(GameStateMap& stateMap) {
    GameState state;
    state.OrthoSize = orthoSize_;
    state.Offset = offset_;
    state.Rotation = rotation_;
    state.Zoom = zoom_;
    if (camera_) {
        for (pf::ScriptBehaviour* component : camera_->gameObject()->GetComponents<pf::ScriptBehaviour>()) {
            // typeid on the dereferenced component names its actual class rather than the
            // ScriptBehaviour base; loading compares against the same short name.
            state.CameraComponents.push_back({pf::ShortTypeName(typeid(*component)), component->Enabled()});
        }
    }
    stateMap.SerializeObject(state);
    co_return;
}

pf::Task<void> CameraManager::LoadServiceStateAsync(const GameStateMap& stateMap) {
    // A save without this state loads as the defaults: offset, rotation and zoom return to 0,
    // while the size stays because its default of -1 is not applied.
    const GameState state = stateMap.DeserializeObject<GameState>().value_or(GameState{});
    if (state.OrthoSize > 0) SetOrthoSize(state.OrthoSize);
    // Going through the setters also ends running tweens, which would otherwise carry on over the
    // loaded view.
    SetOffset(state.Offset);
    SetRotation(state.Rotation);
    SetZoom(state.Zoom);
    for (const CameraComponent& saved : state.CameraComponents) {
        pf::ScriptBehaviour* match = nullptr;
        if (camera_) {
            for (pf::ScriptBehaviour* component : camera_->gameObject()->GetComponents<pf::ScriptBehaviour>()) {
                if (pf::ShortTypeName(typeid(*component)) == saved.TypeName) {
                    match = component;
                    break;
                }
            }
        }
        if (!match) {
            ZuLogger::LogWarning("Camera component `" + saved.TypeName +
                                 "` of the saved game is not on the camera; its state is skipped.");
            continue;
        }
        match->SetEnabled(saved.Enabled);
    }
    co_return;
}

} // namespace Kestrova
