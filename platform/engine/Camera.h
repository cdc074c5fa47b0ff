#pragma once
// Cameras without a GPU: every setting is kept and readable, projections are
// computed exactly, and a "render" is the headless picture of a camera: its
// pixel rect cleared to the background colour.
//
// Decided:
// - Main() is the first camera, in the order cameras were enabled, that is
//   enabled, active in the hierarchy and tagged "MainCamera"; AllCameras()
//   lists the enabled, active cameras in that same order.
// - FindCameraForLayer(layer) is the first of AllCameras() whose culling
//   mask has the layer's bit; none for a layer outside 0..31.
// - Aspect() is pixel width / pixel height of the pixel rect (the target
//   texture's size when there is one, else the screen's), unless SetAspect
//   fixed it; ResetAspect() goes back to the computed value. A zero-height
//   pixel rect gives aspect 0.
// - Mappings use the camera's world position and rotation only (the
//   transform's scale plays no part). Viewport z and screen z are distances
//   in world units along the camera's forward axis. A point in the camera's
//   plane (depth 0) under perspective keeps its unprojected x and y instead
//   of dividing by zero. Screen->viewport over a zero-size pixel rect gives 0
//   on that axis.
// - ScreenPointToRay starts on the near plane: under perspective it points
//   away from the camera's position through that point, orthographic rays
//   point along the camera's forward axis.
// - Headless rendering (Render(), and each frame's render phase):
//   SolidColor and Skybox clear the pixel rect to the background colour
//   (Skybox has no sky here), Depth and Nothing leave the picture as it was.
//   With a target texture the pixels are written into it; without one the
//   clear is recorded as the frame's screen picture (ScreenCapture reads it;
//   a frame whose cameras clear nothing shows opaque black).
// - The render phase (installed on the current engine the first time a
//   camera is enabled or a capture is asked for) renders every enabled,
//   active camera in depth order (equal depths: enable order), then the
//   screen captures that are due. Render() on demand also works on a
//   disabled camera.
// - Post-image passes: behaviours on the camera's object that implement
//   ImageEffect and are active and enabled get OnRenderImage(source,
//   destination) after the camera rendered, in component order, chained
//   through temporary targets; the last one's destination is the camera's
//   target texture, or none for the screen. Graphics::Blit copies pixels
//   (the material is recorded, not run: no shader executes headless, so a
//   blit to the screen leaves the screen picture as the camera left it).
#include <cstdint>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Matrix4x4.h"
#include "platform/engine/Ray.h"
#include "platform/engine/Rect.h"
#include "platform/engine/Vector.h"
#include "platform/lib/Color.h"

namespace pf {

class Engine;
class Material;
class RenderTexture;

// Numbered as game code expects.
enum class CameraClearFlags { Skybox = 1, SolidColor = 2, Depth = 3, Nothing = 4 };

// Mixed into a behaviour on a camera's object to post-process its picture.
class ImageEffect {
public:
    virtual ~ImageEffect() = default;
    // destination none means the screen.
    virtual void OnRenderImage(RenderTexture* source, RenderTexture* destination) = 0;
};

class Graphics {
public:
    Graphics() = delete;
    // Copies source's pixels into destination (none: the screen), clipped to
    // the smaller size; a null source copies nothing.
    static void Blit(RenderTexture* source, RenderTexture* destination, Material* material = nullptr,
                     int pass = -1);
    static int BlitCount();
    static Material* LastBlitMaterial();
    static void ResetCounters();
};

class Camera : public Behaviour {
public:
    Camera();
    Camera(const Camera& other);
    ~Camera() override;

    static Camera* Main();
    static std::vector<Camera*> AllCameras();
    static int AllCamerasCount();
    static Camera* FindCameraForLayer(int layer);

