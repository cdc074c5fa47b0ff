#pragma once
// The battle facade beside its client on one socket object, connected to the
// development server's battle peer, with the session's answers given by the
// test, a session whose player takes the replies' characters and whose
// action log is kept, the touch area behind the popups, and the slots
// above the battle connection recorded: what a player action sends, and what
// its reply or refusal changes, seen from outside.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "battle/facade/IngameActionHooks.h"
#include "battle/facade/IngameFailureEffects.h"
#include "battle/facade/Ingame_Socket.h"
#include "battle/session/hud/Ingame_Basic.h"
#include "battle/session/panels/Ingame_MainCollider.h"
#include "battle/session/state/Ingame.h"
#include "core/app/ZuGameManager.h"
#include "core/app/ZuNetworkManager.h"
#include "data/model/EnemyRecords.h"
#include "data/model/FieldCharacter.h"
#include "tests/support/BattleSessionDouble.h"
#include "tests/battle/IngameClientFixture.h"

namespace dwtest {

class FacadeActionFixture : public IngameClientFixture {
protected:
    using Panel = IngameFailureEffects::Panel;

    void SetUp() override {
        IngameClientFixture::SetUp();
        ZuGameManager::Instance().set_p_modeStatus(ZuE_GAME_MODE::NONE);
        auto& ingame = dwtest::BattleSession();
        ingame = {};
        ingame.sessionExists = [] { return true; };
        ingame.playMode = [this] { return mode; };
        ingame.myNickname = [] { return std::string("Wren"); };
        ingame.currentFieldType = [this] { return area; };
        ingame.enemyInfomation = [this](const std::string& nickname) -> const Duskwarden::Model::EnemyInfomation* {
            auto found = book.find(nickname);
            return found == book.end() ? nullptr : &found->second;
        };
        StartSession();
        facade = client->gameObject()->AddComponent<Ingame_Socket>();
        // The touch area behind the popups, hidden until a test shows it.
        collider = pf::SceneObject::CreateUI("MainCollider")->AddComponent<Ingame_MainCollider>();
    }
    void TearDown() override {
        if (Ingame::inst()) Ingame::Destroy();
        dwtest::BattleSession() = {};
        IngameClientFixture::TearDown();
    }

    // A new session, in place of the one before, whose player's character
    // updates are counted in `characters`: each reports the mastery of the
    // weapon counted, once; its action-log lines go to `actionLog`.
    Ingame* StartSession() {
        Ingame* session = Ingame::InitScenario();
        session->eventManager->OnActionLog.Subscribe(
            this, [this](AllLogType type, const std::string& text, const std::string&) {
                if (type == AllLogType::LOG) actionLog.push_back(text);
            });
        session->eventManager->OnUpdateEquipFamiliarity.Subscribe(
            this, [this](Duskwarden::Model::ZuE_WEAPON_TYPE weapon, float) { characters.push_back(weapon); });
        return session;
    }

    // A scenario of content/battle/scenarios/, changed by the test before the
    // peer plays it.
    static nlohmann::json Scenario(const std::string& name) {
        std::ifstream in(std::string(DW_SOURCE_DIR) + "/content/battle/scenarios/" + name + ".json");
        std::stringstream text;
        text << in.rdbuf();
        return nlohmann::json::parse(text.str());
    }
    void Play(const nlohmann::json& scenario) {
        peer.Load(scenario);
        ASSERT_TRUE(Connect());
    }
    // A failure the peer answers for that method: code 4999 is in no row of
    // the battle table, so the failure only logs "{tag}_{msg}".
    static void Refuse(nlohmann::json& scenario, const std::string& method) {
        scenario["methods"][method] = {{"cod", 4999}, {"msg", "refused"}};
    }
    bool Logged(const std::string& text) const {
        for (const std::string& line : lines.Texts())
            if (line.find(text) != std::string::npos) return true;
        return false;
    }

    // A panel of the battle screen, open and faded in.
    template <class P>
    P* OpenPanel(const char* name) {
        pf::SceneObject* root = pf::SceneObject::Create(name);
        P::BuildTemplate(*root);
        P* panel = root->GetComponent<P>();
        panel->openPopup();
        EXPECT_TRUE(StepUntil([&] { return panel->IsOpened() && panel->getAlpha() == 1.f; }));
        return panel;
    }

    // The requests the peer received, in order.
    std::vector<nlohmann::json> Received() const { return peer.Requests(); }
    // The main HUD, when the test built one, keeps its inventory type from now on.
    static bool InventoryLocked() {
        const Ingame_Basic* hud = Ingame_Basic::inst();
        return hud && !hud->p_wantChangeInventoryTypeForSetItem();
    }
    // Waits until the peer has received n requests and the client has no
    // reply outstanding (the last one has been applied).
    // Frames run meanwhile, so a reply can send the next request.
    bool Answered(std::size_t n) {
        return StepUntil([&] { return peer.Requests().size() >= n && client->PendingRequests().empty(); });
    }
    // Nothing went out before the one request sent after it: "targetingEnemy".
    bool NothingSentBefore() {
        facade->TargetingEnemy("Sentinel");
        if (!Answered(1)) return false;
        const auto received = Received();
        return received.size() == 1 && received[0]["mtd"] == "targetingEnemy";
    }

    // The touch area was closed since it was last shown.
    bool ColliderClosed() const { return !collider->gameObject()->ActiveSelf(); }
    void ShowCollider() const { collider->SetActiveMainCollider(true); }

    Ingame_Socket* facade = nullptr;
    Lines lines;
    dw::IngameActionHooks& actions = dw::IngameActionHooks::Get();
    int mode = 20; // a solo match
    int area = 23;
    std::map<std::string, Duskwarden::Model::EnemyInfomation> book;
    // One entry per character record the player took: the weapon it counted.
    std::vector<Duskwarden::Model::ZuE_WEAPON_TYPE> characters;
    Ingame_MainCollider* collider = nullptr;
};

} // namespace dwtest
