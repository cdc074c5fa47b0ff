#pragma once
// A class battle tutorial placed and started by the real tutorial manager on
// its real template, in the battle scene with the main battle screen, the
// island map, the corpse panel, the survivor list and the crafting navigator
// (each built hidden: closed), over a battle session. Texts are their keys
// (no text database is loaded), so a line shows the key it was given.
//
// AdvancedTutorialScreens is the part both fixtures share: the manual-clock
// one below and the one against the development server's battle peer.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/panels/Ingame_AliveList.h"
#include "battle/panels/Ingame_Corpse.h"
#include "battle/panels/Ingame_MiniMap.h"
#include "battle/panels/Ingame_TreeNavigator.h"
#include "battle/session/hud/Ingame_Basic.h"
#include "battle/session/skills/CharacterSkillContext.h"
#include "battle/session/state/GameContext.h"
#include "battle/session/state/Ingame.h"
#include "battle/session/state/PlayerContext.h"
#include "core/app/GameSceneTypes.h"
#include "core/app/ZuGameManager.h"
#include "core/app/ZuGlobalObject.h"
#include "core/app/ZuObjectFinder.h"
#include "core/ui/ZuUIManager.h"
#include "data/model/EnemyRecords.h"
#include "data/tables/SkillDB.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Template.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/Time.h"
#include "platform/ui/Label.h"
#include "platform/ui/UiTypes.h"
#include "tests/support/CoreRoleDoubles.h"
#include "tutorial/TutorialRegistration.h"
#include "tutorial/ZuTutorialManager.h"
#include "tutorial/scripted/battle/ZuTutorialUI_Advanced.h"
#include "ui/UiRegistration.h"

namespace advanced {

constexpr int kFirstKey = 4;
constexpr int kSecondKey = 5;

class AdvancedTutorialScreens {
public:
    // The tutorial module's templates through the resource role; the logs kept.
    void SetUpScreens() {
        pf::Resources::ResetForTests();
        pf::ui::RegisterUiTypes();
        RegisterUi();
        RegisterTutorial();
        auto& resources = dwtest::CoreRoles().Resources();
        resources.loadTemplateAsset = [](const std::string& name) { return pf::Resources::Load<pf::Template>(name); };
        resources.loadInstantiate = [](const std::string& name) -> pf::SceneObject* {
            auto* source = pf::Resources::Load<pf::Template>(name);
            return source ? pf::BuildTemplate(source) : nullptr;
        };
        logs = pf::AddLogHandler([this](const std::string& text, const std::string&, pf::LogType type) {
            lines.push_back(text);
            (void)type;
        });
        ZuGlobalObject::EnsureHost();
        ZuTutorialManager::Instance().Initialize();
    }
    void TearDownScreens() {
        pf::RemoveLogHandler(logs);
        ZuTutorialManager::Instance().Initialize();
        ZuTutorialManager::Instance().ResetBattleTutorial();
        ZuGameManager::Instance().set_p_modeStatus(ZuE_GAME_MODE::NONE);
        dwtest::CoreRoles().Reset();
        pf::PlayerPrefs::DeleteAll();
    }

    // The screens the tutorials look at, all closed; the UI root.
    void BuildBattleScreens() {
        uiRoot = pf::SceneObject::Create("UI_Root");
        ZuUIManager::Instance().set_p_goUIRoot(uiRoot);
        Ingame_Basic::BuildTemplate(*pf::SceneObject::Create("Ingame_Basic"));
        map = Panel("Ingame_MiniMap", &Ingame_MiniMap::BuildTemplate);
        corpse = Panel("Ingame_Corpse", &Ingame_Corpse::BuildTemplate);
        aliveList = Panel("Ingame_AliveList", &Ingame_AliveList::BuildTemplate);
        navigator = Panel("Ingame_TreeNavigator", &Ingame_TreeNavigator::BuildTemplate);
        navigator->SetActive(true);
    }

    // The manager's table entry placed and started, as its search does.
    ZuTutorialUI_Advanced* Place(int key) {
        ZuTutorialManager& manager = ZuTutorialManager::Instance();
        manager.p_TutorialCode = key == kFirstKey ? ZuE_TUTORIAL_CODE::AT_First : ZuE_TUTORIAL_CODE::AT_Second;
        const auto tutorial = manager.GetTutorial(key);
        if (!tutorial || !manager.Run(tutorial)) return nullptr;
        return dynamic_cast<ZuTutorialUI_Advanced*>(tutorial->p_tutorialUI());
    }
    static ZuE_TUTORIAL_STATE State(int key) { return ZuTutorialManager::Instance().GetTutorial(key)->p_state(); }

