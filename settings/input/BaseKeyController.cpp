/*
 * Runs a list of key handlers in the order they were added, once per ProcessInput call. DefAction
 * appends one handler and BindCursor appends the cursor's set, so the order in which a derived
 * controller calls them decides who gets a key first. A handler that answers false keeps the key
 * from those behind it.
 */
#include "settings/input/BaseKeyController.h"

#include <exception>
#include <stdexcept>
#include <typeinfo>

#include "core/log/ZuLogger.h"
#include "platform/engine/Input.h"
#include "platform/engine/Object.h"
#include "platform/lib/Format.h"
#include "settings/input/CommandOverlay.h"
#include "settings/input/ICursorController.h"
#include "settings/input/Ingame_Cursor.h"

namespace {

// The kind goes on a line of its own; it is empty for a thrown value that is not a std::exception.
void LogHandlerFailure(OvikActionCode action, const std::string& message, const std::string& kind) {
    ZuLogger::LogError(pf::Format("[ProcessInput : {0} ] {1}", PfEnumTable(action).ToString(action), message) + "\n" +
                       kind);
}

bool CursorShown() {
    Ingame_Cursor* cursor = Ingame_Cursor::Instance();
    return cursor && cursor->isVisible();
}

} // namespace

void BaseKeyController::ProcessInput() {
    for (std::size_t i = 0; i < eventContainer.size(); ++i) {
        // A copy: a handler that appends may move the list.
        const ActionEventSet entry = eventContainer[i];
        try {
            if (!entry.keyEvent(Duskwarden::Input::OvikInputManager::GetInput(entry.action))) return;
        } catch (const std::exception& e) {
            LogHandlerFailure(entry.action, e.what(), pf::ShortTypeName(typeid(e)));
        } catch (...) {
            LogHandlerFailure(entry.action, "unknown exception", "");
        }
    }
}

void BaseKeyController::DefAction(OvikActionCode action, KeyEventDelegate callback) {
    if (!callback) return;
    eventContainer.push_back({action, std::move(callback)});
}

void BaseKeyController::BindCursor(ICursorController* cursorController) {
    // The lambda keeps the bare pointer, so the cursor controller has to live as long as the
    // handlers in the list.
    DefAction(OvikActionCode::CURSOR_SELECT, [cursorController](const OvikInput& input) {
        // With the cursor hidden the key is passed on, so a later handler bound to the same key
        // can still use it.
        if (!input.isKeyDown() || !CursorShown()) return true;
        cursorController->Select();
        return false;
    });
    DefAction(OvikActionCode::CURSOR_CANCEL, [cursorController](const OvikInput& input) {
        if (!input.isKeyDown() || !CursorShown()) return true;
        cursorController->Cancel();
        if (CommandOverlay* overlay = CommandOverlay::Instance()) overlay->SetInvenFrameAlpha(0.3f);
        return false;
    });
    const std::pair<OvikActionCode, CursorMover> moves[] = {{OvikActionCode::CURSOR_UP, CursorMover::UP},
                                                            {OvikActionCode::CURSOR_DOWN, CursorMover::DOWN},
                                                            {OvikActionCode::CURSOR_RIGHT, CursorMover::RIGHT},
                                                            {OvikActionCode::CURSOR_LEFT, CursorMover::LEFT}};
    for (const auto& [code, mover] : moves) {
        // The mover is copied into the lambda, since the array ends with this function.
        DefAction(code, [cursorController, mover = mover](const OvikInput& input) {
            // Moves work with the cursor hidden too; there is no CursorShown test here.
            if (!input.isKeyDown()) return true;
            cursorController->Move(mover);
            return false;
        });
    }
}

bool BaseKeyController::IsPlayerUsingPad() const {
    for (const std::string& name : pf::Input::GetJoystickNames())
        if (!name.empty()) return true;
    return false;
}
