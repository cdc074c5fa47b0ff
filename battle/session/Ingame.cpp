/*
 * Keeps one static reference to the current session, set when a session wakes and cleared by its
 * own end or by the static Destroy.
 */
#include "battle/session/Ingame.h"

#include <algorithm>

#include "platform/engine/Engine.h"

void Ingame::Awake() { inst_ = pf::Ref<Ingame>(this); }

void Ingame::OnDestroy() {
    // A newer session may hold the reference by now, so the one that goes clears it only while it
    // still names this very object.
    if (inst_.Raw() == this && inst_.LifeOf() == Life()) inst_.Reset();
}

void Ingame::Destroy() {
    Ingame* session = inst_.Get();
    inst_.Reset();
    if (!session) return;
    if (pf::SceneObject* progress = session->matchProgress_.Get()) pf::Destroy(progress);
}

Ingame* Ingame::InitScenario() {
    pf::SceneObject* object = pf::SceneObject::Create("Ingame");
    pf::DontDestroyOnLoad(object);
    // Nothing here sets inst_; the new component's Awake does.
    Ingame* session = object->AddComponent<Ingame>();
    session->isScenario_ = true;
    return session;
}

bool TeamGameContext::IsAddableTeamItem(std::int32_t itemCode, std::int64_t localUserNum) {
    auto& boxes = teamInventory.items;
    auto box = std::find_if(boxes.begin(), boxes.end(),
                            [&](const Duskwarden::Model::TeamInvenBox& b) { return b.userNum == localUserNum; });
    // The insert can move the boxes, so the iterator is taken from its result.
    if (box == boxes.end()) box = boxes.insert(boxes.end(), Duskwarden::Model::TeamInvenBox(localUserNum));
    return box->IsAddable(itemCode);
}
