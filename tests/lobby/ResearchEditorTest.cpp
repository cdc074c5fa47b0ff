// The perk-page editor as the UI manager opens it: its sections for a blank
// and a chosen page, the selection popup that fills them, the rename box,
// the family mark, and pages naming perks the table lacks.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/app/ZuObjectFinder.h"
#include "core/log/ZuFirebase.h"
#include "core/text/LocalizationDB.h"
#include "core/ui/ZuUIManager.h"
#include "core/ui/ZuUIPopupManager.h"
#include "lobby/research/ResearchMark.h"
#include "lobby/research/ZuUIL_Experiment_Perk_Edit.h"
#include "lobby/research/ZuUIL_Experiment_Perk_Edit_Select_Popup.h"
#include "platform/engine/Animator.h"
#include "platform/engine/BoxCollider.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Widget.h"
#include "tests/lobby/ResearchFixture.h"
#include "tests/support/RecordingMessageBox.h"
#include "ui/ZuUIG_BoxBase.h"
#include "ui/base/ZuUIButton.h"
#include "ui/widgets/ZuUIScrollView.h"

namespace {

using Item = ZuUIL_Experiment_Perk_Edit_Select_Item;
using PerkSelectPopup = ZuUIL_Experiment_Perk_Edit_Select_Popup;

constexpr pf::Color32 kWhite{255, 255, 255, 255};

// Takes the colour as 0xRRGGBBAA; each cast keeps the low byte of the shifted value. 0xFF8C80FF
// becomes red 255, green 140, blue 128, alpha 255.
pf::Color32 Hex(unsigned rgba) {
    return {static_cast<std::uint8_t>(rgba >> 24), static_cast<std::uint8_t>(rgba >> 16),
            static_cast<std::uint8_t>(rgba >> 8), static_cast<std::uint8_t>(rgba)};
}

// Walks a slash-separated path from root. A missing step fails the test with the path in the
// message and returns null, but does not stop the test by itself.
pf::SceneObject* At(pf::SceneObject* root, const char* path) {
    pf::Transform* found = root->transform()->Find(path);
    EXPECT_NE(found, nullptr) << path;
    return found ? found->gameObject() : nullptr;
}

// Null has two causes: the path is missing, which At has already reported, or the object there
// carries no label, which is not reported here.
pf::ui::Label* LabelAt(pf::SceneObject* root, const char* path) {
    pf::SceneObject* object = At(root, path);
    return object ? object->GetComponent<pf::ui::Label>() : nullptr;
}

// Goes through the 8-bit colour so that a widget's colour can be compared byte for byte with Hex
// and kWhite, free of float rounding.
template <class W>
pf::Color32 ColorOf(W* widget) {
    return widget->GetColor().ToColor32();
}

// An input box that only keeps what it was asked to show.
class InputBoxProbe : public ZuUIG_BoxBase {};

// Opens the editor through ZuUIManager, as a scene change does, and then works on the live screen:
// a test hands it a page with SetData, presses buttons through Tap or the OnClick methods, and
// reads the result from the labels under root, from GetPerk and from the recorded messages and
// errors.
class ResearchEditorView : public ResearchScreen {
protected:
    void SetUp() override {
        ResearchScreen::SetUp();
        // With no texts loaded, a label shows its key, so the tests below can compare against keys
        // such as SB_PERK_01 and do not depend on any wording.
        LocalizationDB::localData.clear();
        ZuFirebase::SetLineView([this](std::string_view text, dw::LogLevel level) {
            // Missing text keys log too; only the screens' own errors count here.
            if (level == dw::LogLevel::Error && text.starts_with("[ZuUIL_Experiment")) errors.emplace_back(text);
        });
        box = pf::SceneObject::Create("UIG_MessageBox")->AddComponent<dwtest::RecordingMessageBox>();
        ZuUIManager& ui = ZuUIManager::Instance();
        // Registered before the editor opens, so that whatever the editor says from then on lands
        // in the recording box.
        ui.RegisterGlobalUI(ZuE_UI_SCENE::G_MessageBox, box);
        ui.ChangeScene(ZuE_UI_SCENE::L_Experiment_Perk_Edit, ZuE_UI_PART::None);
        editor = ui.p_experimentPerkEditUI();
        // A fatal failure in SetUp keeps the test body from running, so the tests may use editor
        // and root without checking them.
        ASSERT_NE(editor, nullptr);
        root = editor->gameObject();
    }
    void TearDown() override {
        // The line view holds this fixture's address and writes into errors, so it has to go
        // before the fixture does.
        ZuFirebase::SetLineView({});
        ResearchScreen::TearDown();
    }

