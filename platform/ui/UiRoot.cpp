/*
 * Maps the screen to UI units and applies that mapping as a uniform scale on the root's transform.
 * ActiveHeight turns the screen size and the scaling settings into a height in units;
 * PixelSizeAdjustment, ScreenSizeInUnits and UpdateScale derive from it, and UpdateScale runs on
 * Start and again on Update. Enabled roots share one list, filled by OnEnable and emptied by
 * OnDisable, whose front entry serves the static helpers.
 */
#include "platform/ui/UiRoot.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Application.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Transform.h"
#include "platform/ui/RectBase.h"

namespace pf::ui {

namespace {
// Handles, so a root torn down without its disable call (an engine
// destroyed whole) is never read again.
std::vector<Ref<UiRoot>>& Roots() {
    static std::vector<Ref<UiRoot>> roots;
    return roots;
}
void Prune() {
    auto& roots = Roots();
    roots.erase(std::remove_if(roots.begin(), roots.end(), [](const Ref<UiRoot>& r) { return !r || r->IsDying(); }),
                roots.end());
}
} // namespace

int UiRoot::ActiveHeight() const {
    int screenW = std::max(Screen::Width(), 1);
    int screenH = std::max(Screen::Height(), 1);
    Scaling style = scalingStyle;
    if (style == Scaling::ConstrainedOnMobiles)
        style = Application::IsMobilePlatform() ? Scaling::Constrained : Scaling::Flexible;
    if (style == Scaling::Flexible) {
        int lo = std::max(minimumHeight, 1);
        // Raising hi to at least lo keeps std::clamp valid, since it needs lo <= hi; when the
        // settings conflict, the minimum wins.
        int hi = std::max(maximumHeight, lo);
        return std::clamp(screenH, lo, hi);
    }
    int mh = std::max(manualHeight, 1);
    int mw = std::max(manualWidth, 1);
    float screenAspect = static_cast<float>(screenW) / static_cast<float>(screenH);
    float designAspect = static_cast<float>(mw) / static_cast<float>(mh);
    // With a 1280x720 design and both fits on, a 1024x768 screen has aspect 1.333 against 1.778,
    // so the height becomes 1280 / 1.333 = 960; a 1920x1080 screen keeps 720.
    if (fitWidth && fitHeight) {
        // The design must fit both ways: a narrower screen grows the height.
        if (screenAspect < designAspect) return static_cast<int>(std::lround(mw / screenAspect));
        return mh;
    }
    if (fitWidth) return static_cast<int>(std::lround(mw / screenAspect));
    return mh;
}

float UiRoot::PixelSizeAdjustment() const {
    int screenH = std::max(Screen::Height(), 1);
    return static_cast<float>(ActiveHeight()) / static_cast<float>(screenH);
}

float UiRoot::GetPixelSizeAdjustment(SceneObject* go) {
    UiRoot* root = go ? go->GetComponentInParent<UiRoot>(true) : nullptr;
    if (!root) root = First();
    return root ? root->PixelSizeAdjustment() : 1.f;
}

Vector2 UiRoot::ScreenSizeInUnits() {
    float w = static_cast<float>(std::max(Screen::Width(), 1));
    float h = static_cast<float>(std::max(Screen::Height(), 1));
    UiRoot* root = First();
    if (!root) return {w, h};
    float adj = root->PixelSizeAdjustment();
    return {w * adj, h * adj};
}

void UiRoot::UpdateScale(bool updateAnchors) {
    float s = 2.f / static_cast<float>(std::max(ActiveHeight(), 1));
    Vector3 now = transform()->LocalScale();
    // Update comes through here each time, so an unchanged scale returns before the walk over the
    // child rects.
    if (now.x == s && now.y == s && now.z == s) return;
    transform()->SetLocalScale({s, s, s});
    if (updateAnchors)
        for (auto* r : gameObject()->GetComponentsInChildren<RectBase>(false)) r->UpdateAnchors();
}

const std::vector<UiRoot*>& UiRoot::List() {
    // One buffer is shared by all callers: the next call to List rewrites it, so copy the result
    // if it must outlive that.
    static std::vector<UiRoot*> view;
    Prune();
    view.clear();
    for (auto& r : Roots()) view.push_back(r.Get());
    return view;
}

UiRoot* UiRoot::First() {
    Prune();
    auto& roots = Roots();
    return roots.empty() ? nullptr : roots.front().Get();
}

void UiRoot::Awake() {}

void UiRoot::OnEnable() {
    Prune();
    auto& roots = Roots();
    if (std::none_of(roots.begin(), roots.end(), [&](const Ref<UiRoot>& r) { return r.Raw() == this; }))
        roots.emplace_back(this);
}

void UiRoot::OnDisable() {
    auto& roots = Roots();
    roots.erase(std::remove_if(roots.begin(), roots.end(), [&](const Ref<UiRoot>& r) { return !r || r.Raw() == this; }),
                roots.end());
}

void UiRoot::Start() { UpdateScale(false); }

void UiRoot::Update() { UpdateScale(true); }

} // namespace pf::ui
