#pragma once
// The research tutorial (key 2): teaches perk sets. From the main lobby
// screen to the research screen, one more perk set bought through the real
// new-perk-set request, the new set filled on the editor (main perk and both
// normal perks), back to the lobby, single play on the game-ready screen and
// the new set picked in the match loadout. Passed over (recorded as done)
// once the player has more than the default perk set.
//
// - The template "TutorialUI_Research" carries the purchase popup
//   ("PurchasePopup": "Button_Purchase" holding "Label_Button", and
//   "Label_Message"), the message popup ("MessageBoxPopup": "BTN_OK" holding
//   "Label", and "Label_Message") and the mark sprite "Sprite_Mark". Each
//   popup draws in a panel of its own, set above the touch background when
//   its step shows it.
// - The tutorial itself sends only the new-perk-set request; the editor's
//   back handling saves the set and the loadout row's own click selects it.
// - While it runs the back key is locked; its two back presses go through
//   TutorialOnBack, so the screen goes back exactly once each.
//
// Decided: where a step takes a child the screens must carry and it is
// missing (a perk row, a slot, the loadout's "Perk"), or the choice popup
// has fewer than two main-perk rows, the tutorial ends as a missing control
// does (it counts as done). The product price is rounded half to even.
#include <optional>
#include <string>

#include "net/api/PerkApi.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "tutorial/scripted/ZuTutorialUI_LobbyGuide.h"

namespace pf {
class SceneObject;
namespace ui {
class Sprite;
}
} // namespace pf

class ZuTutorialUI_Research : public ZuTutorialUI_LobbyGuide {
public:
    static constexpr const char* kSpeakerKey = "Tutorial_Research_Perk_Speaker";
    static constexpr const char* kSpeakerFace = "GoodsTex_Thum_Researcher";

    // The template's extra children (see the class comment) and the step root.
    static void BuildTemplate(pf::SceneObject& root);

    void _Awake() override;
    bool _IsRun(int /*key*/) override { return true; }
    // The player has more than the default perk set already.
    bool _SkipCondition() override;

    void _Step_1();
    void _Step_2_1();
    void _Step_2_2();
    void _Step_3();
    void _Step_4();
    void _Step_5();
    void _Step_6_1();
    void _Step_6_2(pf::SceneObject* popup);
    void _Step_7_1();
    void _Step_7_2();
    void _Step_8_1();
    void _Step_8_2();
    void _Step_9();
    void _Step_10();
    void _Step_11();
    void _Step_12();
    void _Step_13();
    void _Step_14();
    void _Step_15();
    void _Step_16();
    void _Step_17();
    void _Step_18();
    void _Step_19();
    void _Step_20();
    void _Step_21();

    pf::SceneObject* p_goPurchasePopup() const { return _goPurchasePopup.Get(); }
    pf::SceneObject* p_goMessagePopup() const { return _goMessagePopup.Get(); }
    pf::ui::Sprite* p_sprMark() const { return _sprMark.Get(); }
    // The copy of the game-ready screen the last step shows.
    pf::SceneObject* p_gameReadyCopy() const { return _gameReadyCopy.Get(); }

private:
    // "Tutorial_Research_Perk_" + ending, with the research speaker.
    static MessageInfo Line(const std::string& ending, Callback onShow = nullptr);
    // The perk choice popup on show; none ends the tutorial.
    pf::SceneObject* PerkChoicePopup();
    // The purchase popup's reply and OK steps.
    void OnPerkSetBought();
    void OnPurchaseOk();
    // The editor screen and the mark under its "Fill", then the bar.
    bool ShowEditorWithMark();
    // A touchless copy of the navigation bar, when the lobby has one.
    void ShowNavigationBar();
    // The copy of a slot under the editor's "Anchor_C"; none ends the tutorial.
    pf::SceneObject* ShowSlot(const char* slot);
    // A normal perk slot whose icon copy opens that slot's choice.
    void FocusNormalSlot(const char* slot, int which, void (ZuTutorialUI_Research::*next)(), bool pinnedMessage);
    // The first row of the choice popup, unlocked after it is copied.
    void FocusFirstPerkRow(void (ZuTutorialUI_Research::*next)());
    // The navigation bar's "BTN_Back" copy; a press goes back once.
    void FocusBack(pf::SceneObject* back, void (ZuTutorialUI_Research::*next)(), float delay);
    pf::Routine Step_21();
    pf::Routine DelayedStep_7_2();

    pf::Ref<pf::SceneObject> _goPurchasePopup;
    pf::Ref<pf::SceneObject> _goMessagePopup;
    pf::Ref<pf::ui::Sprite> _sprMark;
    pf::Ref<pf::SceneObject> _gameReadyCopy;
    std::optional<PerkApi::PerkPreset> _rememberedPreset;
};
