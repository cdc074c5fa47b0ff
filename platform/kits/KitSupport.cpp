#include "platform/kits/KitSupport.h"

#include <memory>

#include "platform/engine/Engine.h"

namespace pf::kits {

std::string NotAvailableText(const std::string& kit) { return kit + " is not available here"; }

void AfterFrames(int frames, std::function<void()> action) {
    if (!action) return;
    if (frames <= 0) {
        action();
        return;
    }
    Engine& engine = Engine::Require();
    struct State {
        int left;
        std::function<void()> action;
        Engine::HookId id = 0;
    };
    auto state = std::make_shared<State>(State{frames, std::move(action)});
    state->id = engine.AddPhaseHook(FramePhase::Input, [state, &engine] {
        // Removing the hook may free this lambda and its captures: work on a
        // local copy from here on.
        auto self = state;
        if (--self->left > 0) return;
        engine.RemovePhaseHook(self->id);
        auto run = std::move(self->action);
        self->action = nullptr;
        if (run) run();
    });
}

} // namespace pf::kits
