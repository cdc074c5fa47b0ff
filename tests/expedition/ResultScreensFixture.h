/*
 * Builds the end of a run for tests of the result messages and screens, then lets a test raise the
 * show event and read back what the widgets hold. SetUp puts its tables, labels and recording
 * renderer in place, fills the run with progress and kills, and creates both screens and the three
 * messages hidden. A test then calls LastBattle to give the run and the battle controller the same
 * two teams, and Show to raise the event. The path helpers read the outcome from the widget tree,
 * and TearDown hands back the process-wide state it changed.
 */
#pragma once
// A run at its end, with the result messages and both result screens on the
// expedition scene's bus: the battle fixture's loaded scene and battle
// machine, the last battle's two teams held by the machine, kills, survival
// days, the districts' progress and a field table. Every unit picture is a
// recording skin renderer; what reaches the skin camera is kept.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/app/ZuGameManager.h"
#include "core/config/ZuUserConfig.h"
#include "data/tables/FieldTypeDB.h"
#include "expedition/explore/scene/SkinCameraRegistration.h"
#include "expedition/explore/scene/ZuUIP_SkinCameraUI.h"
#include "expedition/screens/result/ZuUIP_ResultUI.h"
#include "expedition/screens/result/ZuUIP_ResultUI_Message.h"
#include "expedition/screens/result/ZuUIP_ResultUI_Steps.h"
#include "expedition/session/tables/ExpeditionData.h"
#include "platform/engine/ScriptBehaviour.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "tests/expedition/BattleScreenFixture.h"
#include "tests/support/WidgetTaps.h"
#include "ui/ZuUIComponentManager.h"

namespace dwtest::runresult {

using bscreen::Id;
using bscreen::Obj;
using bscreen::ScreenInbox;
using bscreen::TeamID;
using bscreen::Unit;
using Duskwarden::PvE::ISkinCameraRenderer;
using Duskwarden::PvE::ZuUIP_ResultUI;
using Duskwarden::PvE::ZuUIP_ResultUI_Lose;
using Duskwarden::PvE::ZuUIP_ResultUI_Step02;
using Duskwarden::PvE::ZuUIP_ResultUI_Step03;
using Duskwarden::PvE::ZuUIP_ResultUI_Win;

// What a picture was asked to draw: "skin <code>" or "monster <code>".
class ResultRecordingSkin : public pf::ScriptBehaviour, public ISkinCameraRenderer {
public:
    // A clear drops earlier entries, so the list holds what was asked for since the last clear, in
    // call order.
    void ClearSkin() override { drawn.clear(); }
    void SetSkin(int skinCode, bool, int, bool) override { drawn.push_back("skin " + std::to_string(skinCode)); }
    void SetPvEMonsterSkin(int skinCode) override { drawn.push_back("monster " + std::to_string(skinCode)); }
    // Grayscale and motion requests leave no entry, so a test comparing the whole list sees only
    // skin and monster codes.
    void GrayScale(bool, float) override {}
    void PlayMotion(const std::string&, float) override {}
    std::vector<std::string> drawn;
};

// ZIVIDU (1) and CROW (10001) as in the battle fixture, and a boss (30001).
constexpr const char* kResultUnitRows = R"({"expeditionUnit":[
    {"uc":1,"ug":201,"ht":500,"st":100,"cdl":[11]},
    {"uc":10001,"ug":201,"ht":400,"st":40,"cdl":[11]},
    {"uc":30001,"ug":201,"ht":900,"st":40,"cdl":[11]}]})";
// These codes have to match the "uc" values in the rows above.
constexpr std::int32_t kBossClass = 30001;
constexpr std::int32_t kAnimalClass = 10001;
constexpr std::int32_t kUnitClass = 1;

class ResultScreensFixture : public bscreen::BattleScreenFixture {
protected:
    static constexpr int kLobby = 1;

