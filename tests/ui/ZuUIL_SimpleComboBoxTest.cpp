/*
 * Builds a combo box by hand, a button with a label and a list panel below it, and checks how
 * taps, label and callback play together. Bind hands over three entries and a callback that
 * appends the chosen value's name to a list, so a test can compare what was reported with what the
 * label shows. A tap on the button opens the list, and a tap on an entry, found by its text,
 * chooses it and closes the list.
 */
#include "tests/support/CoreRoleDoubles.h"
#include "ui/studio/ZuUIL_SimpleComboBox.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Hooks.h"
#include "core/sound/SoundEnums.h"
#include "platform/engine/Instantiate.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Template.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Sprite.h"
#include "tests/ui/GlobalScreenFixture.h"
#include "ui/widgets/ZuUIL_DropDown_Item.h"

namespace {

using S = ZuE_SOUND_FX_TYPE;

// A sorting box at (0, 150): its button with the label, and the drop-down
// list of 200 x 40 entries hanging below it.
class ZuUIL_SimpleComboBoxTest : public globalscreens::GlobalScreenFixture {
protected:
    // The box is added last because it is handed none of its parts: button, label and list must
    // already hang below it when Init runs.
    ZuUIL_SimpleComboBoxTest() {
        dwtest::CoreRoles().Resources().loadInstantiate = [](const std::string& name) -> pf::SceneObject* {
            auto* source = pf::Resources::Load<pf::Template>(name);
            return source ? pf::Instantiate(source) : nullptr;
        };
        pf::ui::Panel* panel = MakePanel("Sort", 5);
        pf::SceneObject* go = panel->gameObject();
        go->transform()->SetLocalPosition(pf::Vector3(0.f, 150.f, 0.f));
        pf::SceneObject* button = MakeHit<pf::ui::Sprite>("Button_DropDown", go, 0.f, 0.f, 1, 200, 40)->gameObject();
        pf::SceneObject* label = pf::SceneObject::Create("Label_DropDown");
        label->transform()->SetParent(button->transform(), false);
        // This placeholder tells a label nobody has set from one that shows an entry.
        label->AddComponent<pf::ui::Label>()->SetText("-");
        // The list hangs from a plain object at the button's lower edge.
        pf::SceneObject* top = pf::SceneObject::Create("ListTop");
        top->transform()->SetParent(go->transform(), false);
        // The button is 40 high and centred on 0, so its lower edge is at -20.
        top->transform()->SetLocalPosition(pf::Vector3(0.f, -20.f, 0.f));
        pf::SceneObject* view = pf::SceneObject::Create("UIL_DropDown_View");
        // The view stays inactive until its template parts and depth are set, so it is complete
        // when it is switched on.
        view->SetActive(false);
        view->transform()->SetParent(top->transform(), false);
        ZuUIL_DropDown_Panel::BuildTemplate(*view, 200, 40, top->transform());
        // One more than the 5 given for the box's own panel, to put the list in front of it.
        view->GetComponent<pf::ui::Panel>()->SetDepth(6);
        view->SetActive(true);
        box = go->AddComponent<ZuUIL_SimpleComboBox>();
        box->Init(true);
    }
    ~ZuUIL_SimpleComboBoxTest() override { dwtest::CoreRoles().Resources().loadInstantiate = nullptr; }

