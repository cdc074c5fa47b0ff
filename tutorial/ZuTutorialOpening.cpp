#include "tutorial/ZuTutorialOpening.h"

#include "core/ui/ZuUIManager.h"

void ZuTutorialOpening::Awake() { ZuUIManager::Instance().CreateGlobalUI(); }
