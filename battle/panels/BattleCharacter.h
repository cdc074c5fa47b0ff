#pragma once
// The opponent's figure of a fight: the opponent's picture (a survivor's
// skin or a wild animal's picture, drawn by the presentation's skin renderer
// under "Container/IngameSkinRenderer"), its battle word, the team-buff
// marks, the entrance and exit moves and the start of each strike. The
// player has no figure: the player's strikes show as hits on the opponent.
// BattleManager drives it; its object is inactive between fights.
//
// Decided:
// - A new entrance cuts a running exit short: the exit's callback, which
//   would end the new fight, never runs.
// - A second exit replaces a running one, so the fight's end callback runs
//   once.
#include <functional>
#include <string>
#include <vector>

#include "battle/connection/records/BattleUserInfo.h"
#include "battle/panels/BattleManager.h"
#include "core/app/ComponentInstance.h"
#include "core/app/LiveSlot.h"
#include "core/sound/SoundEnums.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/engine/ScriptBehaviour.h"
#include "platform/engine/Vector.h"

namespace pf {
class SceneObject;
}
namespace pf::ui {
class Label;
}
namespace dw {
class IIngameSkinRenderer;
}

// The two team-buff marks over the opponent.
class BattleCharacterEffect : public pf::ScriptBehaviour {
public:
    pf::Ref<pf::SceneObject> teamStimuliEffect;
    pf::Ref<pf::SceneObject> teamUnStoppableEffect;

    void Clear();
    // Switches on the mark of each team skill in the list; marks are only
    // switched on here.
    void ActiveTeamBuff(const std::vector<int>& teamBuffSkillIds);
};

class BattleCharacter : public ComponentInstance<BattleCharacter> {
public:
    using Attributes = BattleManager::AttackResultAttributes;

    static constexpr pf::Vector3 RERIZAZID_POSITION{-9, -30, 0};
    static constexpr pf::Vector3 HUNTING_DOG_POSITION{-9, -18, 0};
    static constexpr pf::Vector3 CHARACTER_POSITION_HIDE{-1400, 0, 0};
    static constexpr float APPEAR_TIME = 0.25f;
    static constexpr float kAppearDelaySeconds = 0.1f;
    static constexpr float kSettleSeconds = 0.3f;

    // The template "UI/BattleCharacter": the picture's place, the team-buff
    // marks and the battle word.
    static void BuildTemplate(pf::SceneObject& root);

    // The health look of a survivor: the ratio's band, 0.2 to 1 in fifths;
    // 1 for a max health of 0.
    static float HealthBand(float health, float maxHealth);
    // Where the opponent stops: two wild animals stand lower and to the left.
    static pf::Vector3 RestingPlace(const BattleUserInfo& enemy);
    // Who greets at a meeting: nobody at an ambush, two wild animals with
    // their own sound, else the player (a survivor met included).
    enum class MeetVoice { None, Mine, Enemy };
    static MeetVoice MeetingVoice(const BattleUserInfo& enemy, BattleMode battleMode);

    pf::Ref<pf::SceneObject> skinRendererObject; // "Container/IngameSkinRenderer"
    dw::LiveSlot<dw::IIngameSkinRenderer> skinRenderer;
    pf::Ref<BattleCharacterEffect> teamBuffEffect;
    pf::Ref<pf::SceneObject> watchWordLabelTransform;
    pf::Ref<pf::ui::Label> watchWordLabel;
    BattleUserInfo enemyInfo;

    void Reset();
    void ShowEnemyInfoPanel(bool isVisible);
    void ShowBattleWord(bool isVisible);
    void SetupCharacterTexture(const BattleUserInfo& enemy);

    void EncounterEnemy(const BattleUserInfo& enemy, BattleMode battleMode);
    // Starts one strike; the handle of its animation, none without a
    // renderer (waiting on none takes a frame).
    pf::RoutineHandle PlayAttack(const Attributes& attributes);
    // The exit: the figure slides out over APPEAR_TIME, then hides and runs
    // the callback.
    void EndBattle(std::function<void()> callback);

    void MySound(ZuE_CHARACTER_SITUATION situation);
    void EnemySound(ZuE_CHARACTER_SITUATION situation);

protected:
    void _OnCreate() override;

private:
    pf::Transform* Picture() const;
    void FindRenderer();
};
