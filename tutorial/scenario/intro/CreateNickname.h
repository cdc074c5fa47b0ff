#pragma once
// `createNickname` (group "Intro"): a player without a nickname gets the
// nickname dialog (CreateNicknameUI) and the line waits until the server
// created one; a player who has one passes at once.
//
// Decided: without a signed-in player, or without the dialog, the step is
// logged and passes: nothing could create a nickname, and the intro would
// otherwise stall.
#include <string>

#include "platform/engine/Object.h"
#include "tutorial/scenario/ScenarioMethod.h"

namespace pf {
class SceneObject;
}

namespace Scenario {
class CreateNicknameUI;
}

namespace Scenario::ScenarioMethods {

class CreateNickname : public ScenarioMethod {
public:
    CreateNickname();
    std::string GetID() const override { return "createNickname"; }
    bool IsBlockMethod() const override { return true; }
    void Start(JobContext& context) override;
    bool Update(JobContext& context) override;
    void Release() override;

    // The dialog every job shares, made under the interpreter when none is.
    static inline pf::Ref<pf::SceneObject> dialogObject;
    static inline pf::Ref<CreateNicknameUI> createNicknameUI;

    bool isSkip = false;
};

} // namespace Scenario::ScenarioMethods