    // Presses the button component found on the screen instead of calling the editor's method, so
    // the wiring from button to method is tested too. The ASSERTs leave only this helper; the
    // calling test goes on with its failure noted.
    void Tap(const char* path) {
        pf::SceneObject* object = At(root, path);
        ASSERT_NE(object, nullptr);
        auto* button = object->GetComponent<ZuUIButton>();
        ASSERT_NE(button, nullptr) << path;
        button->OnClick();
    }
    // Thirty steps of 0.016 s are 0.48 s of engine time, enough for a popup whose choice was made
    // to finish closing.
    void Settle() {
        for (int i = 0; i < 30; ++i) engine.Step(0.016f);
    }
    // Only fetches the popup; a button of the editor must have opened it before. The same popup
    // serves the main list and both normal lists, so a pointer taken once stays in use over
    // several openings.
    PerkSelectPopup* OpenPopup() {
        PerkSelectPopup* popup = ZuUIPopupManager::Instance().p_perkSelect();
        EXPECT_NE(popup, nullptr);
        return popup;
    }
    static std::vector<Item*> MainItems(PerkSelectPopup* popup) {
        // No list at all is treated as an empty one, so the comparison of ids fails in plain sight
        // instead of reading a missing value.
        return popup->p_perkScrollView()->GetItemList<Item>(true).value_or(std::vector<Item*>{});
    }
    static std::vector<int> Ids(const std::vector<Item*>& items) {
        std::vector<int> ids;
        for (Item* item : items) ids.push_back(item->p_perk().id);
        return ids;
    }
    // The popup keeps items from an earlier, longer list and only hides them. Counting the active
    // ones gives what the player sees, while p_perkNormalItems() may hold more.
    static std::vector<int> ShownNormalIds(PerkSelectPopup* popup) {
        std::vector<int> ids;
        for (const auto& item : popup->p_perkNormalItems())
            if (item && item->gameObject()->ActiveSelf()) ids.push_back(item->p_perk().id);
        return ids;
    }
    // Asks the animator for the state on its first layer, so it tells what the mark is really
    // playing and not what was last requested.
    bool MarkPlays(const char* state) const {
        return editor->p_researchMark()->p_animator()->GetCurrentAnimatorStateInfo(0).IsName(state);
    }

    dwtest::RecordingMessageBox* box = nullptr;
    ZuUIL_Experiment_Perk_Edit* editor = nullptr;
    pf::SceneObject* root = nullptr;
    // Grows through the whole test, so a test that counts errors clears it right before the step
    // it measures.
    std::vector<std::string> errors;
};

// The research tutorial finds these by name anywhere under the screen (its
// FindUI) and copies them; a missing one ends the tutorial after the player
// paid for the page.
TEST_F(ResearchEditorView, TheSectionsTheResearchTutorialCopiesStandWhereItLooks) {
    struct Case {
        const char* under;
        const char* name;
    };
    // Each pair is looked up at any depth, not as a direct child: Perk_Special is found under
    // Anchor_C although it stands in Anchor_C/RightInfo. Moving a section deeper is therefore
    // harmless, while renaming it is not.
    const std::vector<Case> cases = {
        {nullptr, "LeftInfo"},          {"LeftInfo", "Button_PerkIcon"}, {"Button_PerkIcon", "Sprite_Plus"},
        {"LeftInfo", "Desc"},           {nullptr, "Fill"},               {nullptr, "Anchor_C"},
        {"Anchor_C", "Perk_Special"},   {"Anchor_C", "Perk_Normal_1"},   {"Anchor_C", "Perk_Normal_2"},
        {"Perk_Normal_1", "Button_Icon"}, {"Perk_Normal_2", "Button_Icon"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.under ? c.under : "the screen") + " holds " + c.name);
        pf::SceneObject* under = c.under ? ZuObjectFinder::FindChild(root, c.under) : root;
        // Stops at the first missing parent, since nothing can be searched below it; a missing
        // child is only noted and the other pairs are still checked.
        ASSERT_NE(under, nullptr);
        EXPECT_NE(ZuObjectFinder::FindChild(under, c.name), nullptr);
    }
    // The mark goes under the first "Fill": the main icon's.
    EXPECT_EQ(ZuObjectFinder::FindChild(root, "Fill")->transform()->parent()->gameObject()->Name(), "Button_PerkIcon");
    // The plus stands on the empty icon, the texts beside the icon.
    EXPECT_NE(At(root, "LeftInfo/Button_PerkIcon/Empty/Sprite_Plus"), nullptr);
    EXPECT_NE(At(root, "LeftInfo/Desc/Label_PerkDesc"), nullptr);
}

