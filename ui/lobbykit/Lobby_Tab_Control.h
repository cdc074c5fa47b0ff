#pragma once
// A column of tab buttons at the side of a lobby screen. The selected tab is
// drawn in full colour, in front and pulled out to x 420; the others are
// grey, behind, at x 410. On a change the new tab slides out past its rest
// place and back (430, 450, 460 where it comes to the front, 420), and the
// previously selected one slides out and in again behind the others (440,
// 460 where it goes behind, 440, 420, 410), one 20-unit step a frame.
//
// - InitDepthSettingAndXPos once: the tabs are the children of the tab
//   parent in child order, tab 0 selected. SelectTab(type) on each press: a
//   tab's type is the last "_"-separated piece of its object name.
// - A change requested while one runs is dropped (logged only). With the
//   control's object inactive both halves take effect at once.
// - Decided: a tab whose object carries no sprite still moves; only its
//   colour and depth are skipped, and the first such tab is logged by name.
// - Decided: a tab destroyed while its slide runs ends that slide; the
//   selected tab's slide ending that way still clears the running flag, so
//   the column never stays locked.
// - Decided: hiding the control's object during a change finishes the change
//   at once (both tabs at their rest places and depths, the running flag
//   cleared): the hidden object's slides end, and the flag would otherwise
//   stay set and drop every later press.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/engine/ScriptBehaviour.h"
#include "platform/lib/Color.h"

namespace pf {
class SceneObject;
}
namespace pf::ui {
class Sprite;
}

class Lobby_Tab_Control : public pf::ScriptBehaviour {
public:
    static constexpr float ACTIVE_POSITION_X = 420.f;
    static constexpr float DEACTIVE_POSITION_X = 410.f;
    static constexpr float STEP = 20.f;
    static constexpr float OUT_POSITION_X = 460.f;
    static constexpr float ACTIVE_BACK_LIMIT_X = 440.f;
    static constexpr pf::Color32 ACTIVE_COLOR{255, 255, 255, 255};
    static constexpr pf::Color32 DEACTIVE_COLOR{165, 165, 165, 255};

    void InitDepthSettingAndXPos(int frontDepth, int backDepth, pf::SceneObject* tabParent);
    void SelectTab(const std::string& tabType);
    void SetActiveTab();
    void SetDeAtvieTab();

    bool IsDoing_Tab_Animation() const { return isDoingAni; }
    void set_IsDoing_Tab_Animation(bool value) { isDoingAni = value; }

    void OnEnable() override;
    void OnDisable() override;

    std::vector<pf::Ref<pf::SceneObject>> arrTabBtn;
    std::vector<bool> arrTabActiveInfo;
    int tabBackDepth = 399;
    int tabFrontDepth = 405;
    std::uint8_t actvieTabNumb = 0;
    std::uint8_t deAtiveTabNumb = 0;
    bool isDoingAni = false;
    pf::Color activeColor{1.f, 1.f, 1.f, 1.f};
    pf::Color deactiveColor{1.f, 1.f, 1.f, 1.f};

private:
    pf::Routine IeStart_TabAni();
    pf::Routine IeActiveTabAni_STEP1(pf::Ref<pf::SceneObject> tab, float x);
    pf::Routine IeActiveTabAni_STEP2(pf::Ref<pf::SceneObject> tab, float x);
    pf::Routine IeDeActiveTabAni_STEP1(pf::Ref<pf::SceneObject> tab, float x);
    pf::Routine IeDeActiveTabAni_STEP2(pf::Ref<pf::SceneObject> tab, float x);
    void ActivateSelected(bool animate);
    void Deactivate(bool animate);
    pf::ui::Sprite* TabSprite(pf::SceneObject* tab);
    void SetColor(pf::SceneObject* tab, pf::Color color);
    void SetDepth(pf::SceneObject* tab, int depth);
    static void PlaceX(pf::SceneObject* tab, float x);
    bool ControlActive() const;
    bool warnedNoSprite_ = false;
    // The deselect half waits its delay, or its slide runs.
    bool deselectPending_ = false;
    bool deselectSliding_ = false;
};
