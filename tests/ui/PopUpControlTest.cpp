// The generic popup built from its template in the lobby scene, its blocks
// made from descriptions, and its buttons, backdrop and close button touched
// through the UI camera, frame by frame on the manual clock.
#include "tests/support/CoreRoleDoubles.h"
#include "tests/support/GlobalScreens.h"
#include "ui/popup/PopUpControl.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/app/GameSceneTypes.h"
#include "core/app/ZuGameManager.h"
#include "core/app/ZuObjectFinder.h"
#include "platform/engine/Input.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Template.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/Transform.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "tests/ui/GlobalScreenFixture.h"
#include "ui/popup/PopupBlocks.h"
#include "ui/popup/PopupBuilders.h"
#include "ui/popup/PopupInfos.h"
#include "ui/studio/OvikTweenButton.h"

namespace {

using namespace Duskwarden::Model;
using Strings = std::vector<std::string>;

// Builds one popup from its template and lets the tests show content on it, touch it and read back
// the outcome. A callback made by Note adds its name to notes, so comparing that list checks which
// callbacks ran, how often and in which order. Button captions are passed as the Korean keys
// registered in the constructor and appear as OK, Cancel or Buy. Showing and closing fade over
// several frames, and clicks during the fade-in are refused, so a test settles before it taps.
class PopUpControlTest : public globalscreens::GlobalScreenFixture {
protected:
    PopUpControlTest() {
        OvikTweenButton::ResetForTests();
        Text("확인", "OK");
        Text("취소", "Cancel");
        Text("구매하기", "Buy");
        dwtest::LoadTemplateAssetsFromRegistry();
        dwtest::CoreRoles().Tables().currencySpriteName = [](int method) {
            return method == 3 ? "Common_Icon_Gem" : "";
        };
        // Method 2 gives style 3, the gold button, and method 3 gives style 2, the gem button; the
        // two numbers cross over.
        dwtest::CoreRoles().Tables().currencyPopupStyle = [](int method) {
            return method == 0 ? 0 : method == 2 ? 3 : 2;
        };
        pf::SceneObject* go = pf::BuildTemplate(pf::Resources::Load<pf::Template>("PopUpControl"), root);
        popup = go->GetComponent<PopUpControl>();
        PopUpControl::SetInstance(popup);
        popup->InitConnectObject();
        Settle();
    }
    ~PopUpControlTest() override {
        // The hooks sit in the shared object behind CoreRoles(), not in the fixture, so they are
        // emptied here; otherwise the next test would start with them.
        dwtest::CoreRoles().Resources().loadTemplateAsset = nullptr;
        dwtest::CoreRoles().Tables().currencySpriteName = nullptr;
        dwtest::CoreRoles().Tables().currencyPopupStyle = nullptr;
        OvikTweenButton::ResetForTests();
    }

    // Faded in and laid out.
    void Settle() { Seconds(0.5f); }
    pf::SceneObject* Part(const char* name) const { return ZuObjectFinder::FindChild(popup->gameObject(), name); }
    // The names of a pivot's children, in order.
    Strings Children(const char* pivot) const {
        Strings names;
        pf::Transform* t = Part(pivot)->transform();
        for (int i = 0; i < t->ChildCount(); ++i) names.push_back(t->GetChild(i)->gameObject()->Name());
        return names;
    }
    // Searches under ButtonPivot only, and returns null when the block is absent or has no
    // Popup_Button. Block names count down from the last description: with two buttons the second
    // is Button_0 and the first Button_-1.
    Popup_Button* ButtonBlock(const char* name) const {
        pf::SceneObject* block = ZuObjectFinder::FindChild(Part("ButtonPivot"), name);
        return block ? block->GetComponent<Popup_Button>() : nullptr;
    }
    static std::string LabelText(pf::SceneObject* parent, const char* name) {
        auto* label = ZuObjectFinder::FindComponent<pf::ui::Label>(parent, name, false);
        // The marker keeps a missing label apart from a label whose text is empty.
        return label ? label->Text() : "<none>";
    }
    bool CloseShown() const { return Part("Btn_Close")->ActiveInHierarchy(); }
    PopupCallback Note(const std::string& what) {
        return [this, what] { notes.push_back(what); };
    }
    // Makes a battle scene the loaded game scene.
    void EnterBattle() {
        pf::SceneManager::RegisterScene(2, "Ingame", [](pf::Scene&) {});
        ZuGameManager::Instance().ChangeScene(ZuE_GAMESCENE_TYPE::Ingame);
        // The scene change spreads over frames, so the engine is stepped until it is done; 600
        // steps is the limit that keeps a failed change from looping forever. A failed ASSERT
        // leaves only this helper, and the calling test goes on.
        for (int i = 0; i < 600 && !ZuGameManager::Instance().IsLoadedBattleScene(); ++i) Step();
        ASSERT_TRUE(ZuGameManager::Instance().IsLoadedBattleScene());
    }