TEST_F(ResearchEditorView, ABlankPageShowsPlaceholdersAndAChosenOneItsFamily) {
    const PerkApi::PerkPreset page(9, 1, "p", 30001, 30101, 30201);
    // The blank page comes first and the chosen one second on the same editor, so the second pass
    // also shows that every placeholder is replaced. Both passes hand over the same filled page:
    // with isNew set, its perks must not show.
    for (const bool isNew : {true, false}) {
        SCOPED_TRACE(isNew);
        editor->SetData(isNew, page);
        EXPECT_EQ(At(root, "LeftInfo/Button_PerkIcon/Empty")->ActiveSelf(), isNew);
        EXPECT_EQ(At(root, "LeftInfo/Button_PerkIcon/Fill")->ActiveSelf(), !isNew);
        EXPECT_TRUE(MarkPlays(isNew ? "stay" : "red")) << "family 3 is the red mark";

        pf::ui::Label* title = LabelAt(root, "LeftInfo/Label_PerkName");
        EXPECT_EQ(title->Text(), isNew ? "SB_PERK_01" : "Research_Perk_3_Head_Title");
        EXPECT_EQ(ColorOf(title), isNew ? kWhite : Hex(0xFF8C80FF));
        EXPECT_EQ(title->EffectStyle(), isNew ? pf::ui::LabelEffect::None : pf::ui::LabelEffect::Outline8);
        EXPECT_EQ(title->EffectColor().ToColor32(), isNew ? kWhite : Hex(0x793323B3));
        EXPECT_EQ(LabelAt(root, "LeftInfo/Desc/Label_PerkDesc")->Text(), isNew ? "-" : "Research_Perk_3_Head_Ftrtxt");
        // The placeholder dash stands large and centred, while the real flavour text is small and
        // starts at the top left of its scroll view, so font size and pivot have to change
        // together with the text.
        pf::ui::Label* flavour = LabelAt(root, "LeftInfo/Desc/ScrollView_Desc/Label_Desc");
        EXPECT_EQ(flavour->Text(), isNew ? "-" : "Research_Perk_3_Head_Flvrtxt");
        EXPECT_EQ(flavour->FontSize(), isNew ? 30 : 16);
        EXPECT_EQ(flavour->GetPivot(), isNew ? pf::ui::Pivot::Center : pf::ui::Pivot::TopLeft);
        // The right side is half transparent until a main perk is there, because the normal perks
        // depend on its family.
        EXPECT_FLOAT_EQ(At(root, "Anchor_C/RightInfo")->GetComponent<pf::ui::Widget>()->Alpha(), isNew ? 0.5f : 1.f);

        EXPECT_EQ(At(root, "Anchor_C/RightInfo/Perk_Special/Fill")->ActiveSelf(), !isNew);
        EXPECT_EQ(LabelAt(root, "Anchor_C/RightInfo/Perk_Special/Label_Name")->Text(),
                  isNew ? "SB_PERK_15" : "Research_Perk_3_Specialty_Title");
        pf::ui::Label* special = LabelAt(root, "Anchor_C/RightInfo/Perk_Special/Label_Desc");
        EXPECT_EQ(special->Text(), isNew ? "SB_PERK_05" : "Research_Perk_3_Specialty_Desc");
        EXPECT_EQ(ColorOf(special), isNew ? kWhite : Hex(0xFF8C80FF));
        EXPECT_EQ(ColorOf(At(root, "Anchor_C/RightInfo/Perk_Special/Sprite_Tag")->GetComponent<pf::ui::Sprite>()),
                  isNew ? kWhite : Hex(0xFF8C80FF));
        EXPECT_EQ(LabelAt(root, "Anchor_C/RightInfo/Perk_Special/Label_Desc_Add")->Text(),
                  isNew ? "" : "Research_Perk_3_Specialty_Flvrtxt");
        // Checked only for the chosen page, as the Fill block that holds the icon is hidden on a
        // blank one.
        if (!isNew) {
            EXPECT_EQ(At(root, "Anchor_C/RightInfo/Perk_Special/Fill/Sprite_Icon")->GetComponent<pf::ui::Sprite>()->SpriteName(),
                      "SkillIcon_7031");
        }

        // One row for each normal slot: the first entry is the blank page's key, the second the
        // chosen perk's.
        const char* names[][2] = {{"SB_PERK_16", "Research_Perk_3_Normal_5311_Title"},
                                  {"SB_PERK_17", "Research_Perk_3_Normal_5321_Title"}};
        const char* descs[][2] = {{"SB_PERK_03", "Research_Perk_3_Normal_5311_Desc"},
                                  {"SB_PERK_04", "Research_Perk_3_Normal_5321_Desc"}};
        const char* normals[] = {"Anchor_C/RightInfo/Perk_Normal_1", "Anchor_C/RightInfo/Perk_Normal_2"};
        for (int i = 0; i < 2; ++i) {
            pf::SceneObject* normal = At(root, normals[i]);
            EXPECT_EQ(At(normal, "Button_Icon/Fill")->ActiveSelf(), !isNew);
            EXPECT_EQ(LabelAt(normal, "Label_Name")->Text(), names[i][isNew ? 0 : 1]);
            pf::ui::Label* desc = LabelAt(normal, "ScrollView/Label");
            EXPECT_EQ(desc->Text(), descs[i][isNew ? 0 : 1]);
            EXPECT_EQ(ColorOf(desc), isNew ? Hex(0xE8E8E8FF) : Hex(0xF6CA6CFF));
            EXPECT_EQ(editor->p_isSetPerkNormal(i), !isNew);
        }
    }
}

