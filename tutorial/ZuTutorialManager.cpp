/*
 * Turns a fixed table into a list of tutorials and runs at most one at a time. Update launches the
 * Search coroutine, which calls SearchPass frame by frame; a pass tests the Ready entries in list
 * order and hands a fitting one to Run, which builds its UI and makes it _curTutorial. EndTutorial
 * sets the closing state, saves the done flag and calls Update so the search can resume.
 * Initialize has to fill the list first, because Update does nothing while it is empty.
 */
#include "tutorial/ZuTutorialManager.h"

#include <algorithm>

#include "core/app/CoreResources.h"
#include "core/app/GameSceneTypes.h"
#include "core/app/Roles.h"
#include "core/app/ZuGameManager.h"
#include "core/app/ZuGlobalObject.h"
#include "core/config/ZuUserConfig.h"
#include "core/ui/ZuUIManager.h"
#include "core/ui/ZuUIPopupManager.h"
#include "core/ui/ZuUITypes.h"
#include "data/player/ZuPlayerInfo.h"
#include "data/records/User.h"
#include "data/tables/GameDB.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Component.h"
#include "platform/engine/Instantiate.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Template.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Wait.h"
#include "platform/lib/Format.h"

namespace {

using Type = E_TUTORIAL_CONDITION_TYPE;

class TC_GameScene final : public ZuTutorialCondition {
public:
    void SetInfo(const TutorialConditionData& data) override { scene_ = data.p_stringParam(); }
    bool Update() override {
        const ZuE_GAMESCENE_TYPE current = ZuGameManager::Instance().p_currentGameScene();
        // Scenes are matched by enumerator name, here and in TC_UIScene, so the table's text must
        // equal the enumerator's spelling exactly; renaming one side alone makes the condition
        // fail without an error.
        return PfEnumTable(current).ToString(current) == scene_;
    }

private:
    std::string scene_;
};

class TC_UIScene final : public ZuTutorialCondition {
public:
    void SetInfo(const TutorialConditionData& data) override { scene_ = data.p_stringParam(); }
    bool Update() override {
        const ZuE_UI_SCENE current = ZuUIManager::Instance().p_curUIScene();
        return PfEnumTable(current).ToString(current) == scene_;
    }

private:
    std::string scene_;
};

class TC_NewUser final : public ZuTutorialCondition {
public:
    bool Update() override { return !ZuUserConfig::Instance().GetOldUser(); }
};

// No table entry asks for a player level; the check holds so that a future
// entry is gated only by its other conditions.
class TC_PlayerLevel final : public ZuTutorialCondition {};

class TC_PlayerGrade final : public ZuTutorialCondition {
public:
    void SetInfo(const TutorialConditionData& data) override { grade_ = data.p_intParam(); }
    bool Update() override {
        const ZuPlayerInfo* player = ZuPlayerInfo::Instance();
        // Without a user record the condition merely fails, and later passes ask again. With the
        // table's value 6, league 5 fails and league 6 or above holds.
        if (!player || !player->p_user()) return false;
        return static_cast<int>(player->p_user()->league) >= grade_;
    }

private:
    int grade_ = 0;
};

class TC_TutorialCode final : public ZuTutorialCondition {
public:
    void SetInfo(const TutorialConditionData& data) override { code_ = data.p_intParam(); }
    bool Update() override { return static_cast<int>(ZuTutorialManager::Instance().p_TutorialCode) == code_; }

private:
    int code_ = 0;
};

class TC_TutorialClear final : public ZuTutorialCondition {
public:
    void SetInfo(const TutorialConditionData& data) override { code_ = data.p_intParam(); }
    bool Update() override {
        const TutorialDB* table = GameDB::tutorial();
        // This code is looked up in the game's TutorialDB and is not a key of this manager's
        // table; TC_Client_TutorialClear is the one that reads the local done flag. A null table
        // counts as not cleared.
        return table && table->IsClearTutorial(code_);
    }

private:
    int code_ = 0;
};

class TC_Client_TutorialClear final : public ZuTutorialCondition {
public:
    void SetInfo(const TutorialConditionData& data) override { tutorialKey_ = data.p_intParam(); }
    bool Update() override { return ZuTutorialManager::Instance().IsCompleteTutorial(tutorialKey_); }

private:
    int tutorialKey_ = 0;
};

class TC_IsAliveCharacter final : public ZuTutorialCondition {
public:
    bool Update() override {
        const ZuPlayerInfo* player = ZuPlayerInfo::Instance();
        return player && player->p_enterCharacter && !player->p_enterCharacter->IsDead();
    }
};

// Marks only: the tutorial reads them when it is built, they are never
// evaluated.
class TC_AgainTutorial final : public ZuTutorialCondition {};
class TC_LockOnBack final : public ZuTutorialCondition {};

bool MessageBoxShows() {
    auto* box = dynamic_cast<pf::Component*>(ZuUIManager::Instance().p_s_messageBox<dw::IUIGlobal>());
    return box && box->gameObject() && box->gameObject()->ActiveInHierarchy();
}

bool ObjectLives(ZuTutorial& tutorial) { return tutorial.p_tutorialUI() && tutorial.p_tutorialUI()->gameObject(); }

} // namespace

