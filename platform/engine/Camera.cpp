/*
 * Keeps the list of enabled cameras and turns their settings into pixel rects, projections, point
 * mappings and headless pictures. Enabling a camera lists it in one process-wide registry and
 * hooks the render phase onto the current engine. That phase renders the cameras by depth,
 * publishes the screen clears they recorded, then runs the captures that are due, so a capture
 * sees the picture just finished. The mappings chain world, viewport and screen space through the
 * pixel rect and aspect, so a change of target size or viewport rect shifts them together. The
 * shared state is static and has no lock.
 */
#include "platform/engine/Camera.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <memory>

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Material.h"
#include "platform/engine/Mathf.h"
#include "platform/engine/Quaternion.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Texture.h"
#include "platform/engine/Transform.h"
#include "platform/engine/TypeRegistry.h"

namespace pf {

namespace {

// State shared by the cameras, the blits and the captures. Cameras are held as raw pointers, so a
// camera must leave the list before its memory goes; OnDisable and the destructor both see to
// that. Clears gather in framePicture and move to lastPicture when a render phase ends.
struct CameraRegistry {
    // Enabled cameras in the order they were enabled.
    std::vector<Camera*> enabled;
    std::uint64_t nextEnableOrder = 1;
    int totalRenders = 0;
    std::vector<detail::ScreenClear> framePicture;
    std::vector<detail::ScreenClear> lastPicture;
    int blitCount = 0;
    Ref<Material> lastBlitMaterial;
};

CameraRegistry& Cameras() {
    static CameraRegistry registry;
    return registry;
}

// Does nothing when the camera is not listed, so it can be called twice, as happens when a
// disabled camera is destroyed.
void RemoveEnabled(Camera* camera) {
    auto& list = Cameras().enabled;
    list.erase(std::remove(list.begin(), list.end(), camera), list.end());
}

// A zero divisor gives 0 rather than infinity or NaN. In WorldToViewportPoint that puts the point
// at the centre, 0.5, on that axis.
float SafeDivide(float a, float b) { return b == 0.f ? 0.f : a / b; }

// Clears a pixel area of a render target; the area is clipped to the target.
void ClearTarget(RenderTexture& target, const Rect& pixels, Color32 color) {
    // Rounds outwards, so partly covered pixels are cleared too: x 10.5 with width 4 clears
    // columns 10 to 14. An area wholly outside the target leaves an empty range, and the loops
    // write nothing.
    int x0 = std::max(0, static_cast<int>(std::floor(pixels.x)));
    int y0 = std::max(0, static_cast<int>(std::floor(pixels.y)));
    int x1 = std::min(target.Width(), static_cast<int>(std::ceil(pixels.x + pixels.width)));
    int y1 = std::min(target.Height(), static_cast<int>(std::ceil(pixels.y + pixels.height)));
    if (x0 == 0 && y0 == 0 && x1 == target.Width() && y1 == target.Height()) {
        target.Fill(color);
        return;
    }
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) target.WritePixel(x, y, color);
}

void CopyPixels(RenderTexture& source, RenderTexture& destination) { destination.CopyFrom(source); }

void RunRenderPhase() {
    // Works on a snapshot, because rendering runs image effects that may enable, disable or
    // destroy cameras and so change the registry list. A camera enabled during the phase waits for
    // the next one.
    std::vector<Ref<Camera>> cameras;
    for (Camera* c : Camera::AllCameras()) cameras.emplace_back(c);
    // The stable sort keeps enable order among equal depths: A, B, C with depths 1, 0, 1 render as
    // B, A, C.
    std::stable_sort(cameras.begin(), cameras.end(),
                     [](const Ref<Camera>& a, const Ref<Camera>& b) { return a.Raw()->Depth() < b.Raw()->Depth(); });
    for (const Ref<Camera>& camera : cameras) {
        // An earlier camera's image pass may have switched this one off.
        if (!camera || !camera->IsActiveAndEnabled()) continue;
        // An exception from one camera is logged here so that the remaining cameras and the
        // captures still run.
        try {
            camera->Render();
        } catch (const std::exception& error) {
            LogException(error);
        }
    }
    auto& reg = Cameras();
    // The picture must be published before the captures run, as they read lastPicture. Clears
    // recorded by a Render() call between two phases are in framePicture too and become part of
    // the next published picture.
    reg.lastPicture = std::move(reg.framePicture);
    reg.framePicture.clear();
    detail::RunDueCaptures();
}

} // namespace

// --- Graphics ---