// A family outside the five has white colours and the resting mark; a perk
// the table lacks counts as not chosen, is logged, and keeps the page from
// being saved until the player chooses again.
TEST_F(ResearchEditorView, UnknownFamiliesAndMissingRowsStayUsable) {
    struct Case {
        PerkApi::PerkPreset page;
        bool main, first, second;
        std::size_t errors;
    };
    // An id of 0 means not chosen and is not logged, so the first row expects no error although
    // both normal perks are absent. 99999 and 99101 are ids the table lacks and cost one error
    // each; the other perks of those pages still count as set.
    const Case cases[] = {
        {PerkApi::PerkPreset(1, 1, "six", 60000, 0, 0), true, false, false, 0},
        {PerkApi::PerkPreset(2, 1, "gone", 99999, 30101, 30201), false, true, true, 1},
        {PerkApi::PerkPreset(3, 1, "half", 30001, 99101, 30201), true, false, true, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.page.name);
        errors.clear();
        editor->SetData(false, c.page);
        EXPECT_EQ(editor->p_isSetPerkMain(), c.main);
        EXPECT_EQ(editor->p_isSetPerkNormal(0), c.first);
        EXPECT_EQ(editor->p_isSetPerkNormal(1), c.second);
        EXPECT_EQ(errors.size(), c.errors);
        // The first row logs nothing, so errors[0] may be read only where an error is expected.
        if (c.errors) {
            EXPECT_NE(errors[0].find("lacks"), std::string::npos) << errors[0];
        }
        // OnBack reports the press as handled and shows the message in place of saving.
        EXPECT_TRUE(editor->OnBack());
        EXPECT_EQ(box->Last().message, "SB_PERK_12") << "an incomplete page is not sent";
        // The unknown id stays in the page as it came; only the display and the checks treat it as
        // not chosen.
        EXPECT_EQ(editor->GetPerk().category, c.page.category) << "the page itself is kept";
    }
    editor->SetData(false, cases[0].page);
    EXPECT_TRUE(MarkPlays("stay"));
    EXPECT_EQ(ColorOf(LabelAt(root, "LeftInfo/Label_PerkName")), kWhite);
    EXPECT_EQ(LabelAt(root, "LeftInfo/Label_PerkName")->EffectColor().ToColor32(), kWhite);

    editor->SetData(false, cases[1].page);
    // The normal lists are picked by the main perk's family. With main perk 99999 there is no
    // family to list, so the player gets a message and no popup opens.
    editor->OnClick_Btn_PerkIconNormal1();
    EXPECT_EQ(box->Last().message, "SB_PERK_21") << "without a known main perk no normal list opens";
    EXPECT_EQ(ZuUIPopupManager::Instance().ActiveCount(), 0);
}

