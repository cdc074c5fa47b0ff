#pragma once
// What the tutorial manager (ZuTutorialManager, tutorial) is to the core and
// the modules below the tutorial: its per-frame update, its back-key lock,
// the start scene's reset and the login-time events' end. Without a player
// there is no tutorial: nothing runs and the back key is never locked.
namespace dw {

class CoreTutorial {
public:
    virtual ~CoreTutorial() = default;
    // ZuTutorialManager.Update, after the UI manager's.
    virtual void Update() = 0;
    // ZuTutorialManager.IsOnBackLock: the back key is ignored.
    virtual bool IsOnBackLock() const = 0;
    // ZuTutorialManager.Initialize, then its tutorial code set to None: the
    // start scene begins without a tutorial.
    virtual void ResetForStartScene() = 0;
    // ZuTutorialManager.isTutorial = true before the first tutorial's scene
    // loads.
    virtual void MarkRunning() = 0;
    // ZuTutorialManager.finishLoginOpenEvent = true: the login-time lobby
    // events have finished, the tutorial runner may go on.
    virtual void FinishLoginOpenEvent() = 0;
    // ZuTutorialManager.ResetDB, then finishLoginOpenEvent = false: a deleted
    // account's successor starts every tutorial and login-time event afresh.
    virtual void ResetForDeletedAccount() = 0;
};

} // namespace dw
