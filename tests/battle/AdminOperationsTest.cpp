// The development requests of the battle facade against the development
// server's battle peer: what each sends, the "[Admin]" line of an accepted
// one, and the server's NO_ADMIN refusal, which writes no such line.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <functional>
#include <string>
#include <vector>

#include "battle/facade/Ingame_Socket.h"
#include "data/model/ItemTypeExtension.h"
#include "tests/battle/FacadeActionFixture.h"

namespace {

using Duskwarden::Model::WeaponTypeExtension;
using Duskwarden::Model::ZuE_WEAPON_TYPE;

// Each test plays the same scenario, which the optional edit can change before it is handed to the
// server peer, so that a single answer can be replaced.
class AdminOperations : public dwtest::FacadeActionFixture {
protected:
    void PlayAdmin(const std::function<void(nlohmann::json&)>& edit = {}) {
        nlohmann::json scenario = Scenario("field-skills");
        if (edit) edit(scenario);
        Play(scenario);
    }
};

TEST_F(AdminOperations, FamiliarityLinesSayIncreaseFromOneAndDecreaseBelow) {
    PlayAdmin();
    // The name is taken from the same table that the facade's users see, so the expected lines do
    // not repeat it by hand.
    const std::string blade = WeaponTypeExtension::GetName(ZuE_WEAPON_TYPE::BLADE);
    // Zero is the border case: it takes the decrease wording and has no plus sign, while 5 gives
    // "+5" and the increase wording.
    facade->SendAdminFamiliarty(ZuE_WEAPON_TYPE::BLADE, 0);
    // Waiting for each answer before the next request keeps the log lines and the replies in a
    // known order.
    ASSERT_TRUE(Answered(1));
    facade->SendAdminFamiliarty(ZuE_WEAPON_TYPE::BLADE, 5);
    ASSERT_TRUE(Answered(2));
    EXPECT_EQ(actionLog, (std::vector<std::string>{"[Admin] " + blade + " 숙련도 0 감소",
                                                   "[Admin] " + blade + " 숙련도 +5 증가!"}));
    // Index 1 is the second request. The weapon type travels as its number, the amount unchanged.
    EXPECT_EQ(Received()[1]["prm"], (nlohmann::json{{"weaponType", 1}, {"incrPt", 5}}));
    EXPECT_EQ(characters.size(), 2u) << "each reply is applied";
}

TEST_F(AdminOperations, EachRequestSendsItsValueAndWritesItsLine) {
    PlayAdmin();
    // One row per request: the call, the method and parameters expected on the wire, and the log
    // line. The first seven have a method each and pass their value as changePoint. The five
    // weapon requests share one method and differ in changeWeapon, 1 to 5, so a mixed-up number
    // would show up here.
    struct Case {
        std::function<void(Ingame_Socket&)> call;
        const char* method;
        nlohmann::json prm;
        const char* line;
    } cases[] = {
        {[](Ingame_Socket& f) { f.SendAdminLevel(2); }, "freeControlLevel", {{"changePoint", 2}}, "[Admin] 레벨 +2 증가!"},
        {[](Ingame_Socket& f) { f.SendAdminHp(80); }, "freeControlHealth", {{"changePoint", 80}}, "[Admin] HP를 80로 변경"},
        {[](Ingame_Socket& f) { f.SendAdminResetCooltime(0); }, "freeControlCooltime", {{"changePoint", 0}},
         "[Admin] Cooltime +0 reset!"},
        {[](Ingame_Socket& f) { f.SendAdminStatusEffectDuration(3); }, "freeControlStatusEffectDuration",
         {{"changePoint", 3}}, "[Admin] Duration +3 reset!"},
        {[](Ingame_Socket& f) { f.SendAdminSkillStack(4); }, "freeControlSkillStack", {{"changePoint", 4}},
         "[Admin] Stack (4) Set"},
        {[](Ingame_Socket& f) { f.SendAdminExp(150); }, "freeControlExp", {{"changePoint", 150}},
         "[Admin] 경험치 +150 증가!"},
        {[](Ingame_Socket& f) { f.SendAdminStamina(60); }, "freeControlStamina", {{"changePoint", 60}},
         "[Admin] 스테미너를 60로 변경"},
        {[](Ingame_Socket& f) { f.SendAdminHalfBrokenWeapon(); }, "freeControlBrokenWeapon", {{"changeWeapon", 1}},
         "[Admin] 무기반파 적용"},
        {[](Ingame_Socket& f) { f.SendAdminRemoveHalfBrokenWeapon(); }, "freeControlBrokenWeapon",
         {{"changeWeapon", 2}}, "[Admin] 무기반파 취소"},
        {[](Ingame_Socket& f) { f.SendAdminBrokenWeapon(); }, "freeControlBrokenWeapon", {{"changeWeapon", 3}},
         "[Admin] 무기파괴"},
        {[](Ingame_Socket& f) { f.SendAdminEnchantWeapon(); }, "freeControlBrokenWeapon", {{"changeWeapon", 4}},
         "[Admin] 무기강화!"},
        {[](Ingame_Socket& f) { f.SendAdminWeakenWeapon(); }, "freeControlBrokenWeapon", {{"changeWeapon", 5}},
         "[Admin] 무기약화"},
    };
    std::size_t n = 0;
    for (const Case& c : cases) {
        // Names the row in a failure message, as all rows share the same checks.
        SCOPED_TRACE(c.line);
        c.call(*facade);
        // n counts the requests so far, so after the increment the current one is at n - 1.
        ASSERT_TRUE(Answered(++n));
        EXPECT_EQ(Received()[n - 1]["mtd"], c.method);
        EXPECT_EQ(Received()[n - 1]["prm"], c.prm);
        // Exactly one line per accepted request. It is an assertion because back() on an empty log
        // would be undefined.
        ASSERT_EQ(actionLog.size(), n);
        EXPECT_EQ(actionLog.back(), c.line);
    }
}

TEST_F(AdminOperations, TheServersNoAdminRefusalWritesNoAdminLine) {
    PlayAdmin([](nlohmann::json& scenario) {
        // Replaces the scenario's answer for this one method, so the request is sent as usual and
        // the refusal comes from the server.
        scenario["methods"]["freeControlLevel"] = {{"cod", 4100}, {"msg", "NO_ADMIN"}};
    });
    facade->SendAdminLevel(2);
    ASSERT_TRUE(Answered(1));
    // Other lines are allowed in the action log, so the check looks for the "[Admin]" tag and not
    // for an empty log.
    for (const std::string& line : actionLog) EXPECT_EQ(line.find("[Admin]"), std::string::npos) << line;
    EXPECT_TRUE(Logged("여기서는 어드민기능이 안돼"));
    // A refusal carries no state to apply, so no character update may arrive.
    EXPECT_TRUE(characters.empty());
}

TEST_F(AdminOperations, TheWoundAndTheFreeItemSendNothing) {
    PlayAdmin();
    int called = 0;
    // Both calls are made before the check, so one look at the peer covers the two of them.
    facade->AdminAddWound();
    facade->FreeFieldItem(401101, [&] { ++called; });
    ASSERT_TRUE(NothingSentBefore());
    // The callback is not run either: a caller that waits for it to go on would not be called
    // back.
    EXPECT_EQ(called, 0);
}

} // namespace