ZuTutorial::ZuTutorial(ZuTutorialData data) : _data(std::move(data)) {
    for (const TutorialConditionData& entry : _data.p_conditionDataList()) {
        std::unique_ptr<ZuTutorialCondition> condition = CreateCondition(entry);
        if (!condition) continue;
        // The two marks become flags and stay out of _conditionList, so ConditionCount leaves them
        // out: the entry with key 4 has three table conditions but two evaluated ones, scene and
        // code.
        if (entry.p_type() == Type::AgainTutorial) {
            _isPlayAgainTutorial = true;
        } else if (entry.p_type() == Type::LockOnBack) {
            _isLockOnBack = true;
        } else {
            _conditionList.push_back(std::move(condition));
        }
    }
}

std::unique_ptr<ZuTutorialCondition> ZuTutorial::CreateCondition(const TutorialConditionData& data) {
    std::unique_ptr<ZuTutorialCondition> condition;
    switch (data.p_type()) {
    case Type::GameScene: condition = std::make_unique<TC_GameScene>(); break;
    case Type::UIScene: condition = std::make_unique<TC_UIScene>(); break;
    case Type::NewUser: condition = std::make_unique<TC_NewUser>(); break;
    case Type::PlayerLevel: condition = std::make_unique<TC_PlayerLevel>(); break;
    case Type::PlayerGrade: condition = std::make_unique<TC_PlayerGrade>(); break;
    case Type::TrutorialCode: condition = std::make_unique<TC_TutorialCode>(); break;
    case Type::TutorialClear: condition = std::make_unique<TC_TutorialClear>(); break;
    case Type::ClientTutorialClear: condition = std::make_unique<TC_Client_TutorialClear>(); break;
    case Type::AliveMainCharacter: condition = std::make_unique<TC_IsAliveCharacter>(); break;
    case Type::AgainTutorial: condition = std::make_unique<TC_AgainTutorial>(); break;
    case Type::LockOnBack: condition = std::make_unique<TC_LockOnBack>(); break;
    default: return nullptr;
    }
    condition->SetData(data);
    return condition;
}

bool ZuTutorial::Update() {
    // There is no early exit: a failing condition does not stop the later ones from being
    // evaluated. An empty list gives 0 == 0, so a tutorial without conditions is eligible at once.
    std::size_t held = 0;
    for (const auto& condition : _conditionList)
        if (condition->Update()) ++held;
    return held == _conditionList.size();
}

