#pragma once
// The scenario methods `explain` and `advice` (group "Tutorial") on the
// speech-bubble boxes of ExplainUI.h.
//
// - `explain` (not blocking) is one step on the shared explanation box,
//   made from "Explain" under the interpreter's object (named "Explain")
//   when the first method object is made and again after it was destroyed:
//   setText, pivot, ui (the visibility rule), show, hide. It ends at once.
// - `advice` (blocking) makes its own hint box from "Advice" and ends when
//   the hint is over (the box is then destroyed); a hint whose situation
//   never arises keeps its line waiting.
//
// Decided:
// - A name that is no pivot, trigger or state is logged at the step's
//   start: an `explain` step then changes nothing, an `advice` job destroys
//   its unarmed box and ends at its first update.
// - A missing box template is logged; the step ends without effect.
#include <string>

#include "platform/engine/Object.h"
#include "tutorial/scenario/ScenarioMethod.h"

namespace pf {
class SceneObject;
}

namespace Scenario {

class AdviceUI;
class ExplainUI;

namespace ScenarioMethods::Tutorial {

class Explain : public ScenarioMethod {
public:
    static constexpr const char* kScreenName = "Explain";

    Explain();
    std::string GetID() const override { return "explain"; }
    bool IsBlockMethod() const override { return false; }
    void Start(JobContext& context) override;
    bool Update(JobContext&) override { return true; }
    // Destroys the shared explanation box.
    void Release() override;

    static ExplainUI* Screen();

private:
    static void EnsureScreen();

    inline static pf::Ref<pf::SceneObject> screenObject_;
    inline static pf::Ref<ExplainUI> screen_;
};

class Advice : public ScenarioMethod {
public:
    static constexpr const char* kScreenName = "Advice";

    std::string GetID() const override { return "advice"; }
    bool IsBlockMethod() const override { return true; }
    void Start(JobContext& context) override;
    bool Update(JobContext& context) override;
    // Hides and destroys the job's box.
    void Release() override;

    AdviceUI* Box() const { return adviceUI.Get(); }

    pf::Ref<pf::SceneObject> adviceObject;
    pf::Ref<AdviceUI> adviceUI;

private:
    void DestroyBox();
    bool armed_ = false;
};

} // namespace ScenarioMethods::Tutorial
} // namespace Scenario
