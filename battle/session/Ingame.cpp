#include "battle/session/Ingame.h"

void Ingame::Awake() { inst_ = pf::Ref<Ingame>(this); }

void Ingame::OnDestroy() {
    if (inst_.Raw() == this && inst_.LifeOf() == Life()) inst_.Reset();
}

void Ingame::Destroy() {
    Ingame* session = inst_.Get();
    inst_.Reset();
    if (!session) return;
    if (pf::SceneObject* progress = session->matchProgress_.Get()) pf::Destroy(progress);
}
