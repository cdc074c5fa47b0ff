/*
 * Runs the pass-code scene from animation events. Register makes the methods callable by name and
 * the template available; the template's camera clip then calls CheckDead and, later,
 * PasscodeEnter on the component. MarkDead may set DeadStatus in the meantime, and CheckDead reads
 * it once to choose between the death clip and sending the pass code. Both animators share the
 * flag name and the state layout, so camera and screen turn together.
 */
#include "battle/session/skills/CheckHackStatus.h"

#include "battle/facade/Ingame_Socket.h"
#include "battle/presentation/GameOverEffect.h"
#include "core/app/ZuGameManager.h"
#include "core/config/ModelEnums.h"
#include "core/log/ZuLogger.h"
#include "data/model/DataBattleSession.h"
#include "data/records/PlayModeExtension.h"
#include "platform/engine/Animator.h"
#include "platform/engine/AnimatorController.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/Transform.h"
#include "platform/engine/TypeRegistry.h"

namespace {

// Names the controller parameter and is also what CheckDead sets; both uses have to stay the same
// string.
constexpr const char* DeadFlag = "Dead";

// One controller per animator of the scene: the hacking clip (with the two
// decision events on the camera's) and the death clip the flag turns to.
pf::AnimatorController* MakeController(const char* name, bool withEvents) {
    // The clip runs one second past its last event: 4 s for the entry plus 1 gives 5 s.
    auto* hacking = pf::AnimationClip::Create(std::string(name) + "_Hacking", CheckHackStatus::kPasscodeEnterAt + 1.f);
    if (withEvents) {
        // Event names are plain strings and have to match the names given to Method in Register.
        hacking->AddEvent(pf::AnimationEvent::At(CheckHackStatus::kCheckDeadAt, "CheckDead"));
        hacking->AddEvent(pf::AnimationEvent::At(CheckHackStatus::kPasscodeEnterAt, "PasscodeEnter"));
    }
    auto* dead = pf::AnimationClip::Create(std::string(name) + "_Dead", 2.f);
    auto* controller = pf::AnimatorController::Create(name);
    controller->AddParameter(DeadFlag, pf::AnimatorControllerParameterType::Bool);
    auto& layer = controller->Layer(0);
    layer.AddState("Hacking", hacking).defaultState = true;
    layer.AddState("Dead", dead);
    // The transition waits for the flag to be true, so the false that CheckDead sets for a living
    // player leaves the hacking clip running on to its second event.
    layer.State("Hacking")->AddTransition("Dead").When(pf::AnimatorConditionMode::If, DeadFlag);
    return controller;
}

// Made once per asset lifetime: every scene built from the template shares them.
pf::AnimatorController* HackingController(const char* name, bool withEvents) {
    static pf::Ref<pf::AnimatorController> camera, screen;
    // The cache is chosen by withEvents, not by name: a second name with the same withEvents value
    // would get the controller made first.
    pf::Ref<pf::AnimatorController>& cached = withEvents ? camera : screen;
    if (!cached) cached = pf::Ref<pf::AnimatorController>(MakeController(name, withEvents));
    return cached.Get();
}

bool TeamMode() {
    using Duskwarden::Model::PlayMode;
    return Duskwarden::Model::PlayModeExtension::IsTeamMode(static_cast<PlayMode>(dw::RunningBattle::PlayMode()));
}

} // namespace

void CheckHackStatus::BuildTemplate(pf::SceneObject& root) {
    root.AddComponent<pf::Animator>()->SetRuntimeAnimatorController(HackingController("HackingCamera", true));
    pf::SceneObject* screen = pf::CreateChild(root, "Hacking");
    screen->AddComponent<pf::Animator>()->SetRuntimeAnimatorController(HackingController("HackingScreen", false));
    // Added after both animators and the child, so everything Awake looks up is already there.
    root.AddComponent<CheckHackStatus>();
}

void CheckHackStatus::MarkDead() {
    Ingame_Socket* facade = Ingame_Socket::instance();
    // The cast gives null for an empty facade slot as well as for an object of another type, and
    // the mark is then dropped. To turn the animation, the mark has to arrive before CheckDead
    // runs at 2 s.
    if (auto* scene = facade ? dynamic_cast<CheckHackStatus*>(facade->CheckHackStatus()) : nullptr)
        scene->SetDeadStatus(true);
}

void CheckHackStatus::Register() {
    pf::TypeRegistry::Register<CheckHackStatus, pf::ScriptBehaviour>("CheckHackStatus")
        .Method("CheckDead", &CheckHackStatus::CheckDead)
        .Method("PasscodeEnter", &CheckHackStatus::PasscodeEnter)
        .Method("ChangeBackground", &CheckHackStatus::ChangeBackground)
        .Method("HideHackingAnimation", &CheckHackStatus::HideHackingAnimation);
    pf::RegisterTemplate("Hacking_Camera_Obj", &CheckHackStatus::BuildTemplate);
}

void CheckHackStatus::Awake() {
    ThisTransform = transform();
    HackCam = gameObject()->GetComponent<pf::Animator>();
    // The child name is the one BuildTemplate uses. Without that child HackObj stays null, and the
    // loops over both animators skip it.
    if (pf::Transform* child = transform()->Find("Hacking")) HackObj = child->gameObject()->GetComponent<pf::Animator>();
}

void CheckHackStatus::CheckDead() {
    for (pf::Animator* animator : {HackCam.Get(), HackObj.Get()})
        if (animator) animator->SetBool(DeadFlag, DeadStatus);
    // A dead player's scene ends here: the game mode returns to PLAYING at once and no pass code
    // goes out. A living player's mode changes only in PasscodeEnter, 2 s later.
    if (DeadStatus) {
        ZuGameManager::Instance().set_p_modeStatus(ZuE_GAME_MODE::PLAYING);
        if (!TeamMode())
            if (GameOverEffect* defeat = GameOverEffect::inst()) defeat->GameLose();
        return;
    }
    if (Ingame_Socket* facade = Ingame_Socket::instance()) facade->AllKillPassCode();
}

void CheckHackStatus::PasscodeEnter() {
    ZuGameManager::Instance().set_p_modeStatus(ZuE_GAME_MODE::PLAYING);
    if (Ingame_Socket* facade = Ingame_Socket::instance()) facade->HackScene(true);
}

// Stops only the visuals; the game mode and the facade are not told.
void CheckHackStatus::HideHackingAnimation() {
    ZuLogger::Debug("[OnClick] Cancel hackin animation");
    for (pf::Animator* animator : {HackCam.Get(), HackObj.Get()})
        if (animator) animator->SetEnabled(false);
    gameObject()->SetActive(false);
}
