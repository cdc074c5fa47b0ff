#include "battle/panels/NavigatorTargetList.h"

#include "platform/engine/SceneObject.h"

void NavigatorTargetList::UpdateIconState() {}

void NavigatorTargetList::OnClckClose() { gameObject()->SetActive(false); }
