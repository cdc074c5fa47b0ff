/*
 * Turns key presses into calls on the battle panels and tells the state machine which state should
 * hold. Constructors register the handlers and look up the parts they need; the rest panel does
 * this on entry instead. A handler returns true to let the key go on to later actions and false to
 * end the pass. CheckState returns the controller's own state while its panel is open and usually
 * BASIC otherwise, but the end screens follow their own path from GAME_OVER to RESULT. Some
 * CheckState methods also update the key hints or the inner state that the handlers read.
 */
#include "settings/input/PanelStateKeyControllers.h"

#include "battle/panels/ChattingManager.h"
#include "battle/panels/Ingame_AliveList.h"
#include "battle/panels/Ingame_Corpse.h"
#include "battle/panels/ZuBattleUIService.h"
#include "battle/panels/ZuUIB_StartingSetPanel.h"
#include "battle/presentation/GameOverEffect.h"
#include "battle/presentation/GameWinEffect.h"
#include "battle/presentation/result/Ingame_Result.h"
#include "battle/presentation/result/Ingame_Result_Players.h"
#include "battle/session/panels/Ingame_Choices.h"
#include "battle/session/panels/Ingame_RememberBox.h"
#include "battle/session/panels/Ingame_Rest.h"
#include "battle/session/skills/CastingUI.h"
#include "battle/session/skills/PanelSkillCasting.h"
#include "battle/session/skills/SearchManager.h"
#include "core/app/GameSceneTypes.h"
#include "core/app/ZuGameManager.h"
#include "data/model/ActionResultEnums.h"
#include "platform/engine/BoxCollider.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Slider.h"
#include "settings/input/CommandOverlay.h"
#include "settings/input/KeyPanels.h"
#include "ui/popup/PopUpControl.h"

using namespace keypanels;
using Code = OvikActionCode;

namespace {

// Null when the panel has no instance. FindPart and FindTouch accept null, so a constructor can
// pass the result straight on and ends up with an empty reference.
template <class T>
pf::SceneObject* PanelObjectOf() {
    T* panel = T::inst();
    return panel ? panel->gameObject() : nullptr;
}

bool NoSearchUnderWay() {
    SearchManager* search = SearchManager::Instance();
    // A missing search manager counts as no search, so the rest keys still work without one.
    return !search || search->currentSequence == SearchManager::SequenceSearch::None;
}

// The generic popup's object stays in the scene; a question shows while it
// is open.
bool PopupShown() {
    PopUpControl* popup = PopUpControl::inst();
    return popup && popup->IsOpen();
}

// The result screen waits hidden with its alpha kept: shown is its object
// active and its alpha above 0.1.
bool ResultShown() {
    Ingame_Result* result = Ingame_Result::inst();
    return result && result->gameObject()->ActiveInHierarchy() && result->getAlpha() > 0.1f;
}

// A missing overlay or an unknown key is skipped quietly, so CheckState can call this whether or
// not the hints have been built.
void SetOverlayPanelAlpha(const char* key, float alpha) {
    if (CommandOverlay* overlay = CommandOverlay::Instance())
        if (pf::ui::Panel* panel = overlay->GetPanel(key)) panel->SetAlpha(alpha);
}

void SetOverlayLabelShown(const char* key, bool shown) {
    if (CommandOverlay* overlay = CommandOverlay::Instance())
        if (pf::ui::Label* label = overlay->GetLabel(key)) label->gameObject()->SetActive(shown);
}

// False for an empty reference, which is what the constructors store when a button was not found.
bool ObjectShown(const pf::Ref<pf::SceneObject>& object) {
    const pf::SceneObject* shown = object.Get();
    return shown && shown->ActiveInHierarchy();
}

} // namespace

// --- rest ---

IngameState RestStateKeyController::CheckState() {
    return Opened<Ingame_Rest>() ? IngameState::REST : IngameState::BASIC;
}

