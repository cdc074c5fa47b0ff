#pragma once
// The tutorial manager, in the least form the persistent host needs: Update
// starts the tutorial search on the host when none runs and tutorials are
// queued. The search and the scenarios come with the tutorial subsystem.
#include <string>
#include <vector>

#include "core/app/ZuSingleton.h"
#include "platform/engine/Routine.h"
#include "platform/lib/EnumTable.h"

PF_ENUM(ZuE_TUTORIAL_CODE, int, (None, 0), (Basic, 101), (AT_First, 201), (AT_Second, 202), (Combat, 301));

class ZuTutorialManager : public ZuSingleton<ZuTutorialManager> {
public:
    void Update();
    // The start scene's reset: no tutorial list is kept from before (the
    // tutorials come with the tutorial subsystem; there are no tutorial
    // objects to destroy yet).
    void Initialize() { tutorials_.clear(); }

    // A tutorial scene runs, and which tutorial.
    bool isTutorial = false;
    ZuE_TUTORIAL_CODE p_TutorialCode = ZuE_TUTORIAL_CODE::None;
    // The battle tutorial's state: cleared in this battle, and the step
    // reached.
    bool ingameTutorialClear = false;
    int p_TutorialStep = 0;
    // The battle scene's UI manager went: no tutorial, not cleared, step 0.
    void ResetBattleTutorial() {
        p_TutorialCode = ZuE_TUTORIAL_CODE::None;
        ingameTutorialClear = false;
        p_TutorialStep = 0;
    }
    bool IsOnBackLock() const { return false; }

    std::vector<std::string>& p_tutorialList() { return tutorials_; }

    // Set by the player state when the login-time lobby events have finished.
    bool finishLoginOpenEvent = false;
    // False while the lobby scene is covered by its start-up; the lobby's
    // opening sets it.
    bool p_finishLobbyLoad = false;
    bool p_isSearching() const { return searching_; }
    int p_searchCount() const { return searchCount_; }

private:
    friend class ZuSingleton<ZuTutorialManager>;
    ZuTutorialManager() = default;
    static pf::Routine Search();

    std::vector<std::string> tutorials_;
    bool searching_ = false;
    int searchCount_ = 0;
};
