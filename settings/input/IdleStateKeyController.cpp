/*
 * Turns the keys of the plain battle screen into HUD calls and opened panels, and ranks what is
 * open into one input state. The constructor registers the handlers; returning false ends the key
 * pass, returning true lets it go on. A handler that opens a panel first calls ResetCursor and
 * leaves the state alone, since CheckState works it out from the open panels. The HUD buttons are
 * looked up once, during construction, and IsUsedPotential carries a fact from the potential key
 * to the field-skill key.
 */
#include "settings/input/IdleStateKeyController.h"

#include "battle/panels/ChattingManager.h"
#include "battle/panels/Ingame_AliveList.h"
#include "battle/panels/Ingame_CharInfo.h"
#include "battle/panels/Ingame_Corpse.h"
#include "battle/panels/Ingame_ItemPopup.h"
#include "battle/panels/Ingame_MakeItem.h"
#include "battle/panels/Ingame_MiniMap.h"
#include "battle/panels/Ingame_TreeNavigator.h"
#include "battle/panels/MoveMapEffect.h"
#include "battle/panels/NavigatorTargetList.h"
#include "battle/panels/ZuBattleUIService.h"
#include "battle/panels/ZuUIB_StartingSetPanel.h"
#include "battle/presentation/GameOverEffect.h"
#include "battle/presentation/GameWinEffect.h"
#include "battle/session/hud/Ingame_Basic.h"
#include "battle/session/panels/Ingame_Choices.h"
#include "battle/session/panels/Ingame_MainCollider.h"
#include "battle/session/panels/Ingame_RememberBox.h"
#include "battle/session/panels/Ingame_Rest.h"
#include "battle/session/skills/CastingUI.h"
#include "battle/session/skills/PanelSkillCasting.h"
#include "battle/session/skills/SearchManager.h"
#include "battle/session/state/GameContext.h"
#include "battle/session/state/Ingame.h"
#include "platform/engine/BoxCollider.h"
#include "platform/engine/SceneObject.h"
#include "settings/input/CommandOverlay.h"
#include "settings/input/KeyPanels.h"

using namespace keypanels;

namespace {

CastingUI* OpenCasting() {
    CastingUI* casting = CastingUI::Instance();
    return casting && casting->IsOpened() ? casting : nullptr;
}

Ingame_Basic& IdleHud() { return Needed(Ingame_Basic::inst(), "Ingame_Basic"); }

bool AreaMoveShowing() {
    MoveMapEffect* effect = MoveMapEffect::Instance();
    return effect && (effect->isMovingMap() || effect->IsRunningMoveEffect());
}

bool TargetListShown() {
    Ingame_TreeNavigator* navigator = Ingame_TreeNavigator::Instance();
    NavigatorTargetList* list = navigator ? navigator->targetSelectList.Get() : nullptr;
    return list && list->gameObject()->ActiveInHierarchy();
}

} // namespace

