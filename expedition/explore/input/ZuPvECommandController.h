#pragma once
// The desktop input contexts of the expedition screens. The screen on top
// decides what an action means, so the run keeps one context (a state of
// this machine, keyed by the context's name) and every screen that opens or
// closes switches it; the previous context is one level deep, not a stack.
// A context's bindings turn an action whose key went down into a command
// event on the scene's bus (sender COMMAND_STATE), which the screen root,
// the bag popup, the preparation screen or the battle carries out.
//
// Decided:
// - Once a frame (Execute, from the scene's late pass) the current context's
//   bindings are walked in binding order, each with the binding of its own
//   action. A handler that takes its action ends the walk for that action
//   only: the card-swap binding takes its action every frame while a merge
//   plays, and must not swallow the turn end bound after it.
// - The context is read once before the walk: a handler only posts, so a
//   screen's switch lands when the bus delivers, never mid-walk.
// - Initialize asks the screen root for its object (REQUEST_ROOT_OBJECT), so
//   the key hints are built once the root answers; on a mobile platform,
//   whose screens are touched and carry no desktop key hints, it asks nothing.
// - The controller leaves the bus when it goes, as the bus holds receivers
//   by plain pointer.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/app/ZuEventManager.h"
#include "core/app/ZuStateMachine.h"
#include "core/config/InputEnums.h"
#include "core/input/OvikInput.h"
#include "expedition/explore/input/ZuPvECommandOverlay.h"
#include "platform/lib/Box.h"
#include "platform/lib/EnumTable.h"

namespace Duskwarden::PvE {

PF_ENUM(ZuE_PVE_COMMAND_STATE, std::int32_t, (None, 0), (Expedition, 1), (Bag, 2), (Preparation, 3),
        (AreaDetail, 4), (Search, 5), (SelectTarget, 6), (Battle, 7), (Item, 8), (Item_Multiple, 9), (Craft, 10),
        (Dictionary, 11), (Stance, 12));

class ZuPvECommandState : public Duskwarden::StateMachine::IState {
public:
    using OvikInput = Duskwarden::Input::OvikInput;
    // False when the handler took the action, true when it passes.
    using KeyEventDelegate = std::function<bool(const OvikInput&)>;
    using CheckConditionDelegate = std::function<bool()>;
    struct EventSet {
        OvikActionCode code;
        KeyEventDelegate action;
    };

    // In binding order.
    std::vector<EventSet> eventList;

    std::string StateKey() const override;
    void Enter() override {}
    void Execute() override {}
    void Exit() override {}
    virtual ZuE_PVE_COMMAND_STATE p_state() const = 0;
    virtual std::int32_t p_obID() const = 0;

    // Appends a binding; a missing handler is skipped.
    void DefAction(OvikActionCode code, KeyEventDelegate action);

protected:
    // Posts to the receiver with this context's sender id; the handler took it.
    bool Post(std::int32_t eventId, std::int32_t receiverId, std::vector<pf::Box> param = {}) const;
    // The index-th unit of the player's team to SCENE_UI as
    // SEARCH_SELECT_COMMAND, once the condition holds.
    bool SelectTeam(const OvikInput& input, std::size_t index, const CheckConditionDelegate& condition) const;
    bool OpenItemDictionary(const OvikInput& input, const CheckConditionDelegate& condition) const;

public:
    // The run's search machine is in "Ready2Action" (false without a search).
    static bool InReady2Action();
    // The battle waits for the player's card or item.
    static bool ChoosingCard();
};

// One class per context; each binds its actions when it is made.
#define DW_PVE_COMMAND_CONTEXT(ClassName, Value)                                                  \
    class ClassName : public ZuPvECommandState {                                                  \
    public:                                                                                       \
        ClassName();                                                                              \
        ZuE_PVE_COMMAND_STATE p_state() const override { return ZuE_PVE_COMMAND_STATE::Value; } \
        std::int32_t p_obID() const override;                                                     \
    };
DW_PVE_COMMAND_CONTEXT(ZuPvECommandStateNone, None)
DW_PVE_COMMAND_CONTEXT(ZuPvECommandStateExpedition, Expedition)
DW_PVE_COMMAND_CONTEXT(ZuPvECommandStateBag, Bag)
DW_PVE_COMMAND_CONTEXT(ZuPvECommandStatePreparation, Preparation)
DW_PVE_COMMAND_CONTEXT(ZuPvECommandStateAreaDetail, AreaDetail)
DW_PVE_COMMAND_CONTEXT(ZuPvECommandStateSearch, Search)
DW_PVE_COMMAND_CONTEXT(ZuPvECommandStateSelectTarget, SelectTarget)
DW_PVE_COMMAND_CONTEXT(ZuPvECommandStateBattle, Battle)
DW_PVE_COMMAND_CONTEXT(ZuPvECommandStateItem, Item)
DW_PVE_COMMAND_CONTEXT(ZuPvECommandStateItemMultiple, Item_Multiple)
DW_PVE_COMMAND_CONTEXT(ZuPvECommandCraft, Craft)
DW_PVE_COMMAND_CONTEXT(ZuPvECommandStateDictionary, Dictionary)
DW_PVE_COMMAND_CONTEXT(ZuPvECommandStateStance, Stance)
#undef DW_PVE_COMMAND_CONTEXT

class ZuPvECommandController : public Duskwarden::StateMachine::ZuStateMachine<Duskwarden::StateMachine::IState>,
                               public Duskwarden::Event::IEventReceiver {
public:
    using Base = Duskwarden::StateMachine::ZuStateMachine<Duskwarden::StateMachine::IState>;
    using Base::ChangeState;

    ~ZuPvECommandController() override;

    // The key table with the 13 contexts; both contexts None; no context
    // entered yet; on the bus.
    void Initialize() override;
    // A run's input contexts: initialised, then reset (ResetState()).
    static std::shared_ptr<ZuPvECommandController> Create();
    // The current context's Execute, then the walk of its bindings.
    void Execute() override;
    void OnEvent(Duskwarden::Event::ZuEventMessage eventMessage) override;
    std::int32_t objId() const override;

    // The previous context becomes the current one; the machine's result.
    bool ChangeState(ZuE_PVE_COMMAND_STATE state);
    // Back to the previous context, or ResetState() when there is none.
    void ReturnState();
    // The search when its screen is up; else asks the preparation screen
    // whether it is up (its answer, PREPARATION_IS_ACTIVE, picks the context).
    // An answer that comes after the context was moved meanwhile (a change, a
    // return, the search's own reset) is dropped: it tells of a screen that
    // may have closed since.
    void ResetState();
    void ResetState(ZuE_PVE_COMMAND_STATE type);

    ZuE_PVE_COMMAND_STATE p_curState() const { return _curState; }
    ZuE_PVE_COMMAND_STATE p_prevState() const { return _prevState; }

    // One walk of the current context's bindings (see the header's note).
    void DispatchInput();
    // None until the screen root answered with its object.
    const ZuPvECommandOverlay* p_commandOverlay() const { return _commandOverlay.get(); }

private:
    ZuE_PVE_COMMAND_STATE _curState = ZuE_PVE_COMMAND_STATE::None;
    ZuE_PVE_COMMAND_STATE _prevState = ZuE_PVE_COMMAND_STATE::None;
    std::unique_ptr<ZuPvECommandOverlay> _commandOverlay;
    bool registered_ = false;
    // --- a stale answer of the preparation screen ---
    // The context moved since the preparation screen was last asked.
    bool _movedSinceAsk = false;
};

} // namespace Duskwarden::PvE
