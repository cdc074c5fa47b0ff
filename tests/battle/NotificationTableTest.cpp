/*
 * Checks a table that maps notification names to member functions of a receiver and decodes a JSON
 * text into the record a handler takes. Handlers append a line to the receiver's seen list, so the
 * tests read both the order of calls and the decoded values from there. The bool from Deliver says
 * whether the name had a row, not whether the param could be decoded. One shared solo table serves
 * the tests, and the team table starts as a copy of it.
 */
#include "battle/notifications/NotificationTable.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/log/ZuFirebase.h"

namespace {

struct Hit {
    int damage = 0;
};
PF_JSON_FIELDS(Hit, damage);

class SoloReceiver {
public:
    virtual ~SoloReceiver() = default;
    // Not virtual: the member pointer stored in the row decides whether the solo or the team
    // version runs.
    void Fight(const Hit* hit) { seen.push_back(hit ? "solo fight " + std::to_string(hit->damage) : "solo fight -"); }
    void Dead(const Hit*) { seen.push_back("solo dead"); }
    void Shutdown() { seen.push_back("shutdown"); }
    std::vector<std::string> seen;
};

class TeamReceiver : public SoloReceiver {
public:
    void Fight(const Hit* hit) { seen.push_back(hit ? "team fight " + std::to_string(hit->damage) : "team fight -"); }
};

const NotificationTable<SoloReceiver>& SoloTable() {
    static const NotificationTable<SoloReceiver> table = [] {
        NotificationTable<SoloReceiver> t;
        t.On("Fight", &SoloReceiver::Fight).On("Dead", &SoloReceiver::Dead).On("SystemShutdown", &SoloReceiver::Shutdown);
        return t;
    }();
    return table;
}

TEST(NotificationTableTest, HandlerNameUpperCasesTheFirstLetterOfLongerNames) {
    const std::pair<const char*, const char*> cases[] = {
        {"restrictField", "RestrictField"}, {"Fight", "Fight"}, {"a", "a"}, {"", ""}, {"userLeft", "UserLeft"}};
    for (auto [method, name] : cases) EXPECT_EQ(NotificationHandlerName(method), name) << method;
}

TEST(NotificationTableTest, ParamsDecodeIntoTheHandlersRecordOrArriveAsNull) {
    std::vector<std::string> logged;
    ZuFirebase::SetLineView([&](std::string_view text, dw::LogLevel) { logged.emplace_back(text); });
    SoloReceiver solo;
    EXPECT_TRUE(SoloTable().Deliver(solo, "Fight", R"({"damage":12,"unknown":1})"));
    EXPECT_TRUE(SoloTable().Deliver(solo, "Fight", ""));
    // An empty text and a JSON null both reach the handler as a null pointer and log nothing; only
    // a text that fails to decode is logged.
    EXPECT_TRUE(SoloTable().Deliver(solo, "Fight", "null"));
    EXPECT_TRUE(logged.empty());
    EXPECT_TRUE(SoloTable().Deliver(solo, "Fight", R"({"damage":"lots"})")); // logged, delivered without
    // The handler takes no record, so the JSON sent with it is ignored and the row still counts as
    // delivered.
    EXPECT_TRUE(SoloTable().Deliver(solo, "SystemShutdown", R"({"damage":1})"));
    EXPECT_EQ(solo.seen, (std::vector<std::string>{"solo fight 12", "solo fight -", "solo fight -", "solo fight -",
                                                   "shutdown"}));
    ASSERT_FALSE(logged.empty());
    EXPECT_NE(logged.front().find("damage"), std::string::npos) << logged.front();
    ZuFirebase::SetLineView({});
}

TEST(NotificationTableTest, UnknownNamesAreNotDelivered) {
    SoloReceiver solo;
    EXPECT_FALSE(SoloTable().Deliver(solo, "ForceChangeStance", "{}"));
    EXPECT_FALSE(SoloTable().Deliver(solo, "fight", "{}")) << "handler names match exactly";
    EXPECT_TRUE(solo.seen.empty());
}

TEST(NotificationTableTest, DerivedTableReplacesRowsOfTheSameNameAndKeepsTheRest) {
    // The copied rows expect a SoloReceiver, which a TeamReceiver also is, so "Dead" keeps running
    // the inherited handler.
    NotificationTable<TeamReceiver> team(SoloTable());
    team.On("Fight", &TeamReceiver::Fight);
    TeamReceiver receiver;
    EXPECT_TRUE(team.Deliver(receiver, "Fight", R"({"damage":3})"));
    EXPECT_TRUE(team.Deliver(receiver, "Dead", "{}"));
    EXPECT_EQ(receiver.seen, (std::vector<std::string>{"team fight 3", "solo dead"}));
    EXPECT_TRUE(SoloTable().Knows("Fight"));
    SoloReceiver solo;
    SoloTable().Deliver(solo, "Fight", R"({"damage":3})");
    EXPECT_EQ(solo.seen.front(), "solo fight 3") << "the base table is untouched";
}

} // namespace
