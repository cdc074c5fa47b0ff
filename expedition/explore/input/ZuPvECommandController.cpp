/*
 * Turns key presses into game commands, according to the context the player is in. Each context is
 * a state whose constructor fills a list of bindings; every frame the controller runs its state
 * machine and then offers the current state's bindings their input. A binding returns true to let
 * the action pass on and false once it has taken it, usually after posting an event to a screen.
 * The controller remembers one earlier state to return to, and asks the preparation screen which
 * base state applies when no search is active.
 */
#include "expedition/explore/input/ZuPvECommandController.h"

#include <set>

#include "core/log/ZuLogger.h"
#include "platform/engine/Application.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneObject.h"
#include "expedition/battle/ZuPvEBattleController.h"
#include "expedition/battle/ZuPvEBattleData.h"
#include "expedition/explore/scene/ZuUIP_SceneUI.h"
#include "expedition/screens/item/ZuUIP_CraftPopUpUI.h"
#include "expedition/session/run/ZuPvEGameManager.h"
#include "expedition/session/scene/ZuPvEEventIds.h"
#include "expedition/session/scene/ZuPvEScene.h"
#include "expedition/session/units/ZuPvECharacter.h"
#include "expedition/session/units/ZuPvETeam.h"

namespace Duskwarden::PvE {

namespace {
using Id = ZuE_EVENT_MESSAGE_ID;
using Obj = ZuE_OBJECT_ID;
using Code = OvikActionCode;
using Input = Duskwarden::Input::OvikInput;

constexpr std::int32_t CommandI(Id id) { return static_cast<std::int32_t>(id); }
constexpr std::int32_t CommandI(Obj id) { return static_cast<std::int32_t>(id); }

bool CommandAlways() { return true; }
// Also true without a game manager, since InReady2Action is false then.
bool CommandNotInReady2Action() { return !ZuPvECommandStateSearch::InReady2Action(); }
} // namespace

// ---- ZuPvECommandState ----

std::string ZuPvECommandState::StateKey() const { return PfEnumTable(p_state()).ToString(p_state()); }

// An empty action is dropped here, so DispatchInput can call every stored one unchecked. List
// order is call order, and one code may be bound more than once.
void ZuPvECommandState::DefAction(OvikActionCode code, KeyEventDelegate action) {
    if (!action) return;
    eventList.push_back({code, std::move(action)});
}

// The result is a constant false, so a binding can end with "return Post(...)" and mark its action
// as taken in the same step.
bool ZuPvECommandState::Post(std::int32_t eventId, std::int32_t receiverId, std::vector<pf::Box> param) const {
    ZuPvEScene::RegistEvent(eventId, p_obID(), receiverId, std::move(param));
    return false;
}

bool ZuPvECommandState::InReady2Action() {
    const ZuPvEGameManager* run = ZuPvEScene::p_sGameManager();
    return run && run->IsSearchState("Ready2Action");
}

// Every missing link (no run, no battle controller of this type, no battle data) counts as not
// choosing. The data is tested before the state is read.
bool ZuPvECommandState::ChoosingCard() {
    const ZuPvEGameManager* run = ZuPvEScene::p_sGameManager();
    if (!run) return false;
    const auto* battle = dynamic_cast<const ZuPvEBattleController*>(run->p_battleController.get());
    return battle && battle->p_battleData() && battle->p_curBattleStateType() == ZuE_PVE_BATTLE_STATE::UseCardOrItem;
}

// The index counts from zero and is checked against the current team: with two units, the third
// key asks for index 2, 2 >= 2 holds, and nothing is posted. Each refusal returns true, which
// leaves the action open for a later binding of the same code.
bool ZuPvECommandState::SelectTeam(const OvikInput& input, std::size_t index,
                                   const CheckConditionDelegate& condition) const {
    if (!input.isKeyDown() || !condition()) return true;
    const ZuPvEGameManager* run = ZuPvEScene::p_sGameManager();
    if (!run || !run->myTeam) return true;
    const std::vector<ZuPvETeam::Unit> units = run->myTeam->GetCharacters();
    if (index >= units.size()) return true;
    return Post(CommandI(Id::SEARCH_SELECT_COMMAND), CommandI(Obj::SCENE_UI), {pf::Box(units[index])});
}

bool ZuPvECommandState::OpenItemDictionary(const OvikInput& input, const CheckConditionDelegate& condition) const {
    if (!input.isKeyDown() || !condition()) return true;
    return Post(CommandI(Id::SEARCH_DICTIONARY_OPEN_COMMAND), CommandI(Obj::SCENE_UI));
}

// The listed states all send under the one COMMAND_STATE id, so a receiver cannot tell from the
// sender which context a command came from.
#define DW_PVE_COMMAND_OBID(ClassName) \
    std::int32_t ClassName::p_obID() const { return CommandI(Obj::COMMAND_STATE); }
DW_PVE_COMMAND_OBID(ZuPvECommandStateNone)
DW_PVE_COMMAND_OBID(ZuPvECommandStateExpedition)
DW_PVE_COMMAND_OBID(ZuPvECommandStateBag)
DW_PVE_COMMAND_OBID(ZuPvECommandStatePreparation)
DW_PVE_COMMAND_OBID(ZuPvECommandStateAreaDetail)
DW_PVE_COMMAND_OBID(ZuPvECommandStateSearch)
DW_PVE_COMMAND_OBID(ZuPvECommandStateSelectTarget)
DW_PVE_COMMAND_OBID(ZuPvECommandStateBattle)
DW_PVE_COMMAND_OBID(ZuPvECommandStateItem)
DW_PVE_COMMAND_OBID(ZuPvECommandStateItemMultiple)
DW_PVE_COMMAND_OBID(ZuPvECommandCraft)
DW_PVE_COMMAND_OBID(ZuPvECommandStateDictionary)
DW_PVE_COMMAND_OBID(ZuPvECommandStateStance)
#undef DW_PVE_COMMAND_OBID

// A binding that posts one event to one receiver once its key went down and
// the condition holds.
#define DW_PVE_COMMAND_SIMPLE(code, condition, eventId, receiver, ...)                            \
    DefAction(code, [this](const Input& input) {                                                  \
        if (!input.isKeyDown() || !(condition)()) return true;                                    \
        return Post(CommandI(eventId), CommandI(receiver), std::vector<pf::Box>{__VA_ARGS__});    \
    })

ZuPvECommandStateNone::ZuPvECommandStateNone() = default;

// Unit selection is refused during Ready2Action here, while the Search state accepts the same keys
// only during it. The bag, menu and dictionary keys have no such condition.
ZuPvECommandStateExpedition::ZuPvECommandStateExpedition() {
    DefAction(Code::PVE_SELECT_FIRST, [this](const Input& in) { return SelectTeam(in, 0, CommandNotInReady2Action); });
    DefAction(Code::PVE_SELECT_SECOND, [this](const Input& in) { return SelectTeam(in, 1, CommandNotInReady2Action); });
    DefAction(Code::PVE_SELECT_THIRD, [this](const Input& in) { return SelectTeam(in, 2, CommandNotInReady2Action); });
    DW_PVE_COMMAND_SIMPLE(Code::PVE_EXPEDITION_BAG, CommandAlways, Id::EXPEDITION_BAG_OPEN_COMMAND, Obj::SCENE_UI);
    DW_PVE_COMMAND_SIMPLE(Code::PVE_EXPEDITION_MENU, CommandAlways, Id::EXPEDITION_MENU_COMMAND, Obj::SCENE_UI);
    DefAction(Code::PVE_ITEM_DICTIONARY, [this](const Input& in) { return OpenItemDictionary(in, CommandAlways); });
}

// The key that opens the bag in the Expedition state closes it here. The current state alone
// decides which meaning applies, so whoever opens or closes the popup has to move the controller
// along with it.
ZuPvECommandStateBag::ZuPvECommandStateBag() {
    DW_PVE_COMMAND_SIMPLE(Code::PVE_EXPEDITION_BAG, CommandAlways, Id::BAG_CLOSE_COMMAND, Obj::EXPEDITION_BAG_POPUP);
}

ZuPvECommandStatePreparation::ZuPvECommandStatePreparation() {
    DefAction(Code::PVE_SELECT_FIRST, [this](const Input& in) { return SelectTeam(in, 0, CommandAlways); });
    DefAction(Code::PVE_SELECT_SECOND, [this](const Input& in) { return SelectTeam(in, 1, CommandAlways); });
    DefAction(Code::PVE_SELECT_THIRD, [this](const Input& in) { return SelectTeam(in, 2, CommandAlways); });
    DefAction(Code::PVE_ITEM_DICTIONARY, [this](const Input& in) { return OpenItemDictionary(in, CommandAlways); });
    DW_PVE_COMMAND_SIMPLE(Code::PVE_PREPARATION_AREA_DETAIL, CommandAlways, Id::PREPARATION_AREA_DETAIL_OPEN_COMMAND,
                          Obj::PREPARATION_UI);
    DW_PVE_COMMAND_SIMPLE(Code::PVE_PREPARATION_START, CommandAlways, Id::PREPARATION_START_COMMAND,
                          Obj::PREPARATION_UI);
}

// The same pairing as the bag: the area detail key opens the page from the Preparation state and
// closes it from this one.
ZuPvECommandStateAreaDetail::ZuPvECommandStateAreaDetail() {
    DW_PVE_COMMAND_SIMPLE(Code::PVE_PREPARATION_AREA_DETAIL, CommandAlways, Id::AREA_DETAIL_CLOSE_COMMAND,
                          Obj::PREPARATION_UI);
}

ZuPvECommandStateSearch::ZuPvECommandStateSearch() {
    DefAction(Code::PVE_SELECT_FIRST, [this](const Input& in) { return SelectTeam(in, 0, InReady2Action); });
    DefAction(Code::PVE_SELECT_SECOND, [this](const Input& in) { return SelectTeam(in, 1, InReady2Action); });
    DefAction(Code::PVE_SELECT_THIRD, [this](const Input& in) { return SelectTeam(in, 2, InReady2Action); });
    // The search's own step request, sent as the screen root would.
    DefAction(Code::PVE_SEARCH, [](const Input& in) {
        if (!in.isKeyDown() || !InReady2Action()) return true;
        // Bypasses Post, which would name COMMAND_STATE as the sender; here the sender is SCENE_UI
        // and the receiver is the scene itself.
        ZuPvEScene::RegistEvent(Id::SEARCH_CHANGE_STATE_SEARCHING, Obj::SCENE_UI, Obj::SCENE);
        return false;
    });
    DefAction(Code::PVE_ITEM_DICTIONARY, [this](const Input& in) { return OpenItemDictionary(in, InReady2Action); });
    DW_PVE_COMMAND_SIMPLE(Code::PVE_STANCE, InReady2Action, Id::SEARCH_STANCE_UI_OPEN_COMMAND, Obj::SCENE_UI);
}

// The three unit keys mean a target here: they post SELECT_TARGET_COMMAND instead of the usual
// selection and have no phase condition. Index 1, for example, binds PVE_SELECT_SECOND and sends
// units[1]. The index is captured by value because the actions run long after the loop has ended.
ZuPvECommandStateSelectTarget::ZuPvECommandStateSelectTarget() {
    for (std::size_t index = 0; index < 3; ++index) {
        const Code code = index == 0 ? Code::PVE_SELECT_FIRST : index == 1 ? Code::PVE_SELECT_SECOND
                                                                           : Code::PVE_SELECT_THIRD;
        DefAction(code, [this, index](const Input& in) {
            if (!in.isKeyDown()) return true;
            const ZuPvEGameManager* run = ZuPvEScene::p_sGameManager();
            if (!run || !run->myTeam) return true;
            const std::vector<ZuPvETeam::Unit> units = run->myTeam->GetCharacters();
            if (index >= units.size()) return true;
            return Post(CommandI(Id::SELECT_TARGET_COMMAND), CommandI(Obj::SCENE_UI), {pf::Box(units[index])});
        });
    }
}

ZuPvECommandStateBattle::ZuPvECommandStateBattle() {
    DefAction(Code::PVE_SELECT_FIRST, [this](const Input& in) { return SelectTeam(in, 0, ChoosingCard); });
    DefAction(Code::PVE_SELECT_SECOND, [this](const Input& in) { return SelectTeam(in, 1, ChoosingCard); });
    DefAction(Code::PVE_SELECT_THIRD, [this](const Input& in) { return SelectTeam(in, 2, ChoosingCard); });
    // The card action test stands before the key test, so while an action plays this binding
    // reports the code as taken on every frame, key down or not. Without a battle controller that
    // test is skipped, and ChoosingCard then refuses the swap.
    DefAction(Code::PVE_CHANGE_SLOT, [this](const Input& in) {
        const ZuPvEGameManager* run = ZuPvEScene::p_sGameManager();
        const auto* battle = run ? dynamic_cast<const ZuPvEBattleController*>(run->p_battleController.get()) : nullptr;
        // A swap during a card action would reorder the hand under it.
        if (battle && battle->p_isPlayCardAction()) return false;
        if (!in.isKeyDown() || !ChoosingCard()) return true;
        return Post(CommandI(Id::BATTLE_CARD_UI_SWAP_COMMAND), CommandI(Obj::BATTLE_CARD_UI));
    });
    DW_PVE_COMMAND_SIMPLE(Code::PVE_END_TURN, ChoosingCard, Id::BATTLE_CONTROLLER_TURN_END, Obj::BATTLE_CONTROLLER,
                          pf::Box(ZuPvETeam::TeamID::BLUE));
}

ZuPvECommandStateItem::ZuPvECommandStateItem() {
    DW_PVE_COMMAND_SIMPLE(Code::PVE_ITEM_USE, CommandAlways, Id::ITEM_APPLY_COMMAND, Obj::SCENE_UI);
    DW_PVE_COMMAND_SIMPLE(Code::PVE_ITEM_DROP, CommandAlways, Id::ITEM_DROP_COMMAND, Obj::SCENE_UI);
    DW_PVE_COMMAND_SIMPLE(Code::PVE_ITEM_MOVE, CommandAlways, Id::ITEM_MOVE_COMMAND, Obj::SCENE_UI);
    DW_PVE_COMMAND_SIMPLE(Code::PVE_ITEM_OPEN_CRAFT, CommandAlways, Id::ITEM_OPEN_CRAFT_COMMAND, Obj::SCENE_UI);
}

// The three keys share one event and differ in the boxed index, which counts from zero: the first
// key sends 0 and the third sends 2. The explicit std::int32_t fixes the type that goes into the
// box.
ZuPvECommandStateItemMultiple::ZuPvECommandStateItemMultiple() {
    DW_PVE_COMMAND_SIMPLE(Code::PVE_ITEM_SELECT_FIRST, CommandAlways, Id::ITEM_SELECT_COMMAND, Obj::SCENE_UI,
                          pf::Box(std::int32_t{0}));
    DW_PVE_COMMAND_SIMPLE(Code::PVE_ITEM_SELECT_SECOND, CommandAlways, Id::ITEM_SELECT_COMMAND, Obj::SCENE_UI,
                          pf::Box(std::int32_t{1}));
    DW_PVE_COMMAND_SIMPLE(Code::PVE_ITEM_SELECT_THIRD, CommandAlways, Id::ITEM_SELECT_COMMAND, Obj::SCENE_UI,
                          pf::Box(std::int32_t{2}));
    DW_PVE_COMMAND_SIMPLE(Code::PVE_ITEM_DROP, CommandAlways, Id::ITEM_DROP_COMMAND, Obj::SCENE_UI);
}

namespace {
// The craft popup when it is visible in the hierarchy.
ZuUIP_CraftPopUpUI* CommandShownCraftPopup() {
    // A null or foreign popup becomes null through the cast and a hidden one through the hierarchy
    // test, so callers need a single null check.
    auto* craft = dynamic_cast<ZuUIP_CraftPopUpUI*>(ZuUIP_SceneUI::p_craftPopup());
    return craft && craft->activeInHierarchy() ? craft : nullptr;
}
} // namespace

// These bindings call the popup directly instead of posting an event, so they look it up anew at
// each press and hold no pointer to it. The position in the code table is the index handed over:
// PVE_ITEM_SELECT_THIRD calls DirectHighRankItem(2). With no popup shown, the action stays
// untaken.
ZuPvECommandCraft::ZuPvECommandCraft() {
    const Code codes[] = {Code::PVE_ITEM_SELECT_FIRST, Code::PVE_ITEM_SELECT_SECOND, Code::PVE_ITEM_SELECT_THIRD,
                          Code::PVE_ITEM_SELECT_FORTH};
    for (std::int32_t index = 0; index < 4; ++index) {
        DefAction(codes[index], [index](const Input& in) {
            if (!in.isKeyDown()) return true;
            ZuUIP_CraftPopUpUI* craft = CommandShownCraftPopup();
            if (!craft) return true;
            craft->DirectHighRankItem(index);
            return false;
        });
    }
    DefAction(Code::PVE_CRAFT, [](const Input& in) {
        if (!in.isKeyDown()) return true;
        ZuUIP_CraftPopUpUI* craft = CommandShownCraftPopup();
        // Crafting by key is also refused while a search is active; the item picks above do not
        // have this condition.
        if (!craft || ZuUIP_SceneUI::IsActiveSearch()) return true;
        craft->DirectCraft();
        return false;
    });
}

ZuPvECommandStateDictionary::ZuPvECommandStateDictionary() {
    DW_PVE_COMMAND_SIMPLE(Code::PVE_ITEM_DICTIONARY, CommandAlways, Id::DICTIONARY_CLOSE_COMMAND, Obj::SCENE_UI);
}

// The stance key opens the panel from the Search state and closes it here. All three keys act
// during Ready2Action only, the same condition under which the panel is opened.
ZuPvECommandStateStance::ZuPvECommandStateStance() {
    DW_PVE_COMMAND_SIMPLE(Code::PVE_STANCE, InReady2Action, Id::STANCE_UI_CLOSE_COMMAND, Obj::SCENE_UI);
    DW_PVE_COMMAND_SIMPLE(Code::PVE_STANCE_NORMAL, InReady2Action, Id::SEARCH_STANCE_NORMAL_COMMAND, Obj::SCENE_UI);
    DW_PVE_COMMAND_SIMPLE(Code::PVE_STANCE_SPEED, InReady2Action, Id::SEARCH_STANCE_SPEED_COMMAND, Obj::SCENE_UI);
}
#undef DW_PVE_COMMAND_SIMPLE

// ---- ZuPvECommandController ----

ZuPvECommandController::~ZuPvECommandController() {
    // The scene was given a raw pointer to this controller, so it has to be withdrawn before the
    // object goes. Both tests are needed: Initialize may never have run, and the event manager may
    // already be gone.
    if (registered_ && ZuPvEScene::p_sEventMgr()) ZuPvEScene::RemoveReceiver(this);
}

std::int32_t ZuPvECommandController::objId() const { return CommandI(Obj::COMMAND_CONTROLLER); }

// Initialize has to come first: it adds the states, and ResetState may change into one of them
// immediately.
std::shared_ptr<ZuPvECommandController> ZuPvECommandController::Create() {
    auto controller = std::make_shared<ZuPvECommandController>();
    controller->Initialize();
    controller->ResetState();
    return controller;
}

void ZuPvECommandController::Initialize() {
    Base::Initialize();
    // Registered before any request goes out, because the answers come back through OnEvent. The
    // flag tells the destructor that there is something to remove.
    ZuPvEScene::AddReceiver(this);
    registered_ = true;
    Add(std::make_shared<ZuPvECommandStateNone>());
    Add(std::make_shared<ZuPvECommandStateSelectTarget>());
    Add(std::make_shared<ZuPvECommandStateExpedition>());
    Add(std::make_shared<ZuPvECommandStateBag>());
    Add(std::make_shared<ZuPvECommandStatePreparation>());
    Add(std::make_shared<ZuPvECommandStateAreaDetail>());
    Add(std::make_shared<ZuPvECommandStateBattle>());
    Add(std::make_shared<ZuPvECommandStateSearch>());
    Add(std::make_shared<ZuPvECommandStateDictionary>());
    Add(std::make_shared<ZuPvECommandStateStance>());
    Add(std::make_shared<ZuPvECommandCraft>());
    Add(std::make_shared<ZuPvECommandStateItem>());
    Add(std::make_shared<ZuPvECommandStateItemMultiple>());
    // Sets the two remembered values without a change of the machine's state; the caller's
    // ResetState picks the first real context.
    _curState = _prevState = ZuE_PVE_COMMAND_STATE::None;
    // The key hints are the desktop's: on a phone the screens carry none, so
    // the screen root is not asked for the object to build them on.
    if (!pf::Application::IsMobilePlatform())
        ZuPvEScene::RegistEvent(Id::REQUEST_ROOT_OBJECT, Obj::COMMAND_CONTROLLER, Obj::SCENE_UI);
}

// The base step runs first, so the keys are offered to whichever state it leaves current.
void ZuPvECommandController::Execute() {
    Base::Execute();
    DispatchInput();
}

void ZuPvECommandController::DispatchInput() {
    // No current state, or one that is not a command state, gives null here and the frame's input
    // is ignored.
    auto* context = dynamic_cast<ZuPvECommandState*>(CurrentState.get());
    if (!context) return;
    // Held by the walk, so a context dropped from the table meanwhile stays valid.
    const std::shared_ptr<Duskwarden::StateMachine::IState> keep = CurrentState;
    // Holds the codes already taken in this walk. If two bindings share a code and the first
    // returns true, the second is asked as well; if the first returns false, the second is
    // skipped. Other codes are unaffected, so two different keys can both act in one frame.
    std::set<OvikActionCode> taken;
    for (const ZuPvECommandState::EventSet& binding : context->eventList) {
        if (taken.contains(binding.code)) continue;
        // The action is called on every frame and tests the key itself. The list stays that of the
        // state current at the start, even if an action changes the state midway.
        if (!binding.action(Duskwarden::Input::OvikInputManager::GetInput(binding.code))) taken.insert(binding.code);
    }
}

// Remembers a single step back: going from Expedition to Bag to Item leaves Bag as the previous
// state, and Expedition is forgotten. Marking the move makes OnEvent discard an answer still on
// its way from an earlier ResetState, which would otherwise pull the player out of the new
// context.
bool ZuPvECommandController::ChangeState(ZuE_PVE_COMMAND_STATE state) {
    _movedSinceAsk = true;
    _prevState = _curState;
    _curState = state;
    return Base::ChangeState(PfEnumTable(state).ToString(state), false);
}

// Uses up the remembered step: after Expedition and then Bag, the first call goes back to
// Expedition and clears the memory, and a second call falls through to ResetState.
void ZuPvECommandController::ReturnState() {
    if (_prevState == ZuE_PVE_COMMAND_STATE::None) {
        ResetState();
        return;
    }
    _movedSinceAsk = true;
    _curState = _prevState;
    _prevState = ZuE_PVE_COMMAND_STATE::None;
    Base::ChangeState(PfEnumTable(_curState).ToString(_curState), false);
}

// Picks the base context in one of two ways. An active search is known here and entered at once.
// Otherwise the preparation screen is asked, and the current state stays in force until its answer
// reaches OnEvent.
void ZuPvECommandController::ResetState() {
    if (ZuUIP_SceneUI::IsActiveSearch()) {
        _movedSinceAsk = true;
        ResetState(ZuE_PVE_COMMAND_STATE::Search);
        return;
    }
    // Cleared before the request is sent, so that even an answer delivered within the call is
    // accepted.
    _movedSinceAsk = false;
    ZuPvEScene::RegistEvent(Id::PREPARATION_IS_ACTIVE, Obj::COMMAND_CONTROLLER, Obj::PREPARATION_UI);
}

// Enters a base context and drops the remembered step, so a ReturnState straight afterwards resets
// again instead of going back to a context that has been left.
void ZuPvECommandController::ResetState(ZuE_PVE_COMMAND_STATE type) {
    _curState = type;
    _prevState = ZuE_PVE_COMMAND_STATE::None;
    Base::ChangeState(PfEnumTable(type).ToString(type), false);
}

// The answers carry the same event ids as the requests this controller sent. A missing parameter
// or one of another type is treated as no answer and changes nothing.
void ZuPvECommandController::OnEvent(Duskwarden::Event::ZuEventMessage eventMessage) {
    switch (static_cast<Id>(eventMessage.eventId)) {
    case Id::REQUEST_ROOT_OBJECT: {
        const auto* root =
            eventMessage.param.empty() ? nullptr : eventMessage.param[0].TryValue<pf::Ref<pf::SceneObject>>();
        // A later root replaces the overlay; the new one is built before the old one is destroyed.
        // A null root keeps the present overlay.
        if (root && root->Get()) _commandOverlay = std::make_unique<ZuPvECommandOverlay>(root->Get());
        return;
    }
    case Id::PREPARATION_IS_ACTIVE: {
        const bool* active = eventMessage.param.empty() ? nullptr : eventMessage.param[0].TryValue<bool>();
        // --- a stale answer of the preparation screen ---
        if (!active || _movedSinceAsk) return;
        // The question is asked only when no search was active, so two base states remain: true
        // means Preparation and false means Expedition.
        ResetState(*active ? ZuE_PVE_COMMAND_STATE::Preparation : ZuE_PVE_COMMAND_STATE::Expedition);
        return;
    }
    default:
        return;
    }
}

} // namespace Duskwarden::PvE
