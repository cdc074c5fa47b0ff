// The stock title, settings, gallery and tips menus as the application
// registers them, laid out for a finger: on screens of the reference size, of
// a phone's 16:9 and 20:9 and of a tablet's 4:3, every control each menu
// offers lies wholly on the screen, overlaps no other control of the menu,
// and takes a finger at its middle; a finger on a return button closes its
// menu, and the gallery's viewer, while it shows, takes a finger anywhere.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/canvas/RawImage.h"
#include "platform/canvas/Text.h"
#include "platform/engine/Texture.h"
#include "story/actors/audio/AudioManager.h"
#include "story/actors/menus/CGGalleryPanel.h"
#include "story/actors/menus/TipsPanel.h"
#include "story/actors/ui/ManagedUIKinds.h"
#include "story/engine/unlockables/UnlockableManager.h"
#include "tests/story_actors/MenusStage.h"

namespace Kestrova::menufingerstest {

using menustage::Strings;

// Four tips, more than one page of gallery pictures.
constexpr const char* kTips = "Intro: Welcome | Basics | Tap to go on.\n"
                              "Save: Saving | Basics | Save often.\n"
                              "Skip: Skipping | Basics | Hold to skip.\n"
                              "Secret: Hidden | Lore | Not yet.\n";

class MenuFingersTest : public menustage::MenusStage {
protected:
    void SetUp() override {
        MenusStage::SetUp();
        pf::SceneObject::Create("EventSystem")->AddComponent<pf::canvas::EventSystem>();
        Strings pictures;
        for (int i = 1; i <= 10; ++i) pictures.push_back("Unlockables/CG/Picture" + std::to_string(i));
        Pictures(pictures);
        Scripts({{"Text/Tips", kTips}});
        // Every button of the title shows: the gallery and the tips have
        // something, and a development build with community modding offers
        // the external scripts.
        Configure("ScriptsConfiguration", R"({"EnableCommunityModding": true})");
        pf::Application::SetDevelopmentBuild(true);
        showTitle = true;
    }
    void TearDown() override {
        MenusStage::TearDown();
        pf::Screen::Reset();
    }
    // A finger put down on the screen at `across` of the object's width
    // (its middle by default) and lifted in the next frame: the event system
    // sends the press and the click to whatever its hit test reaches there.
    void FingerTap(const std::string& path, float across = 0.5f) {
        pf::SceneObject* object = At(path);
        ASSERT_NE(object, nullptr) << path;
        const ScreenBox box = OnScreen(*object);
        const pf::Vector2 at{box.min.x + (box.max.x - box.min.x) * across, (box.min.y + box.max.y) * 0.5f};
        pf::Input::Driver().TouchBegin(0, at);
        Frames(1);
        pf::Input::Driver().TouchEnd(0);
        Frames(1);
    }
    // Every slot of the gallery shows its picture or the lock, none the
    // picture of a load still running.
    static bool GalleryShowsItsPictures() {
        auto* gallery = dynamic_cast<CGGalleryPanel*>(Panel<ICGGalleryUI>());
        for (CGGalleryGridSlot* slot : gallery->grid->GetAllSlots())
            if (slot->thumbnailImage->texture() == slot->loadingTexture.Get()) return false;
        return true;
    }
    static IManagedUI* Shown(const char* menu) {
        const std::string name = menu;
        if (name == "TitleMenu") return Panel<ITitleUI>();
        if (name == "SettingsMenu") return Panel<ISettingsUI>();
        if (name == "CGGallery") return Panel<ICGGalleryUI>();
        return Panel<ITipsUI>();
    }
};

struct MenuCase {
    const char* menu;
    Strings controls; // below the menu; each must show
    Strings ifShown;  // rows a menu hides where their setting is not there
};

TEST_F(MenuFingersTest, EveryControlOfEachMenuIsOnTheScreenApartFromTheOthersAndTakesAFinger) {
    const struct Size {
        int width, height;
    } screens[] = {{1920, 1080}, {1280, 720}, {2400, 1080}, {1440, 1080}};
    const MenuCase menus[] = {
        {"TitleMenu",
         {"NewGameButton", "ContinueButton", "SettingsButton", "CGGalleryButton", "TipsButton", "ExternalScriptsButton",
          "ExitButton"},
         {}},
        {"SettingsMenu",
         {"MessageSpeedRow/MessageSpeedSlider", "SkipModeRow/SkipModeDropdown", "MasterVolumeRow/MasterVolumeSlider",
          "MusicVolumeRow/MusicVolumeSlider", "EffectsVolumeRow/EffectsVolumeSlider",
          "VoiceVolumeRow/VoiceVolumeSlider", "ReturnButton"},
         {"LanguageRow/LanguageDropdown", "ScreenModeRow/ScreenModeDropdown", "ResolutionRow/ResolutionDropdown"}},
        {"CGGallery",
         {"GridPage/CGGrid/CG_Picture1", "GridPage/CGGrid/CG_Picture2", "GridPage/CGGrid/CG_Picture3",
          "GridPage/CGGrid/CG_Picture4", "GridPage/CGGrid/CG_Picture5", "GridPage/CGGrid/CG_Picture6",
          "GridPage/CGGrid/CG_Picture7", "GridPage/CGGrid/CG_Picture8", "GridPage/CGGrid/CG_Picture9",
          "GridPage/Pagination/PreviousPageButton", "GridPage/Pagination/NextPageButton", "ReturnButton"},
         {}},
        {"Tips", {"Items/Tips_Intro", "Items/Tips_Save", "Items/Tips_Skip", "Items/Tips_Secret", "ReturnButton"}, {}},
    };
    Start();
    for (const Size& screen : screens) {
        pf::Screen::SetSize(screen.width, screen.height);
        Frames(2);
        const std::string on = " on " + std::to_string(screen.width) + " x " + std::to_string(screen.height);
        for (const MenuCase& menu : menus) {
            IManagedUI* ui = Shown(menu.menu);
            ASSERT_NE(ui, nullptr) << menu.menu;
            ui->Show();
            Frames(4);
            if (std::string(menu.menu) == "CGGallery") RunUntil(GalleryShowsItsPictures);
            std::vector<std::string> paths;
            for (const std::string& control : menu.controls) paths.push_back(std::string(menu.menu) + "/" + control);
            for (const std::string& control : menu.ifShown)
                if (At(std::string(menu.menu) + "/" + control)->ActiveInHierarchy())
                    paths.push_back(std::string(menu.menu) + "/" + control);
            std::vector<ScreenBox> boxes;
            for (const std::string& path : paths) {
                ASSERT_NE(At(path), nullptr) << path;
                EXPECT_EQ(FingerMisses(path), "") << path << on;
                boxes.push_back(OnScreen(*At(path)));
                EXPECT_TRUE(boxes.back().Inside(static_cast<float>(screen.width), static_cast<float>(screen.height)))
                    << path << " reaches past the screen's edge" << on;
            }
            for (std::size_t a = 0; a < boxes.size(); ++a)
                for (std::size_t b = a + 1; b < boxes.size(); ++b)
                    EXPECT_FALSE(boxes[a].Overlaps(boxes[b])) << paths[a] << " overlaps " << paths[b] << on;
            if (std::string(menu.menu) != "TitleMenu") {
                FingerTap(std::string(menu.menu) + "/ReturnButton");
                RunUntil([&] { return !ui->IsVisible(); });
                // Closing the tips writes which were opened.
                RunUntil([] { return !State().GlobalStateSlotManager().IsSaving(); });
            }
            Frames(4);
        }
    }
    EXPECT_TRUE(errors.empty()) << errors.front();
}

// A finger opens the gallery and the tips from the title and picks there:
// an unlocked picture fills the screen, whose viewer a finger anywhere
// closes; an unlocked tip shows its details.
TEST_F(MenuFingersTest, AFingerOpensTheGalleryAndTheTipsFromTheTitleAndPicksThere) {
    Start();
    Engine::GetService<UnlockableManager>()->UnlockItem("CG/Picture2");
    Engine::GetService<UnlockableManager>()->UnlockItem("Tips/Save");
    auto& gallery = *dynamic_cast<CGGalleryPanel*>(Panel<ICGGalleryUI>());
    FingerTap("TitleMenu/CGGalleryButton");
    RunUntil([&] { return gallery.IsVisible(); });
    RunUntil(GalleryShowsItsPictures);
    EXPECT_EQ(gallery.grid->GetSlot("CG/Picture2")->thumbnailImage->texture()->Name(), "Unlockables/CG/Picture2");
    FingerTap("CGGrid/CG_Picture2");
    RunUntil([&] { return gallery.viewerPanel->IsVisible(); });
    Frames(4);
    for (const char* covered : {"CGGallery/ReturnButton", "CGGrid/CG_Picture1", "GridPage/Pagination/NextPageButton"})
        EXPECT_EQ(FingerMisses(covered).rfind("covered by Viewer at ", 0), 0u) << covered << ": " << FingerMisses(covered);
    FingerTap("CGGallery/ReturnButton"); // where the return button lies under the viewer
    RunUntil([&] { return !gallery.viewerPanel->IsVisible(); });
    EXPECT_TRUE(gallery.IsVisible()) << "the finger reached the viewer, not the return button below it";
    FingerTap("CGGallery/ReturnButton");
    RunUntil([&] { return !gallery.IsVisible(); });

    auto& tips = *dynamic_cast<TipsPanel*>(Panel<ITipsUI>());
    FingerTap("TitleMenu/TipsButton");
    RunUntil([&] { return tips.IsVisible(); });
    Frames(2);
    FingerTap("Items/Tips_Intro");
    EXPECT_EQ(tips.titleText->text(), "") << "a locked tip opens nothing";
    FingerTap("Items/Tips_Save");
    EXPECT_EQ(tips.titleText->text(), "Saving");
    EXPECT_EQ(tips.numberText->text(), "2");
    EXPECT_EQ(tips.descriptionText->text(), "Save often.");
    EXPECT_TRUE(errors.empty()) << errors.front();
}

// A dropdown of the settings opened by a finger lists its options below it,
// over the rows that follow, each taking a finger apart from the others; a
// finger on one chooses it.
TEST_F(MenuFingersTest, AnOpenedSettingsDropdownListsItsOptionsOverTheRowsBelowAndAFingerChoosesOne) {
    showTitle = false;
    Start();
    Panel<ISettingsUI>()->Show();
    Frames(4);
    const std::string dropdown = "SettingsMenu/SkipModeRow/SkipModeDropdown";
    ASSERT_EQ(FingerMisses(dropdown), "");
    FingerTap(dropdown);
    Frames(2);
    const Strings options = {"SkipModeDropdown/Dropdown List/Item 0: Read Only/Item Label",
                             "SkipModeDropdown/Dropdown List/Item 1: Everything/Item Label"};
    std::vector<ScreenBox> boxes;
    for (const std::string& option : options) {
        ASSERT_NE(At(option), nullptr) << option;
        EXPECT_EQ(FingerMisses(option), "") << option;
        boxes.push_back(OnScreen(*At(option)));
        EXPECT_TRUE(boxes.back().Inside(static_cast<float>(pf::Screen::Width()), static_cast<float>(pf::Screen::Height())))
            << option;
    }
    EXPECT_FALSE(boxes[0].Overlaps(boxes[1]));
    EXPECT_LT(boxes[0].max.y, OnScreen(*At(dropdown)).min.y + 1.f) << "the options hang below the dropdown";
    EXPECT_LT(boxes[1].min.y, OnScreen(*At("SettingsMenu/MasterVolumeRow/MasterVolumeSlider")).max.y)
        << "the options reach over the next rows, which they cover";
    FingerTap(options[1]);
    Frames(2);
    EXPECT_EQ(Player().SkipMode, PlayerSkipMode::Everything);
    EXPECT_EQ(At("SkipModeDropdown/Dropdown List"), nullptr) << "a choice closes the list";

    // A finger on a slider's track sets the value where it lands, which the
    // fill and the handle then show.
    const std::string voice = "SettingsMenu/VoiceVolumeRow/VoiceVolumeSlider";
    FingerTap(voice, 0.75f);
    EXPECT_NEAR(Engine::GetService<AudioManager>()->VoiceVolume(), 0.75f, 0.01f);
    const ScreenBox track = OnScreen(*At(voice));
    const ScreenBox fill = OnScreen(*At("VoiceVolumeSlider/Fill"));
    const ScreenBox handle = OnScreen(*At("VoiceVolumeSlider/Handle"));
    const float threeQuarters = track.min.x + (track.max.x - track.min.x) * 0.75f;
    EXPECT_NEAR(fill.min.x, track.min.x, 1.f);
    EXPECT_NEAR(fill.max.x, threeQuarters, 1.f);
    EXPECT_NEAR((handle.min.x + handle.max.x) * 0.5f, threeQuarters, 1.f);
    EXPECT_TRUE(errors.empty()) << errors.front();
}

} // namespace Kestrova::menufingerstest
