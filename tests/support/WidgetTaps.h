#pragma once
// A test's tap on a widget's control: the child at `path` under `under`, as
// a tab of a tab group or as a button; and what a finger at a control's place
// would reach, through the widget kit's hit test.
#include <gtest/gtest.h>

#include "platform/engine/BoxCollider.h"
#include "platform/engine/Camera.h"
#include "platform/ui/UiCamera.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Screen.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/lib/DateTime.h"
#include "ui/base/ZuUIButton.h"
#include "ui/widgets/ZuUITabButton.h"

namespace dwtest {

inline void TapWidget(pf::Component* under, const char* path) {
    pf::SceneObject* target = under->transform()->Find(path)->gameObject();
    if (auto* tab = target->GetComponent<ZuUITabButton>()) {
        tab->OnClick();
        return;
    }
    auto* button = target->GetComponent<ZuUIButton>();
    ASSERT_NE(button, nullptr) << path;
    // Taps of a test come faster than the button's guard against double taps.
    button->_time = pf::DateTime::MinValue;
    button->OnClick();
}

// A UI camera over the design screen (1280 x 720, orthographic in its
// pixels), the kind of camera that reads touches in the client.
inline pf::Camera* MakeTouchCamera() {
    pf::SceneObject* eye = pf::SceneObject::Create("TouchCamera");
    auto* camera = eye->AddComponent<pf::Camera>();
    camera->SetOrthographic(true);
    camera->SetOrthographicSize(360.f);
    camera->SetNearClipPlane(-100.f);
    camera->SetFarClipPlane(100.f);
    eye->AddComponent<pf::ui::UiCamera>();
    return camera;
}

// What a finger at the middle of the object's collider reaches: the top
// object the UI cameras' hit test finds there. None when the object has no
// collider, when the place lies off the screen, or when nothing is hit.
inline pf::SceneObject* FingerReaches(pf::SceneObject* target, const pf::Camera* camera) {
    const auto* box = target->GetComponent<pf::BoxCollider>();
    if (!box) return nullptr;
    const pf::Vector3 at = camera->WorldToScreenPoint(target->transform()->TransformPoint(box->Center()));
    const pf::Vector2 point{at.x, at.y};
    if (point.x < 0.f || point.y < 0.f || point.x >= float(pf::Screen::Width()) || point.y >= float(pf::Screen::Height()))
        return nullptr;
    const auto hits = pf::ui::UiCamera::RaycastAll(point);
    return hits.empty() ? nullptr : hits.front();
}

// Every enabled control under `root` that a finger at its place would not
// reach, each as "PATH at (X, Y) reaches WHAT" (X, Y in screen pixels):
// a control off the screen, clipped away or under another one.
inline std::vector<std::string> ControlsNoFingerReaches(pf::SceneObject* root, const pf::Camera* camera) {
    std::vector<std::string> missed;
    const auto path = [root](pf::SceneObject* o) {
        std::string p = o->Name();
        for (pf::Transform* t = o->transform()->parent(); t && o != root && t->gameObject() != root; t = t->parent())
            p = t->gameObject()->Name() + "/" + p;
        return p;
    };
    std::vector<pf::SceneObject*> stack{root};
    while (!stack.empty()) {
        pf::SceneObject* o = stack.back();
        stack.pop_back();
        if (!o->ActiveInHierarchy()) continue;
        for (int i = o->transform()->ChildCount() - 1; i >= 0; --i) stack.push_back(o->transform()->GetChild(i)->gameObject());
        const auto* box = o->GetComponent<pf::BoxCollider>();
        if (!box || !box->Enabled()) continue;
        pf::SceneObject* reached = FingerReaches(o, camera);
        if (reached == o) continue;
        const pf::Vector3 at = camera->WorldToScreenPoint(o->transform()->TransformPoint(box->Center()));
        missed.push_back(path(o) + " at (" + std::to_string(static_cast<int>(at.x)) + ", " +
                         std::to_string(static_cast<int>(at.y)) + ") reaches " +
                         (reached ? path(reached) : std::string("nothing")));
    }
    return missed;
}

// The box a finger can touch an object in, in screen pixels: its collider
// through its placement and the camera. None without a collider.
struct TouchBox {
    float left, bottom, right, top;
};
inline std::optional<TouchBox> TouchBoxOf(pf::SceneObject* o, const pf::Camera* camera) {
    const auto* box = o->GetComponent<pf::BoxCollider>();
    if (!box) return std::nullopt;
    const pf::Vector3 c = box->Center(), half = box->Size() * 0.5f;
    TouchBox out{1e9f, 1e9f, -1e9f, -1e9f};
    for (float dx : {-half.x, half.x})
        for (float dy : {-half.y, half.y}) {
            const pf::Vector3 at =
                camera->WorldToScreenPoint(o->transform()->TransformPoint(pf::Vector3(c.x + dx, c.y + dy, c.z)));
            out = {std::min(out.left, at.x), std::min(out.bottom, at.y), std::max(out.right, at.x),
                   std::max(out.top, at.y)};
        }
    return out;
}

// Every enabled control shown under the roots whose touch box leaves the
// screen ("PATH off the screen") or meets that of another one that is not
// its own part or parent ("PATH overlaps PATH"); boxes that only touch at an
// edge do not overlap.
inline std::vector<std::string> ControlsOffScreenOrOverlapping(const std::vector<pf::SceneObject*>& roots,
                                                               const pf::Camera* camera) {
    struct Control {
        pf::SceneObject* object;
        std::string path;
        TouchBox box;
    };
    std::vector<Control> controls;
    for (pf::SceneObject* root : roots) {
        std::vector<std::pair<pf::SceneObject*, std::string>> stack{{root, root->Name()}};
        while (!stack.empty()) {
            auto [o, path] = stack.back();
            stack.pop_back();
            if (!o->ActiveInHierarchy()) continue;
            for (int i = o->transform()->ChildCount() - 1; i >= 0; --i) {
                pf::SceneObject* child = o->transform()->GetChild(i)->gameObject();
                stack.emplace_back(child, path + "/" + child->Name());
            }
            const auto* collider = o->GetComponent<pf::BoxCollider>();
            if (collider && collider->Enabled()) controls.push_back({o, path, *TouchBoxOf(o, camera)});
        }
    }
    const auto within = [](pf::SceneObject* inner, pf::SceneObject* outer) {
        for (pf::Transform* t = inner->transform(); t; t = t->parent())
            if (t->gameObject() == outer) return true;
        return false;
    };
    constexpr float slack = 0.5f; // rounding of the placements
    std::vector<std::string> faults;
    for (std::size_t i = 0; i < controls.size(); ++i) {
        const TouchBox& a = controls[i].box;
        if (a.left < -slack || a.bottom < -slack || a.right > float(pf::Screen::Width()) + slack ||
            a.top > float(pf::Screen::Height()) + slack)
            faults.push_back(controls[i].path + " off the screen");
        for (std::size_t j = i + 1; j < controls.size(); ++j) {
            const TouchBox& b = controls[j].box;
            if (within(controls[i].object, controls[j].object) || within(controls[j].object, controls[i].object))
                continue;
            if (a.left < b.right - slack && b.left < a.right - slack && a.bottom < b.top - slack &&
                b.bottom < a.top - slack)
                faults.push_back(controls[i].path + " overlaps " + controls[j].path);
        }
    }
    return faults;
}

} // namespace dwtest
