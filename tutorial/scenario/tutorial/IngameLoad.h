#pragma once
// ingameLoad: the first method a scripted battle scenario runs. It builds
// the local player's character (class 4 at level 1, bare-handed, an empty
// bag of six slots) into the scripted session the scene change made, puts
// the player in area 23 (about to be restricted) and starts the battle
// screen for the scripted battle. Blocks; ends at once.
//
// Decided: a character table without class 4 (or without its stat rows) is
// an error of the start: what was set before it stays (the area list), the
// character is not built and the screen is not started.
#include <memory>
#include <string>

#include "tutorial/scenario/ScenarioMethod.h"

namespace Duskwarden::Model {
struct FieldCharacter;
}
namespace pf {
class SceneObject;
}

namespace Scenario::ScenarioMethods::Tutorial {

class IngameLoad : public ScenarioMethod {
public:
    static constexpr int kCharacterClass = 4;
    static constexpr int kStartArea = 23;

    std::string GetID() const override { return "ingameLoad"; }
    bool IsBlockMethod() const override { return true; }
    void Start(JobContext& context) override;

    // The scripted battle's character for the nickname; throws when the
    // character table lacks the class or its stats.
    static std::shared_ptr<Duskwarden::Model::FieldCharacter> BuildCharacter(const std::string& nickname);
};

} // namespace Scenario::ScenarioMethods::Tutorial
