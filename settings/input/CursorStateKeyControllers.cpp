/*
 * Maps the keys of the crafting, item search, navigator, map and character panels to cursor moves
 * and panel calls. The constructors register the handlers; one that returns true lets the key pass
 * go on, one that returns false ends it. CheckState reads the open panels afresh and names the
 * state that should be current, EnterState prepares the cursor and ExitState cancels it. A handler
 * that closes a panel therefore leaves the change of state to the next CheckState.
 */
#include "settings/input/CursorStateKeyControllers.h"

#include <map>

#include "battle/panels/Ingame_CharInfo.h"
#include "battle/panels/Ingame_ItemPopup.h"
#include "battle/panels/Ingame_MakeItem.h"
#include "battle/panels/Ingame_MiniMap.h"
#include "battle/panels/Ingame_TreeNavigator.h"
#include "battle/panels/MoveMapEffect.h"
#include "battle/panels/NavigatorTargetList.h"
#include "battle/session/hud/Ingame_Basic.h"
#include "battle/session/state/Ingame.h"
#include "battle/session/state/PlayerContext.h"
#include "data/tables/FieldTypeDB.h"
#include "data/tables/GameDB.h"
#include "platform/engine/BoxCollider.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/RectBase.h"
#include "settings/input/CommandOverlay.h"
#include "settings/input/KeyPanels.h"
#include "ui/popup/PopUpControl.h"

using namespace keypanels;
using Code = OvikActionCode;

namespace {

Ingame_MakeItem& Crafting() { return Needed(Ingame_MakeItem::inst(), "Ingame_MakeItem"); }

// Without an overlay this is false, and the EnterState methods that ask then hide the cursor.
bool HintsForPad() {
    CommandOverlay* overlay = CommandOverlay::Instance();
    return overlay && overlay->IsUsingPad();
}

// The generic popup's object stays in the scene; a question shows while it
// is open.
bool GenericPopupShown() {
    PopUpControl* popup = PopUpControl::inst();
    return popup && popup->IsOpen();
}

} // namespace

IngameState CraftingState() {
    if (!Opened<Ingame_MakeItem>()) return IngameState::BASIC;
    pf::SceneObject* search = FindPart(Ingame_MakeItem::inst()->gameObject(), "SearchParent");
    const pf::ui::RectBase* widget = search ? search->GetComponent<pf::ui::RectBase>() : nullptr;
    return widget && widget->Alpha() >= 0.8f ? IngameState::ITEM_DIC : IngameState::MAKE_ITEM;
}

// --- crafting ---

MakeItemStateKeyController::MakeItemStateKeyController()
    : cursorController(std::make_unique<MakeItemCursorController>()) {
    pf::SceneObject* panel = Ingame_MakeItem::inst() ? Ingame_MakeItem::inst()->gameObject() : nullptr;
    makeBtn = pf::Ref<pf::Collider>(FindTouch(panel, "MakeParent/CurrentItem/Btn_Make"));
    // With the cursor hidden the press selects nothing: it only sends the cursor to the hiRankList
    // node, and selecting takes a press made while the cursor is visible.
    DefAction(Code::CURSOR_SELECT, [this](const OvikInput& input) {
        if (!input.isKeyDown()) return true;
        if (CursorVisible())
            cursorController->Select();
        else
            cursorController->SetNode("hiRankList");
        Sound();
        return false;
    });
    DefAction(Code::CURSOR_CANCEL, CancelAndClose(cursorController.get()));
    BindCursor(cursorController.get());
    DefAction(Code::ITEM_MAKE_CLOSE, [](const OvikInput& input) {
        if (!input.isKeyDown()) return true;
        Sound();
        ClosePanels();
        return false;
    });
    DefAction(Code::ITEM_MAKE_CONFIRM, [this](const OvikInput& input) {
        if (!input.isKeyDown()) return true;
        if (Enabled(makeBtn)) {
            Sound();
            Crafting().OnClickMakeSelectItem();
        }
        return false;
    });
    DefAction(Code::ITEM_MAKE_BACK_SELECT_GOAL, [](const OvikInput& input) {
        if (!input.isKeyDown()) return true;
        Sound();
        Crafting().OnClickSelectTarget();
        return false;
    });
    const std::pair<Code, CursorMover> strip[] = {{Code::ITEM_MAKE_NEXT_SELECT, CursorMover::RIGHT},
                                                  {Code::ITEM_MAKE_BACK_SELECT, CursorMover::LEFT}};
    for (const auto& [code, mover] : strip) {
        // The mover is copied because the handler outlives the loop. A press steps along the strip
        // only if the cursor is on it already: from elsewhere, the first NEXT goes to hiRankList
        // and the following one moves RIGHT.
        DefAction(code, [this, mover = mover](const OvikInput& input) {
            if (!input.isKeyDown()) return true;
            if (cursorController->CheckNode("hiRankList"))
                cursorController->Move(mover);
            else
                cursorController->SetNode("hiRankList");
            return false;
        });
    }
    const Code selects[] = {Code::ITEM_MAKE_SELECT_1, Code::ITEM_MAKE_SELECT_2, Code::ITEM_MAKE_SELECT_3,
                            Code::ITEM_MAKE_SELECT_4};
    for (int i = 0; i < 4; ++i) {
        // i is copied too, so ITEM_MAKE_SELECT_1 picks index 0 and ITEM_MAKE_SELECT_4 index 3.
        DefAction(selects[i], [i](const OvikInput& input) {
            if (!input.isKeyDown()) return true;
            Crafting().UpdateHighRankItem(i);
            return false;
        });
    }
}

