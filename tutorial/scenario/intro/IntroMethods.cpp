/*
 * Shows three overlays during the intro: a caption with an echo, a map and a sliding supporter
 * picture. The refs to each overlay are static, so all jobs of one type share it: the constructor
 * builds it when the ref is empty, Start begins the fades and works out an end time, Update
 * finishes once the clock reaches that time, and Release destroys the overlay. Start does not
 * rebuild anything, so after a release the next overlay comes from constructing another method
 * object. The builders at the end create the object names that the constructors look up, so both
 * sides must change together.
 */
#include "tutorial/scenario/intro/IntroMethods.h"

#include <cmath>

#include "core/app/EngineReset.h"
#include "core/log/ZuLogger.h"
#include "core/text/LocalizationDB.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Template.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/lib/Color.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tween.h"
#include "platform/ui/KitTweens.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Sprite.h"
#include "tutorial/scenario/JobContext.h"
#include "tutorial/scenario/ScenarioManager.h"
#include "ui/popup/EffectControl.h"

namespace Scenario::ScenarioMethods {

namespace {

double Now() { return pf::Time::TimeAsDouble(); }

// The static refs would otherwise outlive an engine reset and still refer to the old scene's
// objects; once cleared, the next constructor builds new ones. Every constructor calls this, but
// the initialiser of a function-local static runs once, so the callback is registered once. The
// comma expression only supplies the bool.
void ClearSharedScreensAtEngineReset() {
    static const bool registered = (dw::OnEngineReset([] {
                                        EffectText::effectObject = nullptr;
                                        EffectText::effectLabel = nullptr;
                                        EffectText::shadowLabel = nullptr;
                                        MiniMap::mapObject = nullptr;
                                        MiniMap::mapPanel = nullptr;
                                        SupporterZuzed::zuzedObject = nullptr;
                                        SupporterZuzed::zuzedPanel = nullptr;
                                    }),
                                    true);
    (void)registered;
}

// The shared screen of a template under the interpreter: named, scale 1;
// none (logged) without an interpreter or a template.
pf::SceneObject* MakeScreen(const char* templateName, const char* name) {
    ScenarioManager* manager = ScenarioManager::Instance();
    if (!manager) return nullptr;
    const auto* source = pf::Resources::Load<pf::Template>(templateName);
    if (!source) {
        ZuLogger::LogError(std::string("[ScenarioMethod.Intro] no template ") + templateName);
        return nullptr;
    }
    pf::SceneObject* object = pf::BuildTemplate(source, manager->gameObject());
    // The template's name can differ from the object's: "intro_MiniMap" becomes "MiniMap", and
    // Named then looks for the latter.
    object->SetName(name);
    object->transform()->SetLocalScale({1.f, 1.f, 1.f});
    return object;
}

// The root is tested before its children because the caption label and the panels sit on the root
// itself, while the echo label is a child. A null root, as MakeScreen returns on failure, gives
// null.
template <class T>
T* Named(pf::SceneObject* root, std::string_view name) {
    if (!root) return nullptr;
    if (root->Name() == name) return root->GetComponent<T>();
    pf::Transform* found = root->transform()->Find(name);
    return found ? found->gameObject()->GetComponent<T>() : nullptr;
}

// The ref is cleared as well as the object destroyed, so the constructors' check for an existing
// screen sees none and builds again.
void Drop(pf::Ref<pf::SceneObject>& object) {
    if (pf::SceneObject* doomed = object.Get()) pf::Destroy(doomed);
    object = nullptr;
}

// Scenario parameters give milliseconds, while tweens and the clock use seconds: 1500 becomes 1.5.
float Seconds(JobContext& context, std::string_view key) { return context.GetValue<float>(key) / 1000.f; }

} // namespace

// --- effectText ---

EffectText::EffectText() {
    ClearSharedScreensAtEngineReset();
    // A screen that is already there is reused with its label refs, which were set when it was
    // built.
    if (effectObject) return;
    effectObject = pf::Ref<pf::SceneObject>(MakeScreen("EffectLabel", "EffectLabel"));
    effectLabel = pf::Ref<pf::ui::Label>(Named<pf::ui::Label>(effectObject.Get(), "EffectLabel"));
    shadowLabel = pf::Ref<pf::ui::Label>(Named<pf::ui::Label>(effectObject.Get(), "ShadowLabel"));
}

void EffectText::Start(JobContext& context) {
    text = context.GetValue("text").value_or(std::string());
    duration = Seconds(context, "ms");
    delay = Seconds(context, "delay");
    const std::string shown = LocalizationDB::Dynamic(text);
    if (pf::ui::Label* shadow = shadowLabel.Get()) shadow->SetText(shown);
    pf::ui::Label* caption = effectLabel.Get();
    if (caption) {
        caption->SetText(shown);
        pf::SceneObject* object = caption->gameObject();
        auto* tween = object->GetComponent<pf::ui::TweenAlpha>();
        if (!tween) tween = object->AddComponent<pf::ui::TweenAlpha>();
        // Set, never added: one handler however many jobs played the caption.
        tween->SetOnFinished([] { FadeOutText(); });
        tween->SetStartDelay(0.f);
        // Raised before the fade starts, so FadeOutText takes the end of this fade for the end of
        // a fade-in.
        fadingIn_ = true;
        EffectControl::Play_Alpha(object, duration, 1.f);
    } else {
        ZuLogger::LogError("[ScenarioMethod.EffectText] the caption \"EffectLabel\" is missing");
    }
    // With "ms" 1000 and "delay" 500 the job ends 2.5 s from now: 2 x 1 + 0.5. It is set outside
    // the caption check, so a job without a caption still ends.
    endTime = Now() + 2.0 * duration + delay;
    EffectStartTime = Now();
}

// Works on static state alone, so the tween's handler needs no pointer to the job that began the
// fade.
void EffectText::FadeOutText() {
    if (!fadingIn_) return;
    fadingIn_ = false;
    if (pf::ui::Label* caption = effectLabel.Get()) EffectControl::Play_Alpha(caption->gameObject(), 1.f, 0.f);
}

bool EffectText::Update(JobContext&) {
    const double now = Now();
    pf::ui::Label* shadow = shadowLabel.Get();
    if (now >= endTime) {
        // The echo's counters go back to their first values, so another run of this same object
        // starts its echo afresh.
        fSize = 1.f;
        bAlpha = 200;
        if (shadow) {
            shadow->transform()->SetLocalScale({1.f, 1.f, 1.f});
            shadow->SetColor(pf::Color{1.f, 1.f, 1.f, 200.f / 255.f});
        }
        return true;
    }
    // The strict comparison skips an update made at the very time of Start. From 200 in steps of 4
    // the echo is drawn 50 times, the last at alpha 4 and scale 1.98; then bAlpha is 0 and the
    // echo stays still until endTime.
    if (EffectStartTime < now && bAlpha >= 1) {
        if (shadow) {
            shadow->SetColor(pf::Color{1.f, 1.f, 1.f, static_cast<float>(bAlpha) / 255.f});
            shadow->transform()->SetLocalScale({fSize, fSize, 1.f});
        }
        fSize += 0.02f;
        bAlpha -= bChange;
    }
    return false;
}

void EffectText::Release() {
    Drop(effectObject);
    // Drop clears the object ref only; the label refs belong to the same destroyed screen and must
    // go with it.
    effectLabel = nullptr;
    shadowLabel = nullptr;
}

// --- miniMap ---

MiniMap::MiniMap() {
    ClearSharedScreensAtEngineReset();
    if (mapObject) return;
    mapObject = pf::Ref<pf::SceneObject>(MakeScreen("intro_MiniMap", "MiniMap"));
    mapPanel = pf::Ref<pf::ui::Panel>(Named<pf::ui::Panel>(mapObject.Get(), "MiniMap"));
    // Reached only when the map was just built, so a reused map is not handed to the manager
    // again.
    if (ScenarioManager* manager = ScenarioManager::Instance()) manager->AddManaged(mapObject.Get());
}

void MiniMap::Start(JobContext& context) {
    duration = Seconds(context, "ms");
    const float alpha = context.GetValue<float>("a");
    if (pf::ui::Panel* panel = mapPanel.Get()) {
        EffectControl::Play_Alpha(panel->gameObject(), duration, alpha);
        // Comes after Play_Alpha so that the requested alpha is the last value written.
        if (duration <= 0.f) panel->SetAlpha(alpha);
    } else {
        ZuLogger::LogError("[ScenarioMethod.MiniMap] the map \"MiniMap\" is missing");
    }
    // Set even when the panel is missing, so Update can still finish the job.
    endTime = Now() + duration;
}

bool MiniMap::Update(JobContext&) { return Now() >= endTime; }

void MiniMap::Release() {
    if (pf::ui::Panel* panel = mapPanel.Get()) EffectControl::Play_Alpha(panel->gameObject(), 0.1f, 0.f);
    Drop(mapObject);
    mapPanel = nullptr;
}

// --- supporterZuzed ---

SupporterZuzed::SupporterZuzed() {
    ClearSharedScreensAtEngineReset();
    if (zuzedObject) return;
    zuzedObject = pf::Ref<pf::SceneObject>(MakeScreen("SupporterZuzed", "SupporterZuzed"));
    // This is also the place of position "F", so a first job with position "A" slides from x 1000
    // to 350.
    if (pf::SceneObject* object = zuzedObject.Get()) object->transform()->SetLocalPosition({1000.f, -50.f, 0.f});
    zuzedPanel = pf::Ref<pf::ui::Panel>(Named<pf::ui::Panel>(zuzedObject.Get(), "SupporterZuzed"));
}

void SupporterZuzed::Start(JobContext& context) {
    const std::string position = context.GetValue("position").value_or(std::string());
    // The origin is the target for a position other than "A" or "F", a missing one included.
    pf::Vector3 target{0.f, 0.f, 0.f};
    if (position == "A")
        target = {350.f, -50.f, 0.f};
    else if (position == "F")
        target = {1000.f, -50.f, 0.f};
    const float duration = Seconds(context, "ms");
    startTime = context.GetValue<float>("startTime");
    fq = context.GetValue<float>("fq");
    speed = context.GetValue<float>("speed");
    level = static_cast<float>(context.GetValue<std::int32_t>("level"));
    endTime = context.GetValue<float>("endTime");
    endTime = static_cast<float>(Now()) + duration;
    const float alpha = context.GetValue<float>("a");
    pf::ui::Panel* panel = zuzedPanel.Get();
    // The timing is already stored, so without the panel Update still shakes the screen and ends
    // the job.
    if (!panel) {
        ZuLogger::LogError("[ScenarioMethod.SupporterZuzed] Zuzed's panel \"SupporterZuzed\" is missing");
        return;
    }
    pf::Transform* at = panel->transform();
    // An earlier slide still running on this transform would go on moving it and fight the new
    // target.
    pf::tween::Kill(at);
    if (duration <= 0.f)
        at->SetLocalPosition(target);
    else
        pf::tween::DOLocalMove(at, target, duration);
    EffectControl::Play_Alpha(panel->gameObject(), duration, alpha);
    if (duration <= 0.f) panel->SetAlpha(alpha);
}

bool SupporterZuzed::Update(JobContext& context) {
    const float now = static_cast<float>(Now());
    if (now >= endTime) return true;
    const float t = now - startTime;
    // The swing is a sine whose size halves every 1/speed seconds. With level 2 and speed 1 its
    // limit is 20 units at t = 0, 10 at t = 1 and 5 at t = 2. If startTime lies ahead of the
    // clock, t is negative and the power exceeds 1, so the swing is larger than level x 10.
    const float offset = level * std::sin(t * fq) * std::pow(0.5f, t * speed) * 10.f;
    // Moves the manager's own transform, so everything under it shakes together; x and z are
    // forced to 0.
    context.p_manager().transform()->SetLocalPosition({0.f, offset, 0.f});
    return false;
}

void SupporterZuzed::Release() {
    Drop(zuzedObject);
    zuzedPanel = nullptr;
}

} // namespace Scenario::ScenarioMethods