    // What the system message line shows; "" while it is hidden.
    static std::string Line(ZuTutorialUI_Advanced* tutorial) {
        auto* part = tutorial ? tutorial->p_systemMsg() : nullptr;
        if (!part || !part->activeInHierarchy()) return "";
        return part->label_SystemMsg->Text();
    }
    static bool ButtonShown(ZuTutorialUI_Advanced* tutorial) {
        auto* part = tutorial ? tutorial->p_showLastMsgBtn() : nullptr;
        return part && part->activeInHierarchy();
    }
    // Whether the cursor shows under the target.
    static bool CursorOn(ZuTutorialUI_Advanced* tutorial, pf::SceneObject* target) {
        pf::SceneObject* cursor = tutorial ? tutorial->p_goCusor() : nullptr;
        return cursor && target && cursor->Parent() == target && cursor->ActiveInHierarchy();
    }
    static pf::SceneObject* HudPath(const std::string& path) {
        return ZuObjectFinder::FindChild(Ingame_Basic::inst()->gameObject()->transform(), path);
    }
    int Logged(const std::string& text) const {
        int n = 0;
        for (const std::string& line : lines) n += line.find(text) != std::string::npos;
        return n;
    }

    static Duskwarden::Model::EnemyInfomation Enemy(const std::string& nickname, std::int64_t number,
                                                    bool dead = false) {
        Duskwarden::Model::EnemyInfomation enemy;
        enemy.userNickname = nickname;
        enemy.userNumber = number;
        enemy.Dead = dead;
        return enemy;
    }

    pf::SceneObject* uiRoot = nullptr;
    pf::SceneObject* map = nullptr;
    pf::SceneObject* corpse = nullptr;
    pf::SceneObject* aliveList = nullptr;
    pf::SceneObject* navigator = nullptr;
    std::vector<std::string> lines;

private:
    static pf::SceneObject* Panel(const char* name, void (*build)(pf::SceneObject&)) {
        pf::SceneObject* root = pf::SceneObject::Create(name);
        build(*root);
        root->SetActive(false);
        return root;
    }
    pf::LogHandlerId logs{};
};

// Without a battle server: the manual clock, a scenario session, the player
// in the starting area.
class AdvancedTutorialFixture : public ::testing::Test, public AdvancedTutorialScreens {
protected:
    void SetUp() override {
        pf::SetLogEcho(false);
        pf::PlayerPrefs::DeleteAll();
        pf::Time::UseManualClock();
        pf::SceneManager::ClearBuildList();
        pf::SceneManager::RegisterScene(0, "StartScene", [](pf::Scene&) {});
        pf::SceneManager::RegisterScene(static_cast<int>(ZuE_GAMESCENE_TYPE::Ingame), "Ingame", [](pf::Scene&) {});
        pf::SceneManager::LoadScene(0);
        SetUpScreens();
        ZuGameManager::Instance().ChangeScene(ZuE_GAMESCENE_TYPE::Ingame);
        for (int i = 0; i < 50 && ZuGameManager::Instance().p_currentGameScene() != ZuE_GAMESCENE_TYPE::Ingame; ++i)
            Frames(1);
        ASSERT_EQ(ZuGameManager::Instance().p_currentGameScene(), ZuE_GAMESCENE_TYPE::Ingame);
        BuildBattleScreens();
        session = Ingame::InitScenario();
        session->player->currentFieldType = 23;
    }
    void TearDown() override {
        TearDownScreens();
        if (Ingame::inst()) Ingame::Destroy();
        pf::SceneManager::ClearBuildList();
        pf::Time::Reset();
    }
    void Frames(int count = 1, float dt = 0.02f) {
        for (int i = 0; i < count; ++i) engine.Step(dt);
    }
    // Frames of 0.02 s until `seconds` of game time have passed.
    void Pass(float seconds) { Frames(static_cast<int>(seconds / 0.02f + 0.5f)); }
    // Placed, through its start and the 1 s delay of its first real step.
    ZuTutorialUI_Advanced* Started(int key) {
        ZuTutorialUI_Advanced* tutorial = Place(key);
        Pass(1.1f);
        return tutorial;
    }
    void Know(const Duskwarden::Model::EnemyInfomation& enemy) { session->game->allEnemyInfos.SetEnemyInfomation(enemy); }
    // A potential skill, ready to use.
    CharacterSkillContext* GivePotential() {
        SkillData row;
        row.id = row.skillId = 4001;
        row.skillType = Duskwarden::Model::SkillType::FIELD;
        row.holder = Duskwarden::Model::SkillHolder::POTENTIAL;
        auto& list = session->player->characterSkillContextList;
        list.push_back(std::make_unique<CharacterSkillContext>(row, *session->player));
        list.back()->skillStatus = ZuE_SkillStatus::Enable;
        return list.back().get();
    }

    pf::Engine engine;
    Ingame* session = nullptr;
};

} // namespace advanced
