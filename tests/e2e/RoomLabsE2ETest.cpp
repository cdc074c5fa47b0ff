// The avatar room's labs end to end: the client binary signs in as a guest on
// the development server, the menu's avatar button opens the room on the
// first avatar lab, the drop-down lists the labs by their English names
// (content/bundles/gametext), and an avatar placed from
// the lab info panel is saved at once: one "/lab/set/" carrying its goods
// number, which the server then holds.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/lib/Format.h"
#include "platform/lib/Json.h"
#include "tests/e2e/ClientProcess.h"
#include "tests/e2e/RoadFixture.h"

namespace {

constexpr long kAvatarRoomE2EFrames = 4000;
constexpr double kAvatarRoomE2ESeconds = 120;
// The lab sample's avatar lab (content/labs/labs.json), holding three avatars,
// and the sample's Fox, the one avatar left free.
constexpr int kAvatarRoomLab = 2;
constexpr int kAvatarRoomFreeFox = 302;

class AvatarRoomLabsE2E : public e2e::RoadTest {
protected:
    // The bodies of the lab saves the server received, in order.
    std::vector<pf::JsonValue> LabSaves() const {
        std::vector<pf::JsonValue> saves;
        const pf::JsonValue all = pf::JsonValue::Parse(Requests());
        for (std::size_t i = 0; i < all.Size(); ++i)
            if (all.At(i).Get("path").ToString().rfind("/lab/set/", 0) == 0) saves.push_back(all.At(i));
        return saves;
    }
};

TEST_F(AvatarRoomLabsE2E, AnAvatarPlacedFromTheLabInfoPanelIsSavedWithItsGoodsNumber) {
    StartServer();
    const std::string script =
        std::string(e2e::kLoginPopupsClosed) + e2e::kLobbyGuidesSkipped +
        " tap BTN_Hamburger when shows UIL_EventBanner_Normal;"
        " tap HamburgerWindow/BTN_Avatar when shows HamburgerWindow/BTN_Avatar;"
        " tap Button_ShowRoomTable when shows Label_SelectedRoom reading Avatar Lab 1;"
        " view when shows AvatarLabTableUI/Table/ZuUIL_SDRoomTableItemUI_00/ActiveGroup/Label_RoomName; wait 0.1;"
        " tap NaviBar/Avatar;"
        " tap AvatarTableUI_Top/Table/ZuUIL_SDRoom_Avatar_TableItemUI_00 when shows AvatarTableUI_Top;"
        " view when shows AvatarTableUI_Bottom/Table/ZuUIL_SDRoom_Avatar_TableItemUI_03; wait 0.1;"
        " tap BTN_Back";
    const e2e::ClientRun run = e2e::RunClient(GuestScriptArgs(script, kAvatarRoomE2EFrames, "none"),
                                              kAvatarRoomE2ESeconds);
    const std::string tail = Tail(run.out);
    ASSERT_TRUE(Has(run, "script: step 15 tap BTN_Back")) << "every step ran\n" << tail;
    EXPECT_EQ(run.out.find("pressed by name"), std::string::npos) << "every tap by finger\n" << tail;

    const std::string lists = ViewAfter(run.out, "script: step 9 view");
    EXPECT_NE(e2e::ViewBlock(lists, "AvatarLabTableUI").find("Avatar Lab 1"), std::string::npos)
        << lists;
    EXPECT_NE(e2e::ViewBlock(lists, "ProductionLabTableUI").find("Production Lab 1"), std::string::npos)
        << lists;

    // The placed avatars, the fox last, each with its name and its picture.
    const std::string avatars = e2e::ViewBlock(ViewAfter(run.out, "script: step 13 view"), "AvatarScrollView");
    ASSERT_FALSE(avatars.empty()) << tail;
    std::vector<std::string> names;
    for (const auto& [object, text] : e2e::ViewLabelTexts(e2e::ViewBlock(avatars, "AvatarTableUI_Bottom")))
        if (object == "Label_AvatarName") names.push_back(text);
    EXPECT_EQ(names, (std::vector<std::string>{"Zividu", "Zuzozad", "Cat", "Fox"})) << avatars;
    EXPECT_EQ(avatars.find("TextureWidget rainbow"), std::string::npos) << "no placeholder picture\n" << avatars;
    EXPECT_EQ(e2e::SpritesWithoutPicture(avatars), std::vector<std::string>{}) << "the bonus marks show";

    const auto saves = LabSaves();
    ASSERT_EQ(saves.size(), 1u) << Requests();
    EXPECT_EQ(saves[0].Get("path").ToString(), pf::Format("/lab/set/{0}", kAvatarRoomLab));
    const pf::JsonValue placed = saves[0].Get("body").Get("igl");
    bool carriesFox = false;
    for (std::size_t i = 0; i < placed.Size(); ++i) carriesFox |= placed.At(i).AsInt64() == kAvatarRoomFreeFox;
    EXPECT_TRUE(carriesFox) << saves[0].Dump();
}

} // namespace
