#pragma once
// One slot of the team prepare room for another member (objects "User_01",
// "User_02"): the member's nickname, league icon and level mark and the
// host's crown, or the invitation mark when the slot is empty. The whole
// object is the slot's button: the host invites a friend into an empty slot
// and removes the member of an occupied one; for anyone else a tap does
// nothing.
#include <memory>

#include "platform/engine/Object.h"
#include "platform/engine/ScriptBehaviour.h"

namespace pf {
class SceneObject;
namespace ui {
class Label;
class Sprite;
class Table;
} // namespace ui
} // namespace pf
struct MatchingUser;

class ZuUIL_GameReady_TeamRoom_Player_Item : public pf::ScriptBehaviour {
public:
    ZuUIL_GameReady_TeamRoom_Player_Item() = default;
    // A copy binds its own children in its Init.
    ZuUIL_GameReady_TeamRoom_Player_Item(const ZuUIL_GameReady_TeamRoom_Player_Item& other)
        : pf::ScriptBehaviour(other) {}

    // Binds the children and the slot's button.
    void Init();
    // The member shown; none empties the slot.
    void SetData(std::shared_ptr<MatchingUser> user);
    void Clear();

    const std::shared_ptr<MatchingUser>& p_matchingUser() const { return _matchingUser; }

    // The children a slot binds, under an object of the slot's name.
    static void BuildTemplate(pf::SceneObject& slot);

private:
    void OnClick_Slot();
    void AskBan(std::shared_ptr<MatchingUser> user);

    pf::Ref<pf::ui::Table> _infoTable;
    pf::Ref<pf::ui::Sprite> _tournamentTitleSprite;
    pf::Ref<pf::ui::Label> _nicknameLabel;
    pf::Ref<pf::SceneObject> _crownObj;
    pf::Ref<pf::SceneObject> _inviteIconObj;
    pf::Ref<pf::ui::Sprite> _rankIconSprite;
    pf::Ref<pf::ui::Sprite> _rankNumberIconSprite;
    std::shared_ptr<MatchingUser> _matchingUser;
};
