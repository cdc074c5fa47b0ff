#pragma once
// The story camera: an orthographic scene camera looking at the actors and,
// optionally, a second camera drawing only the engine UI on top. The scene's
// scale follows from the reference resolution (100 pixels a scene unit), the
// view is refitted whenever the screen's aspect changes, and offset, rotation
// and zoom tween in scaled time for the camera command; it captures the save
// slots' thumbnails and keeps its view in game saves.
//
// Decided:
// - A saved camera component is matched only among the script components on
//   the scene camera's own object, by short class name; a name none of them
//   has is logged and skipped, so a save can neither reach other objects nor
//   switch the camera component itself off.
// - A camera template without a camera is logged and the built camera is used
//   in its place, so the service always has a camera to fit.
// - Offset, rotation and zoom set before the cameras exist are kept and
//   applied when they are made.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Camera.h"
#include "platform/engine/MathJson.h"
#include "platform/engine/Object.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Texture.h"
#include "platform/engine/Vector.h"
#include "platform/lib/Event.h"
#include "platform/lib/Json.h"
#include "story/engine/ActorServices.h"
#include "story/engine/Configuration.h"
#include "story/engine/IEngineBehaviour.h"
#include "story/engine/IEngineService.h"
#include "story/engine/common/EasingFunctions.h"
#include "story/engine/common/TweenValues.h"
#include "story/engine/common/Tweener.h"
#include "story/engine/state/IStatefulService.h"
#include "story/engine/state/StateMap.h"

namespace Kestrova {

class ProxyBehaviour;

struct CameraConfiguration : Configuration {
    // The resolution the background pictures are made for; fixes the scene scale.
    pf::Vector2Int ReferenceResolution{1920, 1080};
    // World position of both cameras before any offset.
    pf::Vector3 InitialPosition{0, 0, -10};
    // Resource path of a template carrying the scene camera; empty: a built one.
    std::string CustomCameraTemplate;
    bool UseUICamera = true;
    // Resource path of a template carrying the UI camera; empty: a built one.
    std::string CustomUICameraTemplate;
    // What the camera command eases with when a script names nothing.
    EasingType DefaultEasing = EasingType::Linear;
    pf::Vector2Int ThumbnailResolution{240, 140};
    bool HideUIInThumbnails = false;
};
PF_JSON_FIELDS(CameraConfiguration, ReferenceResolution, InitialPosition, CustomCameraTemplate, UseUICamera,
               CustomUICameraTemplate, DefaultEasing, ThumbnailResolution, HideUIInThumbnails);

class CameraManager : public IEngineService, public IStatefulService<GameStateMap>, public IThumbnailCamera {
public:
    // The largest zoom: the view never shrinks to nothing.
    static constexpr float kMaxZoom = 0.99f;

    struct CameraComponent {
        // The component's short class name.
        std::string TypeName;
        bool Enabled = false;
    };
    struct GameState {
        static constexpr std::string_view FullTypeName = "Kestrova.CameraManager+GameState";
        // 0 or less: not applied on load.
        float OrthoSize = -1;
        pf::Vector2 Offset;
        float Rotation = 0;
        float Zoom = 0;
        std::vector<CameraComponent> CameraComponents;
    };

    CameraManager(const CameraConfiguration& config, IEngineBehaviour& behaviour);
    ~CameraManager() override;

    pf::Task<void> InitializeServiceAsync() override;
    // Offset, rotation, zoom and size survive a state reset.
    void ResetService() override {}
    void DestroyService() override;
    pf::Task<void> SaveServiceStateAsync(GameStateMap& stateMap) override;
    pf::Task<void> LoadServiceStateAsync(const GameStateMap& stateMap) override;

    // Raised with the new width / height when the screen's aspect changes.
    pf::Event<float> OnAspectChanged;

    pf::Camera* Camera() const { return camera_.Get(); }
    void SetCamera(pf::Camera* camera) { camera_ = camera; }
    // None without a UI camera.
    pf::Camera* UICamera() const { return uiCamera_.Get(); }
    void SetUICamera(pf::Camera* camera) { uiCamera_ = camera; }

