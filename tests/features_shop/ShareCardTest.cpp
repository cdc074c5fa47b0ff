// The share card base on the manual clock: a capture writes a dated JPEG to
// the data folder and moves it to the gallery, or shares it, with the
// buttons hidden only while the picture is taken; a picture that never
// appears ends the capture as a failure after the bounded wait; the back
// key waits for a running capture; closing deletes only this card's
// pictures.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/app/GameSceneTypes.h"
#include "core/ui/ZuUIManager.h"
#include "platform/engine/SceneManager.h"
#include "features/shop/share/ZuUI_Share.h"
#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/kits/Kits.h"
#include "platform/kits/Pictures.h"
#include "platform/lib/DateTime.h"
#include "platform/lib/Files.h"
#include "platform/lib/WallClock.h"
#include "platform/ui/Sprite.h"
#include "core/text/LocalizationDB.h"
#include "tests/support/EmptyScene.h"
#include "tests/support/RecordingMessageBox.h"
#include "tests/features_shop/RegisteredLoading.h"
#include "ui/UiRegistration.h"
#include "tests/support/TempDir.h"

namespace {

// Runs the share card without a server: TestCard counts calls to two of the card's hooks and can
// mark the first share as reported, so that a share goes straight to its capture. The fixture
// loads the lobby, builds the card with its three buttons, and watches the scripted pictures, the
// message box and the loading overlay. A test taps, lets Frames() carry the capture through its
// waits, and then checks files, messages and flags. Engine steps drive those waits while the
// manual wall clock names the files, so the two are moved separately.
class TestCard : public ZuUI_Share {
public:
    int infos = 0;
    int closes = 0;
    // The quest report is the development server's test; here the card is
    // one whose first share was reported already.
    void MarkReported() { _isSended = true; }

protected:
    void SetInfo() override { ++infos; }
    void _Close() override { ++closes; }
};

class ShareCardTest : public ::testing::Test {
protected:
    void SetUp() override {
        dwtest::StartInEmptyScene();
        // The card answers in the lobby's message box while the lobby is the scene.
        pf::SceneManager::RegisterScene(static_cast<int>(ZuE_GAMESCENE_TYPE::LobbyScene), "LobbyScene",
                                        [](pf::Scene&) {});
        // Loaded before the fixture creates its objects, because loading a scene removes the
        // objects of the one before.
        pf::SceneManager::LoadScene(static_cast<int>(ZuE_GAMESCENE_TYPE::LobbyScene));
        pf::Application::SetPersistentDataPath(folder.path());
        pictures = std::make_shared<pf::kits::ScriptedPictures>();
        pf::kits::Kits::SetPictureServices(pictures);
        RegisterUi();
        pf::SceneObject* global = pf::SceneObject::Create("UIG_Global");
        box = global->AddComponent<dwtest::RecordingMessageBox>();
        ZuUIManager::Instance().RegisterGlobalUI(ZuE_UI_SCENE::G_MessageBox, box);
        // The empty scene counts as the start scene, which has overlays of its own.
        ZuUIManager::Instance().set_p_s_messageBox(box);
        loading = pf::Ref<ZuUIG_Loading>(shoptest::InstallRegisteredLoading());
        // A fatal failure here makes the test framework skip the test body, so the tests can use
        // loading without checking it.
        ASSERT_TRUE(loading);

        pf::SceneObject* root = pf::SceneObject::Create("UIL_Share");
        for (const char* name : {ZuUI_Share::BUTTON_CLOSE, ZuUI_Share::BUTTON_SHARE, ZuUI_Share::BUTTON_CAPTURE})
        {
            pf::SceneObject* button = pf::SceneObject::Create(name);
            button->SetParentObject(root);
            buttons.push_back(button);
        }
        card = root->AddComponent<TestCard>();
        // The callback counts how often this showing of the card ends.
        card->Show([this] { ++ends; });
    }
    void TearDown() override { pf::Application::Reset(); }