    PopUpControl* popup = nullptr;
    Strings notes;
};

// --- looks ---

TEST(PopupLooks, ButtonStylesInEachScene) {
    using E = PopupButtonStyleExtention;
    const pf::Color32 white{255, 255, 255, 255};
    struct Case {
        PopupButtonStyle style;
        PopupSize size;
        pf::Color32 button, effect;
    };
    // Size and colours for the look outside battle. The cast value 7 is a style without an entry
    // of its own and gets the fallback, 180 by 80 in white.
    const Case cases[] = {
        {PopupButtonStyle::POSITIVE_SMALL, {180, 60}, {60, 163, 230, 255}, {105, 172, 186, 255}},
        {PopupButtonStyle::NEGATIVE_SMALL, {180, 60}, {60, 163, 230, 255}, {105, 172, 186, 255}},
        {PopupButtonStyle::BUY_GEM_BUTTON, {180, 80}, {171, 92, 227, 255}, {90, 42, 144, 255}},
        {PopupButtonStyle::BUY_GOLD_BUTTON, {180, 80}, {247, 148, 68, 255}, {137, 77, 13, 255}},
        {static_cast<PopupButtonStyle>(7), {180, 80}, white, white},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.style));
        EXPECT_EQ(E::GetButtonSize(c.style), c.size);
        EXPECT_EQ(E::GetButtonColor(c.style, false), c.button);
        EXPECT_EQ(E::GetFontColor(c.style, false), white);
        EXPECT_EQ(E::GetEffectColor(c.style, false), c.effect);
        // With true, the battle look applies, and the style makes no difference any more: these
        // four values are the same for the five cases.
        EXPECT_EQ(E::GetButtonColor(c.style, true), white);
        EXPECT_EQ(E::GetFontColor(c.style, true), (pf::Color32{217, 196, 184, 255}));
        EXPECT_EQ(E::GetEffectColor(c.style, true), (pf::Color32{107, 53, 37, 255}));
        EXPECT_EQ(E::GetSpriteName(c.style, true), "Ingame_Main_Btn_CommonPop");
        EXPECT_EQ(E::GetSpriteName(c.style, false), "Popup_Button");
    }
    EXPECT_EQ(PopupTitleTypeExtension::GetFontColor(PopupTitleType::DEFAULT), "438AD3");
    EXPECT_EQ(PopupTitleTypeExtension::GetFontColor(PopupTitleType::ERROR), "DD3D3D");
    EXPECT_EQ(PopupTitleTypeExtension::GetFontColor(PopupTitleType::NOTITLE), "FFFFFF");
}

// --- buttons and their callbacks ---

