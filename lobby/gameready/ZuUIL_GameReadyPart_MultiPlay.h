#pragma once
// The multi-play part (L_GameReady_MultiPlay) of the game-ready screen: two
// folding groups, the classic one (ranked, normal, private) and the team one
// (normal, together, private). Opening a group chooses a mode; a mode is
// shown as chosen only once the screen's CheckMode let it in, and then the
// screen rebuilds its loadout panel and start buttons.
#include <cstdint>
#include <string>

#include "platform/engine/Object.h"
#include "platform/lib/EnumTable.h"
#include "ui/ZuUIPart.h"

namespace Duskwarden::Model {
enum class PlayMode : std::int32_t;
}
namespace pf {
class SceneObject;
}
namespace pf::ui {
class TweenRotation;
}
class ZuUIL_GameReady;

class ZuUIL_GameReadyPart_MultiPlay : public ZuUIPart {
public:
    // The mode to pre-select when the part is opened from outside.
    PF_ENUM_IN_CLASS(ZuE_PLAY_MODE, std::int32_t, (None, 0), (Rank, 1), (Normal, 2), (Private, 3), (Team, 4),
                     (Team_Together, 5), (Team_Private, 6));

    // One group: its header, arrow, grid and its three modes' marks.
    struct Group {
        pf::Ref<pf::SceneObject> header;
        // Turns open and back with the fold (gameready/GroupArrow.h).
        pf::Ref<pf::ui::TweenRotation> arrow;
        pf::Ref<pf::SceneObject> grid;
        // The selection marks of its three modes.
        pf::Ref<pf::SceneObject> marks[3];
        bool open = false;
    };
    // Mode indices inside a group: classic ranked/normal/private, team
    // normal/together/private.
    static constexpr int kRank = 0, kNormal = 1, kPrivate = 2;
    static constexpr int kTeamNormal = 0, kTogether = 1, kTeamPrivate = 2;

    // Pre-selects the mode and presses its group's header (which closes the
    // group when it is open).
    void ShowMode(ZuE_PLAY_MODE mode);
    // The same as pressing the team header.
    void ClickPrivateMode();
    void Clear();

    const Group& p_classic() const { return _classic; }
    const Group& p_team() const { return _team; }
    ZuE_PLAY_MODE p_needShowPlayMode() const { return _needShowPlayMode; }

    void Awake() override;
    void _ChangePart() override;
    void _ClosePart() override { Clear(); }
    bool _OnBack() override { return false; }

private:
    ZuUIL_GameReady* Screen() const;
    void Bind();
    void OnClick_Classic();
    void OnClick_Team();
    // Opens or closes the group; opening closes the other group first and
    // chooses a mode.
    void Fold(Group& group, Group& other, bool isTeam);
    void ChooseClassic();
    void ChooseTeam();
    void ChooseRank();
    // Checks the mode through the screen; on success marks `index` of the
    // group, sets the together flag (0 or 1; -1 leaves it) and rebuilds the
    // screen for the mode.
    void Choose(Group& group, int index, Duskwarden::Model::PlayMode mode, int togetherFlag);
    void Reposition();

    Group _classic;
    Group _team;
    pf::Ref<pf::SceneObject> _table;
    pf::Ref<pf::SceneObject> _rankIcon;
    pf::Ref<pf::SceneObject> _rankTitle;
    pf::Ref<pf::SceneObject> _rankLock;
    pf::Ref<pf::SceneObject> _promotion;
    pf::Ref<pf::SceneObject> _promotionIcons[3];
    pf::Ref<pf::SceneObject> _promotionGoal;
    pf::Ref<pf::SceneObject> _promotionCurrent;
    ZuE_PLAY_MODE _needShowPlayMode = ZuE_PLAY_MODE::None;
    bool _bound = false;
};