    Color BackgroundColor() const { return backgroundColor_; }
    void SetBackgroundColor(Color color) { backgroundColor_ = color; }
    CameraClearFlags ClearFlags() const { return clearFlags_; }
    void SetClearFlags(CameraClearFlags flags) { clearFlags_ = flags; }
    bool Orthographic() const { return orthographic_; }
    void SetOrthographic(bool orthographic) { orthographic_ = orthographic; }
    float OrthographicSize() const { return orthographicSize_; }
    void SetOrthographicSize(float size) { orthographicSize_ = size; }
    // Vertical, in degrees.
    float FieldOfView() const { return fieldOfView_; }
    void SetFieldOfView(float degrees) { fieldOfView_ = degrees; }
    float NearClipPlane() const { return nearClip_; }
    void SetNearClipPlane(float distance) { nearClip_ = distance; }
    float FarClipPlane() const { return farClip_; }
    void SetFarClipPlane(float distance) { farClip_ = distance; }
    float Depth() const { return depth_; }
    void SetDepth(float depth) { depth_ = depth; }
    std::uint32_t CullingMask() const { return cullingMask_; }
    void SetCullingMask(std::uint32_t mask) { cullingMask_ = mask; }
    bool AllowHDR() const { return allowHDR_; }
    void SetAllowHDR(bool allow) { allowHDR_ = allow; }
    bool AllowMSAA() const { return allowMSAA_; }
    void SetAllowMSAA(bool allow) { allowMSAA_ = allow; }

    RenderTexture* TargetTexture() const;
    void SetTargetTexture(RenderTexture* texture);

    // Normalised viewport rect, (0, 0, 1, 1) by default.
    Rect GetRect() const { return rect_; }
    void SetRect(const Rect& rect) { rect_ = rect; }
    Rect PixelRect() const;
    void SetPixelRect(const Rect& pixels);
    int PixelWidth() const;
    int PixelHeight() const;
    float Aspect() const;
    void SetAspect(float aspect) { aspectOverride_ = aspect; }
    void ResetAspect() { aspectOverride_ = -1.f; }

    Matrix4x4 ProjectionMatrix() const;
    // World to view space (view space looks down -z, the OpenGL convention).
    Matrix4x4 WorldToCameraMatrix() const;

    Vector3 WorldToViewportPoint(Vector3 world) const;
    Vector3 ViewportToWorldPoint(Vector3 viewport) const;
    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    Vector3 ScreenToViewportPoint(Vector3 screen) const;
    Vector3 ViewportToScreenPoint(Vector3 viewport) const;
    Ray ScreenPointToRay(Vector3 screen) const;
    Ray ViewportPointToRay(Vector3 viewport) const;

    // Renders once now (see the header note).
    void Render();
    // Renders made by this camera, by the render phase or on demand.
    int RenderCount() const { return renderCount_; }
    // Renders of every camera since start (or the last test reset).
    static int TotalRenderCount();

    // Adds the render phase to the engine unless it already has it.
    static void InstallRenderPhase(Engine& engine);

    void OnEnable() override;
    void OnDisable() override;

private:
    Vector3 WorldToLocal(Vector3 world) const;
    Vector3 LocalToWorld(Vector3 local) const;
    Vector2 TargetSize() const;
    void RenderNow();

    Color backgroundColor_{0.192157f, 0.301961f, 0.474510f, 0.019608f};
    CameraClearFlags clearFlags_ = CameraClearFlags::Skybox;
    bool orthographic_ = false;
    float orthographicSize_ = 5.f;
    float fieldOfView_ = 60.f;
    float nearClip_ = 0.3f;
    float farClip_ = 1000.f;
    float depth_ = 0.f;
    std::uint32_t cullingMask_ = 0xFFFFFFFFu;
    bool allowHDR_ = true;
    bool allowMSAA_ = true;
    Ref<RenderTexture> targetTexture_;
    Rect rect_{0.f, 0.f, 1.f, 1.f};
    float aspectOverride_ = -1.f;
    int renderCount_ = 0;
    std::uint64_t enableOrder_ = 0;
};

namespace detail {
// One clear of the screen picture, in screen pixels.
struct ScreenClear {
    Rect pixels;
    Color32 color;
};
// The clears of the last completed render phase, in order.
const std::vector<ScreenClear>& LastScreenPicture();
// Called by the render phase after the cameras ran.
void RunDueCaptures();
void ResetCaptures();
} // namespace detail

void RegisterCameraTypes();

} // namespace pf