TEST_F(PopUpControlTest, TwoButtonsAreMadeLastFirstAndEachClosesBeforeItsCallback) {
    popup->TwoButtonAlert("Title", "Message", Note("confirm"), Note("cancel"));
    Settle();
    // Descriptions are confirm, then cancel, and blocks are made from the end of that list: cancel
    // becomes Button_0, confirm Button_-1. Finding a button by name therefore depends on how many
    // there are.
    EXPECT_EQ(Children("ButtonPivot"), (Strings{"Button_0", "Button_-1"}));
    Popup_Button* cancel = ButtonBlock("Button_0");
    Popup_Button* confirm = ButtonBlock("Button_-1");
    ASSERT_TRUE(cancel && confirm);
    EXPECT_EQ(LabelText(cancel->gameObject(), "Button_Label"), "Cancel");
    EXPECT_EQ(LabelText(confirm->gameObject(), "Button_Label"), "OK");
    EXPECT_TRUE(confirm->IsReturnKey());
    EXPECT_FALSE(cancel->IsReturnKey());
    EXPECT_FALSE(CloseShown());

    sounds.clear();
    Tap(confirm->gameObject());
    EXPECT_EQ(notes, Strings{"confirm"});
    EXPECT_FALSE(popup->IsOpen());
    // The studio button's own click sound comes first.
    ASSERT_FALSE(sounds.empty());
    EXPECT_EQ(sounds.back(), ZuE_SOUND_FX_TYPE::UI_POPUP_CLOSE);
    // A second click before the next Show is refused.
    confirm->Click();
    // Click calls the handler directly, past the touch path, so these refusals come from the
    // popup's own state.
    cancel->Click();
    EXPECT_EQ(notes, Strings{"confirm"});
    // Closing has two stages: IsOpen turns false at the click, but the object is expected to be
    // inactive only once the fade has run out.
    Settle();
    EXPECT_FALSE(popup->gameObject()->ActiveSelf());
}

TEST_F(PopUpControlTest, TheConfirmButtonAnswersTheReturnKey) {
    popup->TwoButtonAlert("Title", "Message", Note("confirm"), Note("cancel"));
    Settle();
    pf::Input::Driver().TapKey(pf::KeyCode::Return);
    Step(2);
    EXPECT_EQ(notes, Strings{"confirm"});
    EXPECT_FALSE(popup->IsOpen());
}

TEST_F(PopUpControlTest, ErrorWithoutCallbackClosesByItsButtonAndByTheBackdrop) {
    // A null callback still counts as an entry, so the button closes the popup and just runs
    // nothing.
    popup->Error("Title", "Broken", nullptr);
    Settle();
    EXPECT_EQ(Children("ButtonPivot"), Strings{"Button_0"});
    EXPECT_FALSE(CloseShown());
    Tap(ButtonBlock("Button_0")->gameObject());
    EXPECT_FALSE(popup->IsOpen());

    popup->Error("Title", "Broken", Note("error"));
    Settle();
    ASSERT_TRUE(popup->IsOpen());
    // On an error popup the backdrop acts like its single button: it closes and runs the same
    // callback.
    Tap(Part("Back_Shade"));
    EXPECT_FALSE(popup->IsOpen());
    EXPECT_EQ(notes, Strings{"error"});
}

TEST_F(PopUpControlTest, ClicksDuringTheFadeInOfAnOpenPopupAreRefused) {
    // Closed and settled first, so that the next show starts a real fade-in from an inactive
    // object; one step then lands inside that fade.
    popup->ClosePopUp();
    Settle();
    ASSERT_FALSE(popup->gameObject()->ActiveSelf());
    popup->TwoButtonAlert("Title", "Message", Note("confirm"), Note("cancel"));
    Step(1);
    ASSERT_TRUE(popup->IsFading());
    ButtonBlock("Button_-1")->Click();
    EXPECT_TRUE(notes.empty());
    EXPECT_TRUE(popup->IsOpen());
}

TEST_F(PopUpControlTest, AnExceptionInputPopupsBackdropRunsCancelAndStaysOpen) {
    // The fifth argument decides what the backdrop does. With true it runs cancel and leaves the
    // popup open; the test below with false closes first and then runs cancel.
    popup->InputPopup(0, "Name", "Enter a name", "확인", true, Note("confirm"), Note("cancel"));
    Settle();
    ASSERT_NE(popup->input(), nullptr);
    Tap(Part("Back_Shade"));
    EXPECT_EQ(notes, Strings{"cancel"});
    EXPECT_TRUE(popup->IsOpen());

    popup->input()->SetValue("Polar");
    EXPECT_EQ(popup->GetInputValue(), "Polar");
    Tap(ButtonBlock("Button_-1")->gameObject());
    EXPECT_EQ(notes, (Strings{"cancel", "confirm"}));
    EXPECT_FALSE(popup->IsOpen());
    ButtonBlock("Button_-1")->Click();
    EXPECT_EQ(notes, (Strings{"cancel", "confirm"}));
}

