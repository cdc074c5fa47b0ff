// The avatar room screen against the development server: every entry reloads
// the labs and shows the first avatar lab with its avatars, the guide opens by
// itself once, the bar's buttons (greyed in a production lab, the warnings of
// an empty inventory, the furniture button putting busy avatars back at
// rest), the screenshot mode and the back key, a failed load, and buying a
// lab slot.
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

#include "core/config/ZuGameConfig.h"
#include "data/records/ErrorType.h"
#include "features/codex/rooms/SDCharacter.h"
#include "features/codex/rooms/ZuUIL_SDRoom.h"
#include "platform/engine/BoxCollider.h"
#include "platform/lib/Format.h"
#include "tests/features_codex/SDRoomServerWorld.h"
#include "ui/popup/ZuUIL_Guide_Popup.h"

namespace {

using Duskwarden::Model::LabType;

// Adds short ways into the room, its bar and its guide to the server world. The tests mostly call
// the room's click handlers directly, which also reaches buttons whose touch area is switched off.
class SDRoomScreenTest : public sdtest::SDRoomServerWorld {
protected:
    ZuUIL_SDRoom* Enter() { return EnterRoom(); }
    // Going to the lobby makes the next entry a real one; the room object itself is kept and comes
    // back on that entry.
    void Leave() { ZuUIManager::Instance().ChangeScene(ZuE_UI_SCENE::L_Lobby, ZuE_UI_PART::None); }
    // The path serves both to count the room's load requests and to make one of them fail.
    std::string LabAll() const { return "/lab/all/" + std::to_string(userNum); }
    // Callers use the result without a null check, so the name must be that of a child of the bar.
    static pf::SceneObject* Button(ZuUIL_SDRoom* room, const char* name) {
        return ZuObjectFinder::FindChild(room->p_sdRoomNaviBar(), name);
    }
    // A greyed button is recognised by its disabled collider, not by its colour.
    static bool Touchable(pf::SceneObject* button) { return button->GetComponent<pf::BoxCollider>()->Enabled(); }
    // The search includes inactive objects, since a closed guide is inactive and would not be
    // found otherwise.
    static ZuUIL_Guide_Popup* Guide(ZuUIL_SDRoom* room) {
        return room->gameObject()->GetComponentInChildren<ZuUIL_Guide_Popup>(true);
    }
    static SDCharacterManager& Avatars() { return *SDCharacterManager::Instance(); }
};

TEST_F(SDRoomScreenTest, EnteringLoadsEveryLabAndShowsTheFirstAvatarLabWithItsAvatars) {
    // EnterRoom is not used here because it waits for the lab, and the state before the reply has
    // to be seen too.
    ZuUIManager::Instance().ChangeScene(ZuE_UI_SCENE::L_SDRoom, ZuE_UI_PART::None);
    ZuUIL_SDRoom* room = ZuUIManager::Instance().p_sdRoom();
    ASSERT_NE(room, nullptr);
    EXPECT_EQ(room->GetCurrentLab(), nullptr) << "no lab before the reply";
    EXPECT_TRUE(Logged("Not initialized."));
    ASSERT_TRUE(StepUntil([&] { return room->p_SelectedLabNum() == 2; }));
    // The fixture reads the labs itself during its setup but marks the requests afterwards, so
    // this one request is the room's own.
    EXPECT_EQ(Received(LabAll()), 1);
    ASSERT_NE(room->GetCurrentLab(), nullptr);
    EXPECT_EQ(room->GetCurrentLab()->labType, LabType::AVATAR);
    EXPECT_EQ(room->GetCurrentLabProduction(), nullptr) << "an avatar lab has no production";
    EXPECT_EQ(Avatars().CountInLab(2), 3) << "every avatar on a rig";
    for (const AvatarInfo& info : Avatars().cacheAvatars) {
        EXPECT_EQ(info.labNum, 2);
        EXPECT_TRUE(info.transform->IsChildOf(room->transform())) << "inside the room";
    }
    EXPECT_EQ(room->p_cacheFurnitureTypeList().size(), 3u);
    // Four entries against three avatars in lab 2: the list is not limited to what the shown lab
    // holds.
    EXPECT_EQ(room->p_cacheAvatarList().size(), 4u);
    EXPECT_TRUE(Touchable(Button(room, "Avatar")));
    EXPECT_TRUE(Touchable(Button(room, "Furniture")));
    EXPECT_FALSE(room->IsScreenShotMode());
}

TEST_F(SDRoomScreenTest, EnteringAgainReloadsAndShowsTheFirstAvatarLabNotTheOneShownLast) {
    ZuUIL_SDRoom* room = Enter();
    ASSERT_NE(room, nullptr);
    // Lab 3 is a production lab, and switching to it takes the avatars of lab 2 off the screen.
    room->UpdateLab(*Inven().GetLab(3), false);
    EXPECT_EQ(room->p_SelectedLabNum(), 3);
    EXPECT_EQ(Avatars().CountInLab(2), 0);
    EXPECT_FALSE(Touchable(Button(room, "Avatar"))) << "greyed in a production lab";
    EXPECT_FALSE(Touchable(Button(room, "Furniture")));
    // The call gets past the disabled collider, so the handler's own check has to answer with the
    // warning.
    room->OnClickFurnitureButton();
    EXPECT_EQ(box->Last().message, LocalizationDB::Dynamic("생산시설에는 배치할 수 없습니다."));
    EXPECT_EQ(box->Last().title, LocalizationDB::Dynamic("경고"));
    // Boxes are counted because the last message would still be the furniture warning even if the
    // avatar button did nothing.
    const std::size_t boxes = box->shown.size();
    room->OnClickAvatarButton();
    EXPECT_EQ(box->shown.size(), boxes) << "the avatar button does nothing there";

    Leave();
    // Lab 3 was selected before leaving, so the wait for lab 2 inside Enter shows that the room
    // chose its lab anew.
    ASSERT_EQ(Enter(), room);
    EXPECT_EQ(Received(LabAll()), 2);
    EXPECT_EQ(Avatars().CountInLab(2), 3);
    EXPECT_TRUE(Touchable(Button(room, "Avatar")));
}

// An empty optional means that the key does not exist, which is a different case from a stored
// false.
struct GuideCase {
    const char* what;
    std::optional<bool> stored;
    bool opens;
    std::optional<bool> after;
    // Lets the test framework print the case by its description when a check fails.
    friend void PrintTo(const GuideCase& c, std::ostream* os) { *os << c.what; }
};

class SDRoomGuideTest : public SDRoomScreenTest, public ::testing::WithParamInterface<GuideCase> {};

TEST_P(SDRoomGuideTest, TheGuideOpensByItselfOnlyWhenTheStoredFlagIsFalse) {
    const GuideCase& c = GetParam();
    // The key is removed first so that a value left by an earlier test cannot decide the case, and
    // it is set before entering because the room reads it on entry.
    ZuGameConfig::Delete(ZuUIL_SDRoom::GUIDE_PREF_KEY);
    if (c.stored) ZuGameConfig::Set(ZuUIL_SDRoom::GUIDE_PREF_KEY, *c.stored);
    ZuUIL_SDRoom* room = Enter();
    ASSERT_NE(room, nullptr);
    EXPECT_EQ(Guide(room)->gameObject()->ActiveSelf(), c.opens);
    // A missing key and a failed read both end as an empty optional, so one comparison covers
    // presence and value.
    std::optional<bool> after;
    bool value = false;
    if (ZuGameConfig::HasKey(ZuUIL_SDRoom::GUIDE_PREF_KEY) && ZuGameConfig::Get(ZuUIL_SDRoom::GUIDE_PREF_KEY, value))
        after = value;
    EXPECT_EQ(after, c.after);
    if (!c.opens) return;
    // The key is taken at once, but the guide stays active until its fade is over, so the closing
    // has to be waited for.
    EXPECT_TRUE(room->OnBack()) << "the back key closes the guide";
    EXPECT_TRUE(StepUntil([&] { return !Guide(room)->gameObject()->ActiveSelf(); })) << "once it has faded out";
    Leave();
    // The first opening turned the stored false into true, and that keeps the guide closed now.
    Enter();
    EXPECT_FALSE(Guide(room)->gameObject()->ActiveSelf()) << "once";
}

INSTANTIATE_TEST_SUITE_P(StoredFlags, SDRoomGuideTest,
                         ::testing::Values(GuideCase{"none stored", std::nullopt, false, std::nullopt},
                                           GuideCase{"stored false", false, true, true},
                                           GuideCase{"stored true", true, false, true}));

TEST_F(SDRoomScreenTest, TheScreenshotModeHidesTheBarUntilATapOnTheRoomOrTheBackKey) {
    ZuUIL_SDRoom* room = Enter();
    ASSERT_NE(room, nullptr);
    // One handler switches the mode both ways: the first call hides the bar, the next brings it
    // back.
    room->OnClickScreenShotButton();
    EXPECT_TRUE(room->IsScreenShotMode());
    EXPECT_FALSE(room->p_sdRoomNaviBar()->ActiveSelf());
    room->OnClickScreenShotButton(); // the tap on the room
    EXPECT_FALSE(room->IsScreenShotMode());
    EXPECT_TRUE(room->p_sdRoomNaviBar()->ActiveSelf());
    room->OnClickScreenShotButton();
    EXPECT_TRUE(room->OnBack());
    EXPECT_TRUE(room->p_sdRoomNaviBar()->ActiveSelf());
    // With the mode off and no guide open the room returns false, which leaves the key to the
    // caller.
    EXPECT_FALSE(room->OnBack()) << "nothing left for the room: the screen is left";
}

TEST_F(SDRoomScreenTest, TheBarWarnsOfNothingToPlaceAndTheFurnitureButtonPutsBusyAvatarsBackAtRest) {
    ZuUIL_SDRoom* room = Enter();
    ASSERT_NE(room, nullptr);
    SDCharacter* held = Avatars().cacheAvatars[0].character.Get();
    held->OnPress();
    // A press takes some frames before the avatar counts as busy.
    ASSERT_TRUE(StepUntil([&] { return held->IsActioning(); }));
    const std::size_t boxes = box->shown.size();
    room->OnClickFurnitureButton();
    EXPECT_EQ(box->shown.size(), boxes) << "furniture is owned: the viewer's business";
    // Checked without stepping a frame: the handler puts the avatar to rest within the call.
    EXPECT_FALSE(held->IsActioning());
    EXPECT_EQ(held->anim->State(), SDState::LANDING_IDLE);

    Inven().Replace(std::vector<Duskwarden::Model::InvenGoods>{});
    // The room works from lists it has cached, so they are rebuilt after the inventory is emptied
    // and before the buttons are tried.
    room->SetViewerInfoList();
    room->OnClickAvatarButton();
    EXPECT_EQ(box->Last().message, LocalizationDB::Dynamic("배치할 아바타가 없습니다"));
    EXPECT_EQ(box->Last().title, LocalizationDB::Dynamic("경고"));
    room->OnClickFurnitureButton();
    EXPECT_EQ(box->Last().message, LocalizationDB::Dynamic("배치할 가구가 없습니다"));
}

TEST_F(SDRoomScreenTest, AFailedLoadIsLoggedAndShowsNothing) {
    // Set before the scene change, which sends the request. EnterRoom would not do here, since it
    // waits for a lab that never comes.
    FailNext(LabAll());
    ZuUIManager::Instance().ChangeScene(ZuE_UI_SCENE::L_SDRoom, ZuE_UI_PART::None);
    ZuUIL_SDRoom* room = ZuUIManager::Instance().p_sdRoom();
    ASSERT_NE(room, nullptr);
    ASSERT_TRUE(StepUntil([&] { return Logged("Server Error. err:"); }));
    // 0 stands for no lab selected.
    EXPECT_EQ(room->p_SelectedLabNum(), 0);
    EXPECT_TRUE(Avatars().cacheAvatars.empty());
}

TEST_F(SDRoomScreenTest, AReplyWithoutLabsOrWithoutAnAvatarLabIsLoggedAndChangesNothing) {
    ZuUIL_SDRoom* room = Enter();
    ASSERT_NE(room, nullptr);
    // The reply handler is called directly on a room that has already loaded, so there is a shown
    // lab and an inventory to keep.
    room->OnRecv_LoadLabAll({}, {});
    EXPECT_TRUE(Logged("the reply has no labList"));
    EXPECT_EQ(Inven().Labs().size(), 3u) << "the theme lab stays";
    EXPECT_EQ(room->p_SelectedLabNum(), 2);

    // A list that is not empty gets past the first check and reaches the second one, for a missing
    // avatar lab.
    std::vector<LabGoods> onlyTheme{*Inven().GetThemeLab()};
    room->OnRecv_LoadLabAll(onlyTheme, {});
    EXPECT_TRUE(Logged("no avatar lab"));
    EXPECT_EQ(room->p_SelectedLabNum(), 2) << "the room keeps what it showed";
}

TEST_F(SDRoomScreenTest, ABoughtLabSlotIsAddedAndShownAndARefusalChangesNothing) {
    ZuUIL_SDRoom* room = Enter();
    ASSERT_NE(room, nullptr);
    const std::string path = pf::Format("/lab/new/{0}/{1}", userNum, static_cast<int>(LabType::AVATAR));
    // The failure holds for one request only, so the same purchase goes through further down.
    FailNext(path, static_cast<int>(ErrorType::INVALID_LAB_NUM));
    room->AddLab(LabType::AVATAR);
    // The hidden overlay alone would not prove that the reply has come, so the error line is
    // waited for as well.
    ASSERT_TRUE(StepUntil([&] { return !loading->showing && Logged("[ServerError] ErrorType["); }));
    EXPECT_EQ(box->Last().message, pf::Format("{0} ErrorType[{1}]", LocalizationDB::Dynamic("상품 구매 오류 발생"),
                                              ErrorType::INVALID_LAB_NUM));
    EXPECT_EQ(box->Last().type, ZuE_MESSAGE_BOX_TYPE::ERROR_OK);
    EXPECT_TRUE(Logged("[ServerError] ErrorType[9304], message : "));
    EXPECT_EQ(Inven().Labs().size(), 3u);
    EXPECT_EQ(room->p_SelectedLabNum(), 2);

    room->AddLab(LabType::AVATAR);
    // The new lab gets number 4, after the three already there, and the room switches to it.
    ASSERT_TRUE(StepUntil([&] { return room->p_SelectedLabNum() == 4; }));
    // The refused request counts too.
    EXPECT_EQ(Received(path), 2);
    EXPECT_EQ(Inven().GetLab(4)->labType, LabType::AVATAR);
    EXPECT_EQ(box->Last().message, LocalizationDB::Dynamic("상품 구매 성공"));
    EXPECT_EQ(Avatars().CountInLab(4), 0);
}

} // namespace
