#pragma once
// The battle world of a scripted tutorial battle, played without a game
// server: a tutorial-mode world with every area open, which the script fills
// (a join record through Ingame::Update, restricted areas one by one) and
// which holds the fight results the script prepared for the attack button.
#include <cstdint>
#include <memory>
#include <stack>

#include "battle/session/state/GameContext.h"

namespace Duskwarden::Model {
struct ActionResult;
} // namespace Duskwarden::Model

class ScenarioGameContext : public GameContext {
public:
    static constexpr const char* kClassName = "ScenarioGameContext";

    // Mode TUTORIAL; every area of the unset map and the prison camp Normal.
    explicit ScenarioGameContext(IngameEventManager& eventManager);
    ~ScenarioGameContext() override;

    // The area's status when the area has a record; raises nothing.
    void SetFieldInfo(std::int32_t type, Duskwarden::Model::FieldStatus status) override;
    using GameContext::SetFieldInfo;

    // Pushed by the tutorial's search commands, popped one per attack.
    std::stack<std::shared_ptr<Duskwarden::Model::ActionResult>> actionResultStack;
};
