/*
 * Records the component as the live instance from Awake until OnDestroy.
 */
#include "battle/connection/MatchingSocket.h"

void MatchingSocket::Awake() { instance_ = pf::Ref<MatchingSocket>(this); }

void MatchingSocket::OnDestroy() {
    if (instance_.Raw() == this && instance_.LifeOf() == Life()) instance_.Reset();
}
