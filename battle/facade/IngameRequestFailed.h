#pragma once
// The one place that turns the code of a failed battle reply into what the
// player notices: an action-log line, a shaking panel with a short text, a
// sound, a message box, a scene change, or the end of the battle socket.
// The facade hands it every request whose callback received no result.
//
// One table per scene kind maps each code to its steps (the battle scene's
// codes 4000 to 8999, and the codes of every other scene); the steps are
// done through IngameFailureEffects. Texts are text-database keys.
//
// Decided:
// - Only the reply's code chooses the steps; the reply's "msg" goes into the
//   debug log line and, outside the battle scene, into the boxes that show
//   the server's text, as the server wrote it.
// - A code outside every table row does what its range does as a whole
//   (the sound and the debug line in battle, the server's text in
//   a box elsewhere), never anything chosen by the text.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "battle/facade/IngameFailureEffects.h"
#include "platform/engine/Routine.h"

class IngameRequest;
namespace pf {
class ScriptBehaviour;
}

class IngameRequestFailed {
public:
    IngameRequestFailed() = delete;

    // Nothing without a request or when it has no reply (refused before
    // sending); else Handle with the reply's code and message.
    static void DebugIngameRequestFailed(pf::ScriptBehaviour* runner, const IngameRequest* request,
                                         const std::string& operation);
    // The handling of a reply's code and message, for the operation named.
    // `runner` runs the routine that waits for held notifications (4006).
    static void Handle(IngameFailureEffects& effects, pf::ScriptBehaviour* runner, std::int32_t code,
                       const std::string& msg, const std::string& operation);

    // In the battle scene only: an action-log line of kind LOG, no emoji.
    static void MakeActionLog(const std::string& text);
    // Waits, frame by frame, while notifications are held (making sure they
    // are being delivered), then calls `callback` once.
    static pf::Routine WaitDequeNotifications(IngameFailureEffects& effects, std::function<void()> callback);

    // "ERROR ({0})" and "ERROR ({0}:{1})|{2}" (code, its name, operation).
    static std::string ShortErrorTitle(std::int32_t code);
    static std::string LongErrorTitle(std::int32_t code, const std::string& operation);
};
