// The rooms' furniture manager as each login of the player state makes it
// once the codex is registered.
#include "features/codex/ZuFurnitureManager.h"

#include <gtest/gtest.h>

#include "data/player/ZuPlayerInfo.h"
#include "features/codex/CodexRegistration.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Template.h"
#include "platform/engine/TemplateBuilder.h"
#include "net/api/InvenApi.h"
#include "net/api/RequestDelegate.h"
#include "tests/features_codex/FurnitureFixture.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// Registration only takes effect at the next login: the first Initialize runs before it and leaves
// Current() null, while the two logins after it each create a manager.
TEST(ZuFurnitureManagerTest, EachLoginAfterTheCodexRegistersMakesAFreshManager) {
    pf::Engine engine;
    ZuPlayerInfo::Create().Initialize({}, {});
    EXPECT_EQ(ZuFurnitureManager::Current(), nullptr) << "without the codex a login makes no manager";

    RegisterFeaturesCodex();
    ZuPlayerInfo::Get().Initialize({}, {});
    const ZuFurnitureManager* first = ZuFurnitureManager::Current();
    ASSERT_NE(first, nullptr);
    // Holding the first manager makes the address comparison below meaningful; if it were freed,
    // the next one could be allocated at the same address and look unchanged.
    const auto held = ZuPlayerInfo::Get().p_furnitureManager; // keeps the first alive to compare
    ZuPlayerInfo::Get().Initialize({}, {});
    EXPECT_NE(ZuFurnitureManager::Current(), nullptr);
    EXPECT_NE(ZuFurnitureManager::Current(), first) << "a second login replaces the manager";
}

// ---------------------------------------------------------------- placement

