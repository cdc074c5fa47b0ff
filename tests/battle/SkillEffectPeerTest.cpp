// The self and area-effect visuals against the development server's battle
// peer: a pushed specialty log of a cast-effect skill (its team row) shows
// the skill's status visual until its duration has run out, a pushed area
// status of a public field skill shows its field visual, and the status's
// end stops it.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "battle/facade/BattleConnectionRegistration.h"
#include "battle/connection/client/IngameClient.h"
#include "battle/facade/Ingame_Socket.h"
#include "battle/presentation/skills/FieldSkillEffect.h"
#include "battle/presentation/skills/StatusSelfEffect.h"
#include "battle/session/BattleSessionRegistration.h"
#include "battle/session/state/GameContext.h"
#include "battle/session/state/Ingame.h"
#include "battle/session/state/PlayerContext.h"
#include "core/Hooks.h"
#include "core/app/GameSceneTypes.h"
#include "core/config/ModelEnums.h"
#include "data/tables/FieldTypeDB.h"
#include "data/tables/GameDB.h"
#include "data/tables/SkillDB.h"
#include "platform/engine/Animator.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Template.h"
#include "platform/engine/TemplateBuilder.h"
#include "tests/battle/SkillEffectFixture.h"
#include "tests/support/BattlePeer.h"
#include "tests/support/CoreRoleDoubles.h"
#include "tests/support/DevServer.h"
#include "tests/support/EmptyScene.h"
#include "tests/support/RealTimeSteps.h"

namespace {

using Duskwarden::Model::SkillLogNotiType;

// Runs a scripted exchange with a battle peer over a real connection and watches two effect
// components react to it. SetUp puts the skill table, the area table and the template loader in
// place first, then the session, then the components, and connects the client only once the peer
// holds its sample. The test moves the exchange on with each Ready call of the facade and then
// polls the components frame by frame, in real time, until the expected visual state is seen.
constexpr int kSelf = 1006, kSelfTeam = 1506, kPeerPeacemaker = 13501;

// Reads layer 0 of the effect's animator. A null effect, or one without an animator, counts as not
// ending, so the result of a Find that has nothing to give can be passed straight in and polled.
bool Ending(const SkillEffectObject* effect) {
    const pf::Animator* animator = effect ? effect->animator() : nullptr;
    return animator && animator->GetCurrentAnimatorStateInfo(0).IsName("end");
}

class SkillEffectPeerTest : public dwtest::DevServerSuite {
protected:
    void SetUp() override {
        dwtest::StartInEmptyScene();
        pf::PlayerPrefs::Reset();
        RegisterBattleConnection();
        RegisterBattleSession();
        SkillDB::Model skills;
        // 1506 gets a row here but no template below. The count of one self effect at the end of
        // the test would fail if that row were given an object of its own beside the one for 1006.
        for (auto [id, kind] : {std::pair{kSelf, SkillLogNotiType::Cast_Effect},
                                std::pair{kSelfTeam, SkillLogNotiType::Cast_Effect},
                                std::pair{kPeerPeacemaker, SkillLogNotiType::None}}) {
            SkillData row;
            row.id = row.skillId = id;
            row.skillLogNotiType = kind;
            skills.skillData.push_back(row);
        }
        GameDB::set_skill(std::make_shared<SkillDB>(std::move(skills)));
        // The area the statuses name.
        FieldTypeDB::Model areas;
        FieldTypeData area;
        area.code = 1;
        areas.fields.push_back(area);
        GameDB::set_fieldType(std::make_shared<FieldTypeDB>(std::move(areas), nullptr));
        // Both templates carry their animator on a child named Effect, not on the root. The recipe
        // keeps only the pointer to the name, which stays valid after the loop because it points
        // to a string literal.
        for (const char* name : {"Effect/Skill/skill_1006", "fieldStatus_13501"})
            templates[name] = pf::Template::Create(name, pf::TemplateRecipe{[name](pf::SceneObject& root) {
                pf::CreateChild(root, "Effect")
                    ->AddComponent<pf::Animator>()
                    ->SetRuntimeAnimatorController(skillfxtest::EffectController(name));
            }});
        // The hook captures this fixture, so TearDown has to take it out before the fixture is
        // destroyed. A name that is not in the map gives null.
        dwtest::CoreRoles().Resources().loadTemplateAsset = [this](const std::string& name) -> pf::Template* {
            const auto found = templates.find(name);
            return found == templates.end() ? nullptr : found->second;
        };

        const int scene = static_cast<int>(ZuE_GAMESCENE_TYPE::Ingame);
        pf::SceneManager::RegisterScene(scene, "Ingame", [](pf::Scene&) {});
        pf::SceneManager::LoadScene(scene);
        engine.Step(0.016f);
        session = Ingame::InitScenario();
        session->game->gameStatus = GameContext::IngameStatus::Idle;
        // The same code as the one area row registered above, so the player's current field has an
        // entry in the table.
        session->player->SetCurrentFieldType(1);
        pf::SceneObject* visuals = pf::SceneObject::Create("SkillVisuals");
        self = visuals->AddComponent<StatusSelfEffect>();
        field = visuals->AddComponent<FieldSkillEffect>();
        pf::SceneObject* object = pf::SceneObject::Create("Ingame_Socket");
        facade = object->AddComponent<Ingame_Socket>();
        client = object->AddComponent<IngameClient>();
        engine.Step(0.016f);

        peer.LoadSample("skill-effects");
        bool connected = false;
        client->Connect(peer.Address(), [&] { connected = true; });
        // A failed assertion here leaves SetUp at once; the test framework then skips the test
        // body but still runs TearDown.
        ASSERT_TRUE(dwtest::StepUntilReal(engine, [&] { return connected; }));
        facade->Notification(Duskwarden::Model::PlayMode::NORMAL, false);
    }
    void TearDown() override {
        if (Ingame::inst()) Ingame::Destroy();
        dwtest::CoreRoles().Resources().loadTemplateAsset = nullptr;
        GameDB::Clear();
        pf::PlayerPrefs::Reset();
        pf::SetLogEcho(true);
    }

