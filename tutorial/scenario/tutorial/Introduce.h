#pragma once
// The scenario method `introduce` (group "Tutorial", blocking): shows the
// HUD introduction screen (IntroduceUI) for one area and ends once the
// player has closed it. Every job shares one screen, made from "Introduce"
// under the interpreter's object (named "Introduce") when the first method
// object is made and again after it was destroyed.
//
// Decided: a job whose screen is missing or gone ends (logged) instead of
// waiting for a tap no screen can take.
#include <string>

#include "platform/engine/Object.h"
#include "tutorial/scenario/ScenarioMethod.h"

namespace pf {
class SceneObject;
}

namespace Scenario {

class IntroduceUI;

namespace ScenarioMethods::Tutorial {

class Introduce : public ScenarioMethod {
public:
    static constexpr const char* kScreenName = "Introduce";

    Introduce();
    std::string GetID() const override { return "introduce"; }
    bool IsBlockMethod() const override { return true; }
    void Start(JobContext& context) override;
    bool Update(JobContext& context) override;
    // Destroys the shared screen.
    void Release() override;

    static IntroduceUI* Screen();

private:
    static void EnsureScreen();

    inline static pf::Ref<pf::SceneObject> screenObject_;
    inline static pf::Ref<IntroduceUI> screen_;
};

} // namespace ScenarioMethods::Tutorial
} // namespace Scenario
