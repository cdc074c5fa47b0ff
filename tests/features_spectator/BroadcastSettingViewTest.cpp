// The older lobby's broadcast setting view against the development server
// (devserver/routes/broadcast.py, lobby_init.py): filled after the streamer's
// own room has loaded, from the defaults and then from that room; the byte
// limits, the concept limit and order, the refusals that send nothing, and a
// registration and removal through the broadcast manager.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "features/spectator/broadcast/BroadcastSettingRules.h"
#include "features/spectator/broadcast/BroadcastSettingView.h"
#include "platform/lib/Json.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Label.h"
#include "platform/ui/Toggle.h"
#include "tests/features_spectator/BroadcastSettingFixture.h"
#include "ui/base/ButtonProperty.h"
#include "ui/studio/OvikComboBox.h"
#include "ui/studio/OvikTweenButton.h"

namespace {

using SettingView = BroadcastSettingView;

// The fixture opens the panel as the lobby would, drives it through its own widgets and handlers,
// and reads back both what the form shows and what reached the server. Members such as server,
// popup, overlay and box come from the base fixture.
class BroadcastSettingViewTest : public dwtest::BroadcastSettingFixture {
protected:
    // The streamer's record (and own room) set on the server, the view open and filled.
    SettingView* Open(const char* broadcast = R"({"myRoomEndsInMs": 3600000})",
               const std::function<void(pf::SceneObject&)>& arrange = {}) {
        // The server must hold the record before the panel opens, because opening is what loads
        // the own room.
        dwtest::DevControl(*server, "/_dev/lobby/broadcast", broadcast);
        SettingView* view = MakeView<SettingView>(SettingView::TEMPLATE_NAME, arrange);
        // A fatal gtest assertion needs a void function, so a failed build of the view comes back
        // as null and each caller asserts on the pointer.
        if (!view) return nullptr;
        popup->open(BigPopupCategory::BroadcastSettingView);
        // Two conditions end the wait: the title is empty until the form is filled, and the
        // overlay covers the running request. A timeout records a failure here but still returns
        // the view.
        EXPECT_TRUE(StepUntil([&] { return !view->titleInput->Value().empty() && !overlay->shown; }));
        return view;
    }
    // Gives the numbers of the toggles that are on, in the order of the form's list and not in the
    // order they were ticked.
    std::vector<int> OnOptions(const SettingView* view) const {
        std::vector<int> on;
        for (const auto& toggle : view->conceptToggleList)
            if (toggle->Value()) on.push_back(toggle->GetComponent<ButtonProperty>()->optionNumber);
        return on;
    }
    // Turns toggles on one after the other in the order given, which matters because the concept
    // limit depends on how many are on already. A number without a toggle is passed over silently.
    static void Tick(SettingView* view, std::initializer_list<int> options) {
        for (int option : options)
            for (const auto& toggle : view->conceptToggleList)
                if (toggle->GetComponent<ButtonProperty>()->optionNumber == option) toggle->Set(true, true);
    }
    // Walks the server's request list to its end and overwrites on each match, so the last
    // registration in the list wins. Without a match the result is nullopt, which the callers
    // assert on before reading a field.
    std::optional<pf::JsonValue> LastRegistration() const {
        const pf::JsonValue all = pf::JsonValue::Parse(dwtest::DevControl(*server, "/_dev/requests"));
        const std::string path = "/broadcast/addRoomInfo/" + std::to_string(userNum);
        std::optional<pf::JsonValue> sent;
        for (std::size_t i = 0; i < all.Size(); ++i)
            if (all.At(i).Get("path").IsString() && all.At(i).Get("path").AsString() == path)
                sent = all.At(i).Get("body");
        return sent;
    }
    // The combo box is read and set by row text, so the tests turn a language code into its text
    // here.
    std::string Desc(int language) const { return Duskwarden::Model::BroadcastTypeExtension::ConvertLanguageDesc(language); }
};

// The empty record gives the player no room, so what the form shows afterwards comes from the
// defaults alone.
TEST_F(BroadcastSettingViewTest, OpensWithThePlayersDefaultsAndTheLanguageRowsInTheirOrder) {
    SettingView* view = Open("{}");
    ASSERT_TRUE(view);
    EXPECT_TRUE(view->isOpend);
    EXPECT_EQ(view->titleInput->Value(),
              LocalizationDB::StringFormat("VOZU_YVLive_BCSetting_Title_Guide", ZuPlayerInfo::Get().p_user()->nickname));
    EXPECT_EQ(view->platformInput->Value(), "");
    EXPECT_EQ(view->addressInput->Value(), "");
    EXPECT_TRUE(OnOptions(view).empty());
    EXPECT_EQ(view->languageCode, static_cast<int>(SupportLanguage::English));
    EXPECT_EQ(view->languageComboBox->SelectedItem(), Desc(static_cast<int>(SupportLanguage::English)));
    std::vector<std::string> rows;
    // The rows do not follow the numeric order of the codes, so the expected order is spelled out.
    // Code 99 closes the list as the row for other languages.
    for (int code : {1, 3, 10, 9, 2, 4, 6, 99}) rows.push_back(Desc(code));
    EXPECT_EQ(view->languageComboBox->GetItemNames(), rows);
    EXPECT_EQ(rows.back(), LocalizationDB::Dynamic("VOZU_YVLive_List_Language_etc"));
    EXPECT_TRUE(view->releaseButton->mGray) << "the own room is not in the directory";

    // The decorations follow the list.
    view->languageComboBox->Show();
    EXPECT_FALSE(view->closeDeco->ActiveSelf());
    EXPECT_TRUE(view->openDeco->ActiveSelf());
    view->languageComboBox->Hide();
    EXPECT_TRUE(view->closeDeco->ActiveSelf());
    EXPECT_FALSE(view->openDeco->ActiveSelf());
}

// The own room's load is made to fail, and the panel has to stay open without falling back to the
// defaults.
TEST_F(BroadcastSettingViewTest, AFailedLoadOfTheOwnRoomLeavesTheViewShownAndUnfilled) {
    const std::string path = "/broadcast/getInfo/" + std::to_string(userNum);
    dwtest::DevControl(*server, "/_dev/lobby/fail", R"({"path": ")" + path + R"("})");
    // Open() is not used here, because it waits for a filled title and this one stays empty.
    SettingView* view = MakeView<SettingView>(SettingView::TEMPLATE_NAME);
    ASSERT_TRUE(view);
    // The counter starts from zero just before opening. A hidden overlay alone would also be true
    // before the request began; one show followed by hiding means that the request has come and
    // gone.
    overlay->shows = 0;
    popup->open(BigPopupCategory::BroadcastSettingView);
    ASSERT_TRUE(StepUntil([&] { return overlay->shows == 1 && !overlay->shown; })) << "the request has come back";
    dwtest::DevControl(*server, "/_dev/lobby/fail", R"({"path": ""})");
    EXPECT_TRUE(view->isOpend);
    EXPECT_TRUE(view->gameObject()->ActiveSelf());
    EXPECT_EQ(view->titleInput->Value(), "") << "the defaults wait for the own room";
    EXPECT_TRUE(popup->IsOpened(false));
}

// The limits are 50 bytes for the title and 14 for the platform, counted in EUC-KR although the
// strings here are UTF-8.
TEST_F(BroadcastSettingViewTest, TitleAndPlatformAreCutToTheirEucKrBytesAsTheyChange) {
    SettingView* view = Open();
    ASSERT_TRUE(view);
    auto repeat = [](const std::string& unit, int n) {
        std::string s;
        for (int i = 0; i < n; ++i) s += unit;
        return s;
    };
    // One Hangul syllable: three bytes in UTF-8, two in EUC-KR. So 26 of them count as 52 bytes
    // and are cut to 25 (50 bytes), and 8 count as 16 and are cut to 7 (14 bytes).
    const std::string ga = "\xEA\xB0\x80";
    // Each case pairs an input with its own counter label; the label is expected to show the size
    // after the cut, not the size typed.
    struct Case {
        pf::ui::InputField* input;
        pf::ui::Label* count;
        std::string typed, kept, label;
    } cases[] = {
        {view->titleInput.Get(), view->titleCountLable.Get(), repeat("a", 50), repeat("a", 50), "50/50 byte"},
        {view->titleInput.Get(), view->titleCountLable.Get(), repeat("a", 51), repeat("a", 50), "50/50 byte"},
        {view->titleInput.Get(), view->titleCountLable.Get(), repeat(ga, 26), repeat(ga, 25), "50/50 byte"},
        {view->platformInput.Get(), view->platformCountLabel.Get(), repeat(ga, 8), repeat(ga, 7), "14/14 byte"},
        {view->platformInput.Get(), view->platformCountLabel.Get(), "Twitch", "Twitch", "6/14 byte"},
    };
    for (const Case& c : cases) {
        // No frame is stepped before the checks, so the cut and the new label must both be done by
        // the time SetValue returns.
        c.input->SetValue(c.typed);
        EXPECT_EQ(c.input->Value(), c.kept);
        EXPECT_EQ(c.count->Text(), c.label);
    }
}

TEST_F(BroadcastSettingViewTest, TogglesFollowTheirConceptNumbersAndAFifthTurnsItselfOff) {
    // The toggles placed in reverse: the form still reads them by their numbers.
    SettingView* view = Open(R"({"myRoomEndsInMs": 3600000})", [](pf::SceneObject& go) {
        pf::Transform* concepts = go.transform()->Find("Concept");
        const int n = concepts->ChildCount();
        // Moving the last child to index i on each pass reverses the order: A B C becomes C A B,
        // then C B A.
        for (int i = 0; i < n; ++i) concepts->GetChild(n - 1)->SetSiblingIndex(i);
    });
    ASSERT_TRUE(view);
    ASSERT_EQ(view->conceptToggleList.size(), 8u);
    EXPECT_EQ(view->conceptToggleList.front()->GetComponent<ButtonProperty>()->optionNumber, 1);

    // Ticked as 8, 5, 3 but written as 3, 5, 8: the text follows the concept numbers and not the
    // order of ticking.
    Tick(view, {8, 5, 3});
    EXPECT_EQ(view->MakeConceptList(), "Team,Walkthrough,Cam");
    // With three on already, 1 becomes the fourth and stays, while 6 would be the fifth and is
    // switched off. The earlier four are untouched.
    Tick(view, {1, 6});
    EXPECT_EQ(OnOptions(view), (std::vector<int>{1, 3, 5, 8})) << "the fifth went off again";
    EXPECT_TRUE(Logged("[BroadcastSettingView.OnChangeConceptToggle] Check Over ==> Max 5"));
    // The first entry is concept 1. Turning it off leaves 3, 5 and 8, so 6 now fits as the fourth.
    view->conceptToggleList[0]->Set(false, true);
    Tick(view, {6});
    EXPECT_EQ(view->MakeConceptList(), "Team,Walkthrough,Gacha,Cam") << "a freed place takes another";

    // A null toggle must end in a log line and not in a dereference.
    view->OnChangeConceptToggle(nullptr);
    EXPECT_TRUE(Logged("[BroadcastSettingView.OnChangeConceptToggle] selectToggle is Null"));
}

// The checks run title, platform, address, and the first failure ends the click. The first case
// breaks all three rules and still shows the title's box alone.
TEST_F(BroadcastSettingViewTest, RefusedEntriesShowTheirBoxInOrderAndSendNothing) {
    SettingView* view = Open();
    ASSERT_TRUE(view);
    MarkRequests();
    struct Case {
        const char* title;
        const char* platform;
        const char* address;
        const char* key;
    } cases[] = {
        {"", "", "ftp://live.example", "VOZU_YVLive_BCSetting_Popup_Rejected_Title"},
        {"mine", "", "https://live.example/me", "VOZU_YVLive_BCSetting_Popup_Rejected_Platform"},
        {"mine", "Twitch", "ftp://live.example/me", "VOZU_YVLive_BCSetting_Popup_Rejected_URL1"},
        {"mine", "Twitch", "/relative/me", "VOZU_YVLive_BCSetting_Popup_Rejected_URL1"},
        {"mine", "Twitch", "", "VOZU_YVLive_BCSetting_Popup_Rejected_URL1"},
        {"mine", "Twitch", "http:// ", "VOZU_YVLive_BCSetting_Popup_Rejected_URL1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.address);
        view->titleInput->SetValue(c.title);
        view->platformInput->SetValue(c.platform);
        view->addressInput->SetValue(c.address);
        view->OnClickRegistRoomButton();
        // Comparing with a list of one also proves that a click shows no second box, and that
        // nothing is left over from the case before.
        EXPECT_EQ(TakeBoxes(), std::vector<std::string>{c.key});
        EXPECT_EQ(view->addressInput->Value(), c.address) << "entries stay as typed";
    }
    EXPECT_EQ(Received("/broadcast/addRoomInfo/" + std::to_string(userNum)), 0);
}

// The title keeps its default and the other two entries are valid, so the missing streamer record
// is the one reason left for refusing. That reason goes to the log and not to a box.
TEST_F(BroadcastSettingViewTest, APlayerWithoutAStreamerRecordIsOnlyLogged) {
    SettingView* view = Open("{}");
    ASSERT_TRUE(view);
    MarkRequests();
    view->platformInput->SetValue("Twitch");
    view->addressInput->SetValue("https://live.example/me");
    view->OnClickRegistRoomButton();
    EXPECT_TRUE(Logged("[BroadcastSettingView.OnClickRegistRoomButton] User is Not Streamer"));
    EXPECT_TRUE(box->shown.empty());
    EXPECT_EQ(Received("/broadcast/addRoomInfo/" + std::to_string(userNum)), 0);
}

TEST_F(BroadcastSettingViewTest, ARegisteredRoomIsSentShownAgainAtTheNextOpenAndRemoved) {
    SettingView* view = Open();
    ASSERT_TRUE(view);
    // Set to true beforehand so that the later check for false shows a change made by registering.
    // Removing the room turns it back to true.
    ZuPlayerInfo::Get().broadcastAlarmOff = true;
    view->titleInput->SetValue("older run");
    view->platformInput->SetValue("Twitch");
    view->addressInput->SetValue("https://live.example/older");
    view->languageComboBox->SelectItem(Desc(static_cast<int>(SupportLanguage::Korean)));
    EXPECT_EQ(view->languageCode, static_cast<int>(SupportLanguage::Korean));
    // Ticked as 3 then 1, yet sent as "Rank,Team", in the order of the concept numbers.
    Tick(view, {3, 1});
    view->OnClickRegistRoomButton();
    ASSERT_TRUE(StepUntil([&] { return !box->shown.empty(); })) << "the manager's confirmation";
    box->AnswerLast(ZuE_MESSAGE_BOX_CONFIRM_TYPE::OK);
    ASSERT_TRUE(StepUntil([&] { return ZuBroadcastManager::Instance().IsExistMyRoom(); })) << "listed again";
    EXPECT_FALSE(ZuPlayerInfo::Get().broadcastAlarmOff);
    const std::optional<pf::JsonValue> sent = LastRegistration();
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->Get("ttl").AsString(), "older run");
    EXPECT_EQ(sent->Get("lanc").AsString(), "ko");
    EXPECT_EQ(sent->Get("conc").AsString(), "Rank,Team");
    // The times are in milliseconds, so a registered room runs for 7,200,000 ms, two hours from
    // its start, whatever the hour in the server's record says.
    EXPECT_EQ(sent->Get("eddtm").AsInt64() - sent->Get("stdtm").AsInt64(), 2 * 3600 * 1000);

    // Closed and opened again: the defaults, then the saved room.
    popup->OnClickClose();
    engine.Step(0.5f);
    // Emptied so that the wait after the removal click sees the removal's own box and not the one
    // left from registering.
    box->shown.clear();
    popup->open(BigPopupCategory::BroadcastSettingView);
    ASSERT_TRUE(StepUntil([&] { return view->titleInput->Value() == "older run" && !overlay->shown; }));
    EXPECT_EQ(view->platformInput->Value(), "Twitch");
    EXPECT_EQ(view->addressInput->Value(), "https://live.example/older");
    EXPECT_EQ(view->languageCode, static_cast<int>(SupportLanguage::Korean));
    EXPECT_EQ(view->languageComboBox->SelectedItem(), Desc(static_cast<int>(SupportLanguage::Korean)));
    EXPECT_EQ(OnOptions(view), (std::vector<int>{1, 3})) << "exactly the toggles of Rank and Team";
    EXPECT_FALSE(view->releaseButton->mGray) << "the own room is listed";

    view->OnClickReleseRoomButton();
    ASSERT_TRUE(StepUntil([&] { return !box->shown.empty(); }));
    box->AnswerLast(ZuE_MESSAGE_BOX_CONFIRM_TYPE::OK);
    ASSERT_TRUE(StepUntil([&] { return !ZuBroadcastManager::Instance().IsExistMyRoom(); }));
    EXPECT_TRUE(ZuPlayerInfo::Get().broadcastAlarmOff);
}

// Spanish is not among the rows of the language list, so no row can be selected, but the code
// itself must survive up to the registration.
TEST_F(BroadcastSettingViewTest, ALanguageWithoutARowLeavesNoChoiceAndRegistersItsOwnCode) {
    // Set before the view opens, because the form takes its default language from here.
    LocalizationDB::language = SupportLanguage::Spanish;
    SettingView* view = Open("{}");
    ASSERT_TRUE(view);
    EXPECT_EQ(view->languageComboBox->SelectedItem(), "");
    EXPECT_EQ(view->languageCode, static_cast<int>(SupportLanguage::Spanish));
    // A streamer record without a listed room, loaded behind the open form.
    dwtest::DevControl(*server, "/_dev/lobby/broadcast", R"({"myRoomEndsInMs": 3600000})");
    bool loaded = false;
    // Loaded through the manager and not by reopening the panel, so the player becomes a streamer
    // while the form keeps its Spanish default.
    ZuBroadcastManager::Instance().LoadMyBroadcastRoom([&] { loaded = true; });
    ASSERT_TRUE(StepUntil([&] { return loaded; }));
    view->titleInput->SetValue("en vivo");
    view->platformInput->SetValue("Twitch");
    view->addressInput->SetValue("https://live.example/es");
    view->OnClickRegistRoomButton();
    ASSERT_TRUE(StepUntil([&] { return !box->shown.empty(); }));
    // The box is left unanswered: the request has already reached the server by the time the box
    // shows.
    const std::optional<pf::JsonValue> sent = LastRegistration();
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->Get("lanc").AsString(), "es");
    EXPECT_EQ(sent->Get("conc").AsString(), "");
}