void Graphics::Blit(RenderTexture* source, RenderTexture* destination, Material* material, int /*pass*/) {
    auto& reg = Cameras();
    // Counted before the null and same-texture checks, so a blit that copies nothing still shows
    // in the counters, and a blit without a material resets the last one to none.
    ++reg.blitCount;
    reg.lastBlitMaterial = material;
    if (!source || !destination || source == destination) return;
    CopyPixels(*source, *destination);
}

int Graphics::BlitCount() { return Cameras().blitCount; }
Material* Graphics::LastBlitMaterial() { return Cameras().lastBlitMaterial.Get(); }
void Graphics::ResetCounters() {
    Cameras().blitCount = 0;
    Cameras().lastBlitMaterial.Reset();
}

// --- Camera ---

Camera::Camera() = default;

// Copies the settings but not the render count or enable order, which start afresh. The copy joins
// the registry through its own OnEnable.
Camera::Camera(const Camera& other)
    : Behaviour(other), backgroundColor_(other.backgroundColor_), clearFlags_(other.clearFlags_),
      orthographic_(other.orthographic_), orthographicSize_(other.orthographicSize_),
      fieldOfView_(other.fieldOfView_), nearClip_(other.nearClip_), farClip_(other.farClip_),
      depth_(other.depth_), cullingMask_(other.cullingMask_), allowHDR_(other.allowHDR_),
      allowMSAA_(other.allowMSAA_), targetTexture_(other.targetTexture_), rect_(other.rect_),
      aspectOverride_(other.aspectOverride_) {}

Camera::~Camera() { RemoveEnabled(this); }

void Camera::OnEnable() {
    // Removing first prevents a double entry and moves a re-enabled camera to the end. With A and
    // B both tagged as main, switching A off and on again makes B the result of Main().
    RemoveEnabled(this);
    enableOrder_ = Cameras().nextEnableOrder++;
    Cameras().enabled.push_back(this);
    if (Engine* engine = Engine::Current()) InstallRenderPhase(*engine);
}

void Camera::OnDisable() { RemoveEnabled(this); }

Camera* Camera::Main() {
    for (Camera* c : Cameras().enabled)
        if (c->IsActiveAndEnabled() && !c->IsDying() && c->CompareTag("MainCamera")) return c;
    return nullptr;
}

std::vector<Camera*> Camera::AllCameras() {
    std::vector<Camera*> out;
    for (Camera* c : Cameras().enabled)
        if (c->IsActiveAndEnabled() && !c->IsDying()) out.push_back(c);
    return out;
}

int Camera::AllCamerasCount() { return static_cast<int>(AllCameras().size()); }

Camera* Camera::FindCameraForLayer(int layer) {
    // Besides refusing unknown layers, this keeps the shift below defined, since shifting a 32-bit
    // value by 32 or more is not. Layer 5 tests bit 0x20.
    if (layer < 0 || layer > 31) return nullptr;
    std::uint32_t bit = 1u << layer;
    for (Camera* c : AllCameras())
        if (c->CullingMask() & bit) return c;
    return nullptr;
}

RenderTexture* Camera::TargetTexture() const { return targetTexture_.Get(); }
void Camera::SetTargetTexture(RenderTexture* texture) { targetTexture_ = texture; }

Vector2 Camera::TargetSize() const {
    if (RenderTexture* t = targetTexture_.Get())
        return {static_cast<float>(t->Width()), static_cast<float>(t->Height())};
    return {static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())};
}

Rect Camera::PixelRect() const {
    // The viewport rect is cut to the unit square: a rect reaching past the
    // screen only draws its visible part.
    float x0 = Mathf::Clamp01(rect_.x), y0 = Mathf::Clamp01(rect_.y);
    // The far edge is clamped separately from the near one, so cutting one side shrinks the rect
    // instead of sliding it. On an 800 pixel wide target, x -0.25 with width 1 becomes 0 to 0.75,
    // or 600 pixels.
    float x1 = Mathf::Clamp01(rect_.x + rect_.width), y1 = Mathf::Clamp01(rect_.y + rect_.height);
    Vector2 size = TargetSize();
    return {x0 * size.x, y0 * size.y, std::max(0.f, x1 - x0) * size.x, std::max(0.f, y1 - y0) * size.y};
}

