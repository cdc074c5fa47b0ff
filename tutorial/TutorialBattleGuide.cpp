#include "tutorial/TutorialBattleGuide.h"

#include "tutorial/ZuTutorialManager.h"

bool TutorialBattleGuide::IsIngameTutorialCleared() const { return ZuTutorialManager::Instance().ingameTutorialClear; }

void TutorialBattleGuide::ResetBattleTutorial() { ZuTutorialManager::Instance().ResetBattleTutorial(); }