    void SetUp() override {
        // The screens' pictures take whatever draws skins under the
        // renderer adapter's name: the exploration's adapter gives the name
        // up for the test and takes it back after.
        pf::TypeRegistry::Forget("SkinCameraRenderer");
        // Forget comes first so that the name is free for the recorder. Both happen before the
        // screens and messages are built, and Drawn depends on it because it looks for this exact
        // class.
        pf::TypeRegistry::Register<ResultRecordingSkin, pf::ScriptBehaviour>("SkinCameraRenderer");
        BattleScreenFixture::SetUp();
        // The user config is one shared instance, so the old option is read before it is switched
        // off and TearDown can put it back.
        wasLive2D = ZuUserConfig::Instance().p_isPVELive2D();
        ZuUserConfig::Instance().SetPVELive2DOption(false);
        // The lobby's builder adds nothing: loading that scene gives an empty one.
        pf::SceneManager::RegisterScene(kLobby, "LobbyScene", [](pf::Scene&) {});
        // Set after the base SetUp, so these rows are the ones in the table when the test body
        // runs.
        GameDB::set_expeditionUnit(
            std::make_shared<ExpeditionUnitDB>(pf::FromJson<ExpeditionUnitDB::Model>(kResultUnitRows)));
        FieldTypeDB::Model fields;
        // 221 is missing from the table.
        for (std::int32_t code = 201; code <= 222; ++code)
            if (code != 221) {
                FieldTypeData row;
                row.code = code;
                fields.fields.push_back(std::move(row));
            }
        GameDB::set_fieldType(std::make_shared<FieldTypeDB>(std::move(fields)));
        // Each of these labels reads as its own key, so a test can tell by the text which key a
        // widget used.
        for (const char* key : {"PVE_RESULT_LABEL_01", "PVE_WIN_REASON_LABEL_01", "PVE_RESULT_LOSE_REASON_DESC",
                                "PVE_REWARD_RESULT_LABEL_01", "PVE_REWARD_RESULT_LABEL_02"})
            LocalizationDB::localData[key] = key;
        LocalizationDB::localData["PVE_DEAD_REASON_LABEL_01"] = "fell in {0}";

        run = ZuPvEScene::p_sGameManager();
        run->Initialzise_Expedition();
        // One district of each kind: 201 open and fully explored (4 of 4), 202 open and partly
        // explored (1 of 4), 203 closed and untouched (0 of 4).
        District(201, true, 4, 4);
        District(202, true, 1, 4);
        District(203, false, 0, 4);
        // 222 is the opposite gap to 221: its row stays in the field table, but the run holds no
        // progress for it.
        std::erase_if(run->p_ExpeditionDatas, [](const ExpeditionData& d) { return d.fieldType == 222; });
        // Kills are added by type and grade: 2 common and 1 rare make 3 wild animals, and the boss
        // brings the total to 4.
        run->AddKillCount(ZuE_UNIT_TYPE::WILD_ANIMAL_TYPE, ZuE_UNIT_GRADE::GRADE_COMMON, 2);
        run->AddKillCount(ZuE_UNIT_TYPE::WILD_ANIMAL_TYPE, ZuE_UNIT_GRADE::GRADE_RARE, 1);
        run->AddKillCount(ZuE_UNIT_TYPE::BOSS_TYPE, ZuE_UNIT_GRADE::GRADE_COMMON, 1);
        run->p_SurvivalDay = 1234;

        // What reaches the portrait camera is kept by the battle fixture.
        win = MakeScreen<ZuUIP_ResultUI_Win>("UIP_Result_Win", true);
        lose = MakeScreen<ZuUIP_ResultUI_Lose>("UIP_Result_Lose", false);
        // The messages are attached under this object, so it has to exist before the first Message
        // call.
        holder = pf::SceneObject::CreateUI("Messages");
        winMessage = Message<Duskwarden::PvE::ZuUIP_ResultUI_Message_Win>();
        loseMessage = Message<Duskwarden::PvE::ZuUIP_ResultUI_Message_Lose>();
        ddayMessage = Message<Duskwarden::PvE::ZuUIP_ResultUI_Message_Lose_DDAY>();
    }

    void TearDown() override {
        GameDB::set_fieldType(nullptr);
        ZuUserConfig::Instance().SetPVELive2DOption(wasLive2D);
        BattleScreenFixture::TearDown();
        // The recorder has to give up the name before the exploration's adapter is registered
        // under it again.
        pf::TypeRegistry::Forget("SkinCameraRenderer");
        RegisterSkinCamera();
    }

    // A failed assert leaves only this helper, not SetUp, which goes on with the next district.
    void District(std::int32_t field, bool open, std::int32_t explored, std::int32_t max) {
        ExpeditionData* district = run->GetField(field);
        ASSERT_NE(district, nullptr);
        district->SetFieldOpen(open);
        district->SetMaxExploreCount(max);
        district->SetExpeditionCount(explored);
    }

