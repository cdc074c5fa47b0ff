#pragma once
// The tutorial manager: a fixed table of eight guided tutorials, each a
// template of its own with a list of conditions. Once a frame the search
// routine (hosted on the persistent global object, so it survives scene
// changes) places and starts the first Ready tutorial whose conditions all
// hold. Done flags live in the encrypted preferences ("Tutotial_<key>"); the
// play-again tutorials (prologue, class battles) stay listed and can run again.
// The manager also carries the battle screens' tutorial code, step and flags.
#include <functional>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include "core/app/ZuSingleton.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/engine/ScriptBehaviour.h"
#include "platform/lib/EnumTable.h"
#include "tutorial/manager/ZuTutorialUI.h"

PF_ENUM(ZuE_TUTORIAL_CODE, int, (None, 0), (Basic, 101), (AT_First, 201), (AT_Second, 202), (Combat, 301));
// TrutorialCode keeps the stored spelling.
PF_ENUM(E_TUTORIAL_CONDITION_TYPE, int, (GameScene, 0), (UIScene, 1), (NewUser, 2), (PlayerLevel, 3),
        (PlayerGrade, 4), (TrutorialCode, 5), (TutorialClear, 6), (ClientTutorialClear, 7),
        (AliveMainCharacter, 8), (AgainTutorial, 9), (LockOnBack, 10), (None, 11));
PF_ENUM(ZuE_TUTORIAL_STATE, int, (Ready, 0), (Running, 1), (Success, 2), (WaitingForReuse, 3));

class TutorialConditionData {
public:
    TutorialConditionData() = default;
    explicit TutorialConditionData(E_TUTORIAL_CONDITION_TYPE type) : _type(type) {}
    TutorialConditionData(E_TUTORIAL_CONDITION_TYPE type, std::string value)
        : _type(type), _stringParam(std::move(value)) {}
    TutorialConditionData(E_TUTORIAL_CONDITION_TYPE type, int value) : _type(type), _intParam(value) {}

    E_TUTORIAL_CONDITION_TYPE p_type() const { return _type; }
    int p_intParam() const { return _intParam; }
    const std::string& p_stringParam() const { return _stringParam; }

private:
    E_TUTORIAL_CONDITION_TYPE _type = E_TUTORIAL_CONDITION_TYPE::None;
    int _intParam = 0;
    std::string _stringParam;
};

class ZuTutorialData {
public:
    ZuTutorialData(int key, std::string preName, std::vector<TutorialConditionData> conditions)
        : _key(key), _preName(std::move(preName)), _conditionDataList(std::move(conditions)) {}
    int p_key() const { return _key; }
    const std::string& p_preName() const { return _preName; }
    const std::vector<TutorialConditionData>& p_conditionDataList() const { return _conditionDataList; }

private:
    int _key;
    std::string _preName;
    std::vector<TutorialConditionData> _conditionDataList;
};

// One check of a tutorial's table entry.
class ZuTutorialCondition {
public:
    virtual ~ZuTutorialCondition() = default;
    void SetData(const TutorialConditionData& data) {
        _data = data;
        SetInfo(data);
    }
    const TutorialConditionData& p_data() const { return _data; }
    virtual void SetInfo(const TutorialConditionData&) {}
    virtual bool Update() { return true; }

private:
    TutorialConditionData _data;
};

class ZuTutorial {
public:
    explicit ZuTutorial(ZuTutorialData data);
    static std::unique_ptr<ZuTutorialCondition> CreateCondition(const TutorialConditionData& data);

    // Every condition is evaluated, in order; true when all hold.
    bool Update();
    void Reset() {
        _state = ZuE_TUTORIAL_STATE::Ready;
        _tutorialUI.Reset();
    }
    void SetLockOnBack(bool lock) { _isLockOnBack = lock; }

    const ZuTutorialData& p_data() const { return _data; }
    int p_key() const { return _data.p_key(); }
    ZuE_TUTORIAL_STATE p_state() const { return _state; }
    void set_p_state(ZuE_TUTORIAL_STATE state) { _state = state; }
    ZuTutorialUI* p_tutorialUI() const { return _tutorialUI.Get(); }
    void set_p_tutorialUI(ZuTutorialUI* ui) { _tutorialUI = ui; }
    bool p_isPlayAgainTutorial() const { return _isPlayAgainTutorial; }
    bool p_isLockOnBack() const { return _isLockOnBack; }
    std::size_t ConditionCount() const { return _conditionList.size(); }

private:
    ZuTutorialData _data;
    std::vector<std::shared_ptr<ZuTutorialCondition>> _conditionList;
    ZuE_TUTORIAL_STATE _state = ZuE_TUTORIAL_STATE::Ready;
    pf::Ref<ZuTutorialUI> _tutorialUI;
    bool _isPlayAgainTutorial = false;
    bool _isLockOnBack = false;
};

class ZuTutorialManager : public ZuSingleton<ZuTutorialManager> {
public:
    // Rebuilds the list: every play-again tutorial and every other one
    // without a done flag, in key order; searching is allowed again.
    void Initialize();
    // Once a frame, after the UI manager: starts the search routine when none
    // runs and the list is not empty.
    void Update();
    bool Run(const std::shared_ptr<ZuTutorial>& tutorial);
    void EndTutorial(int key);
    void EndTutorial();
    void NextStep(std::function<void()> start, std::function<void()> update, float delay);
    std::shared_ptr<ZuTutorial> GetTutorial(int key) const;
    void AddTutorial(const ZuTutorialData& data);
    void Remove(int key);
    bool IsCompleteTutorial(int key) const;
    void SaveDB(int key, bool complete);
    void ResetDB();
    void ResetDB(int key);
    void ActiveTutorial(bool active);
    void ResetTutorial();
    bool IsOnBackLock() const { return _curTutorial && _curTutorial->p_isLockOnBack(); }
    static std::vector<ZuTutorialData> GetTutorialData();

    const std::shared_ptr<ZuTutorial>& p_curTutorial() const { return _curTutorial; }
    bool p_isRunning() const { return _curTutorial && _curTutorial->p_state() != ZuE_TUTORIAL_STATE::Ready; }
    const std::vector<std::shared_ptr<ZuTutorial>>& p_tutorialList() const { return _tutorialList; }
    // Run once by the next EndTutorial, then dropped.
    std::function<void()> p_endCallBack;

    // A tutorial scene runs, and which tutorial.
    bool isTutorial = false;
    bool isTestTutorial = false;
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
    // One pass; false ends the routine.
    bool SearchPass();
    void DestroyUI(ZuTutorial& tutorial);

    std::vector<std::shared_ptr<ZuTutorial>> _tutorialList;
    std::shared_ptr<ZuTutorial> _curTutorial;
    bool _activeTutorial = false;
    bool searching_ = false;
    int searchCount_ = 0;
    // Templates already reported missing: a missing template is tried again
    // on every pass (a later bundle may bring it) but logged once.
    std::unordered_set<std::string> missingTemplates_;
};