TEST_F(PopUpControlTest, ANonExceptionInputPopupsBackdropClosesThenCancels) {
    popup->InputPopup(0, "Name", "Enter a name", "확인", false, Note("confirm"), Note("cancel"));
    Settle();
    Tap(Part("Back_Shade"));
    EXPECT_EQ(notes, Strings{"cancel"});
    EXPECT_FALSE(popup->IsOpen());
}

TEST_F(PopUpControlTest, ShowingWhileFadingOutTurnsTheFadeAroundAndShowsOnlyTheNewBlocks) {
    popup->TwoButtonAlert("First", "one", Note("first"), Note("first-cancel"));
    Settle();
    popup->ClosePopUp();
    // One step is enough to be inside the fade-out, the moment at which the second popup arrives.
    Step(1);
    ASSERT_TRUE(popup->IsFading());
    popup->Error("Second", "two", Note("second"));
    Settle();
    EXPECT_TRUE(popup->gameObject()->ActiveSelf());
    EXPECT_TRUE(popup->IsOpen());
    // The old blocks must be gone, not merely hidden: leftovers would add a Button_-1 here and a
    // second body line below.
    EXPECT_EQ(Children("ButtonPivot"), Strings{"Button_0"});
    EXPECT_EQ(Children("ContentPivot"), (Strings{"firstTitle", "Substance_0"}));
    EXPECT_EQ(LabelText(Part("Substance_0"), "Substance_0"), "two");
    EXPECT_EQ(LabelText(popup->gameObject(), "Label_Title"), "Second");
}

TEST_F(PopUpControlTest, AButtonsCallbackMayOpenTheNextPopup) {
    // This works because the popup closes before it runs the callback. In the other order the
    // close would hit the popup that the callback has just opened.
    popup->TwoButtonAlert("First", "one", [this] { popup->Error("Next", "two", Note("next")); }, nullptr);
    Settle();
    Tap(ButtonBlock("Button_-1")->gameObject());
    EXPECT_TRUE(popup->IsOpen());
    Settle();
    EXPECT_TRUE(popup->gameObject()->ActiveSelf());
    EXPECT_EQ(Children("ButtonPivot"), Strings{"Button_0"});
    EXPECT_EQ(LabelText(popup->gameObject(), "Label_Title"), "Next");
    Tap(ButtonBlock("Button_0")->gameObject());
    EXPECT_EQ(notes, Strings{"next"});
    EXPECT_FALSE(popup->IsOpen());
}

// --- body lines, title line, input, image, reward, tooltip ---

TEST_F(PopUpControlTest, InTheLobbyTheTitleLineIsColouredAndBodyLinesFollowIt) {
    // The DEFAULT title type supplies 438AD3, so the header turns into [438AD3]Header[-]. The line
    // is a block named firstTitle at the head of the content pivot, apart from the popup's
    // Label_Title.
    popup->CustomSimplePopup(ButtonCountType::ONE, PopupTitleType::DEFAULT, "Header", "Body", "확인", "취소", nullptr,
                             nullptr);
    Settle();
    EXPECT_EQ(Children("ContentPivot"), (Strings{"firstTitle", "Substance_0"}));
    EXPECT_EQ(LabelText(Part("firstTitle"), "firstTitle"), "[438AD3]Header[-]");
    EXPECT_EQ(LabelText(Part("Substance_0"), "Substance_0"), "Body");
    EXPECT_EQ(Part("Substance_0")->GetComponent<pf::ui::Label>()->Width(), 580);
}

TEST_F(PopUpControlTest, NoTitleMakesNoTitleLine) {
    // The header text is passed but NOTITLE drops its line, leaving the body alone. Both buttons
    // are made even though their callbacks are null.
    popup->CustomSimplePopup(ButtonCountType::TWO, PopupTitleType::NOTITLE, "Header", "Body", "확인", "취소", nullptr,
                             nullptr);
    Settle();
    EXPECT_EQ(Children("ContentPivot"), Strings{"Substance_0"});
    EXPECT_EQ(Children("ButtonPivot"), (Strings{"Button_0", "Button_-1"}));
}