namespace Scenario::IntroTemplates {

// The caption label must sit on the root, where EffectText finds it by the screen's name. Its
// alpha of 0 keeps it unseen until Start fades it in.
void BuildEffectLabel(pf::SceneObject& root) {
    auto* caption = root.AddComponent<pf::ui::Label>();
    caption->SetDimensions(900, 120);
    caption->SetAlpha(0.f);
    pf::CreateChild(root, "ShadowLabel", pf::TemplateRoot::UI)->AddComponent<pf::ui::Label>()->SetDimensions(900, 120);
}

void BuildMiniMap(pf::SceneObject& root) {
    // The panel on the root is what the jobs fade; at alpha 0 the map stays hidden until a job
    // asks for more.
    root.AddComponent<pf::ui::Panel>()->SetAlpha(0.f);
    pf::CreateChild(root, "Spr_Map", pf::TemplateRoot::UI)->AddComponent<pf::ui::Sprite>()->SetDimensions(600, 600);
}

void BuildSupporterZuzed(pf::SceneObject& root) {
    // SupporterZuzed fades this panel and moves its transform, so the picture below needs no
    // handling of its own.
    root.AddComponent<pf::ui::Panel>()->SetAlpha(0.f);
    pf::CreateChild(root, "Tex_Zuzed", pf::TemplateRoot::UI)->AddComponent<pf::ui::Sprite>()->SetDimensions(400, 600);
}

} // namespace Scenario::IntroTemplates
