/*
 * Forwards the battle's tutorial calls to the ZuTutorialManager singleton and keeps no state of
 * its own, so what is set here is at once what the manager's conditions and the other readers see.
 */
#include "tutorial/TutorialBattleGuide.h"

#include "tutorial/ZuTutorialManager.h"
#include "tutorial/scenario/ScenarioManager.h"

int TutorialBattleGuide::Code() const { return static_cast<int>(ZuTutorialManager::Instance().p_TutorialCode); }

void TutorialBattleGuide::Set(int code, bool cleared) {
    ZuTutorialManager& tutorial = ZuTutorialManager::Instance();
    // The int is cast unchecked: 201 becomes AT_First. p_TutorialStep keeps its value, having a
    // setter of its own.
    tutorial.p_TutorialCode = static_cast<ZuE_TUTORIAL_CODE>(code);
    tutorial.ingameTutorialClear = cleared;
}

void TutorialBattleGuide::SetTutorialStep(int step) { ZuTutorialManager::Instance().p_TutorialStep = step; }

void TutorialBattleGuide::ClearRunning() { ZuTutorialManager::Instance().isTutorial = false; }

bool TutorialBattleGuide::IsIngameTutorialCleared() const { return ZuTutorialManager::Instance().ingameTutorialClear; }

void TutorialBattleGuide::ResetBattleTutorial() { ZuTutorialManager::Instance().ResetBattleTutorial(); }

void TutorialBattleGuide::ReleaseScenario() {
    if (Scenario::ScenarioManager* manager = Scenario::ScenarioManager::Instance()) manager->Release();
}
