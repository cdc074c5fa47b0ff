// The pictures a player sees first, end to end: the client binary signs in as
// a guest on the development server and takes the match-keys road's way into
// a queued match. The lobby's home with its navigation bar, the game-ready
// screen and the battle's HUD each show every sprite that names a picture
// from an atlas holding it, the goods, their "+" buttons and the league mark
// among them.
#include <gtest/gtest.h>

#include <csignal>
#include <string>
#include <vector>

#include "tests/e2e/ClientProcess.h"
#include "tests/e2e/Road.h"
#include "tests/e2e/RoadFixture.h"

namespace {

using e2e::ClientProcess;

class SpritePicturesE2E : public e2e::RoadTest {
protected:
    const e2e::Road road{"match-keys"};
};

TEST_F(SpritePicturesE2E, TheLobbyTheGameReadyScreenAndTheBattleHudShowEveryNamedPicture) {
    StartServer();
    road.LoadPeers(*server);
    const std::string script = "view when shows Tb_MainGoods/GoodsItem_2/Btn_Purchase/Sprite_Icon_Plus;"
                               " tap Btn_GameReady when log LobbyData Request - Complete;"
                               " view when shows Btn_ClassicGame;"
                               " tap Btn_ClassicGame; tap Btn_NomalMode; tap Btn_Main_01;"
                               " view when log [IntroEffect.Clear];"
                               " wait 0.5";
    std::vector<std::string> args = {"--server", Root(), "--data", data.path(), "--steps"};
    const std::vector<std::string> options = road.Args(0);
    args.insert(args.end(), options.begin(), options.end());
    args.insert(args.end(), e2e::kGuestSignIn.begin(), e2e::kGuestSignIn.end());
    args.insert(args.end(), {"--script-steps", script});
    ClientProcess client(args);
    const bool played = client.WaitFor("script: step 8 wait", 180);
    client.Signal(SIGKILL);
    client.Finish(30);
    const std::string& out = client.out();
    ASSERT_TRUE(played) << Tail(out);

    struct Screen {
        const char* name;
        const char* after;                  // the step that printed it
        std::vector<std::string> pictures; // lines it must show, atlas included
    };
    const std::vector<Screen> screens = {
        {"lobby home",
         "script: step 1 view",
         {"Sprite_Icon: Sprite Common(Clone)/Common_Icon_Gold", "Sprite_Icon_Plus: Sprite Common(Clone)/Icon_+",
          "Sprite_Icon_Plus: Sprite Common(Clone)/Icon_I",
          "Sprite_RankIcon: Sprite Common(Clone)/Common_Main_League_Loading_Result_Icon_"}},
        {"game-ready screen", "script: step 3 view", {}},
        {"battle HUD", "script: step 7 view", {": Sprite IngameUI_1st(Clone)/Ingame_Normal_Icon"}},
    };
    for (const Screen& screen : screens) {
        const std::string view = ViewAfter(out, screen.after);
        ASSERT_FALSE(view.empty()) << screen.name << "\n" << Tail(out);
        EXPECT_EQ(e2e::SpritesWithoutPicture(view), std::vector<std::string>{}) << screen.name << "\n" << view;
        for (const std::string& picture : screen.pictures)
            EXPECT_NE(view.find(picture), std::string::npos) << screen.name << ": " << picture << "\n" << view;
    }
}

// The check itself, on printed lines: a name without an atlas, or with one
// lacking it, is a sprite without its picture; no name asks for none.
TEST(SpritesWithoutPicture, NamesTheLinesOfSpritesThatShowNoPicture) {
    const std::string view = "scene LobbyScene #1 (active)\n"
                             "  Btn_Purchase: Sprite / | BoxCollider | ZuUIButton\n"
                             "    Sprite_Icon_Plus: Sprite /Icon_+\n"
                             "    Sprite_Icon: Sprite Common(Clone)/Common_Icon_Gold\n"
                             "    Gray: Sprite Common(Clone)/Common_Icon_Gem gray\n"
                             "    Lost: Sprite Common(Clone)/Nowhere missing\n"
                             "    Tab: ZuUITabButton | Sprite /Tab_On gray\n"
                             "    Renderer: SpriteRenderer | Label \"Sprite /x\"\n"
                             "    Anim: Sprite LobbyUI(Clone)/ | SpriteAnimation frame 1/3\n";
    EXPECT_EQ(e2e::SpritesWithoutPicture(view),
              (std::vector<std::string>{"Sprite_Icon_Plus: Sprite /Icon_+",
                                        "Lost: Sprite Common(Clone)/Nowhere missing",
                                        "Tab: ZuUITabButton | Sprite /Tab_On gray"}));
    EXPECT_EQ(e2e::SpritesWithoutPicture(""), std::vector<std::string>{});
}

} // namespace