TEST_F(PopUpControlTest, InABattleSceneThereIsNoTitleLineAndTheBattleLook) {
    // The battle scene has to be loaded before the popup is shown, since the scene decides the
    // title line, text colour, sprites and sound.
    EnterBattle();
    sounds.clear();
    popup->TwoButtonAlert("Header", "Body", Note("confirm"), nullptr);
    Settle();
    EXPECT_EQ(Children("ContentPivot"), Strings{"Substance_0"});
    EXPECT_EQ(LabelText(Part("Substance_0"), "Substance_0"), "[B9B1A3FF]Body[-]");
    Popup_Button* confirm = ButtonBlock("Button_-1");
    EXPECT_EQ(confirm->buttonSprite->SpriteName(), "Ingame_Main_Btn_CommonPop");
    EXPECT_EQ(confirm->buttonLabel->EffectColor().ToColor32(), (pf::Color32{107, 53, 37, 255}));
    // Click skips the touch path and its own sound, so the whole list can be compared: one weak
    // button sound and no UI_POPUP_CLOSE.
    confirm->Click();
    EXPECT_EQ(sounds, std::vector<ZuE_SOUND_FX_TYPE>{ZuE_SOUND_FX_TYPE::UI_BTN_WEAK});
}

TEST_F(PopUpControlTest, AnInputPopupWithAnEmptyMessageHasNoBodyLine) {
    popup->InputPopup(3, "Name", "", "확인", false, Note("confirm"), Note("cancel"));
    Settle();
    const Strings content = Children("ContentPivot");
    // Two children: the title line and the input block, as the empty message adds no Substance_0.
    ASSERT_EQ(content.size(), 2u);
    EXPECT_EQ(content[0], "firstTitle");
    ASSERT_NE(popup->input(), nullptr);
    EXPECT_EQ(popup->input()->KeyboardTypeValue(), 3);
    EXPECT_EQ(popup->input()->gameObject()->Name(), content[1]);
    auto* frame = ZuObjectFinder::FindComponent<pf::ui::Sprite>(popup->input()->gameObject(), "Bg_Sub", false);
    EXPECT_EQ(frame->Width(), 354);
    EXPECT_EQ(frame->SpriteName(), "Text_Box");
    popup->ClearInput();
    EXPECT_EQ(popup->GetInputValue(), "");
}

TEST_F(PopUpControlTest, PurchaseWithAPriceIsOneGemButtonWithPriceAndIcon) {
    // Method 3 goes through the fixture's tables: style 2 is the gem button, 180 by 80, and the
    // icon is Common_Icon_Gem. The single button shows the price in place of its caption; cancel
    // has no button of its own and runs from the close button. The final 21 becomes the body font
    // size.
    popup->PurcharsePopup("Shop", "Buy this?", "", "300", 3, Note("buy"), Note("cancel"), 21);
    Settle();
    EXPECT_TRUE(CloseShown());
    EXPECT_EQ(Children("ButtonPivot"), Strings{"Button_0"});
    Popup_Button* buy = ButtonBlock("Button_0");
    EXPECT_FALSE(buy->buttonLabel->gameObject()->ActiveSelf());
    EXPECT_EQ(buy->optionLabel->Text(), "300");
    EXPECT_EQ(buy->optionIcon->SpriteName(), "Common_Icon_Gem");
    EXPECT_EQ(buy->buttonSprite->GetColor().ToColor32(), (pf::Color32{171, 92, 227, 255}));
    EXPECT_EQ(buy->buttonSprite->Height(), 80);
    // Two body lines, the second empty.
    EXPECT_EQ(Children("ContentPivot"), (Strings{"firstTitle", "Substance_0", "Substance_1"}));
    EXPECT_EQ(Part("Substance_0")->GetComponent<pf::ui::Label>()->FontSize(), 21);

    Tap(Part("Btn_Close"));
    EXPECT_EQ(notes, Strings{"cancel"});
    EXPECT_FALSE(popup->IsOpen());
}

