#pragma once
// The victory screen. A solo win, a hacking win, a team's win or a draw ends
// here: it stops what still runs in the battle, waits at most MAX_WAIT_TIME
// for the battle view to settle, then the given delay, shows the player's
// portrait, the headline and a flavour text and plays the end animation; its
// end hands over to the result screen, once.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "battle/presentation/EndScreenView.h"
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
class SceneObject;
} // namespace pf
namespace pf::ui {
class Label;
} // namespace pf::ui

class GameWinEffect : public Ingame_Panel<GameWinEffect>, public EndScreenView, public dw::IBackKeyTarget {
public:
    static constexpr float MAX_WAIT_TIME = 2.0f;

    // The tree ("UI/GameWinEffect"): the end screens' view with
    // "Label_Comment" (the flavour text; "Label_Message" is the headline).
    static void BuildTemplate(pf::SceneObject& root);

    // A solo victory after `time` seconds; none for a scripted scenario.
    void GameWin(const Duskwarden::Model::BattleResult* result, float time);
    // A victory in a guided tutorial: the story `code` plays with its script
    // `variables`, then the victory as usual.
    void TutorialWin(std::shared_ptr<const Duskwarden::Model::BattleResult> result, float time,
                     const std::string& code, const std::vector<std::pair<std::string, std::string>>& variables);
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
    pf::Ref<pf::ui::Label> comment;

protected:
    void _OnCreate() override;

private:
    void FindParts();
    void PrepareEffect(float time);
    pf::Routine CheckIngameStatus(float time);
    void ShowWin();
    // Asks for the match's statuses; their reply writes the flavour text.
    void RequestComment(std::shared_ptr<const Duskwarden::Model::BattleResult> result);

    bool isClickedBtnEnd = false;
    bool partsFound = false;
};
