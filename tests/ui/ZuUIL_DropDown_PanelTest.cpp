// The opened drop-down list, driven by injected touches through the UI
// camera: entries laid out and the panel grown to fit them, the chosen entry
// reported once, the list closed by a choice or a release outside it.
#include "tests/support/CoreRoleDoubles.h"
#include "ui/widgets/ZuUIL_DropDown_Panel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/app/ObjectSearch.h"
#include "core/log/ZuFirebase.h"
#include "platform/engine/Input.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "tests/ui/GlobalScreenFixture.h"
#include "ui/widgets/ZuUIL_DropDown_Item.h"

namespace {

enum class Lang { Korean, English, Japanese };

// The panel under test hangs below an owner object under the UI root. Frames advance only through
// Step, so each test decides what the panel sees in which frame.
class ZuUIL_DropDown_PanelTest : public globalscreens::GlobalScreenFixture {
protected:
    ZuUIL_DropDown_PanelTest() {
        ZuFirebase::SetLineView([this](std::string_view text, dw::LogLevel) { lines.emplace_back(text); });
        // SetData creates its items through loadInstantiate, so that slot is given the global
        // loader's function. One test below replaces it to supply a barer item.
        dwtest::CoreRoles().Resources().loadInstantiate = dwtest::CoreRoles().Resources().loadGlobalInstantiate;
        owner = pf::SceneObject::Create("Owner");
        owner->transform()->SetParent(root->transform(), false);
        owner->transform()->SetLocalPosition(pf::Vector3(0.0f, 200.0f, 0.0f));
        view = pf::SceneObject::Create("UIL_DropDown_View");
        view->transform()->SetParent(owner->transform(), false);
        // The size given here is that of a single entry, 200 by 40, and every later height is a
        // multiple of that 40.
        ZuUIL_DropDown_Panel::BuildTemplate(*view, 200, 40, owner->transform());
        dropDown = view->GetComponent<ZuUIL_DropDown_Panel>();
        // Each report is appended, so the size of chosen tells how many times the callback ran.
        dropDown->SetItemClickCallback([this](const dw::EnumRef& type) { chosen.push_back(type); });
        // The type objects are made once and shared by every call of Entries, because the panel
        // tells entries apart by object and a fresh object would count as another entry.
        for (Lang lang : {Lang::Korean, Lang::English, Lang::Japanese}) types.push_back(dw::EnumObject::Make(lang));
    }

    ~ZuUIL_DropDown_PanelTest() override { ZuFirebase::SetLineView({}); }

    // The count may be at most 3, the number of types and texts; neither index is checked.
    std::vector<ZuUIL_DropDown_Panel::DropDownData> Entries(int count) const {
        static const char* texts[] = {"한국어", "English", "日本語"};
        std::vector<ZuUIL_DropDown_Panel::DropDownData> out;
        for (int i = 0; i < count; ++i) out.push_back({types[i], texts[i]});
        return out;
    }
    pf::SceneObject* Item(int i) const { return dropDown->p_itemList().at(i)->gameObject(); }
    // The mark is an object of its own inside the item, and its active flag is what tells whether
    // the entry is the selected one.
    bool Marked(int i) const { return ObjectSearch::FindChildObject(Item(i)->transform(), "Sprite_Select")->ActiveSelf(); }
    // Counts active items rather than the list's size, since the list keeps hidden items for
    // reuse.
    int ShownItems() const {
        int n = 0;
        for (const auto& item : dropDown->p_itemList()) n += item->gameObject()->ActiveSelf() ? 1 : 0;
        return n;
    }
    // Opens the list as its owner does: shows the panel's object.
    void Open() {
        // The step afterwards gives the opened panel one frame before any touch arrives.
        view->SetActive(true);
        Step();
    }
    // Moves the pointer first, so the press lands at the new place, and runs a frame so that press
    // and release are seen in different frames.
    void PressAt(pf::Vector2 world) {
        pf::Input::Driver().MovePointer(Screen(world.x, world.y));
        pf::Input::Driver().PressMouseButton(0);
        Step();
    }
    void ReleaseAt(pf::Vector2 world) {
        pf::Input::Driver().MovePointer(Screen(world.x, world.y));
        pf::Input::Driver().ReleaseMouseButton(0);
        Step();
    }

