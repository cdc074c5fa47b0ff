// The UI manager's per-frame step, screen metrics and widget helpers.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "core/app/CoreResources.h"
#include "core/app/Roles.h"
#include "core/app/ZuObjectFinder.h"
#include "core/log/ZuLogger.h"
#include "core/text/LocalizationDB.h"
#include "core/ui/ZuUIManager.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Finding.h"
#include "platform/engine/Input.h"
#include "platform/engine/KeyCode.h"
#include "platform/engine/Material.h"
#include "platform/engine/Mathf.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Texture.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/TextureWidget.h"
#include "platform/ui/UiRoot.h"

namespace {

// SetScreenCamera compares the main camera's aspect with this using a strict less-than: 2048x1536
// (1.33) counts as a pad, 1920x1080 (1.78) does not, and neither does a ratio of exactly 1.4.
constexpr float kPadAspect = 1.4f;
const char kFallbackTexture[] = "UI_Mark.png";

// Gives null both when no CoreResources role is present and when the load yields nothing, so a
// caller's dynamic_cast covers both cases with one check.
pf::Asset* LoadAsset(const std::string& fileName) {
    auto* resources = dw::RoleOf<dw::CoreResources>();
    return resources ? resources->LoadAsset(fileName) : nullptr;
}

// ceil(value * 10) / 10, the ceiling taken in double precision.
float CeilTenth(float value) { return static_cast<float>(std::ceil(static_cast<double>(value * 10.0f)) / 10.0); }

} // namespace

// Polls the pixel size against the last one seen. Initialize does not record that size, so the
// first Update runs both steps again unless the stored fields already match.
void ZuUIManager::Update() {
    if (pf::Input::GetKeyUp(pf::KeyCode::Escape)) OnBack();
    if (pf::Screen::Width() != screenOrgWidth_ || pf::Screen::Height() != screenOrgHeight_) {
        // The new size is stored before the recompute, so one resize leads to one recompute and
        // not one per frame.
        screenOrgWidth_ = pf::Screen::Width();
        screenOrgHeight_ = pf::Screen::Height();
        SetScreenCamera();
        SetUIScreenSize();
    }
}

void ZuUIManager::Initialize() {
    SetScreenCamera();
    SetUIScreenSize();
}

// Just stores the object. The camera below it is looked up at the next SetScreenCamera, such as
// the one in Initialize.
void ZuUIManager::set_p_goUIRoot(pf::SceneObject* root) { goUIRoot_ = root; }

// The reference is held as a plain component, hence the cast back; an empty reference gives null.
pf::Camera* ZuUIManager::p_uiRootCamera() const { return dynamic_cast<pf::Camera*>(uiRootCamera_.Get()); }

void ZuUIManager::set_p_uiRootCamera(pf::Camera* camera) { uiRootCamera_ = pf::Ref<pf::Component>(camera); }

// Settles the pad flag from the main camera, then narrows the UI root down to its camera object.
// With no main camera nothing changes, and isPadScreen_ keeps its last value. goUIRoot_ is
// overwritten with the search result, so afterwards it no longer names the object passed to
// set_p_goUIRoot.
void ZuUIManager::SetScreenCamera() {
    pf::Camera* main = pf::Camera::Main();
    if (!main) return;
    isPadScreen_ = main->Aspect() < kPadAspect;
    if (!goUIRoot_) return;
    // FindChild answers the root itself once it is the camera object.
    goUIRoot_ = ZuObjectFinder::FindChild(goUIRoot_.Get(), "Camera");
    if (goUIRoot_) set_p_uiRootCamera(goUIRoot_->GetComponent<pf::Camera>());
}