// Stores fractions of the present target size, not pixels: 400 pixels on an 800 wide target is
// kept as 0.5 and becomes 800 pixels if the target grows to 1600. Values past the target are kept
// here and cut in PixelRect.
void Camera::SetPixelRect(const Rect& pixels) {
    Vector2 size = TargetSize();
    rect_ = {SafeDivide(pixels.x, size.x), SafeDivide(pixels.y, size.y), SafeDivide(pixels.width, size.x),
             SafeDivide(pixels.height, size.y)};
}

int Camera::PixelWidth() const { return static_cast<int>(std::lround(PixelRect().width)); }
int Camera::PixelHeight() const { return static_cast<int>(std::lround(PixelRect().height)); }

float Camera::Aspect() const {
    // A negative override means "computed", so an aspect fixed at 0 still counts as fixed.
    if (aspectOverride_ >= 0.f) return aspectOverride_;
    Rect r = PixelRect();
    return SafeDivide(r.width, r.height);
}

Matrix4x4 Camera::ProjectionMatrix() const {
    float aspect = Aspect();
    if (orthographic_) {
        // The orthographic size is half the view's height: size 5 with aspect 1.6 spans 8 units to
        // each side.
        float hw = orthographicSize_ * aspect;
        return Matrix4x4::Ortho(-hw, hw, -orthographicSize_, orthographicSize_, nearClip_, farClip_);
    }
    return Matrix4x4::Perspective(fieldOfView_, aspect, nearClip_, farClip_);
}

Matrix4x4 Camera::WorldToCameraMatrix() const {
    const Transform* t = transform();
    Vector3 position = t ? t->Position() : Vector3::zero;
    Quaternion rotation = t ? t->Rotation() : Quaternion::identity;
    // The inverse transform leaves points ahead of the camera at positive z; the scale then flips
    // the axis, so a point 5 units ahead ends at z -5.
    return Matrix4x4::Scale({1.f, 1.f, -1.f}) * Matrix4x4::InverseTRS(position, rotation, Vector3::one);
}

Vector3 Camera::WorldToLocal(Vector3 world) const {
    const Transform* t = transform();
    if (!t) return world;
    return Quaternion::Inverse(t->Rotation()) * (world - t->Position());
}