IdleStateKeyController::IdleStateKeyController() : cursorController(std::make_unique<IdleCursorController>()) {
    using Code = OvikActionCode;
    // A gate rather than a key: it ignores its input and ends the pass while a search is in its
    // Searching step or the main collider is active. It is registered ahead of the other handlers.
    DefAction(Code::NONE, [](const OvikInput&) {
        SearchManager* search = SearchManager::Instance();
        if (search && search->currentSequence == SearchManager::SequenceSearch::Searching) return false;
        Ingame_MainCollider* catcher = Ingame_MainCollider::Instance();
        return !(catcher && catcher->gameObject()->ActiveSelf());
    });
    DefAction(Code::CASTRING_CANCLE, [](const OvikInput& input) {
        CastingUI* casting = OpenCasting();
        // With no cast open the press is not used up, and the pass goes on.
        if (!input.isKeyDown() || !casting) return true;
        Sound();
        casting->OnEnd();
        return false;
    });
    DefAction(Code::BASIC_SEARCH, [this](const OvikInput& input) {
        // A press before the search is ready lets the pass go on, unlike the button keys below,
        // which end it even when disabled.
        if (!input.isKeyDown() || !IdleHud().IsReadySearch()) return true;
        ResetCursor();
        Needed(SearchManager::Instance(), "SearchManager").Search();
        return false;
    });
    const std::pair<Code, CursorMover> slots[] = {{Code::BASIC_UP_ITEM_SLOT, CursorMover::UP},
                                                  {Code::BASIC_DOWN_ITEM_SLOT, CursorMover::DOWN}};
    for (const auto& [code, mover] : slots) {
        // From elsewhere a press only brings the cursor to the inven node; once it is there,
        // presses walk it up or down.
        DefAction(code, [this, mover = mover](const OvikInput& input) {
            if (!input.isKeyDown()) return true;
            if (cursorController->CheckNode("inven"))
                cursorController->Move(mover);
            else
                cursorController->SetNode("inven");
            return false;
        });
    }
    DefAction(Code::BASIC_OPEN_MEMORY_BOX, [this](const OvikInput& input) {
        if (!input.isKeyDown()) return true;
        // An open cast takes the press: it is closed without a sound and the box stays shut, so
        // opening the box needs another press.
        if (CastingUI* casting = OpenCasting()) {
            casting->Close();
        } else {
            ResetCursor();
            IdleHud().OnClickRememberButton();
            Sound();
        }
        return false;
    });
    DefAction(Code::BASIC_OPEN_ALIVELIST, [this](const OvikInput& input) {
        if (!input.isKeyDown()) return true;
        ResetCursor();
        OpenPopup<Ingame_AliveList>("Ingame_AliveList");
        Sound();
        return false;
    });

    pf::SceneObject* basic = Ingame_Basic::inst() ? Ingame_Basic::inst()->gameObject() : nullptr;
    // The assignment stores the reference in the member and then tests it. The handler reads the
    // member again on each press, because the button can be enabled or disabled after
    // construction.
    if ((rest = pf::Ref<pf::Collider>(FindTouch(basic, "FieldCommand/Button_02")))) {
        DefAction(Code::BASIC_OPEN_REST, [this](const OvikInput& input) {
            if (!input.isKeyDown()) return true;
            // An area move blocks resting even while the button is enabled. These tests come
            // before the cast is ended, so a refused press does not interrupt a cast.
            if (AreaMoveShowing() || !Enabled(rest)) return false;
            if (CastingUI* casting = OpenCasting()) casting->OnEnd();
            ResetCursor();
            OpenPopup<Ingame_Rest>("Ingame_Rest");
            Sound();
            return false;
        });
    }
    if ((map = pf::Ref<pf::Collider>(FindTouch(basic, "FieldCommand/Button_01")))) {
        DefAction(Code::BASIC_OPEN_MINIMAP, [this](const OvikInput& input) {
            if (!input.isKeyDown()) return true;
            if (Enabled(map)) {
                ResetCursor();
                IdleHud().OnClickMoveBtn();
                Sound();
            }
            return false;
        });
    }
    if ((stance = pf::Ref<pf::Collider>(FindTouch(basic, "FieldCommand/Button_03")))) {
        DefAction(Code::BASIC_OPEN_STANCE, [this](const OvikInput& input) {
            if (!input.isKeyDown()) return true;
            if (Enabled(stance)) {
                ResetCursor();
                Sound();
                IdleHud().OnClickChangeStanceBtn();
            }
            return false;
        });
    }
    DefAction(Code::BASIC_OPEN_CHARACTER, [this](const OvikInput& input) {
        if (!input.isKeyDown()) return true;
        ResetCursor();
        OpenPopup<Ingame_CharInfo>("Ingame_CharInfo");
        return false;
    });
    DefAction(Code::BASIC_OPEN_NAVIGATION, [this](const OvikInput& input) {
        if (!input.isKeyDown()) return true;
        ResetCursor();
        Needed(Ingame_TreeNavigator::Instance(), "Ingame_TreeNavigator").OnOpenSelectPanel();
        Sound();
        return false;
    });
    if ((potential = pf::Ref<pf::Collider>(FindSkillTouch(basic, "FieldCommand/Potential", "PotentialBtn")))) {
        DefAction(Code::BASIC_USE_POTENTIAL, [this](const OvikInput& input) {
            if (!input.isKeyDown()) return true;
            if (Enabled(potential)) {
                ResetCursor();
                // Remembered for the next press of the field-skill key, which clears it.
                IsUsedPotential = true;
                IdleHud().OnUsePotential();
                Sound();
            }
            return false;
        });
    }
    if ((fieldSkill = pf::Ref<pf::Collider>(FindSkillTouch(basic, "FieldCommand/Skill", "SkillBtn")))) {
        // After the potential key, the first press here only clears IsUsedPotential and plays the
        // sound; the second calls OnUseFieldSkill, provided the HUD reports the search as ready.
        // An open cast is ended before either test. The sound plays even when the skill was not
        // used. ExitState does not touch the flag, so it outlasts a change of state.
        DefAction(Code::BASIC_USE_FIELD_SKILL, [this](const OvikInput& input) {
            if (!input.isKeyDown()) return true;
            if (Enabled(fieldSkill)) {
                if (CastingUI* casting = OpenCasting()) casting->OnEnd();
                if (IsUsedPotential) {
                    IsUsedPotential = false;
                } else if (IdleHud().IsReadySearch()) {
                    ResetCursor();
                    IdleHud().OnUseFieldSkill();
                }
                Sound();
            }
            return false;
        });
    }
}