void RestStateKeyController::EnterState() {
    // Registered on every entry, as the rest panel's handlers always were;
    // the list starts again so entries do not pile up.
    eventContainer.clear();
    DefAction(Code::REST_CLOSE, [](const OvikInput& input) {
        // During a search the press is not handled here: the panel stays open and the key goes on
        // to later actions.
        if (!input.isKeyDown() || !NoSearchUnderWay()) return true;
        Sound();
        ClosePanels();
        return false;
    });
    using Duskwarden::Model::CastingType;
    const std::pair<Code, CastingType> rests[] = {{Code::REST_SELECT_SLEEP, CastingType::ST_CURE},
                                                  {Code::REST_SELECT_RECOVERY, CastingType::HP_CURE},
                                                  {Code::REST_SELECT_FIRST_AID, CastingType::BANDAGE}};
    for (const auto& [code, type] : rests) {
        // The init-capture gives each handler its own copy of the casting type; a structured
        // binding cannot be captured by name before C++20.
        DefAction(code, [type = type](const OvikInput& input) {
            if (!input.isKeyDown() || !NoSearchUnderWay()) return true;
            Sound();
            Needed(Ingame_Rest::inst(), "Ingame_Rest").StartRest(type);
            return false;
        });
    }
}

// --- remembered boxes ---

RememberStateKeyController::RememberStateKeyController()
    : cursorController(std::make_unique<RememberCursorController>()) {
    pf::SceneObject* panel = PanelObjectOf<Ingame_RememberBox>();
    // Holds the raw pointer to the cursor controller, which therefore has to stay the same object
    // for as long as the handlers are registered.
    DefAction(Code::CURSOR_CANCEL, CancelAndClose(cursorController.get()));
    BindCursor(cursorController.get());
    DefAction(Code::REMEMBER_BOX_CLOSE, [](const OvikInput& input) {
        if (!input.isKeyDown()) return true;
        ClosePanels();
        Sound();
        return false;
    });
    const Code selects[] = {Code::REMEMBER_BOX_SELECT_1, Code::REMEMBER_BOX_SELECT_2, Code::REMEMBER_BOX_SELECT_3,
                            Code::REMEMBER_BOX_SELECT_4};
    for (int i = 0; i < 4; ++i) {
        // Object names count from 1 and the array from 0: i = 0 looks up
        // "Remember_Box_Grid/Box_01/BG" and stores it in box[0].
        box[i] = pf::Ref<pf::Collider>(FindTouch(panel, "Remember_Box_Grid/Box_0" + std::to_string(i + 1) + "/BG"));
        DefAction(selects[i], [this, i](const OvikInput& input) {
            // A box that was not found or is disabled leaves the key to later actions.
            if (!input.isKeyDown() || !Enabled(box[i])) return true;
            // An open casting is ended first, so the new search does not start while the old one
            // is still showing.
            if (CastingUI* casting = CastingUI::Instance(); casting && casting->IsOpened()) casting->OnEnd();
            Ingame_RememberBox& boxes = Needed(Ingame_RememberBox::inst(), "Ingame_RememberBox");
            // Takes the index from 0, so the first select key passes 0. The panel is closed only
            // after the search has been requested.
            boxes.RememberSearch(i);
            boxes.close();
            return false;
        });
    }
}

IngameState RememberStateKeyController::CheckState() {
    return Opened<Ingame_RememberBox>() ? IngameState::REMAMBER_BOX : IngameState::BASIC;
}

void RememberStateKeyController::EnterState() {
    // The starting box is chosen only for a pad player. The overlay is then asked separately, and
    // without an overlay, or with one not set to pad, the cursor is hidden even if a box was just
    // chosen.
    if (IsPlayerUsingPad()) cursorController->SetNode("box1");
    CommandOverlay* overlay = CommandOverlay::Instance();
    if (!overlay || !overlay->IsUsingPad()) HideCursor();
}

// Puts the cursor back on every way out of the state, not just through the cancel key.
void RememberStateKeyController::ExitState() { cursorController->Cancel(); }

// --- corpse ---

CorpseStateKeyController::CorpseStateKeyController() : cursorController(std::make_unique<CorpseCursorController>()) {
    DefAction(Code::CURSOR_CANCEL, CancelAndClose(cursorController.get()));
    BindCursor(cursorController.get());
    DefAction(Code::CURSOR_SELECT, [](const OvikInput& input) {
        Ingame_Corpse* corpse = Ingame_Corpse::inst();
        // Acts on release, after the press has had the chance to select a slot. A negative index
        // means nothing is selected, and the release then goes on to later actions.
        if (!input.isKeyUp() || !corpse || corpse->GetSelectedIndex() < 0) return true;
        corpse->GetSelectedItem();
        Sound();
        return false;
    });
    DefAction(Code::CORPSE_CLOSE, [](const OvikInput& input) {
        if (!input.isKeyDown()) return true;
        Sound();
        ClosePanels();
        return false;
    });
}

IngameState CorpseStateKeyController::CheckState() {
    return Opened<Ingame_Corpse>() ? IngameState::CORPSE : IngameState::BASIC;
}