TEST_F(ResearchEditorView, TheMainListChoosesAFamilyAndClearsItsNormalPerks) {
    editor->SetData(false, PerkApi::PerkPreset(7, 1, "mine", 10000, 10101, 10201));
    // The special perk belongs to the main perk, so its button opens the main list.
    Tap("Anchor_C/RightInfo/Perk_Special/Button_PerkIcon_Special");
    PerkSelectPopup* popup = OpenPopup();
    ASSERT_TRUE(popup->IsOpen());
    EXPECT_EQ(popup->p_titleLabel()->Text(), "SB_PERK_05");
    const std::vector<Item*> items = MainItems(popup);
    ASSERT_EQ(Ids(items), (std::vector<int>{10000, 30001, 60000})) << "main perks in ascending category";
    // Index 1 is 30001 in the order just checked, the main perk of family 3, whose title and red
    // mark are expected below.
    Item* red = items[1];
    pf::SceneObject* block = At(red->gameObject(), "Pattern/Perk_Main");
    EXPECT_TRUE(block->ActiveSelf());
    EXPECT_FALSE(At(red->gameObject(), "Pattern/Perk_Normal")->ActiveSelf());
    EXPECT_EQ(LabelAt(block, "Label_Title")->Text(), "Research_Perk_3_Head_Title");
    EXPECT_EQ(LabelAt(block, "Perk_Special/Label_Title")->Text(), "SB_PERK_18");
    EXPECT_EQ(ColorOf(At(block, "Sprite_Shadow")->GetComponent<pf::ui::Sprite>()), Hex(0x96554E66));

    // The choice reaches the page during the click, before any engine step. Normal perks 10101 and
    // 10201 belong to the family left behind and fall back to 0, while the page's number and name
    // are carried over.
    red->OnClick_Btn();
    const PerkApi::PerkPreset& page = editor->GetPerk();
    EXPECT_EQ(page.category, 30001);
    EXPECT_EQ(page.baseFirst, 0);
    EXPECT_EQ(page.baseSecond, 0);
    EXPECT_EQ(page.num, 7);
    EXPECT_EQ(page.name, "mine");
    EXPECT_TRUE(editor->p_isSetPerkMain());
    EXPECT_TRUE(MarkPlays("red"));
    // The popup closes over the following frames, so it is asked only after they have run.
    Settle();
    EXPECT_FALSE(popup->IsOpen());
}

