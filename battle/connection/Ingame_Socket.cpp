#include "battle/connection/Ingame_Socket.h"

#include "core/log/ZuLogger.h"
#include "platform/engine/SceneObject.h"
#include "platform/lib/Format.h"

void Ingame_Socket::Awake() { instance_ = pf::Ref<Ingame_Socket>(this); }

void Ingame_Socket::OnDestroy() {
    if (instance_.Raw() == this && instance_.LifeOf() == Life()) instance_.Reset();
}

void Ingame_Socket::DestroySocket(float delay) {
    ZuLogger::Log(pf::Format("[Ingame_Socket.DestroySocket]-------Socket({0}) Destroy-------time({1}) ",
                             gameObject()->Name(), delay));
    pf::Destroy(gameObject(), delay);
}