Vector3 Camera::LocalToWorld(Vector3 local) const {
    const Transform* t = transform();
    if (!t) return local;
    return t->Position() + t->Rotation() * local;
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
    Vector3 local = WorldToLocal(world);
    float aspect = Aspect();
    float halfH, halfW;
    if (orthographic_) {
        halfH = orthographicSize_;
    } else {
        float tanHalf = std::tan(fieldOfView_ * 0.5f * Mathf::Deg2Rad);
        // Points in the camera's own plane keep their unprojected offsets.
        float depth = local.z == 0.f ? 1.f : local.z;
        // Half the view's height at the point's depth: a 60 degree field of view at depth 10 gives
        // about 5.77, so a point 5.77 above the axis maps to y 1. Behind the camera the depth is
        // negative, which mirrors x and y; callers can tell by the negative z returned.
        halfH = depth * tanHalf;
    }
    halfW = halfH * aspect;
    return {0.5f + 0.5f * SafeDivide(local.x, halfW), 0.5f + 0.5f * SafeDivide(local.y, halfH), local.z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const {
    float ndcX = viewport.x * 2.f - 1.f;
    float ndcY = viewport.y * 2.f - 1.f;
    float aspect = Aspect();
    // Inverse of WorldToViewportPoint, with viewport.z as the depth. Under perspective, z 0
    // collapses every viewport point onto the camera's position.
    float halfH = orthographic_ ? orthographicSize_
                                : viewport.z * std::tan(fieldOfView_ * 0.5f * Mathf::Deg2Rad);
    return LocalToWorld({ndcX * halfH * aspect, ndcY * halfH, viewport.z});
}

Vector3 Camera::ScreenToViewportPoint(Vector3 screen) const {
    Rect r = PixelRect();
    return {SafeDivide(screen.x - r.x, r.width), SafeDivide(screen.y - r.y, r.height), screen.z};
}

Vector3 Camera::ViewportToScreenPoint(Vector3 viewport) const {
    Rect r = PixelRect();
    return {r.x + viewport.x * r.width, r.y + viewport.y * r.height, viewport.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const { return ViewportToScreenPoint(WorldToViewportPoint(world)); }

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const { return ViewportToWorldPoint(ScreenToViewportPoint(screen)); }

Ray Camera::ViewportPointToRay(Vector3 viewport) const {
    Vector3 onNear = ViewportToWorldPoint({viewport.x, viewport.y, nearClip_});
    if (orthographic_) {
        const Transform* t = transform();
        return Ray(onNear, t ? t->Forward() : Vector3::forward);
    }
    const Transform* t = transform();
    Vector3 eye = t ? t->Position() : Vector3::zero;
    Vector3 direction = onNear - eye;
    // A zero near plane puts every point on the eye: aim through the far plane instead.
    if (direction.SqrMagnitude() == 0.f) direction = ViewportToWorldPoint({viewport.x, viewport.y, 1.f}) - eye;
    return Ray(onNear, direction);
}

Ray Camera::ScreenPointToRay(Vector3 screen) const { return ViewportPointToRay(ScreenToViewportPoint(screen)); }

int Camera::TotalRenderCount() { return Cameras().totalRenders; }

void Camera::Render() { RenderNow(); }

void Camera::RenderNow() {
    ++renderCount_;
    ++Cameras().totalRenders;
    RenderTexture* target = targetTexture_.Get();
    bool clears = clearFlags_ == CameraClearFlags::SolidColor || clearFlags_ == CameraClearFlags::Skybox;
    Color32 color = backgroundColor_.ToColor32();
    Rect pixels = PixelRect();

    if (clears) {
        if (target) ClearTarget(*target, pixels, color);
        else Cameras().framePicture.push_back({pixels, color});
    }

    // The effects are collected before any of them runs, so one that adds or removes components
    // cannot disturb the walk over the component list.
    std::vector<std::pair<Ref<Component>, ImageEffect*>> effects;
    if (SceneObject* owner = gameObject())
        for (const auto& c : owner->Components()) {
            auto* behaviour = dynamic_cast<Behaviour*>(c.get());
            auto* effect = dynamic_cast<ImageEffect*>(c.get());
            if (behaviour && effect && !c->IsDying() && behaviour->IsActiveAndEnabled())
                effects.emplace_back(c.get(), effect);
        }
    if (effects.empty()) return;

    // A zero-size pixel rect still gets 1x1 temporaries.
    int w = std::max(1, PixelWidth()), h = std::max(1, PixelHeight());
    RenderTexture* source = RenderTexture::GetTemporary(w, h);
    if (target) CopyPixels(*target, *source);
    else source->Fill(clears ? color : Color32{0, 0, 0, 255});
    for (std::size_t i = 0; i < effects.size(); ++i) {
        bool last = i + 1 == effects.size();
        // With two effects the chain is temporary 1 to temporary 2, then temporary 2 to the
        // target. Each pass releases its source, and after the last one source holds the camera's
        // own target (or null), which is not released here.
        RenderTexture* destination = last ? target : RenderTexture::GetTemporary(w, h);
        if (effects[i].first) {
            try {
                effects[i].second->OnRenderImage(source, destination);
            } catch (const std::exception& error) {
                LogException(error);
            }
        }
        RenderTexture::ReleaseTemporary(source);
        source = destination;
    }
}

void Camera::InstallRenderPhase(Engine& engine) {
    // The hook owns a token: when the engine drops its hooks (it is gone, or
    // was reset), the token expires and the next call installs afresh.
    static Engine* installedOn = nullptr;
    static std::weak_ptr<int> installed;
    static bool resetHookAdded = false;
    // Registered once per process, however many engines come and go. The reset leaves the enabled
    // list alone, since live cameras are still in it.
    if (!resetHookAdded) {
        resetHookAdded = true;
        Engine::AddStaticResetHook([] {
            auto& reg = Cameras();
            reg.totalRenders = 0;
            reg.framePicture.clear();
            reg.lastPicture.clear();
            reg.blitCount = 0;
            reg.lastBlitMaterial.Reset();
            detail::ResetCaptures();
        });
    }
    // Both tests are needed: a new engine may be created at the address of an old one, and then
    // the expired token tells them apart.
    if (installedOn == &engine && !installed.expired()) return;
    auto token = std::make_shared<int>(0);
    installed = token;
    installedOn = &engine;
    // Once this function returns, the hook's copy is the sole owner of the token, so its lifetime
    // follows the hook's.
    engine.AddPhaseHook(FramePhase::Render, [token] { RunRenderPhase(); });
}

// The reference is to the registry's own vector, which the next render phase or a static reset
// overwrites; copy it to keep a picture longer.
const std::vector<detail::ScreenClear>& detail::LastScreenPicture() { return Cameras().lastPicture; }

void RegisterCameraTypes() { TypeRegistry::Register<Camera, Behaviour>("pf.Camera"); }

} // namespace pf