TEST_F(ResearchEditorView, EachNormalListHoldsItsFamilysTierAndKeepsTheOtherSlot) {
    editor->SetData(false, PerkApi::PerkPreset(7, 1, "mine", 30001, 30101, 30201));
    // The second slot lists the second tier of family 3, 30201 and 30202; the first-tier 30101
    // must not appear.
    editor->OnClick_Btn_PerkIconNormal2();
    PerkSelectPopup* popup = OpenPopup();
    EXPECT_EQ(popup->p_titleLabel()->Text(), "SB_PERK_04");
    EXPECT_FALSE(At(popup->gameObject(), "Perk_Main")->ActiveSelf());
    EXPECT_EQ(ShownNormalIds(popup), (std::vector<int>{30201, 30202})) << "ordered by skill id";
    Item* second = popup->p_perkNormalItems()[1].Get();
    EXPECT_EQ(LabelAt(second->gameObject(), "Pattern/Perk_Normal/Label_Info")->Text(),
              "Research_Perk_3_Normal_5322_Flvrtxt");
    second->OnClick_Btn();
    EXPECT_EQ(editor->GetPerk().baseSecond, 30202);
    EXPECT_EQ(editor->GetPerk().baseFirst, 30101) << "the first normal perk stays";
    // Lets the popup finish closing before the next button opens it again.
    Settle();

    // Family 1 has one second-tier perk: the item left from family 3 hides.
    editor->SetData(false, PerkApi::PerkPreset(7, 1, "mine", 10000, 0, 0));
    editor->OnClick_Btn_PerkIconNormal2();
    // Two items were made for family 3 and both remain, but only one is shown for family 1.
    // Reading the size alone would give the wrong count.
    EXPECT_EQ(popup->p_perkNormalItems().size(), 2u);
    EXPECT_EQ(ShownNormalIds(popup), std::vector<int>{10201});
    Settle();
    Tap("Anchor_C/RightInfo/Perk_Normal_1/Button_Icon");
    EXPECT_EQ(popup->p_titleLabel()->Text(), "SB_PERK_03");
    EXPECT_EQ(ShownNormalIds(popup), (std::vector<int>{10102, 10101}));
    // The order follows the skill id and not the perk id, so index 0 is 10102 here and not 10101.
    popup->p_perkNormalItems()[0]->OnClick_Btn();
    EXPECT_EQ(editor->GetPerk().baseFirst, 10102);
    EXPECT_EQ(editor->GetPerk().baseSecond, 0);

    errors.clear();
    // The popup takes its data as std::any, so a wrong type shows only at run time: a string in
    // place of a perk type must end in one logged error.
    popup->SetData(std::any(std::string("Main")));
    EXPECT_EQ(errors.size(), 1u) << "data that is no perk type is logged";
}

TEST_F(ResearchEditorView, ALockedMainChoiceCannotBeTouchedAndShowsGrey) {
    editor->OnClick_Btn_PerkIconMain();
    PerkSelectPopup* popup = OpenPopup();
    // Index 1 is again the red family, which is why the unlocked title is expected in 0xFF8C80FF.
    Item* main = MainItems(popup)[1];
    pf::SceneObject* block = At(main->gameObject(), "Pattern/Perk_Main");
    // Locked first and then unlocked on the same item, so the second pass proves that the grey,
    // the icon and the collider are all taken back: the title returns to its family's colour and
    // the description to white.
    for (const bool lock : {true, false}) {
        SCOPED_TRACE(lock);
        main->Lock(lock);
        EXPECT_EQ(At(main->gameObject(), "Sprite_LockIcon")->ActiveSelf(), lock);
        // The collider is what receives the touch, so switching it off is what really blocks the
        // choice; the grey is only the look.
        EXPECT_EQ(main->gameObject()->GetComponent<pf::BoxCollider>()->Enabled(), !lock);
        EXPECT_EQ(At(block, "Sprite_Icon")->GetComponent<pf::ui::Sprite>()->IsGray(), lock);
        EXPECT_EQ(At(block, "Perk_Special/Sprite_Bg")->GetComponent<pf::ui::Sprite>()->IsGray(), lock);
        EXPECT_EQ(ColorOf(LabelAt(block, "Label_Title")), lock ? Hex(0x6F6F6FFF) : Hex(0xFF8C80FF));
        EXPECT_EQ(ColorOf(LabelAt(block, "Perk_Special/Label_Desc")), lock ? Hex(0x6F6F6FFF) : kWhite);
    }
    Settle();
    editor->SetData(false, PerkApi::PerkPreset(7, 1, "mine", 30001, 0, 0));
    editor->OnClick_Btn_PerkIconNormal1();
    Item* normal = popup->p_perkNormalItems()[0].Get();
    // A normal perk gets the lock icon from the same call but keeps its collider, so it can still
    // be pressed.
    normal->Lock(true);
    EXPECT_TRUE(At(normal->gameObject(), "Sprite_LockIcon")->ActiveSelf());
    EXPECT_TRUE(normal->gameObject()->GetComponent<pf::BoxCollider>()->Enabled()) << "only a main choice locks";
}