    pf::Engine engine;
    dwtest::BattlePeer peer{*server};
    std::map<std::string, pf::Template*> templates;
    Ingame* session = nullptr;
    StatusSelfEffect* self = nullptr;
    FieldSkillEffect* field = nullptr;
    Ingame_Socket* facade = nullptr;
    IngameClient* client = nullptr;
};

TEST_F(SkillEffectPeerTest, PushedSkillEffectsAndAreaStatusesShowTheirVisualsUntilTheyEnd) {
    facade->Ready([](bool) {});
    // What the peer pushes arrives over the socket in later frames, so neither object may be
    // dereferenced before this wait has found both.
    ASSERT_TRUE(dwtest::StepUntilReal(engine, [&] { return self->Find(kSelf) && field->Find(kPeerPeacemaker); }));
    StatusEffectObject* status = self->Find(kSelf);
    EXPECT_TRUE(status->GetActiveEffect());
    EXPECT_TRUE(status->isduration());
    EXPECT_TRUE(field->Find(kPeerPeacemaker)->GetActiveEffect());
    ASSERT_TRUE(dwtest::StepUntilReal(engine, [&] { return !status->isduration(); })) << "its 1.5 s ran out";
    // The wait stops at the first frame that finds the duration over. By then the visual may be in
    // its end state or already hidden, so either is accepted.
    EXPECT_TRUE(Ending(status) || !status->GetActiveEffect());

    facade->Ready([](bool) {});
    ASSERT_TRUE(dwtest::StepUntilReal(engine, [&] { return Ending(field->Find(kPeerPeacemaker)); }));
    // Effects stay in their components after they have ended, and nothing that follows the second
    // Ready adds another: one object for 1006 and one for 13501.
    EXPECT_EQ(self->Count(), 1u);
    EXPECT_EQ(field->Count(), 1u);
}

} // namespace