std::vector<ZuTutorialData> ZuTutorialManager::GetTutorialData() {
    using D = TutorialConditionData;
    const D lock(Type::LockOnBack), again(Type::AgainTutorial), alive(Type::AliveMainCharacter);
    const D lobby(Type::GameScene, std::string("LobbyScene")), lobbyUI(Type::UIScene, std::string("L_Lobby"));
    const D ingame(Type::GameScene, std::string("Ingame"));
    // List order is priority. Keys 6 and 9 carry the same conditions, so when both are Ready 6 is
    // tried first, and 9 gets its turn when 6 is refused or done. Keys also select the saved done
    // flags, so changing one detaches the tutorial from a player's stored progress.
    std::vector<ZuTutorialData> table{
        {2, "TutorialUI_Research", {lock, lobby, lobbyUI, alive, D(Type::PlayerGrade, 6)}},
        {3, "TutorialUI_Prologue", {lock, again, D(Type::GameScene, std::string("PrologueTutorial"))}},
        {4, "TutorialUI_Advanced_FirstClass", {again, ingame, D(Type::TrutorialCode, 201)}},
        {5, "TutorialUI_Advanced_SecondClass", {again, ingame, D(Type::TrutorialCode, 202)}},
        {6, "TutorialUI_Advanced_FirstClassGuide", {lock, alive, D(Type::TutorialClear, 101), lobby, lobbyUI}},
        {7, "TutorialUI_Advanced_SecondClassGuide", {lock, alive, D(Type::TutorialClear, 201), lobby, lobbyUI}},
        {8, "TutorialUI_NickNameItemGuide", {lock, D(Type::TutorialClear, 202), lobby, lobbyUI}},
        {9, "TutorialUI_PVEGuide", {lock, alive, D(Type::TutorialClear, 101), lobby, lobbyUI}},
    };
    std::stable_sort(table.begin(), table.end(),
                     [](const ZuTutorialData& a, const ZuTutorialData& b) { return a.p_key() < b.p_key(); });
    return table;
}

void ZuTutorialManager::DestroyUI(ZuTutorial& tutorial) {
    if (ObjectLives(tutorial)) pf::Destroy(tutorial.p_tutorialUI()->gameObject());
}

void ZuTutorialManager::Initialize() {
    for (const auto& tutorial : _tutorialList) DestroyUI(*tutorial);
    _tutorialList.clear();
    _curTutorial.reset();
    for (const ZuTutorialData& data : GetTutorialData()) {
        const auto& conditions = data.p_conditionDataList();
        const bool again = std::any_of(conditions.begin(), conditions.end(),
                                       [](const TutorialConditionData& c) { return c.p_type() == Type::AgainTutorial; });
        // A play-again entry is added whatever its done flag says. When that flag is unset the
        // second call runs too, and AddTutorial ignores the repeated key, so key 3 is listed once
        // either way.
        if (again) AddTutorial(data);
        if (!IsCompleteTutorial(data.p_key())) AddTutorial(data);
    }
    _activeTutorial = true;
}

void ZuTutorialManager::Update() {
    if (searching_ || _tutorialList.empty()) return;
    ZuGlobalObject* host = ZuGlobalObject::Instance();
    if (!host) return;
    // Raised before the start and lowered again on failure: the first keeps a second Update from
    // launching another search, the second lets the next frame retry.
    searching_ = true;
    ++searchCount_;
    if (!host->StartRoutine(Search(), "TutorialSearch")) searching_ = false;
}

bool ZuTutorialManager::SearchPass() {
    if (ZuGameManager::Instance().IsLoadedScene(ZuE_GAMESCENE_TYPE::LobbyScene)) {
        // A finished play-again tutorial stays _curTutorial until the lobby is loaded, which holds
        // back the others meanwhile. It must be released before the _curTutorial test below, and
        // its listed entry turns Ready so that it can be picked again.
        if (_curTutorial && _curTutorial->p_state() == ZuE_TUTORIAL_STATE::WaitingForReuse) {
            if (auto listed = GetTutorial(_curTutorial->p_key())) listed->set_p_state(ZuE_TUTORIAL_STATE::Ready);
            _curTutorial.reset();
        }
        // Only the loaded lobby waits for these two flags; for the prologue or a battle the search
        // goes on without them.
        if (!p_finishLobbyLoad || !finishLoginOpenEvent) return false;
    }
    if (MessageBoxShows() || ZuUIPopupManager::Instance().GetActivePopup() || !_activeTutorial || _curTutorial)
        return false;
    // A copy: Run can end a tutorial (its skip path), and ending drops it
    // from the list.
    const std::vector<std::shared_ptr<ZuTutorial>> candidates = _tutorialList;
    for (const auto& tutorial : candidates) {
        if (tutorial->p_state() != ZuE_TUTORIAL_STATE::Ready || !tutorial->Update()) continue;
        // A refused Run does not end the pass: the next candidate is tried in the same frame.
        // _curTutorial is tested as well because an end callback fired from Run's skip path may
        // have changed it.
        if (_curTutorial || Run(tutorial)) break;
    }
    return true;
}