// Measures how much of the UI root's own space the UI camera covers. It finds the UiRoot itself
// and does not read goUIRoot_, so it works whether or not a root was set. If the root, its
// "Camera" child or the camera component is absent, the design size stands.
void ZuUIManager::SetUIScreenSize() {
    pf::Vector2 size{UI_SCREEN_WIDTH, UI_SCREEN_HEIGHT};
    pf::ui::UiRoot* root = pf::FindObjectOfType<pf::ui::UiRoot>();
    pf::SceneObject* cameraObject = root ? ZuObjectFinder::FindChild(root->gameObject(), "Camera") : nullptr;
    pf::Camera* camera = cameraObject ? cameraObject->GetComponent<pf::Camera>() : nullptr;
    if (camera) {
        const pf::Rect pixels = camera->PixelRect();
        pf::Vector3 min = camera->ScreenToWorldPoint(pf::Vector3{pixels.XMin(), pixels.YMin(), 0.0f});
        pf::Vector3 max = camera->ScreenToWorldPoint(pf::Vector3{pixels.XMax(), pixels.YMax(), 0.0f});
        // Going into the root's local space divides out the root's scale, so the result is in the
        // units widgets are laid out in, not world units.
        min = root->transform()->InverseTransformPoint(min);
        max = root->transform()->InverseTransformPoint(max);
        const int minX = pf::Mathf::RoundToInt(min.x), minY = pf::Mathf::RoundToInt(min.y);
        const int maxX = pf::Mathf::RoundToInt(max.x), maxY = pf::Mathf::RoundToInt(max.y);
        // Adding absolute values gives the span while the root's origin lies inside the view:
        // edges at -640 and 640 make 1280. Each edge is rounded first, so the size is a whole
        // number.
        size = pf::Vector2{static_cast<float>(std::abs(minX) + std::abs(maxX)),
                           static_cast<float>(std::abs(maxY) + std::abs(minY))};
    }
    uiScreenSize_ = size;
}

// The surplus over the design size: a view 280 units wider gives x = 280. It is zero when
// SetUIScreenSize fell back, and negative on an axis where the view is smaller.
pf::Vector3 ZuUIManager::GetIncreaseUIScreenSizeForRootSize() const {
    return pf::Vector3{uiScreenSize_.x - UI_SCREEN_WIDTH, uiScreenSize_.y - UI_SCREEN_HEIGHT, 0.0f};
}

// The width is never below 1280. Off the pad the height is at least 720, so 1024x600 gives {1280,
// 720}; on a pad it is the longer side instead, so 1024x768 gives {1280, 1024}.
std::pair<int, int> ZuUIManager::GetTightDimensions() const {
    const int width = pf::Screen::Width();
    const int height = pf::Screen::Height();
    const int tightHeight = isPadScreen_ ? std::max(width, height) : std::max(720, height);
    return {std::max(1280, width), tightHeight};
}

// The scale is set outright but posY is added to the current position, so a second call on the
// same target moves it again while its scale stays put.
void ZuUIManager::PadSkinSize(pf::SceneObject* target, float size, float posY) const {
    if (!isPadScreen_ || !pf::IsValid(target)) return;
    pf::Transform* t = target->transform();
    t->SetLocalScale(pf::Vector3{size, size, 1.0f});
    pf::Vector3 position = t->LocalPosition();
    position.y += posY;
    t->SetLocalPosition(position);
}