TEST(PopupBuilders, PurchaseWithoutAMethodHasPlainButtons) {
    // Method 0 names no currency, so the price 300 is left out and both buttons get the plain
    // positive style.
    PurchasePopup builder(ButtonCountType::TWO, "Shop", "a", "b", "300", 0, "확인", "취소", 21);
    const auto& buttons = builder.Popup().buttons;
    ASSERT_EQ(buttons.size(), 2u);
    for (const PopupButtonInfo& b : buttons) {
        EXPECT_EQ(b.style, PopupButtonStyle::POSITIVE_SMALL);
        EXPECT_EQ(b.option_text, "");
        EXPECT_EQ(b.option_icon, "");
    }
    ASSERT_TRUE(builder.Popup().title);
    EXPECT_EQ(builder.Popup().title->TitleType(), PopupTitleType::DEFAULT);
    EXPECT_FALSE(builder.Popup().image);
}

TEST(PopupBuilders, EachBuildersDescription) {
    SimplePopup simple(ButtonCountType::TWO, PopupTitleType::ERROR, "T", "M", true, "확인", "취소");
    ASSERT_EQ(simple.Popup().buttons.size(), 2u);
    EXPECT_EQ(simple.Popup().buttons[1].style, PopupButtonStyle::POSITIVE_SMALL);
    SimplePopup single(ButtonCountType::ONE, PopupTitleType::ERROR, "T", "M", "확인", "취소");
    EXPECT_EQ(single.Popup().buttons.size(), 1u);

    // TWO is asked for, yet the rename and the preset purchase below describe a single button
    // each.
    ChangePresetGroupNamePopup rename(ButtonCountType::TWO, "T", "M", 0, "확인", "취소");
    ASSERT_EQ(rename.Popup().buttons.size(), 1u);
    EXPECT_EQ(rename.Popup().buttons[0].style, PopupButtonStyle::POSITIVE_SMALL);
    EXPECT_TRUE(rename.Popup().input);

    PurchasePresetGroupPopup preset(ButtonCountType::TWO, "T", "M", 1200, 3, 0, "확인", "취소");
    ASSERT_EQ(preset.Popup().buttons.size(), 1u);
    EXPECT_EQ(preset.Popup().buttons[0].style, PopupButtonStyle::BUY_GOLD_BUTTON);
    // The number is turned into plain digits here; the thousands separator seen in the reward
    // block, as in 1,500, is not added.
    EXPECT_EQ(preset.Popup().buttons[0].option_text, "1200");
    EXPECT_EQ(preset.Popup().substances.size(), 1u);

    // The empty title yields no title entry at all, while the sprite name is enough for an image
    // although the argument before it is null.
    RewardPopup reward("M", "", 5, nullptr, "Gem", "확인", "취소");
    EXPECT_EQ(reward.GetTitle(), "");
    EXPECT_EQ(reward.Popup().buttons.size(), 1u);
    EXPECT_FALSE(reward.Popup().title);
    ASSERT_TRUE(reward.Popup().image);
}

TEST_F(PopUpControlTest, PurchaseWithAnImageAddsTheImageFirstAndNoTitleLine) {
    PurchasePopup builder(ButtonCountType::ONE, "Shop", "a", "b", "300", 2, nullptr, "Big_Picture", "확인", "취소", 21);
    EXPECT_EQ(builder.Popup().buttons[0].style, PopupButtonStyle::BUY_GOLD_BUTTON);
    // Show fills the pivots at once, without the popup's own opening and fade, so the children can
    // be read without settling. They come as image, Substance_0, Substance_1.
    builder.Show(popup->contentParent.Get(), popup->buttonParent.Get(), popup->tooltipParent.Get(), false);
    const Strings content = Children("ContentPivot");
    ASSERT_EQ(content.size(), 3u);
    EXPECT_EQ(content[1], "Substance_0");
    pf::SceneObject* image = popup->contentParent->GetChild(0)->gameObject();
    ASSERT_NE(image->GetComponent<Popup_Image>(), nullptr);
    EXPECT_EQ(image->GetComponent<Popup_Image>()->spr_img->SpriteName(), "Big_Picture");
}