// Six names are saved, five of them known. The form fills its toggles in number order, so Cam,
// number 8, is the one left off although it stands first in the saved text.
TEST_F(BroadcastSettingViewTest, ASavedRoomWithMoreThanFourConceptsTurnsOnTheFirstFour) {
    dwtest::DevControl(*server, "/_dev/lobby/broadcast", R"({"myRoomEndsInMs": 3600000})");
    bool loaded = false;
    ZuBroadcastManager::Instance().LoadMyBroadcastRoom([&] { loaded = true; });
    ASSERT_TRUE(StepUntil([&] { return loaded; }));
    BroadcastSettingRules::BroadcastRoom room = BroadcastSettingRules::MakeRoom(
        "wide", "Twitch", "https://live.example/wide", "th", "Cam,Bogus,Event,Gacha,Rank,Normal");
    bool registered = false;
    // Registered through the manager directly, because the form itself would not let a fifth
    // concept stay on.
    ZuBroadcastManager::Instance().CreateRoom(room, [&] { registered = true; });
    ASSERT_TRUE(StepUntil([&] { return !box->shown.empty(); }));
    box->AnswerLast(ZuE_MESSAGE_BOX_CONFIRM_TYPE::OK);
    // The callback is awaited after the box is answered, so the room is registered before the form
    // opens and loads it.
    ASSERT_TRUE(StepUntil([&] { return registered; }));

    SettingView* view = Open();
    ASSERT_TRUE(view);
    // Open() returns as soon as the title is not empty, which the default title already satisfies,
    // so the saved title needs its own wait.
    ASSERT_TRUE(StepUntil([&] { return view->titleInput->Value() == "wide"; }));
    EXPECT_EQ(OnOptions(view), (std::vector<int>{1, 2, 6, 7})) << "in the form's order; the unknown name skipped";
    EXPECT_EQ(view->languageCode, static_cast<int>(SupportLanguage::Thai));
}

} // namespace