// Being static, the coroutine keeps no this pointer and fetches the manager anew after each wait.
// searching_ drops as soon as a pass returns false, which is what allows Update to start the next
// search.
pf::Routine ZuTutorialManager::Search() {
    while (Instance().SearchPass()) co_await pf::NextFrame{};
    Instance().searching_ = false;
}

bool ZuTutorialManager::Run(const std::shared_ptr<ZuTutorial>& tutorial) {
    if (!tutorial) {
        pf::LogError("[ZuTutorialManager.Run Tutorial is Null]");
        return false;
    }
    const std::string& name = tutorial->p_data().p_preName();
    // A UI left inactive by an earlier _IsRun refusal is used again while it lives, so repeated
    // passes do not pile up copies.
    if (!ObjectLives(*tutorial)) {
        auto* resources = dw::RoleOf<dw::CoreResources>();
        pf::Template* source = resources ? resources->LoadTemplate(name) : nullptr;
        if (!source) {
            if (missingTemplates_.insert(name).second)
                pf::LogError(pf::Format("[ZuTutorialManager.Run] tutorial template \"{0}\" is missing", name));
            return false;
        }
        missingTemplates_.erase(name);
        pf::SceneObject* object = pf::Instantiate(source);
        if (!object) return false;
        auto* ui = object->GetComponent<ZuTutorialUI>();
        if (ui) {
            pf::SceneObject* parent = ZuUIManager::Instance().p_goUIRoot();
            if (!parent)
                if (pf::Camera* camera = pf::Camera::Main()) parent = camera->gameObject();
            if (parent) object->transform()->SetParent(parent->transform(), false);
            object->transform()->SetLocalScale({1.0f, 1.0f, 1.0f});
            object->transform()->SetLocalPosition({0.0f, 0.0f, 0.0f});
        } else {
            // Nothing could ever drive it: leave no stray object behind.
            pf::Destroy(object);
        }
        tutorial->set_p_tutorialUI(ui);
    }
    ZuTutorialUI* ui = tutorial->p_tutorialUI();
    if (!ui) {
        pf::LogError("[ZuTutorialManager.Run Tutorial.p_tutorialUI is Null]");
        return false;
    }
    pf::SceneObject* object = ui->gameObject();
    // ResetTutorial finds the placed object by this very name, so the two strings must stay equal.
    object->SetName("Tutorial");
    object->SetActive(true);
    const int key = tutorial->p_key();
    ui->p_key = key;
    if (!ui->_IsRun(key)) {
        object->SetActive(false);
        return false;
    }
    if (ui->_SkipCondition()) {
        EndTutorial(key);
        return false;
    }
    // State and _curTutorial are set before StartTutorial, because NextStep and the EndTutorial
    // without a key do nothing while _curTutorial is empty; a first step requested from inside
    // StartTutorial would be lost.
    tutorial->set_p_state(ZuE_TUTORIAL_STATE::Running);
    _curTutorial = tutorial;
    ui->StartTutorial();
    return true;
}