    // Scale, from the reference resolution (W, H).
    pf::Vector2 ReferenceResolution() const;
    float ReferenceAspect() const;
    // H / 200: 5.4 for 1920 x 1080.
    float MaxOrthoSize() const;
    // Always 100 pixels a scene unit.
    float PixelsPerUnit() const;
    // The reference picture's size in scene units (19.2 x 10.8 for 1920 x 1080).
    pf::Vector2 ReferenceSize() const;

    // Setting completes a running tween of the property, then applies at once.
    pf::Vector2 Offset() const { return offset_; }
    void SetOffset(pf::Vector2 offset);
    // Degrees around the view axis.
    float Rotation() const { return rotation_; }
    void SetRotation(float rotation);
    // 0 is no zoom; applied clamped to 0 .. kMaxZoom.
    float Zoom() const { return zoom_; }
    void SetZoom(float zoom);
    // The size fitted to the screen, before zoom.
    float OrthoSize() const { return orthoSize_; }
    void SetOrthoSize(float size);

    // Each completes a running tween of its property, stores the target at
    // once (a save during the tween records it), then tweens to it in scaled
    // time; 0 or less applies at once.
    pf::Task<void> ChangeOffsetAsync(pf::Vector2 offset, float duration, EasingType easingType = EasingType::Linear);
    pf::Task<void> ChangeRotationAsync(float rotation, float duration, EasingType easingType = EasingType::Linear);
    pf::Task<void> ChangeZoomAsync(float zoom, float duration, EasingType easingType = EasingType::Linear);
    EasingType DefaultEasintType() const { return config.DefaultEasing; }

    bool UseUICamera() const { return config.UseUICamera; }
    // Whether the UI is drawn: the UI camera's enabled flag, or without one
    // the UI layer in the scene camera's culling mask.
    bool RenderUI() const;
    void SetRenderUI(bool render);
    // The UI manager's object layer, read at start (its default without one).
    int UILayer() const { return uiLayer_; }

    static float ScreenAspect();
    static pf::FullScreenMode ScreenMode() { return pf::Screen::GetFullScreenMode(); }
    static pf::Vector2Int Resolution() { return {pf::Screen::Width(), pf::Screen::Height()}; }
    static int RefreshRate() { return pf::Screen::CurrentResolution().refreshRate; }
    // The position in the platform's list of the supported resolution nearest
    // the current one (|dw| + |dh| + |d refresh|; the later of equals wins).
    static int ResolutionIndex() { return GetCurrentResolutionIndex(); }
    static int GetCurrentResolutionIndex();
    static int ResolutionDiff(const pf::Resolution& a, const pf::Resolution& b);
    static void SetResolution(pf::Vector2Int resolution, pf::FullScreenMode screenMode, int refreshRate);

    // A new texture of the thumbnail size showing the current view, the UI
    // drawn unless HideUIInThumbnails, the save-and-load menu never.
    pf::Texture2D* CaptureThumbnail() override;

    CameraConfiguration config;

private:
    void CorrectOrthoSize(float aspect);
    void MonitorAspect();
    void ApplyOffset(pf::Vector2 offset);
    void ApplyRotation(float rotation);
    void ApplyZoom(float zoom);
    pf::Camera* MakeSceneCamera();
    pf::Camera* MakeUICamera();
    static pf::Camera* CameraFromTemplate(const std::string& path);

    IEngineBehaviour& engineBehaviour_;
    pf::Ref<pf::RenderTexture> thumbnailRenderTexture_;
    pf::Ref<pf::Camera> camera_;
    pf::Ref<pf::Camera> uiCamera_;
    pf::Ref<ProxyBehaviour> proxyBehaviour_;
    float lastAspect_ = 0;
    float orthoSize_ = 0;
    pf::Vector2 offset_;
    float rotation_ = 0;
    float zoom_ = 0;
    std::unique_ptr<Tweener<VectorTween>> offsetTweener_;
    std::unique_ptr<Tweener<FloatTween>> rotationTweener_;
    std::unique_ptr<Tweener<FloatTween>> zoomTweener_;
    int uiLayer_;
    pf::EventToken aspectToken_{};
    bool monitoring_ = false;
};
PF_JSON_FIELDS(CameraManager::CameraComponent, TypeName, Enabled);
PF_JSON_FIELDS(CameraManager::GameState, OrthoSize, Offset, Rotation, Zoom, CameraComponents);

} // namespace Kestrova