// Stretches one axis, chosen by comparing design size to display size per axis; the smaller ratio
// decides. When the ratios are equal on a display that is not square, x and y stay as they are.
// The result builds on the current scale, so repeated calls accumulate.
void ZuUIManager::ObjectSizeUpToMatchScreen(pf::SceneObject* target) const {
    if (!pf::IsValid(target)) return;
    const int width = pf::Screen::Width();
    const int height = pf::Screen::Height();
    const float rw = UI_SCREEN_WIDTH / static_cast<float>(width);
    const float rh = UI_SCREEN_HEIGHT / static_cast<float>(height);
    const pf::Vector3 scale = target->transform()->LocalScale();
    float x = scale.x, y = scale.y;
    // A square display is handled ahead of the ratio comparison and changes y alone. From scale 1,
    // rh = 0.5 gives 1 + 0.75 = 1.75, raised to 1.8.
    if (width == height) {
        y = rh >= 1.0f ? CeilTenth(scale.y + 0.75f * rh) : CeilTenth(scale.y + 1.5f * rh);
    } else if (rw < rh) {
        // From scale 1, rw = 2 gives 1.5 and rw = 1.25 also gives 1.5, since the smaller excess is
        // weighted by 2 instead of 0.5. Below 1 the ratio itself is added: rw = 0.75 gives 1.375,
        // raised to 1.4.
        if (rw > 1.5f) x = scale.x + 0.5f * (rw - 1.0f);
        else if (rw > 1.0f) x = scale.x + 2.0f * (rw - 1.0f);
        else if (rw < 1.0f) x = CeilTenth(scale.x + 0.5f * rw);
    } else if (rw > rh) {
        if (rh >= 1.5f) y = scale.y + 0.5f * (rh - 1.0f);
        else if (rh > 1.0f) y = scale.y + 2.0f * (rh - 1.0f);
        else if (rh < 1.0f) y = CeilTenth(scale.y + 0.5f * rh);
    }
    // z becomes 1 whatever it was, even when neither x nor y changed.
    target->transform()->SetLocalScale(pf::Vector3{x, y, 1.0f});
}

// Offset from the centre of a box to one of its edges or corners. The add values push outward
// along the chosen direction but act as a plain shift across it: size 100x50 with 10 and 5 gives
// Top {10, 30}, Left {-60, 5} and BottomRight {60, -30}.
pf::Vector2 ZuUIManager::GetDirectionPos(E_DIRECTION dir, pf::Vector2 size, float addPosX, float addPosY) {
    const float hx = size.x / 2.0f + addPosX;
    const float hy = size.y / 2.0f + addPosY;
    switch (dir) {
    case E_DIRECTION::Top: return {addPosX, hy};
    case E_DIRECTION::Bottom: return {addPosX, -hy};
    case E_DIRECTION::Left: return {-hx, addPosY};
    case E_DIRECTION::Right: return {hx, addPosY};
    case E_DIRECTION::TopLeft: return {-hx, hy};
    case E_DIRECTION::TopRight: return {hx, hy};
    case E_DIRECTION::BottomLeft: return {-hx, -hy};
    case E_DIRECTION::BottomRight: return {hx, -hy};
    default: return {0.0f, 0.0f};
    }
}

void ZuUIManager::SetDisplayNotch(float value) {
    // Stored before the callbacks are raised, so a listener that reads the field sees the new
    // value.
    displayNotchValue = value;
    updateNotchCallBack_.Raise(value);
}

// --- widget helpers ---

pf::ui::Label* ZuUIManager::SetUILabel(pf::SceneObject* goUI, std::string_view strUI, const std::string& strText,
                                       bool getGameText) {
    if (!pf::IsValid(goUI)) return nullptr;
    pf::ui::Label* label = ZuObjectFinder::FindComponent<pf::ui::Label>(goUI, strUI, false);
    if (!label) return nullptr;
    // With getGameText set, strText is a key looked up in LocalizationDB; otherwise it is shown as
    // given.
    label->SetText(getGameText ? LocalizationDB::Dynamic(strText) : strText);
    return label;
}

void ZuUIManager::SetUILabel(pf::SceneObject* go, const std::string& label, bool getGameText) {
    pf::Ref<pf::ui::Label> slot;
    pf::ui::Label* found = ZuObjectFinder::FindComponentInChild(go, slot, false);
    if (found) found->SetText(getGameText ? LocalizationDB::Dynamic(label) : label);
}

pf::ui::Sprite* ZuUIManager::SetSprite(pf::SceneObject* goUI, std::string_view strUI, const std::string& sprName) {
    if (!pf::IsValid(goUI)) return nullptr;
    pf::SceneObject* child = ZuObjectFinder::FindChild(goUI, strUI);
    return child ? SetSprite(child, sprName) : nullptr;
}