void ZuTutorialManager::EndTutorial(int key) {
    std::shared_ptr<ZuTutorial> tutorial = GetTutorial(key);
    if (!tutorial) {
        pf::LogError(pf::Format("[ZuTutorialManager.EndTutorial data is Null] key - {0}", key));
        return;
    }
    if (p_endCallBack) {
        // Moved out and cleared before the call, so a callback that ends a tutorial itself is not
        // run again, and one that sets a new p_endCallBack keeps it. The local shared_ptr keeps
        // the entry alive even if the callback empties the list.
        std::function<void()> callback = std::move(p_endCallBack);
        p_endCallBack = nullptr;
        callback();
    }
    // A play-again tutorial stays current as WaitingForReuse, so after a class battle nothing else
    // starts until SearchPass sees the lobby; another kind becomes Success and frees the slot.
    if (_curTutorial && _curTutorial->p_isPlayAgainTutorial()) {
        tutorial->set_p_state(ZuE_TUTORIAL_STATE::WaitingForReuse);
    } else {
        tutorial->set_p_state(ZuE_TUTORIAL_STATE::Success);
        if (_curTutorial == tutorial) _curTutorial.reset();
    }
    if (ObjectLives(*tutorial)) tutorial->p_tutorialUI()->CloseTutorial();
    SaveDB(key, true);
    // When the end comes from within a search pass, searching_ is still true and this call returns
    // at once, so passes do not nest.
    Update();
}

void ZuTutorialManager::EndTutorial() {
    if (_curTutorial) EndTutorial(_curTutorial->p_key());
}

void ZuTutorialManager::NextStep(std::function<void()> start, std::function<void()> update, float delay) {
    if (!_curTutorial) return;
    if (ZuTutorialUI* ui = _curTutorial->p_tutorialUI()) ui->ChangeStep(std::move(start), std::move(update), delay);
}

std::shared_ptr<ZuTutorial> ZuTutorialManager::GetTutorial(int key) const {
    for (const auto& tutorial : _tutorialList)
        if (tutorial->p_key() == key) return tutorial;
    return nullptr;
}

void ZuTutorialManager::AddTutorial(const ZuTutorialData& data) {
    if (GetTutorial(data.p_key())) return;
    _tutorialList.push_back(std::make_shared<ZuTutorial>(data));
}

void ZuTutorialManager::Remove(int key) {
    std::shared_ptr<ZuTutorial> tutorial = GetTutorial(key);
    if (!tutorial) return;
    DestroyUI(*tutorial);
    // A play-again entry loses only its UI object, and Run builds a new one next time. Others
    // leave the list, and Initialize brings them back only if their done flag is unset.
    if (tutorial->p_isPlayAgainTutorial()) return;
    _tutorialList.erase(std::remove(_tutorialList.begin(), _tutorialList.end(), tutorial), _tutorialList.end());
}

bool ZuTutorialManager::IsCompleteTutorial(int key) const { return ZuUserConfig::Instance().GetTutorialInfo(key); }

void ZuTutorialManager::SaveDB(int key, bool complete) { ZuUserConfig::Instance().SetTutorialInfo(key, complete); }

void ZuTutorialManager::ResetDB() {
    // The flags are cleared before Initialize, which reads them to rebuild the list: with
    // everything done only keys 3, 4 and 5 are listed, afterwards all eight.
    for (const ZuTutorialData& data : GetTutorialData()) SaveDB(data.p_key(), false);
    ZuUserConfig& config = ZuUserConfig::Instance();
    for (const char* guide : {"PVE_TUTORIAL_EXPEDITION", "PVE_TUTORIAL_EXPEDITION_CHOICE", "PVE_TUTORIAL_READY",
                              "PVE_TUTORIAL_SEARCH", "PVE_TUTORIAL_BATTLE"})
        config.SetPvETutorial(guide, false);
    Initialize();
}

void ZuTutorialManager::ResetDB(int key) {
    SaveDB(key, false);
    Initialize();
}

void ZuTutorialManager::ActiveTutorial(bool active) {
    _activeTutorial = active;
    if (!active) ResetTutorial();
}

void ZuTutorialManager::ResetTutorial() {
    // Searching by name also reaches a placed object when _curTutorial is empty. No done flag is
    // saved here: the current entry returns to Ready without a UI, so a later Run places a new
    // one.
    if (pf::SceneObject* placed = pf::SceneObject::Find("Tutorial")) pf::Destroy(placed);
    if (_curTutorial) {
        _curTutorial->Reset();
        _curTutorial.reset();
    }
}
