#pragma once
// The victory screen. A solo win, a hacking win, a team's win or a draw ends
// here: it stops what still runs in the battle, waits at most MAX_WAIT_TIME
// for the battle view to settle, then the given delay, shows the player's
// portrait, the headline and a flavour text and plays the end animation; its
// end hands over to the result screen, once.
#include <memory>
#include <string>
#include <vector>

#include "battle/session/panels/Ingame_Panel.h"
#include "core/Hooks.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"

namespace Duskwarden::Model {
struct BattleResult;
struct BattleStatusResult;
struct WinTeamNoti;
} // namespace Duskwarden::Model
namespace pf {
class Animator;
class SceneObject;
} // namespace pf
namespace pf::ui {
class Label;
class TextureWidget;
} // namespace pf::ui
class EndGameAnimation;

class GameWinEffect : public Ingame_Panel<GameWinEffect>, public dw::IBackKeyTarget {
public:
    static constexpr float MAX_WAIT_TIME = 2.0f;

    // The tree ("UI/GameWinEffect"): "Pic", "Team" with "Team/Pic_01"..,
    // "Label_Code", "Label_Message", "Label_Comment", the continue button
    // "GameWin/btn_off"; an Animator and the EndGameAnimation on the root.
    static void BuildTemplate(pf::SceneObject& root);

    bool EnabledButton() const;
    // A solo victory after `time` seconds; none for a scripted scenario.
    void GameWin(const Duskwarden::Model::BattleResult* result, float time);
    void GameWin_Team(const Duskwarden::Model::WinTeamNoti& notice, float time);
    void OnClickEnd();
    void OnBackKey();
    // The back key skips the end animation while the continue button shows.
    bool IsBackKeyActive(dw::BackKeyTarget kind) const override;
    void OnBackKey(dw::BackKeyTarget kind) override;

    static std::string RenderMessage(const Duskwarden::Model::BattleResult* result,
                                     const Duskwarden::Model::BattleStatusResult* status);
    static std::string RenderMessage_Team(const Duskwarden::Model::WinTeamNoti* notice);

    float waitTime = 0;
    pf::Ref<pf::Animator> anim;
    pf::Ref<pf::ui::TextureWidget> pic;
    pf::Ref<pf::SceneObject> team;
    std::vector<pf::Ref<pf::ui::TextureWidget>> team_pics;
    pf::Ref<pf::ui::Label> char_subjecCode;
    pf::Ref<pf::ui::Label> message;
    pf::Ref<pf::ui::Label> comment;
    pf::Ref<pf::SceneObject> button;
    pf::Ref<EndGameAnimation> endGameAnimation;

protected:
    void _OnCreate() override;

private:
    void FindParts();
    void PrepareEffect(float time);
    pf::Routine CheckIngameStatus(float time);
    void ShowWin();

    bool isClickedBtnEnd = false;
    bool partsFound = false;
};
