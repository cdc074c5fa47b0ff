/*
 * Builds the door's object, collects its parts on Awake and turns the calls of its drivers into
 * animator triggers or states. Each call tests the references it uses, so a door lacking a label
 * or panel skips that part. PlayStart and PlayEnd depend on the loaded scene, while a delayed
 * animation waits in a routine first. The current door is shared through a static reference, which
 * OnDestroy clears.
 */
#include "battle/presentation/DoorAnimationManager.h"

#include "core/app/GameSceneTypes.h"
#include "core/app/ZuGameManager.h"
#include "platform/engine/Animator.h"
#include "platform/engine/AnimatorController.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Wait.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/TextureWidget.h"

namespace {

template <class T>
T* DoorChild(pf::SceneObject& root, std::string_view name) {
    pf::Transform* t = root.transform()->Find(name);
    return t ? t->gameObject()->GetComponent<T>() : nullptr;
}

} // namespace

void DoorAnimationManager::BuildTemplate(pf::SceneObject& root) {
    root.AddComponent<pf::ui::Panel>();
    auto* controller = pf::AnimatorController::Create("Ingame_Door");
    // The state names double as clip names, each clip one second long and not looping. State_Open
    // is used here because PlayEnd plays that state by name.
    for (const char* state : {"idle", "close", State_Open})
        controller->Layer(0).AddState(state, pf::AnimationClip::Create(state, 1.f, false));
    root.AddComponent<pf::Animator>()->SetRuntimeAnimatorController(controller);
    pf::CreateChild(root, "DoorLabel", pf::TemplateRoot::UI)->AddComponent<pf::ui::Label>();
    pf::CreateChild(root, "DoorEffectLabel", pf::TemplateRoot::UI)->AddComponent<pf::ui::Label>();
    // Awake looks up the panel, the animator and both labels, so the component is added after
    // them.
    root.AddComponent<DoorAnimationManager>();
}

void DoorAnimationManager::Awake() {
    pf::SceneObject& root = *gameObject();
    animator = pf::Ref<pf::Animator>(GetComponent<pf::Animator>());
    animPanel = pf::Ref<pf::ui::RectBase>(GetComponent<pf::ui::RectBase>());
    doorLabel = pf::Ref<pf::ui::Label>(DoorChild<pf::ui::Label>(root, "DoorLabel"));
    doorEffectLabel = pf::Ref<pf::ui::Label>(DoorChild<pf::ui::Label>(root, "DoorEffectLabel"));
}

void DoorAnimationManager::OnDestroy() {
    if (pf::SceneObject* root = gameObject())
        for (pf::ui::TextureWidget* texture : root->GetComponentsInChildren<pf::ui::TextureWidget>(true))
            texture->SetMainTexture(nullptr);
    // Another door may have been set as the current one by now; it must stay set when this one
    // goes.
    if (instance.Raw() == this) instance = {};
}

void DoorAnimationManager::ChangeLabel(const std::string& text) {
    if (pf::ui::Label* label = doorLabel.Get()) label->SetText(text);
    if (pf::ui::Label* label = doorEffectLabel.Get()) label->SetText(text);
}

void DoorAnimationManager::ShowDoor() {
    if (pf::ui::RectBase* panel = animPanel.Get()) panel->SetAlpha(1.f);
}

void DoorAnimationManager::PlayIdle() {
    if (pf::Animator* a = animator.Get()) a->SetTrigger(Trigger_Idle);
    ShowDoor();
}

// The scene test comes before the animator test, so in the lobby or start scene even a door
// without an animator stays active. Unlike PlayStart, this leaves the panel's alpha as it is.
void DoorAnimationManager::PlayEnd() {
    const ZuGameManager& game = ZuGameManager::Instance();
    if (game.IsLoadedScene(ZuE_GAMESCENE_TYPE::LobbyScene) || game.IsLoadedScene(ZuE_GAMESCENE_TYPE::StartScene))
        return;
    pf::Animator* a = animator.Get();
    if (!a) {
        Delete();
        return;
    }
    a->Play(State_Open);
}

void DoorAnimationManager::PlayStart() {
    if (!ZuGameManager::Instance().IsLoadedScene(ZuE_GAMESCENE_TYPE::LobbyScene)) return;
    pf::Animator* a = animator.Get();
    if (!a) {
        Delete();
        return;
    }
    a->SetTrigger(Trigger_Close);
    ShowDoor();
}

// Turns milliseconds into seconds, so 1500 waits 1.5 seconds.
void DoorAnimationManager::PlayAnimation(const std::string& key, int ms) {
    StartRoutine(PlayAfter(key, static_cast<float>(ms) / 1000.f), "PlayAnimation");
}

// Takes the key by value: the routine resumes after the caller has returned, when a reference
// could point at a dead string.
pf::Routine DoorAnimationManager::PlayAfter(std::string key, float seconds) {
    co_await pf::WaitForSeconds(seconds);
    ShowDoor();
    if (pf::Animator* a = animator.Get()) a->Play(key);
}

// Deactivates the object without destroying it, so the texture release and the clearing of the
// current door still wait for OnDestroy.
void DoorAnimationManager::Delete() {
    if (pf::SceneObject* root = gameObject()) root->SetActive(false);
}