void CorpseStateKeyController::EnterState() {
    // Only a pad player starts on the first slot; otherwise the cursor is left where ExitState's
    // Cancel put it.
    if (IsPlayerUsingPad()) cursorController->SetNode("inven1");
}

void CorpseStateKeyController::ExitState() { cursorController->Cancel(); }

// --- survivor list ---

AliveListStateKeyController::AliveListStateKeyController() {
    pf::SceneObject* list = FindPart(PanelObjectOf<Ingame_AliveList>(), "ListScroll");
    // Stays empty when the list or its scroll view is missing; the scroll handler asks for it only
    // while its key is pressed.
    scrollView = pf::Ref<pf::ui::ScrollView>(list ? list->GetComponent<pf::ui::ScrollView>() : nullptr);
    DefAction(Code::ALIVELIST_SCROLL_VERTICAL, [this](const OvikInput& input) {
        // The axis value is multiplied by scrollSpeed: at speed 1, an axis of 0.5 scrolls by 0.5.
        // Returning true afterwards leaves the input to other handlers as well.
        if (input.isPressed()) Needed(scrollView.Get(), "ListScroll").Scroll(input.GetAxi() * scrollSpeed);
        return true;
    });
    DefAction(Code::ALIVELIST_CLOSE, [](const OvikInput& input) {
        if (input.isKeyDown()) {
            Sound();
            ClosePanels();
        }
        return true;
    });
}

IngameState AliveListStateKeyController::CheckState() {
    return Opened<Ingame_AliveList>() ? IngameState::ALIVE_LIST : IngameState::BASIC;
}

// --- chat, supply, starting set ---

IngameState ChatStateKeyController::CheckState() {
    // Chat, supply and starting set register no actions of their own; these checks only keep their
    // state while the panel is up.
    return Opened<ChattingManager>() ? IngameState::CHAT : IngameState::BASIC;
}

IngameState SupplyStateKeyController::CheckState() {
    ZuBattleUIService* service = ZuBattleUIService::inst();
    return service && service->IsActiveUI(ZuBattleUIService::Group::SUPPLY) ? IngameState::SUPPLY : IngameState::BASIC;
}

IngameState StartingSetStateKeyController::CheckState() {
    ZuBattleUIService* service = ZuBattleUIService::inst();
    // Asks for this one panel type, while the supply check above asks for a whole group.
    return service && service->IsActiveUI<ZuUIB_StartingSetPanel>() ? IngameState::STARTING_SET : IngameState::BASIC;
}

// --- casting bar ---

CastingStateKeyController::CastingStateKeyController() {
    DefAction(Code::CASTRING_CANCLE, [](const OvikInput& input) {
        if (!input.isKeyDown()) return true;
        Sound();
        Needed(PanelSkillCasting::inst(), "PanelSkillCasting").Hide();
        return false;
    });
}

IngameState CastingStateKeyController::CheckState() {
    return Opened<PanelSkillCasting>() ? IngameState::CASTRING : IngameState::BASIC;
}

// --- passcode choice ---

HackingStateKeyController::HackingStateKeyController() {
    // The number is the choice handed to the panel: the use-code key sends 1 and the close key
    // sends 2.
    const std::pair<Code, int> choices[] = {{Code::HACKING_USE_CODE, 1}, {Code::HACKING_CLOSE, 2}};
    for (const auto& [code, choice] : choices) {
        DefAction(code, [choice = choice](const OvikInput& input) {
            if (!input.isKeyDown()) return true;
            Needed(Ingame_Choices::inst(), "Ingame_Choices").ExcuteSelect(choice);
            return false;
        });
    }
}

IngameState HackingStateKeyController::CheckState() {
    // The open choice is tested first, so passcode mode leads to GAME_OVER only after the choice
    // has closed.
    if (Opened<Ingame_Choices>()) return IngameState::HACKING;
    if (ZuGameManager::Instance().p_modeStatus() == ZuE_GAME_MODE::PASSCODE) return IngameState::GAME_OVER;
    return IngameState::BASIC;
}

// --- end screens ---