TEST_F(ResearchEditorView, TheEditButtonAsksForANameThatWaitsForTheSave) {
    // Registered before the button is pressed, so the request has a box to land in and can be read
    // back from p_current().
    auto* input = pf::SceneObject::Create("UIG_MessageBox_Input")->AddComponent<InputBoxProbe>();
    ZuUIManager::Instance().RegisterGlobalUI(ZuE_UI_SCENE::G_MessageBox_Input, input);
    editor->SetData(false, PerkApi::PerkPreset(9, 1, "old", 30001, 30101, 30201));
    Tap("Button_Edit");
    const auto* request = dynamic_cast<const ZuMessageBoxInfo_Input*>(input->p_current());
    ASSERT_NE(request, nullptr);
    EXPECT_EQ(request->message, "SB_PERK_09");
    EXPECT_EQ(request->textOK, "SB_PERK_11");
    EXPECT_EQ(request->type, ZuE_MESSAGE_BOX_TYPE::OK);
    EXPECT_EQ(request->keyboardType, 0);
    // No answer handler is set: the new name comes back through onChangeCallback alone.
    EXPECT_FALSE(request->handler);
    ASSERT_TRUE(request->onChangeCallback);
    // Stands for the player confirming a name. Only the name of the edited page and its label
    // change, and the perks stay as they were.
    request->onChangeCallback("new");
    EXPECT_EQ(editor->GetPerk().name, "new");
    EXPECT_EQ(editor->GetPerk().category, 30001);
    EXPECT_EQ(LabelAt(root, "Label_CustomName")->Text(), "new");
    EXPECT_EQ(box->Last().message, "SB_PERK_23");
}

// Each family state moves and scales the drawing when it starts.
TEST_F(ResearchEditorView, EachFamilyStatePlacesTheDrawing) {
    struct Case {
        ResearchMark::AnimationName name;
        float x, y, scale;
    };
    using Name = ResearchMark::AnimationName;
    const Case cases[] = {{Name::red, -1.2f, 1.7f, 279}, {Name::blue, 1.1f, 9.6f, 275},
                          {Name::purple, 0.7f, 9.2f, 265}, {Name::green, 1.2f, -1.8f, 255},
                          {Name::pink, 1.2f, -1.8f, 255}};
    // Gives the editor a chosen page first, so the mark is already on red when the loop starts and
    // the later states each replace another one.
    editor->SetData(false, PerkApi::PerkPreset(9, 1, "p", 30001, 30101, 30201));
    ResearchMark* mark = editor->p_researchMark();
    for (const Case& c : cases) {
        SCOPED_TRACE(PfEnumTable(c.name).ToString(c.name));
        mark->PlayAnimation(c.name);
        // The placement is applied when the state starts, so one engine step has to run before the
        // drawing's position is read.
        engine.Step(0.016f);
        const pf::Vector3 at = mark->p_drawpos()->LocalPosition();
        EXPECT_FLOAT_EQ(at.x, c.x);
        // Green and pink share the same placement, so their two rows check the numbers but could
        // not tell the two states apart.
        EXPECT_FLOAT_EQ(at.y, c.y);
        EXPECT_FLOAT_EQ(at.z, 1.f);
        EXPECT_FLOAT_EQ(mark->p_drawpos()->LocalScale().x, c.scale);
    }
    // Families 1 to 5 have a mark of their own. 0 and 6 lie just outside on either side and fall
    // back to the resting state, while 5 is the last one inside.
    EXPECT_EQ(ResearchMark::ForFamily(0), Name::stay);
    EXPECT_EQ(ResearchMark::ForFamily(6), Name::stay);
    EXPECT_EQ(ResearchMark::ForFamily(5), Name::pink);
}

} // namespace
