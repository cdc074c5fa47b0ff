#pragma once
// The tournament banner the result screen opens for a passed stage or a
// final placing: the state text, the icon's "Win" or "NextRound", a close of
// its own after 2.5 lengths of its animation, then the follow-up popup.
#include <memory>
#include <string>

#include "battle/session/panels/Ingame_Panel.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"

namespace Duskwarden::Model {
struct BattleResult;
} // namespace Duskwarden::Model
namespace pf {
class Animator;
class SceneObject;
} // namespace pf
namespace pf::ui {
class Label;
} // namespace pf::ui

class ZuUIB_Tournament_Win_Panel : public Ingame_Panel<ZuUIB_Tournament_Win_Panel> {
public:
    // The tree ("UI/ZuUIB_Tournament_Win_Panel"): an Animator on the root,
    // "tournament_win" with its Animator, "Text/Label_Win", "Text/Label_Shadow".
    static void BuildTemplate(pf::SceneObject& root);

    // The banner's text key of a result.
    static std::string StateKey(const Duskwarden::Model::BattleResult& result);

    void SetData(const Duskwarden::Model::BattleResult& result);
    void sfx_play(int sfxtype);

    pf::Ref<pf::Animator> animator;
    pf::Ref<pf::Animator> iconAnimator;
    pf::Ref<pf::ui::Label> _stateLabel;
    pf::Ref<pf::ui::Label> _stateShadowLabel;

protected:
    void _OnCreate() override;
    void OnClosed() override;

private:
    void FindParts();
    pf::Routine CloseLater(float seconds);

    std::shared_ptr<const Duskwarden::Model::BattleResult> _battleResult;
    bool partsFound = false;
};
