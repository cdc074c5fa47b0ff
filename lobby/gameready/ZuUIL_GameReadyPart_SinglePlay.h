#pragma once
// The single-play part (L_GameReady_SinglePlay, child "Part_SinglePlay") of
// the game-ready screen: the basic tutorial (101), the advanced tutorial, a
// folding group of three steps (201, 202, the combat tutorial 301) each
// opened by clearing the one before, and the match against computer players
// (AI). A chosen tutorial shows its description, clear condition and reward,
// struck through once cleared, and becomes p_curTutorialData, which the
// screen's start button starts.
//
// Decided:
// - The fold takes effect at once, as in the multi-play part: the arrow's
//   turn is the look's, not a wait (gameready/GroupArrow.h).
// - A tutorial with a reward row but no record of the player's shows its
//   panel as not cleared, and p_curTutorialData is none: the start button
//   then starts nothing (the screen logs the invalid number), since the
//   server has no progress of the player for it.
// - The tutorial runner lives in a module above the lobby; while its slot is
//   empty the advanced tutorial and its steps log "ZuTutorialManager is
//   null." and choose nothing, as no tutorial could be started.
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "core/app/ZuScriptObject.h"
#include "data/tables/TutorialDB.h"
#include "platform/engine/Object.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "ui/ZuUIPart.h"

class ZuUIL_GameReady;
namespace pf::ui {
class TweenRotation;
}

class ZuUIL_GameReadyPart_SinglePlay : public ZuUIPart {
public:
    // The tutorial codes (the tutorial runner's ZuE_TUTORIAL_CODE values).
    static constexpr std::int32_t kBasic = 101;
    static constexpr std::int32_t kAtFirst = 201;
    static constexpr std::int32_t kAtSecond = 202;
    static constexpr std::int32_t kCombat = 301;

    // One step button of the advanced group, wrapping its scene object.
    class TutorialStepButton : public Duskwarden::Interface::ZuScriptObject {
    public:
        // Binds "Sprite_Selected_Bg", the first label under the object,
        // the sprite "Sprite_Icon", "Sprite_LockIcon" and "Sprite_Clear".
        // A missing one is pf::NullReferenceException naming its kind
        // (scene object, label, sprite).
        explicit TutorialStepButton(pf::SceneObject* root);

        void SetTitle(const std::string& text);
        // The click with the button sound, replacing the one bound before.
        void SetEvent(std::function<void()> action);
        void SetSelected(bool selected);
        void SetClear(bool cleared);
        // Icon and title at alpha 0.1 and the lock icon shown when locked.
        void SetLock(bool locked);

    private:
        pf::Ref<pf::SceneObject> go_Selected_Bg;
        pf::Ref<pf::ui::Label> label_Title;
        pf::Ref<pf::ui::Sprite> sprite_Icon;
        pf::Ref<pf::SceneObject> go_Sprite_Lock;
        pf::Ref<pf::SceneObject> go_Sprite_Clear;
    };

    // Lays out the part's children under `part`.
    static void BuildTemplate(pf::SceneObject& part);

    // The tutorial chosen last (its record of the player's); none before a
    // choice or for a tutorial the player has no record of.
    const std::optional<UserTutorial>& p_curTutorialData() const { return _curTutorialData; }

    // Makes `code` the chosen tutorial (play mode TUTORIAL) and fills the
    // panel from its reward row; without a row the panel keeps its texts.
    void SetScenarioData(std::int32_t code);
    // Title shown; cleared and selection marks hidden; the step grid closed.
    void Clear();

    void Awake() override;
    void _ChangePart() override;
    void _ClosePart() override { Clear(); }
    bool _OnBack() override { return false; }

private:
    ZuUIL_GameReady* Screen() const;
    void CheckTutorial(const char* titleKey, pf::Ref<pf::SceneObject> ZuUIL_GameReadyPart_SinglePlay::*mark,
                       std::function<void()> then);
    void OnClick_Tutorial();
    void OnClick_AdvancedTutorial();
    void OnClick_Step(std::int32_t step);
    void OnClick_Single();
    // Closes (reverse) or opens the step grid; onComplete runs first.
    void TweenRotation_Arrow(bool reverse, std::function<void()> onComplete);
    bool IsGridOpen() const;
    // The three selection marks hidden.
    void ClearSelection();
    void ShowTitle(const char* key);
    void UpdateClearMarks();
    void Reposition();

    pf::Ref<pf::SceneObject> _modeTitleObj;
    pf::Ref<pf::ui::Label> _modeTitleLabel;
    pf::Ref<pf::SceneObject> _tutorialBtnSelectedObj;
    pf::Ref<pf::SceneObject> _tutoriaBtnClearObj;
    pf::Ref<pf::SceneObject> _advancedTutorialBtnSelectedObj;
    pf::Ref<pf::SceneObject> _advancedTutorialBtnClearObj;
    pf::Ref<pf::SceneObject> _advancedTutorialModeTable;
    pf::Ref<pf::SceneObject> _advancedTutorialBtnGridObj;
    pf::Ref<pf::ui::TweenRotation> _advancedTutorialBtnArrowTweenRotation;
    // Steps 201, 202 and 301.
    std::array<std::optional<TutorialStepButton>, 3> _steps;
    pf::Ref<pf::SceneObject> _singleBtnSelectedObj;
    pf::Ref<pf::SceneObject> _tutorialInfoObj;
    pf::Ref<pf::ui::Label> _tutorialInfoTitleLabel;
    std::array<pf::Ref<pf::ui::Label>, 2> _tutorialInfoMissionLabels;
    std::array<pf::Ref<pf::SceneObject>, 2> _tutorialInfoMissionClearSpriteObjs;
    std::optional<UserTutorial> _curTutorialData;
};
