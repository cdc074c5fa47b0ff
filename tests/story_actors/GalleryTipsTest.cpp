// The stock CG gallery and tips panels through the whole engine: the
// gallery's slots from its two sources (a picture of the same local path
// listed once), locked and unlocked thumbnails, the viewer, pictures held
// only while shown; the tips listed from their document, locked, bold until
// opened, their details, and the opened ones kept over a restart.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/canvas/Button.h"
#include "platform/canvas/RawImage.h"
#include "platform/canvas/Text.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Texture.h"
#include "story/actors/menus/CGGalleryPanel.h"
#include "story/actors/menus/TipsPanel.h"
#include "story/engine/resources/ProjectResources.h"
#include "story/engine/resources/ResourceProviderManager.h"
#include "story/engine/unlockables/UnlockableManager.h"
#include "tests/story_actors/MenusStage.h"

namespace Kestrova::gallerytipstest {

using menustage::Strings;

// Each case sets its pictures or scripts first, then Start() brings the engine up, and the
// accessors below look up panels and services afresh on every call. The cases drive the menus
// through taps or direct calls, run frames until the loads and saves have caught up, and read the
// widgets back. The tips case goes through Item() again after Restart() instead of using the panel
// reference it took before.
class GalleryTipsTest : public menustage::MenusStage {
protected:
    // The panel is looked up by its interface and cast to the stock class. The cast gives null for
    // another implementation and the result is dereferenced unchecked, so this and Tips() need
    // Start() to have run with the stock panels.
    static CGGalleryPanel& Gallery() { return *dynamic_cast<CGGalleryPanel*>(Panel<ICGGalleryUI>()); }
    static TipsPanel& Tips() { return *dynamic_cast<TipsPanel*>(Panel<ITipsUI>()); }
    static UnlockableManager& Unlockables() { return *Engine::GetService<UnlockableManager>(); }
    static std::string Shown(CGGalleryGridSlot* slot) {
        const pf::Texture* texture = slot->thumbnailImage->texture();
        return texture ? texture->Name() : std::string("<none>");
    }
    static TipsListItem* Item(int index) { return Tips().ListItems()[static_cast<std::size_t>(index)].Get(); }
};

TEST_F(GalleryTipsTest, TheGalleryListsEachLocalPathOnceAndShowsOnlyUnlockedPicturesWhileVisible) {
    // Two roots feed the gallery, and a slot's id is the path without its root.
    // "Unlockables/CG/Dawn" and "Backgrounds/MainBackground/CG/Dawn" both come to "CG/Dawn", so
    // five paths make four slots, and Dawn keeps its Unlockables picture.
    Pictures({"Unlockables/CG/Dawn", "Unlockables/CG/Dusk", "Unlockables/CG/Night",
              "Backgrounds/MainBackground/CG/Dawn", "Backgrounds/MainBackground/CG/Rain"});
    showTitle = true;
    Start();
    CGGalleryPanel& gallery = Gallery();
    Strings ids;
    for (CGGalleryGridSlot* slot : gallery.grid->GetAllSlots()) ids.push_back(slot->UnlockableId());
    EXPECT_EQ(ids, (Strings{"CG/Dawn", "CG/Dusk", "CG/Night", "CG/Rain"})) << "the second Dawn is left out";
    EXPECT_EQ(gallery.CGCount(), 4);
    EXPECT_TRUE(At("TitleMenu/CGGalleryButton")->ActiveSelf()) << "there is something to show";
    CGGalleryGridSlot* dawn = gallery.grid->GetSlot("CG/Dawn");
    CGGalleryGridSlot* rain = gallery.grid->GetSlot("CG/Rain");
    // The loader's prefix tells which source a slot came from. Rain is only among the backgrounds,
    // so its loader works under that root and asks for plain "Rain".
    EXPECT_EQ(rain->textureLoader->PathPrefix, "Backgrounds/MainBackground/CG");

    // Only Dawn is unlocked before the first showing, so one opening covers both an unlocked and a
    // locked slot.
    Unlockables().UnlockItem("CG/Dawn");
    Tap("TitleMenu/CGGalleryButton");
    // Waits for Rain's thumbnail to leave the white texture; reading the names earlier could catch
    // that one instead of the lock picture.
    RunUntil([&] { return Shown(rain) != pf::Texture2D::WhiteTexture()->Name(); });
    Frames(2);
    EXPECT_EQ(Shown(dawn), "Unlockables/CG/Dawn");
    EXPECT_EQ(Shown(rain), dawn->lockedTexture->Name()) << "a locked slot shows the lock picture";
    EXPECT_TRUE(dawn->textureLoader->IsLoaded("Dawn"));

    // The locked slot is tapped while the viewer is still closed; after Dawn's tap an open viewer
    // would say nothing about Rain.
    Tap("CGGrid/CG_Rain");
    Frames(3);
    EXPECT_FALSE(gallery.viewerPanel->IsVisible()) << "a locked slot opens nothing";
    Tap("CGGrid/CG_Dawn");
    Frames(3);
    ASSERT_TRUE(gallery.viewerPanel->IsVisible());
    EXPECT_EQ(gallery.viewerImage->texture()->Name(), "Unlockables/CG/Dawn");
    Tap("CGGallery/Viewer");
    Frames(3);
    EXPECT_FALSE(gallery.viewerPanel->IsVisible()) << "a tap on the viewer closes it";

    Tap("CGGallery/ReturnButton");
    Frames(3);
    EXPECT_FALSE(gallery.IsVisible());
    EXPECT_FALSE(dawn->textureLoader->IsLoaded("Dawn")) << "pictures go with the gallery";
    // Unlocked meanwhile: the next showing updates the slot.
    Unlockables().UnlockItem("CG/Rain");
    // The slot pointers were taken before the gallery was hidden, so this showing has to refresh
    // the same slot objects, not build new ones.
    gallery.Show();
    RunUntil([&] { return Shown(rain) == "Backgrounds/MainBackground/CG/Rain"; });
    EXPECT_TRUE(errors.empty()) << errors.front();
}

// A gallery shown and the engine stopped before its pictures came in (a
// client closed while the gallery opens): the waiting loads end with the
// engine instead of holding their frames, their provider and its records
// for good, which the leak check at exit reports.
TEST_F(GalleryTipsTest, StoppingTheEngineWhilePicturesLoadEndsTheWaitingLoads) {
    Pictures({"Unlockables/CG/Dawn", "Unlockables/CG/Dusk", "Backgrounds/MainBackground/CG/Rain"});
    showTitle = true;
    Start();
    Unlockables().UnlockItem("CG/Dawn");
    auto* providers = Engine::GetService<ResourceProviderManager>();
    ASSERT_NE(providers, nullptr);
    // Built-in pictures that take far longer to come than the test runs.
    pf::AssetLoader::SetLoadFrames(100000);
    Gallery().Show();
    Frames(3);
    // Without this guard the case would also pass if no load were waiting when the engine stops,
    // and would prove nothing.
    ASSERT_TRUE(providers->IsAnyLoading()) << "the pictures are still on their way";
    Engine::Destroy();
    Frames(5);
    EXPECT_TRUE(errors.empty()) << errors.front();
}

// Each line is an id, then title, category and description parted by bars. "Bare" has a title
// alone. The doubled backslash puts a backslash and an n into the document, which the details
// panel later shows as a real line break.
constexpr const char* kTips =
    "Intro: Welcome | Basics | Tap to go on.\\nHold to skip.\n"
    "Bare: Just a title\n"
    "Secret: Hidden | Lore | Not yet.\n";

TEST_F(GalleryTipsTest, TipsReadLockedOrNumberedBoldUntilOpenedAndShowTheirPartsAndStayOpenedOverARestart) {
    Scripts({{"Text/Tips", kTips}});
    Start();
    TipsPanel& tips = Tips();
    ASSERT_EQ(tips.TipsCount(), 3);
    struct Row {
        const char* label;
        bool bold;
        bool interactable;
    };
    Unlockables().UnlockItem("Tips/Intro");
    Unlockables().UnlockItem("Tips/Bare");
    Frames(1);
    // "1. Welcome " keeps the space that stands before the bar in the document, while "2. Just a
    // title" has no bar and so no trailing space. The details title further down reads "Welcome"
    // without it.
    const Row rows[] = {{"1. Welcome ", true, true}, {"2. Just a title", true, true}, {"3. ???", false, false}};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(Item(i)->label->text(), rows[i].label) << i;
        EXPECT_EQ(Item(i)->label->fontStyle() == pf::canvas::FontStyle::Bold, rows[i].bold) << i;
        EXPECT_EQ(Item(i)->button->interactable(), rows[i].interactable) << i;
    }
    EXPECT_TRUE(At("ControlPanel/TipsButton")->ActiveSelf()) << "there are tips to show";
    Tap("ControlPanel/TipsButton");
    Frames(3);
    ASSERT_TRUE(tips.IsVisible());