// The two tests ask different sources and can disagree. Hiding comes last so that it wins: a pad
// player with no overlay gets a node set but sees no cursor.
void MakeItemStateKeyController::EnterState() {
    if (IsPlayerUsingPad()) cursorController->SetNode("hiRankList");
    if (!HintsForPad()) HideCursor();
}

void MakeItemStateKeyController::ExitState() { cursorController->Cancel(); }

ItemDicStateKeyController::ItemDicStateKeyController() : cursorController(std::make_unique<ItemDicCursorController>()) {
    BindCursor(cursorController.get());
    DefAction(Code::ITEM_BOOK_CLOSE, [](const OvikInput& input) {
        if (!input.isKeyDown()) return true;
        Sound();
        ClosePanels();
        return false;
    });
}

void ItemDicStateKeyController::EnterState() {
    if (IsPlayerUsingPad()) cursorController->SetNode("category");
}

void ItemDicStateKeyController::ExitState() { cursorController->Cancel(); }

// --- the navigator's target list ---

NavigatorStateKeyController::NavigatorStateKeyController()
    : cursorController(std::make_unique<NavigatorCursorController>()) {
    DefAction(Code::CURSOR_CANCEL, [](const OvikInput& input) {
        if (!input.isKeyDown()) return true;
        Needed(Ingame_TreeNavigator::Instance(), "Ingame_TreeNavigator").CloseTargetSelectPanel();
        return false;
    });
    BindCursor(cursorController.get());
}

IngameState NavigatorStateKeyController::CheckState() {
    Ingame_TreeNavigator* navigator = Ingame_TreeNavigator::Instance();
    NavigatorTargetList* list = navigator ? navigator->targetSelectList.Get() : nullptr;
    // ActiveInHierarchy is also false when a parent is switched off, so a list inside a hidden
    // navigator counts as closed.
    return list && list->gameObject()->ActiveInHierarchy() ? IngameState::NAVIGATOR : IngameState::BASIC;
}

void NavigatorStateKeyController::EnterState() {
    if (IsPlayerUsingPad()) cursorController->SetNode("category");
}

void NavigatorStateKeyController::ExitState() { cursorController->Cancel(); }

// --- the island map ---

MiniMapStateKeyController::MiniMapStateKeyController() : cursorController(std::make_unique<MiniMapCursorController>()) {
    // Reads the vertical axis as well, so a diagonal push is one move. preAxiPressed is the latch:
    // a move sets it, and it clears once neither axis is pressed. A push of (0.2, 0.2) has length
    // 0.28 and moves nothing; (0.3, 0.2) has 0.36, moves once and latches.
    DefAction(Code::MINI_MAP_HORIZONTAL, [this](const OvikInput& horizontal) {
        const OvikInput& vertical = Duskwarden::Input::OvikInputManager::GetInput(Code::MINI_MAP_VERTICAL);
        const bool held = horizontal.isPressed() || vertical.isPressed();
        if (preAxiPressed || !held) {
            if (!held) preAxiPressed = false;
            return true;
        }
        const pf::Vector2 stick{horizontal.GetAxi(), vertical.GetAxi()};
        // Returns before the latch is set, so a stick pushed slowly still gets its move once it
        // passes the dead zone.
        if (stick.Magnitude() < kStickDeadZone) return true;
        preAxiPressed = true;
        cursorController->Move(stick);
        return false;
    });
    DefAction(Code::CURSOR_CANCEL, [this](const OvikInput& input) {
        if (!input.isKeyDown()) return true;
        if (CursorVisible()) {
            cursorController->SetNode(currentFieldTag);
            HideCursor();
            ClosePanels();
        }
        return false;
    });
    BindCursor(cursorController.get());
    DefAction(Code::MINI_MAP_CLOSE, [](const OvikInput& input) {
        if (!input.isKeyDown()) return true;
        ClosePanels();
        return false;
    });
}

IngameState MiniMapStateKeyController::CheckState() {
    // A running move effect counts as the map state even with the map panel closed, so closing the
    // panel does not leave the state before the effect ends.
    MoveMapEffect* effect = MoveMapEffect::Instance();
    if ((effect && (effect->isMovingMap() || effect->IsRunningMoveEffect())) || Opened<Ingame_MiniMap>())
        return IngameState::MINI_MAP;
    return IngameState::BASIC;
}

