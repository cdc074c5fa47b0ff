/*
 * Fits a title rig to the screen's shape and pins an effect object to a rig vertex. Both
 * behaviours look up their objects once and then work from Update: the first acts only when the
 * stored screen size differs from the current one, the second on each frame.
 */
#include "battle/presentation/effects/Live2DHelpers.h"

#include "platform/engine/Screen.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/rig/RigModel.h"

void Live2D_Title_Resize::Awake() {
    pf::Transform* found = transform()->Find("title_zividu");
    live2d = pf::Ref<pf::SceneObject>(found ? found->gameObject() : nullptr);
}

void Live2D_Title_Resize::Update() {
    const int width = pf::Screen::Width();
    const int height = pf::Screen::Height();
    // The stored size starts at 0 by 0, so the first real screen size triggers a layout.
    if (width == pre_width && height == pre_height) return;
    pre_width = width;
    pre_height = height;
    if (width <= 0) return;
    const float ratio = static_cast<float>(height) / static_cast<float>(width);
    float y = 0.0f;
    float scale = BaseScale;
    if (ratio > TallRatio) {
        // At 1024 by 768 the ratio is 0.75; with the parent at 0, y is (-75 + 200) * 0.59 = 73.75
        // and the scale is 0.75 / 0.56 * 2.7, about 3.62.
        const float parentY = parent ? parent->LocalPosition().y : 0.0f;
        y = (ratio * -100.0f + 200.0f + parentY) * 0.59f;
        scale = ratio / 0.56f * BaseScale;
    }
    transform()->SetLocalPosition({0.0f, y, 0.0f});
    if (pf::SceneObject* rig = live2d.Get()) rig->transform()->SetLocalScale({scale, scale, 1.0f});
}

void Live2D_Title_Resize::OnDestroy() {
    pf::SceneObject* rig = live2d.Get();
    if (!rig) return;
    for (pf::rig::RigModel* model : rig->GetComponentsInChildren<pf::rig::RigModel>(true)) model->ReleaseMaskTextures();
}

void Live2D_VertexPosition::Start() {
    pf::rig::RigModel* model = GetComponentInChildren<pf::rig::RigModel>(true);
    // A rig without the drawable is not kept, which leaves Update with nothing to do.
    rig = pf::Ref<pf::rig::RigModel>(model && model->FindDrawable(DrawableName) ? model : nullptr);
    pf::Transform* eye = transform()->Find("Eye_FX");
    obj = pf::Ref<pf::SceneObject>(eye ? eye->gameObject() : nullptr);
}

void Live2D_VertexPosition::Update() {
    pf::rig::RigModel* model = rig.Get();
    pf::SceneObject* eye = obj.Get();
    pf::rig::RigDrawable* drawable = model ? model->FindDrawable(DrawableName) : nullptr;
    if (!drawable || !eye) return;
    vector = drawable->VertexPositions();
    // A vertex number past the drawable's mesh (scene data made for another
    // rig) leaves the effect where it is.
    if (vertex_num < 0 || vertex_num >= static_cast<int>(vector.size())) return;
    // The vertex goes in as a local position, with no conversion between the drawable's space and
    // that of the effect's parent.
    eye->transform()->SetLocalPosition(vector[static_cast<std::size_t>(vertex_num)]);
}
