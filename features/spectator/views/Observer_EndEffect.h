#pragma once
// The observer's end of a spectated match: the end panel shows the winner
// (or that nobody survived) from the match's final statuses, plays the end
// animation and hands over to the result panel once; the result panel shows
// the battle's result list and leads back to the lobby once.
//
// Decided:
// - Without a status answer the pictures and the result text stay as they
//   were and no list is kept; the animation still starts, so the observer is
//   never stuck on the end panel. An answer whose list is empty names no
//   winner: it is the draw. (The status record cannot tell an absent list
//   from an empty one; both read as the draw.)
// - The win and draw pictures are the textures WIN_PICTURE and DRAW_PICTURE,
//   loaded at creation; a missing one is logged and its widget shows none.
// - A status with a negative rank cannot be: it is left out with a line.
// - The once-only flags make a repeated confirm (the animation's result step
//   and the back key in one frame) or a repeated leave harmless.
#include <optional>
#include <vector>

#include "battle/presentation/EndScreenView.h"
#include "battle/session/panels/Ingame_Panel.h"
#include "core/Hooks.h"
#include "data/model/FieldCharacter.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"

namespace Duskwarden::Model {
struct BattleStatusResult;
} // namespace Duskwarden::Model
namespace pf {
class Texture;
} // namespace pf
namespace pf::ui {
class Label;
class TextureWidget;
} // namespace pf::ui

class Observer_EndEffect : public Ingame_Panel<Observer_EndEffect>, public EndScreenView, public dw::IBackKeyTarget {
public:
    // The wild animal shown when nobody survived (MAGE).
    static constexpr int DrawMonsterClass = 9;
    // The result pictures the panel loads at creation.
    static constexpr const char* WIN_PICTURE = "Observer_Result_Win";
    static constexpr const char* DRAW_PICTURE = "Observer_Result_Draw";

    // The tree: the end screens' view with
    // "Label_Result" (the result text) and "ResultTexture" (win or draw).
    static void BuildTemplate(pf::SceneObject& root);

    void EffectStart();
    // Shows what a status answer says; none changes nothing. EffectStart's
    // request calls it.
    void ShowStatus(const Duskwarden::Model::BattleStatusResult* status);
    void OnBackKey();
    void OnClickEnd();
    // The back key confirms the end while the panel is open.
    bool IsBackKeyActive(dw::BackKeyTarget kind) const override;
    void OnBackKey(dw::BackKeyTarget kind) override;

    // The kept final statuses; none until an answer with a list came.
    const std::optional<std::vector<Duskwarden::Model::FieldCharacterStatus>>& FieldCharacterStatus() const {
        return fieldCharacterStatus;
    }
    bool IsClickedBtnEnd() const { return isClickedBtnEnd; }

    pf::Ref<pf::Texture> win, draw;
    pf::Ref<pf::ui::TextureWidget> result_texture;
    pf::Ref<pf::ui::Label> result_message;

protected:
    void _OnCreate() override;
    void OnOpen() override;

private:
    void FindParts();

    std::optional<std::vector<Duskwarden::Model::FieldCharacterStatus>> fieldCharacterStatus;
    bool isClickedBtnEnd = false;
    bool partsFound = false;
};

class Observer_Result : public Ingame_Panel<Observer_Result>, public dw::IBackKeyTarget {
public:
    static constexpr float LeaveDelay = 0.5f;

    // The tree: an empty panel over the battle's
    // result list ("Ingame_Result_Players"), which the scene places.
    static void BuildTemplate(pf::SceneObject& root);

    void Show();
    // Asks whether to go to the lobby; OK leaves.
    void OnClickBackKey();
    void OnClickLeft();
    void OnClickChatBtn() {}
    bool IsClickedGoToLobby() const { return isClickedGoToLobby; }

    // The back key leaves while the panel is open; the result list's leave
    // button reaches OnClickLeft the same way.
    bool IsBackKeyActive(dw::BackKeyTarget kind) const override;
    void OnBackKey(dw::BackKeyTarget kind) override;

protected:
    void _OnCreate() override;

private:
    pf::Routine LeaveRoutine();

    bool isClickedGoToLobby = false;
};