    // Frames of the game clock; each time the overlay comes up is counted.
    void Frames(int count, float dt = 0.1f) {
        for (int i = 0; i < count; ++i) {
            engine.Step(dt);
            const bool up = loading && loading->p_isLoading();
            // Counts only the change from hidden to shown, so an overlay that stays up for ten
            // frames counts once. One that came and went within a single step would not be seen.
            if (up && !wasLoading) ++loadingShows;
            wasLoading = up;
        }
    }
    // Looks at each button's own flag, so hiding the card's root does not make the buttons count
    // as hidden. The pointers belong to the fixture's scene, so this must not be called after
    // another scene is loaded.
    bool ButtonsShown() const {
        for (pf::SceneObject* button : buttons)
            if (!button->ActiveSelf()) return false;
        return true;
    }
    // Keeps the order in which the messages were shown, so back() is the latest.
    std::vector<std::string> Messages() const {
        std::vector<std::string> texts;
        for (const auto& shown : box->shown) texts.push_back(shown.message);
        return texts;
    }

    // Declared first, so it is built before the other members and destroyed after them.
    pf::Engine engine;
    dwtest::TempDir folder;
    // Gives the first picture the time 05-06-07 in its name; each test advances it before another
    // capture that needs a different name.
    pf::ManualWallClock clock{pf::DateTime(2027, 3, 4, 5, 6, 7, pf::DateTimeKind::Local)};
    std::shared_ptr<pf::kits::ScriptedPictures> pictures;
    dwtest::RecordingMessageBox* box = nullptr;
    pf::Ref<ZuUIG_Loading> loading; // gone with the scene that holds it
    bool wasLoading = false;
    int loadingShows = 0;
    std::vector<pf::SceneObject*> buttons;
    TestCard* card = nullptr;
    int ends = 0;
};

TEST_F(ShareCardTest, ACaptureHidesTheButtonsWritesADatedPictureAndMovesItToTheGallery) {
    EXPECT_EQ(card->infos, 1);
    ASSERT_TRUE(ButtonsShown());
    card->OnClick_Capture();
    EXPECT_TRUE(card->p_calledCaptureScreenshot());
    EXPECT_FALSE(ButtonsShown()) << "the picture is taken without them";
    // Tapped while the first capture runs. One saved path and one showing of the overlay below
    // prove that it started nothing.
    card->OnClick_Capture();
    Frames(12);
    const std::string expected = folder / "YvScreenshot_2027-03-04_05-06-07.jpg";
    ASSERT_EQ(pictures->saved, std::vector<std::string>{expected}) << "a second tap while capturing is refused";
    // The scripted gallery records the path and leaves the file in place, so both can be checked.
    EXPECT_TRUE(pf::Files::Exists(expected));
    EXPECT_TRUE(pictures->shared.empty());
    EXPECT_EQ(Messages(), std::vector<std::string>{"SB_SHARE_FILESAVE_01"});
    EXPECT_TRUE(ButtonsShown());
    EXPECT_EQ(loadingShows, 1);
    EXPECT_FALSE(loading->p_isLoading());
    EXPECT_FALSE(card->p_calledCaptureScreenshot());
}

TEST_F(ShareCardTest, AShareHandsThePictureOnAndOnlyItsFailureIsAnnounced) {
    // Otherwise the first share would wait for the quest report, and nothing answers that here.
    card->MarkReported();
    card->OnClick_Share();
    Frames(12);
    ASSERT_EQ(pictures->shared.size(), 1u);
    // Unlike a capture saved to the gallery, a share that succeeds shows no message.
    EXPECT_TRUE(Messages().empty());

    // The service still records the call when it reports failure, which is why the shared count
    // below rises to 2.
    pictures->ok = false;
    clock.Advance(pf::TimeSpan::FromSeconds(1));
    card->OnClick_Share();
    Frames(12);
    EXPECT_EQ(pictures->shared.size(), 2u);
    EXPECT_EQ(Messages(), std::vector<std::string>{"SB_SHARE_SAVEFAIL_ANDROID"});
    EXPECT_FALSE(card->p_calledCaptureScreenshot());
}

TEST_F(ShareCardTest, APictureThatNeverAppearsEndsTheCaptureAtTheTimeOut) {
    // A data folder that does not exist: the capture cannot be written.
    pf::Application::SetPersistentDataPath(folder / "missing");
    card->OnClick_Capture();
    Frames(5); // end of frame, the 0.3 s wait, the overlay
    ASSERT_TRUE(loading->p_isLoading());
    // Just below the time-out the capture still waits, and the back key
    // keeps the card open.
    Frames(48);
    // 5 + 48 frames of 0.1 s make 5.3 s since the tap.
    EXPECT_TRUE(card->p_calledCaptureScreenshot());
    EXPECT_FALSE(card->OnBack());
    EXPECT_TRUE(card->IsShown());
    // Brings the total to 5.6 s, so the time-out must fall between 5.3 s and 5.6 s after the tap.
    // If the wait or the frame length changes, both frame counts have to follow.
    Frames(3);
    EXPECT_FALSE(card->p_calledCaptureScreenshot());
    EXPECT_FALSE(loading->p_isLoading());
    EXPECT_TRUE(ButtonsShown());
    EXPECT_EQ(Messages(), std::vector<std::string>{"SB_SHARE_SAVEFAIL_ANDROID"});
    EXPECT_TRUE(pictures->saved.empty());
    // With the capture over, the same key that was refused above closes the card.
    EXPECT_TRUE(card->OnBack());
    EXPECT_FALSE(card->IsShown());
}

TEST_F(ShareCardTest, ClosingDeletesOnlyThePicturesThisCardWrote) {
    // A JPEG in the card's own folder, so deleting by folder or by file extension would remove it
    // and fail the test.
    const std::string other = folder / "wallpaper_keep.jpg";
    pf::Files::WriteAllText(other, "a picture the app keeps");
    card->OnClick_Capture();
    Frames(12);
    // Without a new time the second picture would get the first one's name, and there would be no
    // two files to delete.
    clock.Advance(pf::TimeSpan::FromSeconds(2));
    card->OnClick_Capture();
    Frames(12);
    ASSERT_EQ(card->p_capturedFiles().size(), 2u);
    // A copy, because closing empties the card's own list before the paths are looked up.
    const std::vector<std::string> written = card->p_capturedFiles();

    EXPECT_TRUE(card->OnBack());
    EXPECT_EQ(card->closes, 1);
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(card->IsShown());
    for (const std::string& path : written) EXPECT_FALSE(pf::Files::Exists(path)) << path;
    EXPECT_TRUE(pf::Files::Exists(other));
    EXPECT_TRUE(card->p_capturedFiles().empty());
}

TEST_F(ShareCardTest, ClosingDuringACaptureHidesTheOverlayAndClearsTheFlag) {
    card->OnClick_Capture();
    // 0.5 s is past the 0.3 s wait, so the overlay is up, but the capture has not ended yet.
    Frames(5);
    ASSERT_TRUE(loading->p_isLoading());
    card->Close();
    EXPECT_FALSE(loading->p_isLoading());
    EXPECT_FALSE(card->p_calledCaptureScreenshot());
    // As many frames as a whole capture gets in the other tests, so a stopped one that went on
    // would have saved its picture by now.
    Frames(12);
    EXPECT_TRUE(pictures->saved.empty()) << "the stopped capture does not resume";
    // The capture had hidden the buttons and was stopped before it could bring them back, so
    // showing the card again has to do it.
    card->Show();
    EXPECT_TRUE(ButtonsShown());
}

TEST_F(ShareCardTest, TheGalleryAsksForTheStoragePermissionAndARefusalDeletesThePicture) {
    pictures->permission = false;
    card->OnClick_Capture();
    Frames(12);
    EXPECT_EQ(pictures->asks, 1);
    ASSERT_EQ(pictures->saved.size(), 1u) << "granted: the picture is moved";
    EXPECT_EQ(Messages(), std::vector<std::string>{"SB_SHARE_FILESAVE_01"});

    // Taken away again so that the second capture has to ask too; with grantOnAsk off, this time
    // the answer is a refusal.
    pictures->permission = false;
    pictures->grantOnAsk = false;
    clock.Advance(pf::TimeSpan::FromSeconds(1));
    card->OnClick_Capture();
    Frames(12);
    EXPECT_EQ(pictures->asks, 2);
    EXPECT_EQ(pictures->saved.size(), 1u);
    EXPECT_EQ(Messages().back(), "SB_SHARE_SAVEFAIL_ANDROID");
    // The name of the refused picture: the clock's 05:06:07 plus the one second advanced above.
    EXPECT_FALSE(pf::Files::Exists(folder / "YvScreenshot_2027-03-04_05-06-08.jpg"));
    // Only the first picture is still listed, so closing the card would not look for the refused
    // one.
    EXPECT_EQ(card->p_capturedFiles().size(), 1u);
    EXPECT_FALSE(card->p_calledCaptureScreenshot());
}

TEST_F(ShareCardTest, OutsideTheLobbyAndTheBattleOnlyAFailureIsAnnounced) {
    // The fixture's card, buttons and box must not be used after this. The loading reference tests
    // false once its object is gone, which lets Frames() go on working.
    pf::SceneManager::LoadScene(0); // the start scene: the fixture's objects go
    pf::SceneObject* global = pf::SceneObject::Create("UIG_Global_Start");
    // Messages() reads through box, so it has to point at the new scene's box before anything is
    // checked.
    box = global->AddComponent<dwtest::RecordingMessageBox>();
    ZuUIManager::Instance().set_p_s_messageBox(box);
    pf::SceneObject* root = pf::SceneObject::Create("UIL_Share_Start");
    auto* other = root->AddComponent<TestCard>();
    other->Show();
    other->OnClick_Capture();
    Frames(12);
    ASSERT_EQ(pictures->saved.size(), 1u);
    EXPECT_TRUE(Messages().empty()) << "a saved picture is not announced here";
    EXPECT_FALSE(other->p_calledCaptureScreenshot());
    pictures->ok = false;
    clock.Advance(pf::TimeSpan::FromSeconds(1));
    other->OnClick_Capture();
    Frames(12);
    EXPECT_TRUE(Messages().empty()) << "a failure goes to the battle's popup, not the lobby's box";
    // The flag must clear here as well, although no message was shown, or the card would refuse
    // later taps.
    EXPECT_FALSE(other->p_calledCaptureScreenshot());
}

TEST_F(ShareCardTest, TheQRCodeFollowsTheTextLanguage) {
    // The language is static and shared with other tests, so it is put back at the end. The loop
    // uses EXPECT, so a mismatch does not skip that.
    const SupportLanguage saved = LocalizationDB::language;
    struct Case {
        SupportLanguage language;
        const char* sprite;
    };
    for (const Case& c : {Case{SupportLanguage::ChineseSimplified, ZuUI_Share::QR_CHINA},
                          Case{SupportLanguage::ChineseTraditional, ZuUI_Share::QR_GLOBAL},
                          Case{SupportLanguage::Korean, ZuUI_Share::QR_GLOBAL}}) {
        LocalizationDB::language = c.language;
        pf::SceneObject* root = pf::SceneObject::Create("UIL_Share_QR");
        pf::SceneObject* qr = pf::SceneObject::Create(ZuUI_Share::SPRITE_QR);
        qr->SetParentObject(root);
        auto* sprite = qr->AddComponent<pf::ui::Sprite>();
        // Added after the sprite is in place, because the card picks its picture when it starts,
        // in the one frame below. Each language gets a new card for the same reason.
        root->AddComponent<TestCard>();
        Frames(1); // the card's start
        EXPECT_EQ(sprite->SpriteName(), c.sprite);
    }
    LocalizationDB::language = saved;
}

} // namespace