    // The handler is called directly, past the button that is not interactable for a locked tip,
    // so its own refusal is what gets checked.
    tips.HandleItemClicked(*Item(2));
    EXPECT_EQ(tips.titleText->text(), "") << "a locked tip opens nothing";
    tips.HandleItemClicked(*Item(0));
    EXPECT_EQ(tips.titleText->text(), "Welcome");
    EXPECT_EQ(tips.numberText->text(), "1");
    EXPECT_EQ(tips.categoryText->text(), "Basics");
    EXPECT_EQ(tips.descriptionText->text(), "Tap to go on.\nHold to skip.");
    EXPECT_EQ(Item(0)->label->fontStyle(), pf::canvas::FontStyle::Normal) << "opened: no longer bold";
    EXPECT_TRUE(Item(0)->selectedIndicator->ActiveSelf());
    // Going from a full tip to one with only a title shows that the category and description of
    // the previous tip are emptied, not left standing.
    tips.HandleItemClicked(*Item(1));
    EXPECT_EQ(tips.titleText->text(), "Just a title");
    EXPECT_EQ(tips.categoryText->text(), "");
    EXPECT_EQ(tips.descriptionText->text(), "");
    EXPECT_FALSE(Item(0)->selectedIndicator->ActiveSelf());

    Tap("Tips/ReturnButton");
    RunUntil([&] { return !tips.IsVisible(); });
    const std::string global = data.path() + "/KestrovaData/Saves/GlobalSave.json";
    // The restart must not come before the opened tips are on disk. The file's existence is tested
    // before it is read, and its text is searched for the panel's state, since the file may exist
    // without it.
    RunUntil([&] {
        return pf::Files::Exists(global) &&
               pf::Files::ReadAllText(global).find("Kestrova.TipsPanel+TipsSelectedState") != std::string::npos;
    });
    Frames(3);
    Restart();
    EXPECT_EQ(Item(0)->label->fontStyle(), pf::canvas::FontStyle::Normal) << "opened before the restart";
    EXPECT_EQ(Item(1)->label->fontStyle(), pf::canvas::FontStyle::Normal);
    EXPECT_EQ(Item(2)->label->text(), "3. ???");
    Unlockables().UnlockItem("Tips/Secret");
    // No frame runs between the unlock and this check, so the label has to change within
    // UnlockItem() itself.
    EXPECT_EQ(Item(2)->label->text(), "3. Hidden ") << "an item unlocked later reads at once";
    EXPECT_EQ(Item(2)->label->fontStyle(), pf::canvas::FontStyle::Bold);
    EXPECT_TRUE(errors.empty()) << errors.front();
}

// No pictures or scripts are set before Start(), so both lists are empty while the title is still
// asked for.
TEST_F(GalleryTipsTest, WithNothingToShowTheTitleAndControlPanelButtonsHide) {
    showTitle = true;
    Start();
    EXPECT_EQ(Gallery().CGCount(), 0);
    EXPECT_EQ(Tips().TipsCount(), 0);
    EXPECT_FALSE(At("TitleMenu/CGGalleryButton")->ActiveSelf());
    EXPECT_FALSE(At("TitleMenu/TipsButton")->ActiveSelf());
    EXPECT_FALSE(At("ControlPanel/TipsButton")->ActiveSelf());
    EXPECT_TRUE(errors.empty()) << errors.front();
}

} // namespace Kestrova::gallerytipstest