    // T must be the screen component that BuildLayout puts on the object for this isWin, since the
    // pointer is used at once. The screen is left hidden after Initialize, so a test that finds it
    // active knows something showed it.
    template <class T>
    T* MakeScreen(const char* name, bool isWin) {
        pf::SceneObject* object = pf::SceneObject::CreateUI(name);
        ZuUIP_ResultUI::BuildLayout(*object, isWin);
        T* screen = object->GetComponent<T>();
        screen->Initialize();
        screen->SetActive(false);
        return screen;
    }

    // On a failed attach the test is marked failed and null is returned, so the matching message
    // member stays null.
    template <class T>
    T* Message() {
        T* message = ZuUIComponentManager::AttatchUI<T>(holder, T::TEMPLATE_NAME, true);
        EXPECT_NE(message, nullptr) << T::TEMPLATE_NAME;
        if (!message) return nullptr;
        message->Initialize();
        message->SetActive(false);
        return message;
    }

    // The last battle: the player's units against these enemy classes.
    void LastBattle(const std::vector<std::int32_t>& userClasses, const std::vector<std::int32_t>& enemyClasses) {
        user = Side(TeamID::BLUE, userClasses, false);
        enemy = Side(TeamID::RED, enemyClasses, true);
        // The skin code is raised before use, so codes tell side and position apart: enemies
        // {10001, 30001} get 701 and 702, and a single user unit gets 101.
        std::int32_t skin = 700;
        for (const Unit& unit : enemy->GetCharacters()) unit->SetSkinCode(++skin);
        skin = 100;
        for (const Unit& unit : user->GetCharacters()) unit->SetSkinCode(++skin);
        run->myTeam = user;
        controller->SetContinueBattleTeam(user, enemy);
    }

    static void Show(Obj message) {
        ZuPvEScene::RegistEvent(Id::SHOW_GAME_RESULT_UI_MESSAGE, Obj::BATTLE_STATE_END, message);
    }

    // A missing path fails the test without stopping it and gives null, which the readers below
    // turn into false or a marker text.
    static pf::Transform* At(pf::Component* under, const char* path) {
        pf::Transform* found = under->transform()->Find(path);
        EXPECT_NE(found, nullptr) << path;
        return found;
    }
    static bool Shown(pf::Component* under, const char* path) {
        pf::Transform* found = At(under, path);
        return found && found->gameObject()->ActiveSelf();
    }
    // The marker keeps a missing label distinct from one whose text is empty.
    static std::string Text(pf::Component* under, const char* path) {
        pf::Transform* found = At(under, path);
        auto* label = found ? found->gameObject()->GetComponent<pf::ui::Label>() : nullptr;
        return label ? label->Text() : "<no label>";
    }
    static std::string SpriteOf(pf::Component* under, const char* path) {
        pf::Transform* found = At(under, path);
        auto* sprite = found ? found->gameObject()->GetComponent<pf::ui::Sprite>() : nullptr;
        return sprite ? sprite->SpriteName() : "<no sprite>";
    }
    // An empty list means the renderer is there but holds no entry; a missing renderer gives the
    // single marker entry instead.
    static std::vector<std::string> Drawn(pf::Component* under, const char* path) {
        pf::Transform* found = At(under, path);
        auto* skin = found ? found->gameObject()->GetComponent<ResultRecordingSkin>() : nullptr;
        return skin ? skin->drawn : std::vector<std::string>{"<no renderer>"};
    }

    // Borrowed from the scene in SetUp; the fixture does not delete it.
    ZuPvEGameManager* run = nullptr;
    ZuUIP_ResultUI_Win* win = nullptr;
    ZuUIP_ResultUI_Lose* lose = nullptr;
    pf::SceneObject* holder = nullptr;
    Duskwarden::PvE::ZuUIP_ResultUI_Message_Win* winMessage = nullptr;
    Duskwarden::PvE::ZuUIP_ResultUI_Message_Lose* loseMessage = nullptr;
    Duskwarden::PvE::ZuUIP_ResultUI_Message_Lose_DDAY* ddayMessage = nullptr;
    bool wasLive2D = false;
};

} // namespace dwtest::runresult