void MiniMapStateKeyController::EnterState() {
    const PlayerContext* player = Ingame::LivePlayer();
    const FieldTypeDB* areas = GameDB::fieldType();
    // A missing player, table or area leaves the tag empty, and SetNode is still called with it.
    // The tag is taken at entry, so cancel goes back to the area the player was in at that time.
    const FieldTypeData* area = player && areas ? areas->Find(player->currentFieldType) : nullptr;
    currentFieldTag = area ? area->MapCode() : std::string();
    cursorController->SetNode(currentFieldTag);
    // A stick already held when the map opens must be released before it can move the cursor.
    preAxiPressed = true;
    if (!HintsForPad()) HideCursor();
}

void MiniMapStateKeyController::ExitState() { cursorController->Cancel(); }

// --- own character ---

CharacterStateKeyController::CharacterStateKeyController()
    : cursorController(std::make_unique<CharacterCursorController>()) {
    DefAction(Code::CURSOR_CANCEL, [this](const OvikInput& input) {
        if (!input.isKeyDown() || !CursorVisible()) return true;
        cursorController->Cancel();
        ClosePanels();
        return false;
    });
    DefAction(Code::CURSOR_SELECT, [this](const OvikInput& input) {
        if (!input.isKeyDown() || !CursorVisible()) return true;
        cursorController->Select();
        return false;
    });
    BindCursor(cursorController.get());
    DefAction(Code::CHARACTER_SELECT_GIVE_UP, [](const OvikInput& input) {
        if (!input.isKeyDown()) return true;
        Sound();
        // This only asks the question; the inner state changes later, when CheckState sees the
        // popup open.
        Needed(Ingame_Basic::inst(), "Ingame_Basic").OnPopupGiveup();
        return false;
    });
    DefAction(Code::CHARACTER_GIVE_UP, [this](const OvikInput& input) {
        if (!input.isKeyDown()) return true;
        if (state == InnerState::GIVEUP_POPUP) {
            Sound();
            Needed(Ingame_Basic::inst(), "Ingame_Basic").OnClickGiveUp();
            Needed(PopUpControl::inst(), "PopUpControl").ClosePopUp();
        }
        return false;
    });
    DefAction(Code::CHARACTER_UNEQUIP, [this](const OvikInput& input) {
        if (!input.isKeyDown()) return true;
        // Turns the node under the cursor into the number that ReleaseItem takes: "head" gives 4.
        // No node, or a tag outside this table, ends at slots.end() and releases nothing, though
        // the sound still plays.
        static const std::map<std::string, int> slots = {{"weapon", 1}, {"arm", 2},   {"trinket", 3},
                                                         {"head", 4},   {"cloth", 5}, {"leg", 6}};
        if (state == InnerState::CHARACTER) {
            const std::optional<std::string> tag = cursorController->GetCurrentNodeTag();
            const auto slot = tag ? slots.find(*tag) : slots.end();
            if (slot != slots.end()) Needed(Ingame_CharInfo::inst(), "Ingame_CharInfo").ReleaseItem(slot->second);
        }
        Sound();
        return false;
    });
    DefAction(Code::CHARACTER_CLOSE, [this](const OvikInput& input) {
        if (!input.isKeyDown()) return true;
        if (state == InnerState::GIVEUP_POPUP) {
            Needed(PopUpControl::inst(), "PopUpControl").ClosePopUp();
            // Undoes the hide that CheckState did when the question appeared.
            ShowCursor();
        } else {
            ClosePanels();
        }
        Sound();
        return false;
    });
}

// Besides choosing the state, this notices the give-up question, so it has to run before the
// give-up key can act. The cursor is hidden only on the change to GIVEUP_POPUP, which lets the
// close key show it again. The first open panel wins: item popup and character panel together give
// ITEMPOPUP.
IngameState CharacterStateKeyController::CheckState() {
    if (GenericPopupShown()) {
        if (state != InnerState::GIVEUP_POPUP) HideCursor();
        state = InnerState::GIVEUP_POPUP;
    }
    if (Opened<Ingame_ItemPopup>()) return IngameState::ITEMPOPUP;
    if (Opened<Ingame_MakeItem>()) return IngameState::MAKE_ITEM;
    if (Opened<Ingame_CharInfo>()) return IngameState::CHARACTER;
    return IngameState::BASIC;
}

void CharacterStateKeyController::EnterState() {
    state = InnerState::CHARACTER;
    if (IsPlayerUsingPad()) {
        cursorController->SetNode("weapon");
        ShowCursor();
    }
    if (!HintsForPad()) HideCursor();
}

void CharacterStateKeyController::ExitState() { cursorController->Cancel(); }