pf::ui::Sprite* ZuUIManager::SetSprite(pf::SceneObject* ui, const std::string& sprName) {
    pf::ui::Sprite* sprite = pf::IsValid(ui) ? ui->GetComponent<pf::ui::Sprite>() : nullptr;
    // An unchanged name skips the resize too, so a widget sized by other code keeps that size.
    if (sprite && sprite->SpriteName() != sprName) {
        // Pixel-perfect sizes the widget; the object's own scale stays.
        const pf::Vector3 scale = ui->transform()->LocalScale();
        sprite->SetSpriteName(sprName);
        sprite->MakePixelPerfect();
        ui->transform()->SetLocalScale(scale);
    }
    return sprite;
}

void ZuUIManager::CreateTexture(pf::ui::TextureWidget* uiTex, const std::string& texName) {
    // An empty name leaves the current texture in place; it does not clear it.
    if (!uiTex || texName.empty()) return;
    auto* texture = dynamic_cast<pf::Texture2D*>(LoadAsset(texName + ".png"));
    // The cast also fails for an asset of another type, so that case takes the fallback as well.
    // If the fallback is not found either, the widget is given null.
    if (!texture) texture = dynamic_cast<pf::Texture2D*>(LoadAsset(kFallbackTexture));
    uiTex->SetMainTexture(texture);
}

pf::ui::TextureWidget* ZuUIManager::CreateTexture(pf::SceneObject* goTarget, const std::string& strTexName) {
    pf::ui::TextureWidget* widget = pf::IsValid(goTarget) ? goTarget->GetComponent<pf::ui::TextureWidget>() : nullptr;
    // The widget is returned whichever texture was set, so the result tells that a widget exists,
    // not that the named file was found.
    if (widget) CreateTexture(widget, strTexName);
    return widget;
}

pf::ui::TextureWidget* ZuUIManager::CreateTexture(pf::SceneObject* go, std::string_view goTarget,
                                                  const std::string& texture) {
    if (!pf::IsValid(go)) return nullptr;
    pf::SceneObject* child = ZuObjectFinder::FindChild(go, goTarget);
    return child ? CreateTexture(child, texture) : nullptr;
}

void ZuUIManager::ChangeMaterial(pf::SceneObject* ui, const std::string& name) {
    pf::ui::TextureWidget* widget = pf::IsValid(ui) ? ui->GetComponent<pf::ui::TextureWidget>() : nullptr;
    if (!widget) return;
    auto* material = dynamic_cast<pf::Material*>(LoadAsset(name + ".mat"));
    // Unlike CreateTexture there is no substitute asset: the widget keeps the material it has.
    if (!material) {
        ZuLogger::LogError("Loading fail. Material");
        return;
    }
    widget->SetMaterial(material);
}

pf::SceneObject* ZuUIManager::SetSceneObjectActive(pf::SceneObject* root, std::string_view childName, bool active) {
    if (!pf::IsValid(root)) return nullptr;
    pf::SceneObject* child = ZuObjectFinder::FindChild(root, childName);
    // SetActive is called just when the state differs; the child is returned either way, so null
    // means it was not found.
    if (child && child->ActiveSelf() != active) child->SetActive(active);
    return child;
}

pf::SceneObject* ZuUIManager::CreateUI(pf::SceneObject* parent, const std::string& templateName) {
    auto* resources = dw::RoleOf<dw::CoreResources>();
    pf::SceneObject* object = resources ? resources->LoadInstantiate(templateName) : nullptr;
    if (!object) return nullptr;
    object->SetName(templateName);
    object->transform()->SetParent(parent ? parent->transform() : nullptr, false);
    // Set after parenting because the position is local: zero here means the parent's origin.
    object->transform()->SetLocalPosition(pf::Vector3{0.0f, 0.0f, 0.0f});
    return object;
}

pf::SceneObject* ZuUIManager::CreateUI(pf::Transform* parent, const std::string& templateName) {
    return CreateUI(parent ? parent->gameObject() : nullptr, templateName);
}