    pf::SceneObject* owner = nullptr;
    pf::SceneObject* view = nullptr;
    ZuUIL_DropDown_Panel* dropDown = nullptr;
    std::vector<dw::EnumRef> types;
    std::vector<dw::EnumRef> chosen;
    std::vector<std::string> lines;
};

TEST_F(ZuUIL_DropDown_PanelTest, ThePanelGrowsToItsShownEntriesAndShrinksAgain) {
    pf::ui::Panel* panel = view->GetComponent<pf::ui::Panel>();
    EXPECT_EQ(dropDown->p_itemSize(), pf::Vector2(200.0f, 40.0f)) << "one entry is the panel as laid out";
    // The clip centre lies half an entry below the origin, -40 / 2 = -20, so the list hangs down
    // from its top edge.
    EXPECT_EQ(panel->ClipOffset(), pf::Vector2(0.0f, -20.0f));

    dropDown->SetData(Entries(3), pf::ui::LabelAlignment::Center);
    // Three entries of 40 make 120.
    EXPECT_EQ(panel->topAnchor.absolute - panel->bottomAnchor.absolute, 120);
    // Fatal, because the checks below reach for the third item.
    ASSERT_EQ(dropDown->p_itemList().size(), 3u);
    EXPECT_EQ(ShownItems(), 3);
    EXPECT_TRUE(Marked(0));
    EXPECT_FALSE(Marked(1));
    EXPECT_EQ(dropDown->p_curSelectedType(), types[0]);
    auto* label = ObjectSearch::FindComponent<pf::ui::Label>(Item(2)->transform(), "Label", true);
    EXPECT_EQ(label->Text(), "日本語");
    EXPECT_EQ(label->Alignment(), pf::ui::LabelAlignment::Center);
    // Entry i sits i entry heights below the first, inside the grown list.
    Step();
    EXPECT_FLOAT_EQ(Item(0)->transform()->Position().y - Item(2)->transform()->Position().y, 80.0f);
    // The third entry lies outside the 40 high strip the panel began with, so it is visible only
    // if the clip area grew along with the list.
    EXPECT_TRUE(panel->IsVisible(Item(2)->transform()->Position()));

    // Going from three entries to two hides the third item and brings the height back to 2 * 40 =
    // 80.
    dropDown->SetData(Entries(2), pf::ui::LabelAlignment::Left);
    EXPECT_EQ(dropDown->p_itemList().size(), 3u) << "surplus items are hidden, not destroyed";
    EXPECT_EQ(ShownItems(), 2);
    EXPECT_EQ(panel->topAnchor.absolute - panel->bottomAnchor.absolute, 80);

    dropDown->SetData({}, pf::ui::LabelAlignment::Left);
    EXPECT_EQ(ShownItems(), 2) << "an empty list changes nothing";
}

TEST_F(ZuUIL_DropDown_PanelTest, ChoosingAnotherEntryReportsItOnceAndClosesTheList) {
    dropDown->SetData(Entries(3), pf::ui::LabelAlignment::Left);
    Open();
    Tap(Item(2));
    EXPECT_FALSE(view->ActiveSelf());
    ASSERT_EQ(chosen.size(), 1u);
    EXPECT_EQ(chosen[0], types[2]);
    EXPECT_TRUE(Marked(2));
    EXPECT_FALSE(Marked(0));
    // More frames after the list has closed must not deliver the same choice again.
    Step(3);
    EXPECT_EQ(chosen.size(), 1u);
}

TEST_F(ZuUIL_DropDown_PanelTest, ChoosingTheMarkedEntryClosesTheListWithoutACallback) {
    dropDown->SetData(Entries(3), pf::ui::LabelAlignment::Left);
    Open();
    // SetData marks the first entry, so tapping item 0 picks what is already selected: the list
    // closes, but there is no change to report.
    Tap(Item(0));
    EXPECT_FALSE(view->ActiveSelf());
    EXPECT_TRUE(chosen.empty());
}

TEST_F(ZuUIL_DropDown_PanelTest, EntriesAreToldApartByTheirTypeObjectsNotTheirValues) {
    std::vector<ZuUIL_DropDown_Panel::DropDownData> entries = Entries(2);
    // If entries were compared by value, both would be marked and tapping the second would count
    // as no change, leaving chosen empty.
    entries[1].type = dw::EnumObject::Make(Lang::Korean); // the same value as entry 0, another object
    dropDown->SetData(entries, pf::ui::LabelAlignment::Left);
    EXPECT_TRUE(Marked(0));
    EXPECT_FALSE(Marked(1));
    Open();
    Tap(Item(1));
    ASSERT_EQ(chosen.size(), 1u);
    EXPECT_EQ(chosen[0], entries[1].type);
}

TEST_F(ZuUIL_DropDown_PanelTest, AReleaseOverEmptySpaceClosesTheListOnTheNextFrame) {
    dropDown->SetData(Entries(3), pf::ui::LabelAlignment::Left);
    Open();
    // A point beside the list, which is 200 wide and 120 high here, so neither the press nor the
    // release touches an entry.
    PressAt({300.0f, -200.0f});
    pf::Input::Driver().MovePointer(Screen(300.0f, -200.0f));
    pf::Input::Driver().ReleaseMouseButton(0);
    Step();
    EXPECT_TRUE(view->ActiveSelf()) << "seen in the frame of the release, acted on in the next";
    Step();
    EXPECT_FALSE(view->ActiveSelf());
    EXPECT_TRUE(chosen.empty());

    // Opened again, the watch starts again.
    Open();
    // ReleaseAt already runs the frame that sees the release, so the single Step after it is the
    // one that closes the list.
    PressAt({300.0f, -200.0f});
    ReleaseAt({300.0f, -200.0f});
    Step();
    EXPECT_FALSE(view->ActiveSelf());
}

TEST_F(ZuUIL_DropDown_PanelTest, AReleaseOverAnItemKeepsTheListOpen) {
    dropDown->SetData(Entries(3), pf::ui::LabelAlignment::Left);
    Open();
    // Pressed outside and released over an entry: no click, and the release
    // was over the UI.
    PressAt({300.0f, -200.0f});
    // Read after opening, when the item has its place in the list.
    const pf::Vector3 at = Item(1)->transform()->Position();
    ReleaseAt({at.x, at.y});
    // A release outside would have closed the list one frame later, so two frames are enough to
    // show that this one does not.
    Step(2);
    EXPECT_TRUE(view->ActiveSelf());
    EXPECT_TRUE(chosen.empty());
}

TEST_F(ZuUIL_DropDown_PanelTest, AnItemTemplateWithoutItsMarkAndLabelIsLoggedAndStillChooses) {
    // An item template with only its widget and collider.
    dwtest::CoreRoles().Resources().loadInstantiate = [](const std::string& name) -> pf::SceneObject* {
        pf::SceneObject* item = pf::SceneObject::Create(name);
        item->AddComponent<pf::ui::Widget>()->SetDimensions(200, 40);
        // The collider is what lets the later tap reach the item, although it has nothing to draw.
        item->AddComponent<pf::BoxCollider>()->SetSize(pf::Vector3(200.0f, 40.0f, 0.0f));
        return item;
    };
    lines.clear();
    dropDown->SetData(Entries(2), pf::ui::LabelAlignment::Left);
    // The item's class, the part and the template name have to appear in one and the same line;
    // spread over several lines they do not count.
    auto logged = [this](const std::string& part) {
        for (const std::string& line : lines)
            if (line.find("ZuUIL_DropDown_Item") != std::string::npos && line.find(part) != std::string::npos &&
                line.find(ZuUIL_DropDown_Panel::ITEM_TEMPLATE) != std::string::npos)
                return true;
        return false;
    };
    EXPECT_TRUE(logged("Sprite_Select"));
    EXPECT_TRUE(logged("Label"));
    Open();
    Tap(Item(1));
    ASSERT_EQ(chosen.size(), 1u);
    EXPECT_EQ(chosen[0], types[1]);
}

TEST_F(ZuUIL_DropDown_PanelTest, APanelWithoutItsGridIsLoggedAndShowsNothing) {
    pf::SceneObject* bare = pf::SceneObject::Create("Bare");
    bare->transform()->SetParent(root->transform(), false);
    bare->AddComponent<pf::ui::Panel>();
    lines.clear();
    // The missing grid is reported as the component is added, so the lines are cleared just before
    // this.
    auto* panel = bare->AddComponent<ZuUIL_DropDown_Panel>();
    ASSERT_FALSE(lines.empty());
    EXPECT_NE(lines[0].find("Bare"), std::string::npos);
    EXPECT_NE(lines[0].find("Grid"), std::string::npos);
    // Without a grid the entries are ignored: no item is created and the call returns normally.
    panel->SetData(Entries(2), pf::ui::LabelAlignment::Left);
    EXPECT_TRUE(panel->p_itemList().empty());
}

} // namespace
