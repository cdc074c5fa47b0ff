#pragma once
// The waiting room's normal part (L_GameWaiting_Normal): its cards in one
// grid whose hidden cards keep their slots. The room fills the cards; the
// part only shows as many as there are players.
#include <memory>
#include <vector>

#include "platform/engine/Object.h"
#include "ui/ZuUIPart.h"

namespace Duskwarden::Model {
struct Character;
}
namespace pf::ui {
class Grid;
}
class ZuUIL_GameWaiting_Item;

class ZuUIL_GameWaitingPart_Normal : public ZuUIPart {
public:
    using CharacterRef = std::shared_ptr<Duskwarden::Model::Character>;

    // Card i shows while i is below the number of players; none does nothing.
    void SetData(const std::vector<CharacterRef>* characters);
    std::vector<ZuUIL_GameWaiting_Item*> p_joinedUserItems() const;

    void Awake() override;
    void _ChangePart() override {}
    void _ClosePart() override;
    bool _OnBack() override { return false; }

    static void BuildTemplate(pf::SceneObject& part);

protected:
    // How many cards the part holds, and the grids they sit in, in order.
    virtual int CardCount() const;
    virtual std::vector<pf::SceneObject*> CardParents();
    void HideAll();

    std::vector<pf::Ref<ZuUIL_GameWaiting_Item>> _joinedUserItems;
};
