// The battle options record: its lists as set, and the location lookup.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <vector>

#include "data/records/BattleOptionParam.h"
#include "platform/lib/Json.h"
#include "tests/support/CapturedLog.h"

namespace {

using Duskwarden::Model::BattleOptionParam;
using Strings = std::vector<std::string>;

// Checks the battle options record through its setters, its lookup by index and its JSON form.
// Every test builds its own records, so state carries over only from one step to the next within a
// test. The lookup is judged by two results together: the string it returns and the error lines it
// leaves in the captured log.
TEST(BattleOptionParamTest, TheLocationByIndexIsEmptyAfterAnErrorOutsideTheList) {
    struct Case {
        const char* name;
        std::optional<Strings> list;
        int index;
        std::string location;
        std::string error;
    };
    const Case cases[] = {
        {"no list", std::nullopt, 0, "", "List<string> targetLocationList is null."},
        {"empty list", Strings{}, 0, "", "Index out of range. List<string> targetLocationList"},
        {"below 0", Strings{"GO", "SG"}, -1, "", "Index out of range. List<string> targetLocationList"},
        {"the last", Strings{"GO", "SG"}, 1, "SG", ""},
        {"one past the last", Strings{"GO", "SG"}, 2, "", "Index out of range. List<string> targetLocationList"},
        {"the first", Strings{"GO", "SG"}, 0, "GO", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Made anew for each case, before the lookup, so that Errors() holds only what this case
        // logged.
        dw::test::CapturedLog log;
        BattleOptionParam options;
        options.SetLocationList(c.list);
        EXPECT_EQ(options.GetLocationByIndex(c.index), c.location);
        // An empty expected error demands that nothing was logged; otherwise exactly one line must
        // match, so an error logged twice fails too.
        EXPECT_EQ(log.Errors(), c.error.empty() ? Strings{} : Strings{c.error});
    }
}

TEST(BattleOptionParamTest, OneLocationReplacesTheWholeList) {
    BattleOptionParam options;
    options.SetLocationList(Strings{"GO", "SG", "OH"}).SetLocation("KR");
    EXPECT_EQ(options.targetLocationList, Strings{"KR"});
    // The list is still null here, so SetLocation has to create it and cannot count on an earlier
    // SetLocationList.
    BattleOptionParam fresh;
    fresh.SetLocation("SG");
    EXPECT_EQ(fresh.targetLocationList, Strings{"SG"});
}

// A list never set travels as null; no perk or start list as an empty one.
TEST(BattleOptionParamTest, TheRecordTravelsWithItsShortKeys) {
    using json = nlohmann::json;
    BattleOptionParam options = *BattleOptionParam::createFromProductIds(std::nullopt, std::nullopt, std::nullopt);
    EXPECT_EQ(json::parse(pf::ToJson(options)),
              json({{"pds", nullptr}, {"gsl", nullptr}, {"tll", nullptr}, {"uob", false}, {"ht", false},
                    {"pl", json::array()}, {"sid", nullptr}}));
    // Given no value, this setter stores an empty list: sid goes from null to [] in the second
    // JSON. The goods and product setters keep the null, so pds and gsl stay as they were.
    options.SetStartIds(std::nullopt);
    options.SetUseObserver(true);
    options.SetGoodsList(std::nullopt);
    options.SetProductList(std::nullopt);
    options.SetHost(true).SetLocation("KR");
    EXPECT_EQ(json::parse(pf::ToJson(options)),
              json({{"pds", nullptr}, {"gsl", nullptr}, {"tll", {"KR"}}, {"uob", true}, {"ht", true},
                    {"pl", json::array()}, {"sid", json::array()}}));
    EXPECT_TRUE(options.IsUseObserver());
    EXPECT_FALSE(options.GetGoodsList());
    EXPECT_FALSE(options.GetProducts());
}

} // namespace
