/*
 * Keeps references to the texture widgets below its object and shows one of them by index. Start
 * or an owner calls Collect to fill the list; Delete empties it, after which indices name nothing
 * until the next Collect.
 */
#include "expedition/explore/scene/ZuUIP_SkinRenderTexture.h"

#include "platform/engine/SceneObject.h"
#include "platform/ui/TextureWidget.h"

namespace Duskwarden::PvE {

void ZuUIP_SkinRenderTexture::Start() { Collect(); }

void ZuUIP_SkinRenderTexture::Collect() {
    _listSkinTexture.clear();
    pf::SceneObject* self = gameObject();
    if (!self) return;
    // The search also returns a widget on the object itself, which is left out so that index 0 is
    // the first descendant.
    for (pf::ui::TextureWidget* widget : self->GetComponentsInChildren<pf::ui::TextureWidget>(true))
        if (widget && widget->gameObject() != self) _listSkinTexture.emplace_back(widget);
}

pf::ui::TextureWidget* ZuUIP_SkinRenderTexture::p_texture(std::size_t index) const {
    return index < _listSkinTexture.size() ? _listSkinTexture[index].Get() : nullptr;
}

void ZuUIP_SkinRenderTexture::Delete() {
    for (auto& entry : _listSkinTexture) {
        if (pf::ui::TextureWidget* widget = entry.Get()) widget->SetMainTexture(nullptr);
        entry.Reset();
    }
    _listSkinTexture.clear();
}

void ZuUIP_SkinRenderTexture::ActiveSkinTexture(int index) {
    // The size is cast to int so that -1 compares as negative: it passes this test, matches no
    // widget and hides them all.
    if (index >= static_cast<int>(_listSkinTexture.size())) return;
    for (std::size_t i = 0; i < _listSkinTexture.size(); ++i)
        if (pf::ui::TextureWidget* widget = _listSkinTexture[i].Get())
            widget->gameObject()->SetActive(static_cast<int>(i) == index);
}

} // namespace Duskwarden::PvE