// With the cursor hidden nothing happens, and the overlay's frame keeps its alpha. SetNode comes
// before Cancel so that the cancel starts from the inven node wherever the cursor was.
void IdleStateKeyController::ResetCursor() {
    if (!CursorVisible()) return;
    cursorController->SetNode("inven");
    cursorController->Cancel();
    if (CommandOverlay* overlay = CommandOverlay::Instance()) overlay->SetInvenFrameAlpha(0.3f);
}

void IdleStateKeyController::ExitState() { cursorController->Cancel(); }

// The order is the ranking, and the first match wins. An item popup or the map open during a
// battle still gives ITEMPOPUP or MINI_MAP, while a rest panel left open when the status turns to
// Battle gives BATTLE. BASIC is what remains when nothing matches.
IngameState IdleStateKeyController::CheckState() {
    if (Opened<GameOverEffect>() || Opened<GameWinEffect>()) return IngameState::GAME_OVER;
    if (ZuBattleUIService* service = ZuBattleUIService::inst()) {
        if (service->IsActiveUI(ZuBattleUIService::Group::SUPPLY)) return IngameState::SUPPLY;
        if (service->IsActiveUI<ZuUIB_StartingSetPanel>()) return IngameState::STARTING_SET;
    }
    if (Opened<Ingame_ItemPopup>()) return IngameState::ITEMPOPUP;
    if (Opened<Ingame_MiniMap>()) return IngameState::MINI_MAP;
    if (Ingame::LiveGameStatus() == static_cast<int>(GameContext::IngameStatus::Battle)) return IngameState::BATTLE;
    if (Opened<Ingame_RememberBox>()) return IngameState::REMAMBER_BOX;
    if (Opened<Ingame_AliveList>()) return IngameState::ALIVE_LIST;
    if (Opened<Ingame_CharInfo>()) return IngameState::CHARACTER;
    if (Opened<Ingame_Rest>()) return IngameState::REST;
    // Crafting is reported as MAKE_ITEM even on its search page; CraftingState, which the crafting
    // controllers use, tells the two apart.
    if (Opened<Ingame_MakeItem>()) return IngameState::MAKE_ITEM;
    if (TargetListShown()) return IngameState::NAVIGATOR;
    if (Opened<Ingame_Corpse>()) return IngameState::CORPSE;
    if (Opened<ChattingManager>()) return IngameState::CHAT;
    if (Opened<PanelSkillCasting>()) return IngameState::CASTRING;
    if (Opened<Ingame_Choices>()) return IngameState::HACKING;
    return IngameState::BASIC;
}