TEST_F(PopUpControlTest, RewardPopupUsesTheUntitledBlockAndItsButtonOnlyCloses) {
    // With an empty title the reward uses the block without one, and 1500 is written with a
    // separator, 1,500.
    popup->RewardPopup2("You got", "", 1500, nullptr, "Gem_Icon");
    Settle();
    EXPECT_EQ(LabelText(popup->gameObject(), "Label_Title"), "");
    pf::Transform* content = popup->contentParent.Get();
    ASSERT_EQ(content->ChildCount(), 2); // the body line, then the reward
    auto* reward = content->GetChild(1)->gameObject()->GetComponent<Popup_Reward>();
    ASSERT_NE(reward, nullptr);
    EXPECT_EQ(reward->_type, Popup_Reward::ZuE_TYPE::NotExistTitle);
    EXPECT_EQ(reward->_rewardLabel->Text(), "1,500");
    EXPECT_EQ(reward->_rewardIconSprite->SpriteName(), "Gem_Icon");

    Tap(ButtonBlock("Button_0")->gameObject());
    EXPECT_FALSE(popup->IsOpen());
}

TEST_F(PopUpControlTest, RewardWithATitleUsesTheTitledBlockAndNoImageAddsNothing) {
    PopupInfos infos;
    // No image has been set yet, so this call adds nothing. The second call, after SetImage, makes
    // the block, and the amount 0 is written as 0 rather than left blank.
    infos.AddReward(popup->contentParent.Get(), "Prize", 0);
    EXPECT_EQ(popup->contentParent->ChildCount(), 0);
    infos.SetImage(PopupImageInfo(nullptr, "Icon"));
    infos.AddReward(popup->contentParent.Get(), "Prize", 0);
    ASSERT_EQ(popup->contentParent->ChildCount(), 1);
    auto* reward = popup->contentParent->GetChild(0)->gameObject()->GetComponent<Popup_Reward>();
    EXPECT_EQ(reward->_type, Popup_Reward::ZuE_TYPE::ExistTitle);
    EXPECT_EQ(reward->_titleLabel->Text(), "Prize");
    EXPECT_EQ(reward->_rewardLabel->Text(), "0");
}

TEST_F(PopUpControlTest, ATooltipIsMadeOnlyWithContents) {
    PopupInfos infos;
    infos.SetTooltipContents(PopupTooltipInfo(""));
    // The tooltip info is set, but its text is empty, and that is enough to skip the block. No
    // buttons are described, so the callback list may be null.
    infos.Create(popup->contentParent.Get(), popup->buttonParent.Get(), popup->tooltipParent.Get(), nullptr, false);
    EXPECT_EQ(popup->tooltipParent->ChildCount(), 0);
    infos.SetTooltipContents(PopupTooltipInfo("Hint"));
    infos.Create(popup->contentParent.Get(), popup->buttonParent.Get(), popup->tooltipParent.Get(), nullptr, false);
    ASSERT_EQ(Children("TooltipPivot"), Strings{"tooltip"});
    auto* tooltip = Part("tooltip")->GetComponent<Popup_Tooltip>();
    EXPECT_EQ(tooltip->contentsLabel->Text(), "Hint");
    EXPECT_FALSE(tooltip->contents->ActiveSelf());
    tooltip->OnClickTooltip();
    EXPECT_TRUE(tooltip->contents->ActiveSelf());
}

TEST_F(PopUpControlTest, ButtonsWithoutACallbackEntryNeitherCloseNorAnswerReturn) {
    PopupInfos infos;
    infos.SetButton({PopupButtonInfo(PopupButtonStyle::POSITIVE_SMALL, "확인", "", ""),
                     PopupButtonInfo(PopupButtonStyle::NEGATIVE_SMALL, "취소", "", "")});
    // One callback for two descriptions. It is matched by position in the description list, not by
    // building order: the first description, built last as Button_-1, gets it. Button_0 has no
    // entry at all, so its onClick stays empty and it does not answer the return key; a null entry
    // would differ, since such a button still closes its popup.
    const std::vector<PopupCallback> one{Note("only")};
    infos.Create(popup->contentParent.Get(), popup->buttonParent.Get(), popup->tooltipParent.Get(), &one, false);
    EXPECT_FALSE(ButtonBlock("Button_0")->IsReturnKey());
    EXPECT_TRUE(ButtonBlock("Button_-1")->IsReturnKey());
    EXPECT_TRUE(ButtonBlock("Button_0")->button->onClick.empty());
    ButtonBlock("Button_-1")->Click();
    EXPECT_EQ(notes, Strings{"only"});
}

