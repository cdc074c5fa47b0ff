#pragma once
// The base of the per-state key controllers: an ordered list of handlers,
// each keyed by the action whose binding it reads. A handler answers true to
// let the next one run, false to end the pass; one that acts answers false.
//
// Decided:
// - A handler that throws is logged ("[ProcessInput : CODE ] message", a
//   line break, then the exception's type, as C++ carries no stack trace)
//   and the next one runs; the controllers rely on this for panel parts
//   that were not found, which throw when their key is used.
// - IsPlayerUsingPad answers whether a pad is connected: one with a name in
//   the engine's list (an unplugged pad leaves an empty name there).
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/config/InputEnums.h"
#include "core/input/OvikInput.h"
#include "settings/input/IKeyController.h"

class ICursorController;

class BaseKeyController : public IKeyController {
public:
    using OvikInput = Duskwarden::Input::OvikInput;
    using KeyEventDelegate = std::function<bool(const OvikInput&)>;
    struct ActionEventSet {
        OvikActionCode action = OvikActionCode::NONE;
        KeyEventDelegate keyEvent;
    };

    IngameState CheckState() override = 0;
    void EnterState() override {}
    void ExitState() override {}
    void Release() override {}
    // The handlers once, in list order; the list's length is read again at
    // each step, so a handler may append.
    void ProcessInput() final;

    // Appends; an empty handler is ignored. A code may be registered twice.
    void DefAction(OvikActionCode action, KeyEventDelegate callback);
    // Appends the six cursor handlers: select, cancel, up, down, right, left.
    void BindCursor(ICursorController* cursorController);
    bool IsPlayerUsingPad() const;

    const std::vector<ActionEventSet>& p_eventContainer() const { return eventContainer; }

protected:
    std::vector<ActionEventSet> eventContainer;
};

// The part a controller found at construction, or the failure a handler
// reports when it needs a part the battle screen did not have.
template <class T>
T& Needed(T* part, const char* what) {
    if (!part) throw std::runtime_error(std::string(what) + " not found");
    return *part;
}