namespace {

using furniture_test::FurnitureFixture;
using furniture_test::LabType;
using DepthList = std::vector<std::pair<std::int32_t, int>>;

// The behaviour the avatar room adds to an interaction spot.
class SpotBehaviour : public pf::ScriptBehaviour {};

// Placement tests run on a bare engine with no server. Codes 1 to 4 sit on the panel of the same
// number, and code 5 shares panel 2 with code 2 but has sorting order 5, which gives one pair that
// the panel alone cannot order. Pictures default to 100 x 100, so the spacing of 200 or more keeps
// them apart.
class FurniturePlacementTest : public FurnitureFixture {
protected:
    // The base must run first: its login creates the manager that AttachAvatarRoom then
    // configures.
    void SetUp() override {
        FurnitureFixture::SetUp();
        // Far apart on panels 1 to 4, so nothing overlaps.
        Table({{1, 1, 0, -300}, {2, 2, 0, -100}, {3, 3, 0, 100}, {4, 4, 0, 300}, {5, 2, 5, 600}});
        // This attaches the two parents with an empty spot callback, so a test about interaction
        // spots has to call SetAvatarRoom again with its own.
        AttachAvatarRoom();
    }
};

// Expected lists are in the manager's order, not the order of adding. Adding 3 and then 1 ends as
// 1 at 100 and 3 at 250, a step of 300 / 2.
TEST_F(FurniturePlacementTest, DepthsFollowPanelOrderBetween100And400) {
    struct Case {
        const char* name;
        std::vector<std::int32_t> added;
        DepthList expected;
    };
    // In the third case 2 lands halfway between 100 and 400, at 250. In the fourth the lab is
    // spread out again in steps of 300 / 4 = 75, so depths given earlier are not stable across
    // adds. In the last, 2 and 5 share a panel and sorting order 0 goes before 5.
    const std::vector<Case> cases = {
        {"one furnishing", {3}, {{3, 100}}},
        {"two furnishings, in panel order", {3, 1}, {{1, 100}, {3, 250}}},
        {"a middle insert with depth 0 takes the middle", {1, 3, 2}, {{1, 100}, {2, 250}, {3, 400}}},
        {"no room before the new neighbour renumbers the lab", {1, 4, 2, 3}, {{1, 100}, {2, 175}, {3, 250}, {4, 325}}},
        {"the same panel goes by sorting order", {5, 2}, {{2, 100}, {5, 250}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one manager, and a code still placed from the case before would be
        // ignored as a duplicate, so the avatar labs are emptied first.
        model().Clear(LabType::AVATAR);
        for (const std::int32_t code : c.added) Place(7, code);
        EXPECT_EQ(Depths(7), c.expected);
    }
}

// A full renumbering gives entry i the depth 100 + i * (300 / count) in whole numbers. With seven
// entries the step is 300 / 7 = 42, so the last one gets 100 + 6 * 42 = 352 and the remainder is
// left unused at the top.
TEST_F(FurniturePlacementTest, ARenumberingStepsBy300OverTheCountAndKeepsDepthsThatFit) {
    struct Case {
        int count;
        std::vector<int> expected;
    };
    for (const Case& c : std::vector<Case>{{1, {100}},
                                          {2, {100, 250}},
                                          {4, {100, 175, 250, 325}},
                                          {7, {100, 142, 184, 226, 268, 310, 352}}}) {
        // This vector owns the furnishings, while the raw pointer list beside it is what
        // FullDepthRefresh takes; both keep the same order.
        std::vector<std::unique_ptr<ZuFurnitureInfo>> furnishings;
        std::vector<ZuFurnitureInfo*> list;
        for (int i = 0; i < c.count; ++i) {
            // These furnishings have no row and are not placed in a lab, so panel and sorting
            // order cannot influence the depths, which follow the list order.
            furnishings.push_back(std::make_unique<ZuFurnitureInfo>(model(), LabType::AVATAR, 1, nullptr));
            list.push_back(furnishings.back().get());
        }
        ZuFurnitureManager::FullDepthRefresh(list);
        std::vector<int> depths;
        for (const ZuFurnitureInfo* furnishing : list) depths.push_back(furnishing->instance->GetDepth());
        EXPECT_EQ(depths, c.expected) << c.count << " furnishings";
    }

    // A depth strictly between its neighbours stays; else the middle; no
    // room at all throws.
    struct Fit {
        int depth, front, back;
        std::optional<int> expected; // none: no room
    };
    // The bounds themselves do not count as between: depths 100 and 400 both move to (100 + 400) /
    // 2 = 250. Between 100 and 102 there is still 101, but between 100 and 101 no whole number is
    // left. With a back of 0 there is no range at all, so even 250 is refused.
    for (const Fit& f : std::vector<Fit>{{200, 100, 400, 200},
                                         {0, 100, 400, 250},
                                         {100, 100, 400, 250},
                                         {400, 100, 400, 250},
                                         {0, 100, 102, 101},
                                         {0, 100, 101, std::nullopt},
                                         {250, 100, 0, std::nullopt}}) {
        ZuFurnitureInfo furnishing(model(), LabType::AVATAR, 1, nullptr);
        furnishing.instance->SetDepth(f.depth);
        SCOPED_TRACE(std::to_string(f.depth) + " between " + std::to_string(f.front) + " and " +
                     std::to_string(f.back));
        if (f.expected) {
            ZuFurnitureManager::AutoDepth(*furnishing.instance, f.front, f.back);
            EXPECT_EQ(furnishing.instance->GetDepth(), *f.expected);
        } else {
            EXPECT_THROW(ZuFurnitureManager::AutoDepth(*furnishing.instance, f.front, f.back),
                         ZuFurnitureManager::UnableDepthException);
        }
    }
}

// CompareTo has to give consistent answers from both sides for sorting to work: swapping the
// operands flips the sign, two rowless entries are equal, and a null argument counts as coming
// after.
TEST_F(FurniturePlacementTest, TheOrderIsStrictWithRowlessEntriesLastAndTiesKeepTheirPlacingOrder) {
    ZuFurnitureInfo none(model(), LabType::NONE, 1, nullptr);
    ZuFurnitureInfo none2(model(), LabType::NONE, 1, nullptr);
    ZuFurnitureInfo first(model(), LabType::AVATAR, 1, row(1));
    ZuFurnitureInfo second(model(), LabType::AVATAR, 1, row(2));
    EXPECT_LT(first.CompareTo(&second), 0);
    EXPECT_GT(second.CompareTo(&first), 0);
    EXPECT_LT(first.CompareTo(&none), 0);
    EXPECT_GT(none.CompareTo(&first), 0) << "a rowless entry sorts after, whichever side asks";
    EXPECT_EQ(none.CompareTo(&none2), 0);
    EXPECT_LT(first.CompareTo(nullptr), 0);
    EXPECT_EQ(first.CompareTo(&first), 0);

    // Two rows of the same panel and sorting order keep the order they were
    // placed in, in either lab.
    Table({{10, 1, 0, -300}, {11, 1, 0, 300}});
    // Lab 1 gets 11 before 10 and lab 2 the reverse, so neither the code nor the position in the
    // table can be what settles the tie.
    Place(1, 11);
    Place(1, 10);
    Place(2, 10);
    Place(2, 11);
    EXPECT_EQ(Placed(1), (std::vector<std::int32_t>{11, 10}));
    EXPECT_EQ(Placed(2), (std::vector<std::int32_t>{10, 11}));
}

// The counter follows the changes that really happen: 1 after the first add, 2 after the add to
// lab 8, still 2 after the null and absent cases, and 3 after the real removal.
TEST_F(FurniturePlacementTest, AFurnishingGoesOnceIntoALabAndEveryAddOrRemoveIsAnnounced) {
    int updates = 0;
    model().onFurnitureListUpdate.push_back([&] { ++updates; });
    Place(7, 1);
    Place(7, 1);
    EXPECT_EQ(Placed(7), (std::vector<std::int32_t>{1}));
    EXPECT_EQ(updates, 1) << "the second add of the same code does nothing";
    EXPECT_TRUE(model().Exist(7, row(1)));
    EXPECT_FALSE(model().Exist(8, row(1))) << "another lab";
    EXPECT_FALSE(model().Exist(7, row(2)));
    EXPECT_FALSE(model().Exist(7, nullptr));

    Place(8, 1);
    EXPECT_EQ(Placed(8), (std::vector<std::int32_t>{1})) << "another lab holds its own";

    model().AddFurniture(LabType::AVATAR, 7, nullptr);
    // The whole error list is compared, which also shows that the duplicate add before it was
    // ignored without logging.
    EXPECT_EQ(log.Errors(), (std::vector<std::string>{"furniture is null"}));
    model().RemoveFurniture(7, nullptr);
    model().RemoveFurniture(7, row(3));
    EXPECT_EQ(updates, 2) << "no row and an absent furnishing change nothing";

    model().RemoveFurniture(7, row(1));
    EXPECT_EQ(updates, 3);
    EXPECT_TRUE(Placed(7).empty());
    EXPECT_EQ(Placed(8), (std::vector<std::int32_t>{1}));
    // A removed entry is not destroyed. It moves to the free queue with its lab type set to NONE
    // and its row cleared, and it must no longer be in the list of used entries.
    ASSERT_EQ(model().freeFurnitureQueue.size(), 1u);
    EXPECT_EQ(model().freeFurnitureQueue.front()->p_labType, LabType::NONE);
    EXPECT_EQ(model().freeFurnitureQueue.front()->p_furnitureType, nullptr);
    for (const auto& entry : model().usingFurnitureList) EXPECT_NE(entry->p_furnitureType, nullptr);
}

// The free queue is first in, first out: 1 is released before 3, so the next placement takes the
// entry that held 1 and the one after it takes the entry that held 3.
TEST_F(FurniturePlacementTest, ReleasedFurnishingsAreReusedOldestFirstWithTheirPictureAndDepth) {
    Place(7, 1);
    Place(7, 3);
    // The entry addresses are kept so that later placements can be recognised as the same objects
    // under a different code.
    const ZuFurnitureInfo* one = Entry(7, 1);
    const ZuFurnitureInfo* three = Entry(7, 3);
    pf::ui::TextureWidget* threePicture = three->instance->p_uiTexture();
    model().RemoveFurniture(7, row(1));
    model().RemoveFurniture(7, row(3));
    EXPECT_EQ(threePicture->gameObject()->Name(), "Free");
    // A waiting picture drops its texture, so the pool does not go on showing or referring to the
    // old furnishing.
    EXPECT_EQ(threePicture->MainTexture(), nullptr);

    Place(7, 2);
    EXPECT_EQ(Entry(7, 2), one) << "the oldest free entry";
    // Lab 7 is empty at this point, so the reused entry gets the depth of a single furnishing.
    EXPECT_EQ(Entry(7, 2)->instance->GetDepth(), 100);
    Place(7, 4);
    EXPECT_EQ(Entry(7, 4), three);
    EXPECT_EQ(Entry(7, 4)->instance->p_uiTexture(), threePicture) << "no new picture once the pool is warm";
    EXPECT_EQ(threePicture->gameObject()->Name(), "FurnitureInstnace");
    EXPECT_TRUE(model().freeFurnitureQueue.empty());
}

TEST_F(FurniturePlacementTest, APictureStandsAtItsRowsTopLeftCornerWithItsCentreAsPosition) {
    // The size must be set before placing, because the fixture creates a texture on its first load
    // and then keeps returning it under that name.
    sizes["4"] = {120, 60};
    Place(7, 4);
    const ZuFurnitureInstnace& picture = *Entry(7, 4)->instance;
    EXPECT_EQ(picture.GetSize(), (pf::Vector2{120.f, 60.f}));
    // The row gives the top-left corner and y grows upwards, so the centre is x = 300 + 120 / 2 =
    // 360 and y = 0 - 60 / 2 = -30.
    EXPECT_EQ(picture.GetLocalPosition(), (pf::Vector3{360.f, -30.f, 0.f})) << "top-left (300, 0)";
    EXPECT_TRUE(picture.p_uiTexture()->Enabled());
    EXPECT_EQ(picture.p_uiTexture()->MainTexture(), textures["4"]);
}

// Each shrunk square reaches 35 from its centre, so two of them meet up to a distance of 35 + 35 =
// 70 along an axis. Touching counts as meeting: an offset of 70 removes the older furnishing and
// 71 keeps it.
TEST_F(FurniturePlacementTest, ANewFurnishingRemovesTheOlderFurnishingsOfItsPanelThatItsShrunkRectangleMeets) {
    // 100 x 100 pictures shrink to 70 x 70: centres 70 apart just touch.
    struct Case {
        const char* name;
        furniture_test::Row older;
        furniture_test::Row newer;
        bool olderRemoved;
    };
    const std::vector<Case> cases = {
        {"on the same panel, overlapping", {21, 2, 0, 0, 0}, {22, 2, 0, 30, -30}, true},
        {"on another panel", {21, 2, 0, 0, 0}, {22, 3, 0, 30, -30}, false},
        {"just touching side by side", {21, 2, 0, 0, 0}, {22, 2, 0, 70, 0}, true},
        {"just touching one above the other", {21, 2, 0, 0, 0}, {22, 2, 0, 0, 70}, true},
        {"one unit apart", {21, 2, 0, 0, 0}, {22, 2, 0, 71, 0}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Table({c.older, c.newer});
        // A new login gives each case a fresh manager with an empty free queue, which the queue
        // count below depends on. The avatar room belongs to the manager and has to be attached
        // again.
        ZuPlayerInfo::Get().Initialize({}, {});
        AttachAvatarRoom();
        Place(7, 21);
        Place(8, 22); // another lab never removes it
        Place(7, 22);
        EXPECT_EQ(Placed(7), (c.olderRemoved ? std::vector<std::int32_t>{22} : std::vector<std::int32_t>{21, 22}));
        // The furnishing pushed out goes back to the pool just as one removed by hand does.
        EXPECT_EQ(model().freeFurnitureQueue.size(), c.olderRemoved ? 1u : 0u);
        EXPECT_EQ(Placed(8), (std::vector<std::int32_t>{22}));
    }
}

// For an avatar lab the panel picks the parent, with 39 the last one behind and 40 the first in
// front. For a NORMAL lab the same code 31 goes to the overlay's holder instead, so the lab type
// is decided before the panel.
TEST_F(FurniturePlacementTest, AnAvatarLabsPanelsUpTo39StandBehindTheAvatarsAndOtherLabsOverTheLobby) {
    Table({{31, 39, 0, -300}, {32, 40, 0, 300}});
    AttachAvatarRoom();
    Place(7, 31);
    Place(7, 32);
    EXPECT_EQ(ParentOf(Entry(7, 31)), backward);
    EXPECT_EQ(ParentOf(Entry(7, 32)), forward);
    Place(1, 31, LabType::NORMAL);
    EXPECT_EQ(ParentOf(Entry(1, 31)), overlay->holder.Get());
}

// The spot object and its behaviour live differently: the object stays with the pooled entry and
// is switched off and on, while the behaviour is removed on release and made anew from the row on
// the next placement.
TEST_F(FurniturePlacementTest, AnAvatarLabsBedGetsItsInteractionSpotOnceAndLosesItsBehaviourWhenReleased) {
    Table({{41, 2, 0, 0, 0, "BED", 0.5f, 1.25f}, {42, 3, 0, 300, 0, "", 0, 0}});
    int templateLoads = 0;
    pf::RegisterTemplate("Interaction", [](pf::SceneObject&) {});
    dwtest::CoreRoles().Resources().loadTemplateAsset = [&](const std::string& name) -> pf::Template* {
        // Loads are counted here to show at the end that reuse does not instantiate the template a
        // second time.
        ++templateLoads;
        return name == "Interaction" ? pf::Resources::Load<pf::Template>("Interaction") : nullptr;
    };
    std::vector<std::pair<Duskwarden::Model::InteractType, pf::Vector2>> made;
    // This replaces the room given in SetUp and adds the callback, which puts the behaviour on the
    // spot object and records the type and position it was asked for.
    model().SetAvatarRoom({pf::Ref<pf::SceneObject>(backward), pf::Ref<pf::SceneObject>(forward),
                           [&](pf::SceneObject& object, Duskwarden::Model::InteractType type, pf::Vector2 at) {
                               made.emplace_back(type, at);
                               return object.AddComponent<SpotBehaviour>();
                           }});
    Place(7, 41);
    const ZuFurnitureInstnace& bed = *Entry(7, 41)->instance;
    ASSERT_NE(bed.p_interactObject(), nullptr);
    // The spot is a child of the furnishing's transform, so it moves with the furniture.
    EXPECT_EQ(bed.p_interactObject()->transform()->parent(), bed.GetTransfrom());
    ASSERT_EQ(made.size(), 1u);
    EXPECT_EQ(made[0].first, Duskwarden::Model::InteractType::BED);
    EXPECT_EQ(made[0].second, (pf::Vector2{0.5f, 1.25f}));

    Place(1, 41, LabType::NORMAL);
    EXPECT_EQ(Entry(1, 41)->instance->p_interactObject(), nullptr) << "only avatar labs have spots";
    Place(7, 42);
    EXPECT_EQ(Entry(7, 42)->instance->p_interactObject(), nullptr) << "a furnishing without an interact type";

    pf::SceneObject* object = bed.p_interactObject();
    model().RemoveFurniture(7, row(41));
    EXPECT_FALSE(object->ActiveSelf());
    EXPECT_EQ(object->GetComponent<SpotBehaviour>(), nullptr) << "the behaviour for the row is gone";
    // Releasing 42 after 41 queues it behind the bed's entry, so the next placement gets the bed's
    // entry with its spot object already there.
    model().RemoveFurniture(7, row(42));
    Place(7, 41); // the oldest free entry is the bed's again
    EXPECT_EQ(Entry(7, 41)->instance->p_interactObject(), object) << "the object is reused";
    EXPECT_TRUE(object->ActiveSelf());
    // The callback ran once per placement of the bed in the avatar lab, while the template was
    // loaded just once.
    EXPECT_EQ(made.size(), 2u);
    EXPECT_EQ(templateLoads, 1);
}

// ---------------------------------------------------------------- building a lab

TEST_F(FurniturePlacementTest, ALabIsBuiltFromItsOwnedFurnitureInComponentOrderSkippingWhatHasNoRow) {
    // Code 9 is owned as number 19 but has no row in the table, while number 99 in the lab below
    // is not owned at all. Both are left out of the room.
    Own({{1, 11}, {3, 13}, {9, 19}});
    Labs({Lab(1, LabType::NORMAL, "Room_A", {13, 99, 11, 19}), Lab(7, LabType::AVATAR, "Room_A", {11}),
          Lab(8, LabType::AVATAR, "Room_B", {11, 13})});
    model().InitThemeFurniture();
    // The components list 13 before 11, yet the result is 1 and then 3, because placed entries are
    // sorted by panel.
    EXPECT_EQ(Placed(1), (std::vector<std::int32_t>{1, 3}));
    const std::vector<std::string> errors = log.Errors();
    // Other errors may be logged during the build, so this looks for the one message rather than
    // comparing the whole list.
    EXPECT_TRUE(std::any_of(errors.begin(), errors.end(),
                            [](const std::string& e) { return e.find("InvenGoods.num[99]") != std::string::npos; }))
        << "a component the player does not own is logged";

    model().InitAvatarRoomFurniture(7);
    EXPECT_EQ(Placed(7), (std::vector<std::int32_t>{1}));
    model().InitAvatarRoomFurniture(8);
    EXPECT_TRUE(Placed(8).empty()) << "its background takes no furniture";
    EXPECT_TRUE(Placed(7).empty()) << "building one avatar lab clears the one shown before";
    // Building avatar labs leaves the theme lab's furniture in place.
    EXPECT_EQ(Placed(1), (std::vector<std::int32_t>{1, 3}));
    model().InitAvatarRoomFurniture(42);
    EXPECT_EQ(Placed(1), (std::vector<std::int32_t>{1, 3})) << "no such lab: nothing changes";

    // A rebuild of the theme forgets every entry and destroys its picture.
    model().onFurnitureListUpdate.push_back([] {});
    // The reference turns false once its object is destroyed, which a plain pointer could not
    // show.
    pf::Ref<pf::ui::TextureWidget> picture(Entry(1, 1)->instance->p_uiTexture());
    model().InitThemeFurniture();
    // A frame is run before the check so that pending destruction is carried out.
    pf::Engine::Require().Step(0.f);
    EXPECT_FALSE(picture);
    // A rebuild drops the listeners too, so whoever wants updates afterwards has to subscribe
    // again.
    EXPECT_TRUE(model().onFurnitureListUpdate.empty());
    EXPECT_TRUE(model().freeFurnitureQueue.empty());
    EXPECT_EQ(Placed(1), (std::vector<std::int32_t>{1, 3}));

    // A new login's model replaces this one, whose pictures go with it.
    pf::Ref<pf::ui::TextureWidget> placed(Entry(1, 3)->instance->p_uiTexture());
    // Removing 3 puts its entry in the free queue, so the login below has to clean up a pooled
    // picture as well as the placed one. The reference is taken beforehand because Entry finds
    // only placed furnishings.
    model().RemoveFurniture(1, row(3));
    ZuPlayerInfo::Get().Initialize({}, {});
    pf::Engine::Require().Step(0.f);
    EXPECT_FALSE(placed) << "a free entry's picture too";
    // The new manager starts with no furniture; a lab appears again only when it is built.
    EXPECT_TRUE(Placed(1).empty());
}

} // namespace

// ---------------------------------------------------------------- saving a lab

namespace {

using furniture_test::GoodsType;
using furniture_test::InvenGoods;
using furniture_test::LabGoods;

// Save tests sign in a fresh player on the development server and count requests from then on. The
// player owns avatar 50 and furniture 11 and 12, which are codes 1 and 2; code 3 has a row but is
// not owned.
class FurnitureSaveTest : public furniture_test::FurnitureFixtureOn<furniture_test::ServerTest> {
protected:
    void SetUp() override {
        FurnitureFixtureOn::SetUp();
        Table({{1, 1, 0, -300}, {2, 2, 0, -100}, {3, 3, 0, 100}});
        InvenGoods avatar(GoodsType::AVATAR, "avatar_cat", 1);
        avatar.num = 50;
        Own({{1, 11}, {2, 12}}, {avatar});
    }
    // The server's record of the lab, read back with the game's request.
    std::optional<LabGoods> ServerLab(std::int64_t labNum) {
        // The answer arrives through a callback while frames run, so the result is kept here and
        // waited for.
        std::optional<InvenApi::LabResult> labs;
        RequestDelegate::request<InvenApi::LabResult>(
            InvenApi::LoadLabAll(userNum),
            [&](std::optional<RequestDelegateError>, std::optional<InvenApi::LabResult> r) { labs = r; });
        // A failed request leaves the result empty, so the wait runs out and is reported here. The
        // test goes on because an ASSERT cannot be used in a function that returns a value; the
        // check below then returns no lab.
        EXPECT_TRUE(StepUntil([&] { return labs.has_value(); }));
        if (!labs) return std::nullopt;
        for (const LabGoods& lab : labs->labList)
            if (lab.labNum == labNum) return lab;
        return std::nullopt;
    }
    // This reads the player's local record, not the server's. An unknown lab and a lab without
    // goods both give an empty list.
    std::vector<std::int64_t> Record(std::int64_t labNum) {
        const LabGoods* lab = ZuPlayerInfo::Get().p_invenManager->GetLab(labNum);
        return lab && lab->invenGoodsList() ? *lab->invenGoodsList() : std::vector<std::int64_t>{};
    }
};

// Commit rebuilds the component list from two parts: goods that are not furniture stay, and the
// placed furniture the player owns follows. From 11,50 the removed 11 goes, 50 stays, code 3 has
// no inventory number to save, and code 2 adds 12, giving 50,12.
TEST_F(FurnitureSaveTest, ACommitSavesTheOwnedPlacedFurnishingsAfterTheLabsOtherGoods) {
    // The theme lab (number 1 on the server) holds an avatar and furnishing 1.
    Labs({Lab(1, LabType::NORMAL, "Room_A", {11, 50})});
    model().InitThemeFurniture();
    ASSERT_EQ(Placed(1), (std::vector<std::int32_t>{1}));
    model().RemoveFurniture(1, row(1));
    Place(1, 3, LabType::NORMAL); // not owned
    Place(1, 2, LabType::NORMAL);
    EXPECT_EQ(Sent("/lab/set/1"), 0) << "placing changes only the model";

    model().Commit(1);
    // No frame has run since the commit, so this is the local record changed at once, ahead of the
    // server.
    EXPECT_EQ(Record(1), (std::vector<std::int64_t>{50, 12})) << "the record changes before the reply";
    EXPECT_EQ(ZuPlayerInfo::Get().p_invenManager->GetLab(1)->components(), "50,12");
    ASSERT_TRUE(StepUntil([&] { return Sent("/lab/set/1") == 1; }));
    std::optional<LabGoods> stored;
    // A request having been received does not mean that it has been stored yet, so the lab is read
    // again until the new list shows up.
    ASSERT_TRUE(StepUntil([&] {
        stored = ServerLab(1);
        return stored && stored->components() == "50,12";
    }));
    EXPECT_EQ(stored->bgSubType, "Room_A");

    // An empty lab saves no furniture; the avatar stays.
    model().Clear(LabType::NORMAL);
    // Request counts add up over the test, so this second save is awaited as 2.
    model().Commit(1);
    ASSERT_TRUE(StepUntil([&] { return Sent("/lab/set/1") == 2; }));
    ASSERT_TRUE(StepUntil([&] {
        stored = ServerLab(1);
        return stored && stored->components() == "50";
    }));
}

// A commit changes the local record first and undoes it if the server refuses. The room is rebuilt
// from the restored record only while that lab is still the one shown.
TEST_F(FurnitureSaveTest, ARefusedSavePutsBackWhatTheServerHoldsAndAnUnknownLabSendsNothing) {
    // The server has no lab 99: it refuses the save.
    Labs({Lab(1, LabType::NORMAL, "Room_A"), Lab(99, LabType::AVATAR, "Room_A", {50, 11})});
    AttachAvatarRoom();
    // Of the components 50 and 11 only 11 is furniture, so the room starts with code 1; placing
    // code 2 then adds 12 to the commit.
    model().InitAvatarRoomFurniture(99);
    Place(99, 2);
    model().Commit(99);
    EXPECT_EQ(Record(99), (std::vector<std::int64_t>{50, 11, 12}));
    // The record is restored when the reply arrives, later than the request is sent, so both are
    // awaited together.
    ASSERT_TRUE(StepUntil([&] { return Sent("/lab/set/99") == 1 && Record(99) == std::vector<std::int64_t>{50, 11}; }));
    EXPECT_EQ(Placed(99), (std::vector<std::int32_t>{1})) << "the room shows the lab as the server holds it";

    // A failure that arrives after another lab is shown leaves that lab be.
    Labs({Lab(1, LabType::NORMAL, "Room_A"), Lab(99, LabType::AVATAR, "Room_A", {50, 11}),
          Lab(98, LabType::AVATAR, "Room_A", {12})});
    Place(99, 3);
    Place(99, 2);
    model().Commit(99);
    // Lab 98 is shown straight after the commit, before any frame could deliver the refusal for
    // lab 99.
    model().InitAvatarRoomFurniture(98);
    ASSERT_TRUE(StepUntil([&] { return Sent("/lab/set/99") == 2 && Record(99) == std::vector<std::int64_t>{50, 11}; }));
    // Lab 99's record was restored, but lab 98 still shows its own number 12, which is code 2, and
    // nothing of lab 99 has come back.
    EXPECT_EQ(Placed(98), (std::vector<std::int32_t>{2}));
    EXPECT_TRUE(Placed(99).empty());

    // The refused saves may have logged errors, and the next check compares the whole list.
    log.Clear();
    model().Commit(42);
    EXPECT_EQ(log.Errors(), (std::vector<std::string>{"Lab is NULL"}));
    // A request that should not happen cannot be waited for, so real frames run for a short time
    // before the count is checked.
    Linger();
    EXPECT_EQ(Sent("/lab/set/42"), 0);
}

} // namespace