TEST_F(PopUpControlTest, TransferInputPutsTheFieldAfterTheFirstLine) {
    PopupInfos infos;
    infos.SetSubstance({PopupSubstanceInfo("first", 25), PopupSubstanceInfo("second", 25)});
    infos.SetInput(PopupInputInfo(2));
    const std::vector<PopupCallback> one{Note("ok")};
    // The field goes to index 1, between the two body lines, and the returned pointer is that same
    // child.
    pf::ui::InputField* field =
        infos.CreateTransferInput(popup->contentParent.Get(), popup->buttonParent.Get(), &one, false);
    ASSERT_NE(field, nullptr);
    const Strings content = Children("ContentPivot");
    ASSERT_EQ(content.size(), 3u);
    EXPECT_EQ(content[0], "Substance_0");
    EXPECT_EQ(content[1], field->gameObject()->Name());
    EXPECT_EQ(content[2], "Substance_1");
}

TEST_F(PopUpControlTest, BodyLineHeights) {
    auto* line = pf::BuildTemplate(pf::Resources::Load<pf::Template>("PopupSubstance"), root)
                     ->GetComponent<Popup_Substance>();
    line->Init(PopupSubstanceInfo("Some text", 25, PopupOverflow::ShrinkContent));
    EXPECT_EQ(line->substance->Height(), PopupSubstanceInfo::DEFAULT_HEIGHT);
    // The same block is initialised again with other contents, so each Init must overwrite what
    // the one before left behind.
    line->Init(PopupSubstanceInfo("", 25, PopupOverflow::ShrinkContent));
    // The rendered height of no text: the widget's smallest.
    EXPECT_LT(line->substance->Height(), PopupSubstanceInfo::DEFAULT_HEIGHT);
    // With an icon the line changes to its mail form: the background comes on and the text moves
    // to mailLabel, leaving substance empty.
    line->Init(PopupSubstanceInfo("Mail", 25, std::string("Mail_Icon")));
    EXPECT_TRUE(line->bg->ActiveSelf());
    EXPECT_EQ(line->substance->Text(), "");
    EXPECT_EQ(line->mailLabel->Text(), "Mail");
    EXPECT_EQ(line->icon->SpriteName(), "Mail_Icon");
}

TEST_F(PopUpControlTest, BuyingGoldLooksInTheLobby) {
    auto* block =
        pf::BuildTemplate(pf::Resources::Load<pf::Template>("PopupButton"), root)->GetComponent<Popup_Button>();
    block->Init(PopupButtonInfo(PopupButtonStyle::BUY_GOLD_BUTTON, "구매하기", "100", ""));
    EXPECT_EQ(block->buttonSprite->GetColor().ToColor32(), (pf::Color32{247, 148, 68, 255}));
    EXPECT_EQ(block->buttonSprite->Width(), 180);
    EXPECT_EQ(block->buttonSprite->Height(), 80);
    EXPECT_EQ(block->optionLabel->EffectColor().ToColor32(), (pf::Color32{137, 77, 13, 255}));
    EXPECT_EQ(block->buttonLabel->GetColor().ToColor32(), (pf::Color32{255, 255, 255, 255}));
    // Without an icon the option text is centred.
    EXPECT_FALSE(block->optionIcon->gameObject()->ActiveSelf());
    EXPECT_EQ(block->optionLabel->GetPivot(), pf::ui::Pivot::Center);
    block->Set2ButtonSize();
    EXPECT_EQ(block->buttonSprite->Width(), 306);
}

} // namespace
