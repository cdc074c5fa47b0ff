/*
 * Creates an object by name under the engine root, lays it out and switches it on, or finds one
 * there by name and destroys it. The play and template commands share one ExecuteAsync, and
 * virtual hooks decide which parameter holds the name, what the errors say and which object is
 * scaled. No pointer is kept between commands: the name written on the object is what links a play
 * to a later stop. Each command ends with its delay, which is skipped when it fails early.
 */
#include "story/commands/game/ZuCustomEffectCommands.h"

#include "story/commands/game/ZuActorCommand.h"

#include <cmath>
#include <functional>

#include "core/app/CoreResources.h"
#include "core/app/Roles.h"
#include "core/app/ZuObjectFinder.h"
#include "core/log/ZuLogger.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "story/actors/camera/CameraManager.h"
#include "story/commands/game/ZuActorCommand.h"
#include "story/engine/Engine.h"

namespace Kestrova {

namespace custom_effect_commands {

// Scene percent to world units on one axis of the reference frame.
float PercentToWorld(float percent, float reference) { return percent / 100.f * reference - reference / 2.f; }

// Looked up on each call, so a changed frame is picked up. In a frame of size zero any percent
// comes out as world 0.
pf::Vector2 ReferenceFrame() {
    CameraManager* cameras = EngineCommandValues::FindService<CameraManager>();
    return cameras ? cameras->ReferenceSize() : pf::Vector2{};
}

// Sets the object first, then goes down through its children by recursion, so the depth of the
// tree is the depth of the calls.
void ApplyLayerToTree(pf::SceneObject& object, int layer) {
    object.SetLayer(layer);
    pf::Transform* transform = object.transform();
    for (int i = 0; i < transform->ChildCount(); ++i)
        if (pf::Transform* child = transform->GetChild(i); child && child->gameObject())
            ApplyLayerToTree(*child->gameObject(), layer);
}

pf::Task<void> WaitWholeSeconds(float seconds) {
    return ZuActorCommand::WaitMilliseconds(ZuActorCommand::GetMilSecondsDelay(seconds));
}

} // namespace custom_effect_commands
using namespace custom_effect_commands;

// ---- playCustomEffect --------------------------------------------------------------

void ZuPlayCustomEffect::DescribeParameters(std::vector<CommandParameterSlot>& out) {
    Command::DescribeParameters(out);
    out.push_back({"effectName", "", &effectName, true});
    out.push_back({"scale", "scale", &scale, false});
    out.push_back({"ScenePosition", "pos", &ScenePosition, false});
    out.push_back({"delay", "delay", &delay, false});
}

std::string ZuPlayCustomEffect::EmptyNameError() const { return "[ZuCustomEffect.ExecuteAsync] effectName is Null or Empty"; }
std::string ZuPlayCustomEffect::MissingObjectError() const { return "[ZuCustomEffect.ExecuteAsync] go is Null"; }

pf::Task<void> ZuPlayCustomEffect::ExecuteAsync() {
    // The name is read through the virtual NameParameter, which lets the template command use this
    // whole method with its own parameter.
    const std::string name = EngineCommandValues::Read(*this, NameParameter()).value_or(std::string());
    if (name.empty()) {
        ZuLogger::LogError(EmptyNameError());
        co_return;
    }
    dw::CoreResources* resources = dw::RoleOf<dw::CoreResources>();
    pf::SceneObject* object = resources ? resources->LoadInstantiate(name) : nullptr;
    pf::SceneObject* root = Engine::RootObject();
    // A missing resource role, a failed load and a missing engine root share this one error.
    if (!object || !root) {
        ZuLogger::LogError(MissingObjectError());
        // Without a root the new instance has no place to go, so it is destroyed here instead of
        // being left in the scene.
        if (object) pf::Destroy(object);
        co_return;
    }
    // Kept inactive until the parent, layer, position and scale are set, so it does not run or
    // show half prepared.
    object->SetActive(false);
    // ZuStopCustomEffect searches by name, so the instance must carry exactly the name the script
    // used.
    object->SetName(name);
    object->transform()->SetParent(root->transform(), true);
    SetLayer(*object);
    // Position and scale come after the parenting, so that their values are the last ones written.
    SetPosition(*object);
    SetScale(*object);
    object->SetActive(true);
    co_await WaitWholeSeconds(EngineCommandValues::Read(*this, delay).value_or(0.f));
}

void ZuPlayCustomEffect::SetLayer(pf::SceneObject& object) { ApplyLayerToTree(object, 0); }

void ZuPlayCustomEffect::SetPosition(pf::SceneObject& object) {
    const std::optional<DecimalList> pos = EngineCommandValues::Read(*this, ScenePosition);
    const pf::Vector2 frame = ReferenceFrame();
    // In a frame of 19.2 by 10.8, pos:50,30 gives x = 0.5 * 19.2 - 9.6 = 0 and y = 0.3 * 10.8 -
    // 5.4 = -2.16. Each element falls back by itself: pos:20 leaves y at 50 percent.
    const float x = PercentToWorld(EngineCommandValues::At(pos, 0).value_or(50.f), frame.x);
    const float y = PercentToWorld(EngineCommandValues::At(pos, 1).value_or(50.f), frame.y);
    object.transform()->SetPosition({x, y, 0.f});
}

void ZuPlayCustomEffect::SetScale(pf::SceneObject& object) {
    pf::SceneObject* effect = ZuObjectFinder::FindChild(&object, "Effect");
    // An object without that child keeps its own scale, and nothing is logged.
    if (!effect) return;
    const std::optional<DecimalList> values = EngineCommandValues::Read(*this, scale);
    effect->transform()->SetLocalScale(
        {EngineCommandValues::At(values, 0).value_or(1.f), EngineCommandValues::At(values, 1).value_or(1.f), 0.f});
}

// ---- templates ---------------------------------------------------------------------

void ZuCustomTemplatesCommand::DescribeParameters(std::vector<CommandParameterSlot>& out) {
    // Calls Command's version and not the parent class's, since the parent would claim the
    // nameless value for effectName, which belongs to templates here.
    Command::DescribeParameters(out);
    out.push_back({"templates", "", &templates, true});
    out.push_back({"scale", "scale", &scale, false});
    out.push_back({"ScenePosition", "pos", &ScenePosition, false});
    out.push_back({"delay", "delay", &delay, false});
}

std::string ZuCustomTemplatesCommand::EmptyNameError() const {
    return "[ZuCustomTemplatesCommand.ExecuteAsync] templates is Null or Empty";
}
std::string ZuCustomTemplatesCommand::MissingObjectError() const {
    return "[ZuCustomTemplatesCommand.ExecuteAsync] go is Null";
}

// Scales the object itself, so everything below it scales along. A single value sets x only:
// scale:2 gives 2 by 1.
void ZuCustomTemplatesCommand::SetScale(pf::SceneObject& object) {
    const std::optional<DecimalList> values = EngineCommandValues::Read(*this, scale);
    object.transform()->SetLocalScale(
        {EngineCommandValues::At(values, 0).value_or(1.f), EngineCommandValues::At(values, 1).value_or(1.f), 0.f});
}

// ---- stopCustomEffect --------------------------------------------------------------

void ZuStopCustomEffect::DescribeParameters(std::vector<CommandParameterSlot>& out) {
    Command::DescribeParameters(out);
    out.push_back({"effectName", "effect", &effectName, true});
    out.push_back({"delay", "delay", &delay, false});
}

pf::Task<void> ZuStopCustomEffect::ExecuteAsync() {
    const std::string name = EngineCommandValues::Read(*this, effectName).value_or(std::string());
    if (name.empty()) {
        ZuLogger::LogError("[ZuStopCustomEffect.ExecuteAsync] effectName is Null or Empty");
        co_return;
    }
    pf::SceneObject* found = nullptr;
    if (pf::SceneObject* root = Engine::RootObject()) {
        pf::Transform* top = root->transform();
        for (int i = 0; i < top->ChildCount(); ++i) {
            pf::Transform* child = top->GetChild(i);
            // An object marked for destruction may still hang under the root. Passing it by lets a
            // second stop in a row reach another object of the same name.
            if (!child || !child->gameObject() || child->gameObject()->IsDying()) continue;
            found = ZuObjectFinder::FindChild(child->gameObject(), name);
            // The first match ends the search, so one command removes one object; an effect played
            // twice needs two stops.
            if (found) break;
        }
    }
    if (!found) {
        ZuLogger::LogError("[ZuStopCustomEffect.ExecuteAsync] releaseObject is Null");
        co_return;
    }
    found->SetActive(true);
    pf::Destroy(found);
    co_await WaitWholeSeconds(EngineCommandValues::Read(*this, delay).value_or(0.f));
}

} // namespace Kestrova
