#pragma once
// The texture widgets of a render view of unit pictures (one per team slot),
// of which one is shown at a time. The widgets are the ones among the
// object's descendants when it first runs, hidden ones included, so an
// index names the same slot whatever the view showed at its start.
#include <cstddef>
#include <vector>

#include "platform/engine/Object.h"
#include "platform/engine/ScriptBehaviour.h"

namespace pf::ui {
class TextureWidget;
}

namespace Duskwarden::PvE {

class ZuUIP_SkinRenderTexture : public pf::ScriptBehaviour {
public:
    void Start() override;

    // Every widget loses its texture and the list is emptied.
    void Delete();
    // Shows only the widget at index and hides the others; an index past the
    // list changes nothing, a negative one hides them all.
    void ActiveSkinTexture(int index);

    // Takes the texture widgets below it, hidden ones included; Start does it,
    // an owner that shows a picture before then calls it itself.
    void Collect();

    std::size_t p_count() const { return _listSkinTexture.size(); }
    pf::ui::TextureWidget* p_texture(std::size_t index) const;

private:

    std::vector<pf::Ref<pf::ui::TextureWidget>> _listSkinTexture;
};

} // namespace Duskwarden::PvE
