/*
 * Runs the steps that put speech-bubble boxes on the battle screen. Explain steps share one static
 * box and end at once, so what a step sets stays for the steps after it. An advice job owns its
 * box: Start makes and arms it, Update polls until the hint has finished, and DestroyBox clears it
 * away. Both get their boxes from ExplainMakeBox and read their settings from the job's values.
 */
#include "tutorial/scenario/tutorial/Explain.h"

#include <cstdint>
#include <optional>

#include "core/log/ZuLogger.h"
#include "core/ui/ZuUIManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "tutorial/scenario/JobContext.h"
#include "tutorial/scenario/ScenarioManager.h"
#include "tutorial/scenario/tutorial/ExplainUI.h"

namespace Scenario::ScenarioMethods::Tutorial {

namespace {

// A box from its template under the interpreter's object, or none (logged).
pf::SceneObject* ExplainMakeBox(ScenarioManager& manager, const char* templateName, const char* name) {
    pf::SceneObject* made = ZuUIManager::Instance().CreateUI(manager.gameObject(), templateName);
    if (!made) {
        ZuLogger::LogError(std::string("[Explain] the template ") + templateName + " did not load");
        return nullptr;
    }
    made->SetName(name);
    // Scale and position are set explicitly, so the box's own coordinates do not depend on what
    // the template or the parenting left there.
    made->transform()->SetLocalScale({1.f, 1.f, 1.f});
    made->transform()->SetLocalPosition({0.f, 0.f, 0.f});
    return made;
}

} // namespace

// --- explain ---

Explain::Explain() { EnsureScreen(); }

// Does nothing while a box exists, so further method objects reuse it. Without a manager or a
// template the Refs stay empty and Start logs each step.
void Explain::EnsureScreen() {
    if (screen_) return;
    ScenarioManager* manager = ScenarioManager::Instance();
    if (!manager) return;
    pf::SceneObject* made = ExplainMakeBox(*manager, ExplainUI::kTemplate, kScreenName);
    if (!made) return;
    pf::Transform* named = manager->transform()->Find(kScreenName);
    screenObject_ = pf::Ref<pf::SceneObject>(made);
    screen_ = pf::Ref<ExplainUI>(named ? named->gameObject()->GetComponent<ExplainUI>() : nullptr);
    manager->AddManaged(made);
}

ExplainUI* Explain::Screen() { return screen_.Get(); }

void Explain::Start(JobContext& context) {
    // A type that matches no branch below changes nothing, and a missing one reads as empty text.
    const std::string type = context.GetValue("type").value_or(std::string());
    ExplainUI* box = screen_.Get();
    if (!box) {
        ZuLogger::LogError("[Explain] no explanation box for " + type);
        return;
    }
    if (type == "setText") {
        // The target's position becomes the place of the box's "Position" child. SetText also
        // shows the box, so no separate show step is needed.
        const pf::Vector2 at = context.p_manager().GetTargetPosition(context.GetValue("target").value_or(""), true);
        box->SetText(context.GetValue("text").value_or(std::string()), at.x, at.y);
    } else if (type == "pivot") {
        const std::string name = context.GetValue("pivot").value_or(std::string());
        if (const std::optional<pf::ui::Pivot> pivot = ExplainUI::ParsePivot(name))
            box->SetPivot(*pivot);
        else
            ZuLogger::LogError("[Explain] 적합하지 않은 pivot " + name);
    } else if (type == "ui") {
        const std::string name = context.GetValue("state").value_or(std::string());
        if (const std::optional<ExplainUI::UIState> state = ExplainUI::ParseState(name))
            box->SetUIState(*state);
        else
            ZuLogger::LogError("[Explain] 적합하지 않은 state " + name);
    } else if (type == "show") {
        box->Show();
    } else if (type == "hide") {
        box->Hide();
    }
}

// The Refs are emptied as well, so the next EnsureScreen builds a new box.
void Explain::Release() {
    if (pf::SceneObject* object = screenObject_.Get()) pf::Destroy(object);
    screenObject_.Reset();
    screen_.Reset();
}

// --- advice ---

void Advice::Start(JobContext& context) {
    ScenarioManager& manager = context.p_manager();
    pf::SceneObject* made = ExplainMakeBox(manager, AdviceUI::kTemplate, kScreenName);
    if (!made) return;
    adviceObject = pf::Ref<pf::SceneObject>(made);
    adviceUI = pf::Ref<AdviceUI>(made->GetComponent<AdviceUI>());
    AdviceUI* box = adviceUI.Get();
    if (!box) {
        ZuLogger::LogError("[Advice] the box has no AdviceUI");
        return;
    }
    const pf::Vector2 at = manager.GetTargetPosition(context.GetValue("target").value_or(""), true);
    const std::string pivotName = context.GetValue("pivot").value_or(std::string());
    const std::string triggerName = context.GetValue("trigger").value_or(std::string());
    const std::optional<pf::ui::Pivot> pivot = ExplainUI::ParsePivot(pivotName);
    const std::optional<AdviceUI::AdviceTrigger> trigger = AdviceUI::ParseTrigger(triggerName);
    // Both names are checked before the box is touched, and either failure returns with armed_
    // still unset.
    if (!pivot) {
        ZuLogger::LogError("[Advice] 적합하지 않은 pivot " + pivotName);
        return;
    }
    if (!trigger) {
        ZuLogger::LogError("[Advice] 적합하지 않은 trigger " + triggerName);
        return;
    }
    // The job gives milliseconds and the box counts seconds: 2500 becomes 2.5.
    const float seconds = static_cast<float>(context.GetValue<std::int32_t>("ms")) / 1000.f;
    const float offset = context.GetValue<float>("offset");
    box->SetAdviceUI(context.GetValue("text").value_or(std::string()), at.x, at.y, seconds, *pivot, *trigger, offset);
    // Set last, once the box has its text, pivot and trigger. Update takes an unarmed box as
    // finished, so setting this earlier would let a half-prepared job wait.
    armed_ = true;
}

// The job also ends when its box was destroyed from elsewhere, since the Ref is then empty.
bool Advice::Update(JobContext&) {
    AdviceUI* box = adviceUI.Get();
    if (!box || !armed_ || box->Finished()) {
        DestroyBox();
        return true;
    }
    return false;
}

void Advice::Release() {
    if (AdviceUI* box = adviceUI.Get()) box->Hide();
    DestroyBox();
}

// Can be called repeatedly: after Update has ended the job, Release finds empty Refs and does
// nothing more.
void Advice::DestroyBox() {
    if (pf::SceneObject* object = adviceObject.Get()) pf::Destroy(object);
    adviceObject.Reset();
    adviceUI.Reset();
}

} // namespace Scenario::ScenarioMethods::Tutorial
