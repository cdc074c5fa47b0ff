#pragma once
// The engine's managed UIs. Stand-in: the host builds and initialises it
// last; it answers the UIs added to it (none until the panels are built).
#include <functional>
#include <memory>
#include <vector>

#include "story/engine/ActorServices.h"
#include "story/engine/Configuration.h"
#include "story/engine/IEngineService.h"

namespace Kestrova {

class CameraManager;
class InputManager;

struct UIConfiguration : Configuration {};

class UIManager : public IEngineService, public IUIManager {
public:
    UIManager(const UIConfiguration& config, CameraManager& camera, InputManager& input)
        : config(config), camera_(camera), input_(input) {}
    pf::Task<void> InitializeServiceAsync() override { co_return; }
    void ResetService() override {}
    void DestroyService() override { uis_.clear(); }

    void AddUI(std::shared_ptr<IManagedUI> ui) {
        if (ui) uis_.push_back(std::move(ui));
    }
    IManagedUI* FindUI(const std::function<bool(IManagedUI&)>& matches) override {
        for (const auto& ui : uis_) {
            if (matches(*ui)) return ui.get();
        }
        return nullptr;
    }

    UIConfiguration config;

private:
    CameraManager& camera_;
    InputManager& input_;
    std::vector<std::shared_ptr<IManagedUI>> uis_;
};

} // namespace Kestrova