GameOverStateKeyController::GameOverStateKeyController() {
    // Both paths are the same but start from different panels, so each reference points to its own
    // screen's button. These buttons tell CheckState which end screen is showing.
    buttonWin = pf::Ref<pf::SceneObject>(FindPart(PanelObjectOf<GameWinEffect>(), "GameWin/btn_off"));
    buttonLose = pf::Ref<pf::SceneObject>(FindPart(PanelObjectOf<GameOverEffect>(), "GameWin/btn_off"));
    // Each end screen's own confirm: the defeat's would play the losing
    // voice over a victory.
    DefAction(Code::GAMEOVER_CONFIRM, [](const OvikInput& input) {
        if (!input.isKeyDown()) return true;
        Sound();
        if (Opened<GameWinEffect>())
            GameWinEffect::inst()->OnClickEnd();
        else
            Needed(GameOverEffect::inst(), "GameOverEffect").OnClickEnd();
        return false;
    });
}

IngameState GameOverStateKeyController::CheckState() {
    // Every call also refreshes the hints. A visible button brings up the shared win and lose
    // panel and hides the label of the opposite outcome; with neither button visible the whole
    // panel becomes transparent.
    const bool win = ObjectShown(buttonWin), lose = ObjectShown(buttonLose);
    if (win || lose) {
        SetOverlayPanelAlpha("OverlayWinLosePanel", 1.0f);
        if (win) SetOverlayLabelShown("result_lose", false);
        if (lose) SetOverlayLabelShown("result_win", false);
    } else {
        SetOverlayPanelAlpha("OverlayWinLosePanel", 0.0f);
    }
    // Never BASIC: the state stays at GAME_OVER until the result screen is visible.
    return ResultShown() ? IngameState::RESULT : IngameState::GAME_OVER;
}

// --- result ---

ResultStateKeyController::ResultStateKeyController() {
    pf::SceneObject* players = FindPart(PanelObjectOf<Ingame_Result_Players>(), "Scrollbar");
    scrollBar = pf::Ref<pf::ui::ProgressBar>(players ? players->GetComponent<pf::ui::ProgressBar>() : nullptr);
    resultButton = pf::Ref<pf::SceneObject>(FindPart(PanelObjectOf<Ingame_Result>(), "Panel/btn_end"));
    DefAction(Code::ALIVELIST_SCROLL_VERTICAL, [this](const OvikInput& input) {
        Ingame_Result_Players* list = Ingame_Result_Players::inst();
        // Short lists do not scroll: with limitScrollCount at 5, four characters leave the bar
        // alone and five let it move.
        if (input.isPressed() && list && list->FieldCharacterCount() >= limitScrollCount) {
            pf::ui::ProgressBar& bar = Needed(scrollBar.Get(), "Scrollbar");
            // Moves the bar relative to its present value: from 0.4, an axis of 0.1 at speed 1
            // gives 0.5.
            bar.SetValue(bar.Value() + input.GetAxi() * scrollSpeed);
        }
        return true;
    });
    DefAction(Code::RESULT_CONFIRM, [this](const OvikInput& input) {
        if (!input.isKeyDown()) return true;
        Sound();
        Ingame_Result& result = Needed(Ingame_Result::inst(), "Ingame_Result");
        // The inner state comes from the latest CheckState, so the same key answers the popup's
        // question while it is open and acts as the result screen's back key otherwise.
        if (state == InnerState::EXIT)
            result.OnClickLeft();
        else
            result.OnClickBackKey();
        return false;
    });
    DefAction(Code::RESULT_CLOSE, [this](const OvikInput& input) {
        if (!input.isKeyDown()) return true;
        // Only an open popup is closed, with the sound. Without one the press does nothing but is
        // still used up.
        if (state == InnerState::EXIT) {
            Sound();
            Needed(PopUpControl::inst(), "PopUpControl").ClosePopUp();
        }
        return false;
    });
    DefAction(Code::RESULT_VIEW, [](const OvikInput& input) {
        if (!input.isKeyDown()) return true;
        Sound();
        // The player list is opened before its detail view is requested, and both panels have to
        // exist for this key.
        Needed(Ingame_Result::inst(), "Ingame_Result").OnOpenPlayers();
        Needed(Ingame_Result_Players::inst(), "Ingame_Result_Players").OnClickDetail();
        return false;
    });
}

IngameState ResultStateKeyController::CheckState() {
    // The hint follows the end button: full alpha while it is visible, zero while it is hidden or
    // was not found.
    SetOverlayPanelAlpha("OverlayResultPanel", ObjectShown(resultButton) ? 1.0f : 0.0f);
    // Refreshed on every check, so the confirm and close keys follow the popup as it opens and
    // closes. The returned state is RESULT in both cases, so this controller never asks to leave
    // it.
    state = PopupShown() ? InnerState::EXIT : InnerState::RESULT;
    return IngameState::RESULT;
}