    // Sound types serve as sample values. The order fixes the index that Bind takes: 0 is UI_BTN,
    // 1 is UI_POPUP_OPEN and 2 is UI_SLIDE, and the shown text is the name after "Sort ".
    static std::vector<ZuUIL_SimpleComboBox::DropDownData> Entries() {
        std::vector<ZuUIL_SimpleComboBox::DropDownData> list;
        for (S s : {S::UI_BTN, S::UI_POPUP_OPEN, S::UI_SLIDE})
            list.push_back({dw::EnumObject::Make(s), "Sort " + PfEnumTable(s).ToString(s)});
        return list;
    }
    // The callback captures the fixture and may run within SetData already, when an initial choice
    // is asked for.
    void Bind(bool isInitSelect, int updateIndex) {
        box->SetData(
            Entries(), [this](const dw::EnumRef& type) { reported.push_back(type->p_name()); }, isInitSelect,
            pf::ui::LabelAlignment::Center, updateIndex);
    }
    // Searches by shown text and gives null when no item carries it. Empty places and items
    // without a label are passed over.
    pf::SceneObject* Item(const std::string& text) const {
        for (const auto& item : box->p_dropDownPanel()->p_itemList())
            if (item && item->_label && item->_label->Text() == text) return item->gameObject();
        return nullptr;
    }
    bool ListShown() const { return box->p_dropDownPanel()->gameObject()->ActiveInHierarchy(); }
    std::string Label() const { return box->p_selectedLabel()->Text(); }

    ZuUIL_SimpleComboBox* box = nullptr;
    std::vector<std::string> reported;
};

TEST_F(ZuUIL_SimpleComboBoxTest, AnInitialChoiceIsShownReportedAndMarkedInTheList) {
    // Index 1 is the middle entry. It is reported by the binding itself, before any tap.
    Bind(true, 1);
    EXPECT_EQ(Label(), "Sort UI_POPUP_OPEN");
    EXPECT_EQ(reported, std::vector<std::string>{"UI_POPUP_OPEN"});
    EXPECT_FALSE(ListShown());
    EXPECT_EQ(box->p_dropDownPanel()->p_curSelectedType()->p_name(), "UI_POPUP_OPEN");

    Tap(box->p_button());
    ASSERT_TRUE(ListShown());
    EXPECT_EQ(sounds.back(), S::UI_BTN);
    // The first entry is not the current one any more: choosing it is reported.
    Tap(Item("Sort UI_BTN"));
    EXPECT_EQ(reported, (std::vector<std::string>{"UI_POPUP_OPEN", "UI_BTN"}));
    EXPECT_EQ(Label(), "Sort UI_BTN");
    EXPECT_FALSE(ListShown());

    // The current entry again: the list closes without a report.
    Tap(box->p_button());
    Tap(Item("Sort UI_BTN"));
    // Still the initial choice and UI_BTN: the repeated tap on UI_BTN added nothing.
    EXPECT_EQ(reported.size(), 2u);
    EXPECT_FALSE(ListShown());

    Tap(box->p_button());
    Tap(Item("Sort UI_SLIDE"));
    EXPECT_EQ(reported.back(), "UI_SLIDE");
    EXPECT_EQ(Label(), "Sort UI_SLIDE");
}

// Three entries have the indices 0 to 2, so 3 is the first value past the end and -1 the first
// below. The list of reports isn't cleared between the rounds, so a report from any of these
// bindings would remain visible.
TEST_F(ZuUIL_SimpleComboBoxTest, AnInitialIndexOutsideTheEntriesChoosesNothing) {
    for (int index : {3, -1}) {
        SCOPED_TRACE(index);
        Bind(true, index);
        EXPECT_TRUE(reported.empty());
        EXPECT_EQ(Label(), "-");
    }
    // Index 0 is a valid entry, so here the flag alone holds the choice back.
    Bind(false, 0);
    EXPECT_TRUE(reported.empty()) << "without isInitSelect";
}

TEST_F(ZuUIL_SimpleComboBoxTest, TheButtonOpensAndClosesTheList) {
    Bind(false, 0);
    Tap(box->p_button());
    EXPECT_TRUE(ListShown());
    Tap(box->p_button());
    EXPECT_FALSE(ListShown());

    // Sets the label from code with the list closed, and without an entry being tapped.
    box->SetSelectedLabel(dw::EnumObject::Make(S::UI_SLIDE)); // a value made anew: compared by name
    EXPECT_EQ(Label(), "Sort UI_SLIDE");
    box->SetSelectedLabel(dw::EnumObject::Make(S::UI_POPUP_CLOSE));
    EXPECT_EQ(Label(), "Sort UI_SLIDE") << "a value no entry has leaves the label";
}

} // namespace
