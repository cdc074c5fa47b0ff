#pragma once
// What the codex's item grid is to the lobby's screens that borrow it. The
// codex plays it; without a player there is no grid.
namespace pf {
class SceneObject;
}

namespace dw {

class IItemCatalogueView;

class LobbyItemCatalogue {
public:
    virtual ~LobbyItemCatalogue() = default;
    // object.AddComponent<ZuUIL_Dictionary_ItemView>(): the grid added to the
    // object, not yet Init.
    virtual IItemCatalogueView* AddItemView(pf::SceneObject& object) = 0;
};

} // namespace dw
