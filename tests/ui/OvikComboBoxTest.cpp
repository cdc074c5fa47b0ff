/*
 * Drives OvikComboBox through a small scene built by hand and checks what it shows, which
 * callbacks run and what it logs. The fixture puts the parts together under fixed names; the tests
 * then act on the box with simulated pointer input or by direct calls. Results are read back
 * through shared members: `box` for the combo box under test, `ran` for the row callbacks and
 * `lines` for the log. Build has to run before the helpers that read `box`, and a row has to be
 * added before it is looked up by its text.
 */
#include "tests/support/CoreRoleDoubles.h"
#include "tests/support/GlobalScreens.h"
#include "ui/studio/OvikComboBox.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "core/Hooks.h"
#include "core/app/ZuObjectFinder.h"
#include "core/log/ZuFirebase.h"
#include "platform/engine/BoxCollider.h"
#include "platform/engine/Input.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Template.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Sprite.h"
#include "tests/ui/GlobalScreenFixture.h"

namespace {

constexpr int kW = 200;
constexpr int kH = 32;

// A combo box at (0, 150): the selected box (200 x 32) with its label just
// above the rows, the closed container with the list background and the scroll bar, rows made
// from the registered "ComboBoxItem", and a backdrop elsewhere to touch.
class OvikComboBoxTest : public globalscreens::GlobalScreenFixture {
protected:
    // ResetForTests is called on the type and not on an instance, so what it resets is not tied to
    // one box. Running it here and again in the destructor keeps one test from handing such state
    // on to the next.
    OvikComboBoxTest() {
        ZuFirebase::SetLineView([this](std::string_view text, dw::LogLevel) { lines.emplace_back(text); });
        OvikComboBox::ComboBoxItem::ResetForTests();
        dwtest::LoadTemplateAssetsFromRegistry();
        pf::ui::Panel* back = MakePanel("Back", 0);
        MakeHit<pf::ui::Sprite>("Backdrop", back->gameObject(), 300.f, -200.f, 0, 100, 100);
    }
    ~OvikComboBoxTest() override {
        // Takes away whatever loader is in place, including the one that the missing-template test
        // installs for itself.
        dwtest::CoreRoles().Resources().loadTemplateAsset = nullptr;
        OvikComboBox::ComboBoxItem::ResetForTests();
        // The line view holds `this`, so it must be gone before the fixture is; a later log line
        // would otherwise write into a dead `lines`.
        ZuFirebase::SetLineView({});
    }

    pf::SceneObject* Child(pf::SceneObject* parent, const char* name, float x = 0.f, float y = 0.f) {
        pf::SceneObject* o = pf::SceneObject::Create(name);
        o->transform()->SetParent(parent->transform(), false);
        o->transform()->SetLocalPosition(pf::Vector3(x, y, 0.f));
        return o;
    }
    // `before` runs on the component before the object is created.
    OvikComboBox* Build(const std::function<void(OvikComboBox&)>& before = {}) {
        pf::ui::Panel* panel = MakePanel("Combo", 5);
        pf::SceneObject* go = panel->gameObject();
        // The object stays inactive while it is put together, so the component's creation waits
        // for SetActive(true) at the end. By then the children it looks for exist and `before` has
        // set its flags; activating it sooner would make both come too late.
        go->SetActive(false);
        go->transform()->SetLocalPosition(pf::Vector3(0.f, 150.f, 0.f));
        // Local y is 32, one row height above the object's origin. The rows start at 0 and go down
        // 32 at a time, so the selected box does not cover the first of them.
        pf::SceneObject* selected = MakeHit<pf::ui::Sprite>("SeletedBox", go, 0.f, float(kH), 1, kW, kH)->gameObject();
        selected->AddComponent<pf::ui::Button>();
        auto* label = Child(selected, "Label")->AddComponent<pf::ui::Label>();
        // A recognisable size: rows are expected to take 22 from this label until SetFontSize
        // gives another.
        label->SetFontSize(22);
        // The offset of -60 makes the move to local zero visible. With a container already at 0, a
        // box that moves it and one that leaves it alone would look the same.
        pf::SceneObject* container = Child(go, "Container", 0.f, -60.f);
        container->AddComponent<pf::ui::Sprite>()->SetDepth(2);
        Child(container, "Scrollbar", 110.f, 0.f)->AddComponent<pf::ui::Sprite>();
        container->SetActive(false);
        box = go->AddComponent<OvikComboBox>();
        if (before) before(*box);
        go->SetActive(true);
        return box;
    }
    void Add(const std::string& name) {
        // The callback runs long after Add has returned, so it holds its own copy of `name`.
        box->AddItem(
            name, [this, name] { ran.push_back(name); }, pf::ui::LabelAlignment::Left);
    }
    void AddFive() {
        for (const char* name : {"A", "B", "C", "D", "E"}) Add(name);
    }
    // The texts of the rows on show, top first.
    std::vector<std::string> Shown() const {
        std::vector<std::pair<float, std::string>> rows;
        // ActiveInHierarchy takes the parents into account, so a closed container leaves the
        // result empty whatever the rows' own flags say.
        for (const auto& row : box->p_comboBoxItemList())
            if (row->obj->ActiveInHierarchy())
                rows.emplace_back(-row->obj->transform()->LocalPosition().y, row->GetText());
        // The y values were negated for this sort: rows at 0, -32 and -64 become 0, 32 and 64, and
        // ascending order puts the top row first.
        std::sort(rows.begin(), rows.end());
        std::vector<std::string> out;
        for (auto& [y, text] : rows) out.push_back(text);
        return out;
    }
    // Texts are unique in the list, so the first match is the right one. Null means that no row
    // has the text; BgOf goes on without a check and therefore needs the name of an existing row.
    OvikComboBox::ComboBoxItem* Row(const std::string& text) const {
        for (const auto& row : box->p_comboBoxItemList())
            if (row->GetText() == text) return row.get();
        return nullptr;
    }
    pf::SceneObject* BgOf(const std::string& text) const { return Row(text)->uiSprite->gameObject(); }
    pf::SceneObject* Selected() const { return ZuObjectFinder::FindChild(box->gameObject(), "SeletedBox"); }
    pf::Transform* ContainerOf() const { return box->transform()->Find("Container"); }
    std::string Label() const { return box->p_selectedLabel()->Text(); }
    bool Logged(const std::string& part) const {
        return std::any_of(lines.begin(), lines.end(),
                           [&](const std::string& l) { return l.find(part) != std::string::npos; });
    }
    // A press on the object, moved up by `dy` in steps of `step`, then released.
    void Drag(pf::SceneObject* target, float dy, float step) {
        Wall(1.0);
        // The start is read once, before the press. Rows change place while the list scrolls, so
        // measuring from the row again would distort the distance dragged.
        const pf::Vector3 at = target->transform()->Position();
        pf::Input::Driver().MovePointer(Screen(at.x, at.y));
        pf::Input::Driver().PressMouseButton(0);
        Step();
        // One move per frame, so that each is handled on its own. The 0.001 keeps rounding in the
        // repeated addition from dropping the last move: 100 in steps of 10 gives ten moves, the
        // last one at 100.
        for (float moved = step; moved <= dy + 0.001f; moved += step) {
            pf::Input::Driver().MovePointer(Screen(at.x, at.y + moved));
            Step();
        }
        pf::Input::Driver().ReleaseMouseButton(0);
        Step();
    }

    // Points at the box built last. A second Build in the same test replaces the pointer, and the
    // helpers then look at the new box.
    OvikComboBox* box = nullptr;
    // Row callbacks in the order they ran, so it shows repeats as well as choices that should not
    // have happened.
    std::vector<std::string> ran;
    std::vector<std::string> lines;
};

TEST_F(OvikComboBoxTest, CreationFindsItsPartsAndLaysTheClosedListOut) {
    Build();
    EXPECT_FALSE(box->isShowing());
    EXPECT_EQ(ContainerOf()->LocalPosition().y, 0.f) << "the container is moved to local zero";
    EXPECT_EQ(box->p_listBg()->Height(), kH) << "an empty list is one row high";
    EXPECT_EQ(box->tool(), static_cast<ComboBoxInterface*>(box));

    // Both calls have to come before activation, because creation is where the container is moved
    // and the scroll bar is looked up.
    Build([](OvikComboBox& b) {
        b.CanNotInitLocalPos();
        b.UnUseScrollbar();
    });
    EXPECT_EQ(ContainerOf()->LocalPosition().y, -60.f);
    EXPECT_EQ(box->p_scrollbar(), nullptr);
}

// Follows the index of the top row through a list of five with three on show, so it runs from 0 to
// 2. The scroll bar is sized and placed from the same numbers.
TEST_F(OvikComboBoxTest, FiveRowsThreeAtATimeScrollOneRowPerGatheredStep) {
    Build();
    AddFive();
    box->Show();
    EXPECT_EQ(Shown(), (std::vector<std::string>{"A", "B", "C"}));
    pf::ui::Sprite* bar = box->p_scrollbar();
    EXPECT_EQ(bar->Width(), 5);
    EXPECT_EQ(bar->Height(), 58) << "round(32 x 9 / 5) = round(57.6)";
    EXPECT_EQ(bar->Alpha(), 1.f);
    EXPECT_EQ(box->p_listBg()->Height(), 3 * kH);
    EXPECT_EQ(box->p_listBg()->Width(), kW);

    struct Step {
        float delta;
        std::vector<std::string> shown;
    };
    // A row is moved once more than 1.0 has gathered, and the sum then starts from zero. After 1.5
    // the first 0.6 moves nothing, although a kept rest of 0.5 would have made 1.1; the second 0.6
    // makes 1.2 and moves. The last two deltas find C already on top, where the list ends.
    const std::vector<Step> steps = {
        {1.5f, {"B", "C", "D"}}, {0.6f, {"B", "C", "D"}}, {0.6f, {"C", "D", "E"}},
        {1.5f, {"C", "D", "E"}}, {5.0f, {"C", "D", "E"}},
    };
    for (const Step& s : steps) {
        box->Scroll(s.delta);
        EXPECT_EQ(Shown(), s.shown) << "after " << s.delta;
    }
    // The list is 3 x 32 = 96 high and the top row has index 2 of 5, so the bar hangs 96 x 2 / 5 =
    // 38.4 below its start. Its x stays at the 110 it was built with.
    EXPECT_NEAR(bar->transform()->LocalPosition().y, -96.f * 2.f / 5.f, 0.001f);
    EXPECT_EQ(bar->transform()->LocalPosition().x, 110.f);

    // Rows sit one below the other, above the list background.
    OvikComboBox::ComboBoxItem* c = Row("C");
    OvikComboBox::ComboBoxItem* d = Row("D");
    EXPECT_EQ(d->obj->transform()->LocalPosition().y, -float(kH));
    // Sprite and label of a row take neighbouring depths, the label in front. C's sprite is at 6
    // and D's label at 9, both above the 2 that the list background was built with.
    EXPECT_EQ(c->uiSprite->Depth(), 2 * 3);
    EXPECT_EQ(d->uiLabel->Depth(), 2 * 4 + 1);
    EXPECT_EQ(d->uiSprite->Width(), kW);
    EXPECT_EQ(d->uiSprite->Height(), kH);
    EXPECT_EQ(d->uiLabel->FontSize(), 22) << "the selected label's size";
    EXPECT_EQ(d->uiSprite->GetComponent<pf::BoxCollider>()->Size().y, float(kH));

    // No two neighbouring deltas here share a sign, so nothing passes 1.0. The fourth call repeats
    // the direction of the third, which gathers -1.6 and moves the list back by one row.
    box->Scroll(-0.8f);
    box->Scroll(0.8f);
    box->Scroll(-0.8f);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"C", "D", "E"})) << "each change of direction starts again";
    box->Scroll(-0.8f);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"B", "C", "D"}));
    // The first call reaches index 0 and the second has to stay there: the top end holds just as
    // the bottom end did.
    box->Scroll(-9.f);
    box->Scroll(-9.f);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"A", "B", "C"}));

    box->Hide();
    box->Show();
    EXPECT_EQ(box->p_currentIndex(), 0) << "opening starts at the first row";
}

TEST_F(OvikComboBoxTest, OpenedDragScrolledAndARowChosenByTouchReportsItOnce) {
    Build();
    AddFive();
    Tap(Selected());
    ASSERT_TRUE(box->isShowing());
    EXPECT_EQ(Shown(), (std::vector<std::string>{"A", "B", "C"}));

    // 100 units of drag upwards, 10 at a time: 2.0 gathered, one row moved
    // once more than 1.0 was gathered; the rest is below the next step.
    Drag(BgOf("B"), 100.f, 10.f);
    // The press landed on a row and not on the selected box, and the pointer was released far from
    // where it started. Neither may count as a touch elsewhere or as a choice.
    EXPECT_TRUE(box->isShowing()) << "a press on a row keeps the list open";
    EXPECT_EQ(Shown(), (std::vector<std::string>{"B", "C", "D"}));
    EXPECT_TRUE(ran.empty()) << "a drag chooses nothing";
    EXPECT_EQ(Label(), "");

    // D is on show only because of the drag before; in the list as first opened it was the fourth
    // row and hidden.
    Tap(BgOf("D"));
    EXPECT_EQ(ran, std::vector<std::string>{"D"});
    EXPECT_EQ(Label(), "D");
    EXPECT_FALSE(box->isShowing());
    // Thirty more frames give a second, late callback time to appear before the count is checked.
    Step(30);
    EXPECT_EQ(ran.size(), 1u);
    // The index counts through the whole list from zero, not through the rows on show, where D was
    // at position 2.
    EXPECT_EQ(box->SelectedItemIndex(), 3);

    // The current choice again: the list closes, the callback does not run.
    Tap(Selected());
    box->SelectItem("D");
    EXPECT_FALSE(box->isShowing());
    EXPECT_EQ(ran.size(), 1u);
}

TEST_F(OvikComboBoxTest, TheWheelOverARowScrollsByItsDelta) {
    Build();
    AddFive();
    Tap(Selected());
    const pf::Vector3 at = BgOf("A")->transform()->Position();
    pf::Input::Driver().MovePointer(Screen(at.x, at.y));
    Step();
    // The pointer is kept because A scrolls out of sight after the first call. Its component still
    // reaches the same combo box, so the later drags go through a row that is no longer shown.
    UIDragComboBox* drag = BgOf("A")->GetComponent<UIDragComboBox>();
    ASSERT_NE(drag, nullptr);
    EXPECT_EQ(drag->p_comboBox(), box);
    drag->OnScroll(1.2f);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"B", "C", "D"}));
    // Drag distance is turned into scroll at 0.02 per unit: 40 units give 0.8, which is not
    // enough, and 15 more give 0.3, for 1.1 in all.
    drag->OnDrag(pf::Vector2(0.f, 40.f));
    EXPECT_EQ(Shown(), (std::vector<std::string>{"B", "C", "D"})) << "0.8 gathered";
    drag->OnDrag(pf::Vector2(0.f, 15.f));
    EXPECT_EQ(Shown(), (std::vector<std::string>{"C", "D", "E"})) << "1.1 gathered";
}

TEST_F(OvikComboBoxTest, TheListClosesOnItsBoxAndWhenATouchElsewhereEnds) {
    Build();
    std::vector<std::string> events;
    // Both callbacks write into one list, so the check below covers their order and that each ran
    // once.
    box->SetSubEvent([&] { events.push_back("open"); }, [&] { events.push_back("close"); });
    AddFive();
    Tap(Selected());
    EXPECT_TRUE(box->isShowing());
    Tap(Selected());
    EXPECT_FALSE(box->isShowing());
    EXPECT_EQ(events, (std::vector<std::string>{"open", "close"}));

    Tap(Selected());
    Wall(1.0);
    pf::SceneObject* backdrop = pf::SceneObject::Find("Backdrop");
    const pf::Vector3 at = backdrop->transform()->Position();
    pf::Input::Driver().MovePointer(Screen(at.x, at.y));
    pf::Input::Driver().PressMouseButton(0);
    // Three frames with the button down: the list has to wait for the release and not close on the
    // press.
    Step(3);
    EXPECT_TRUE(box->isShowing()) << "not while the touch is held";
    pf::Input::Driver().ReleaseMouseButton(0);
    Step();
    EXPECT_FALSE(box->isShowing());
    EXPECT_TRUE(ran.empty());
}

TEST_F(OvikComboBoxTest, AnEmptyListOpensOneRowHighAndStaysOpen) {
    Build();
    Tap(Selected());
    // Five frames with no input, so that a list closing itself late for want of rows would be
    // noticed. The bar is transparent as there is nothing to scroll.
    Step(5);
    EXPECT_TRUE(box->isShowing());
    EXPECT_EQ(box->p_listBg()->Height(), kH);
    EXPECT_EQ(box->p_scrollbar()->Alpha(), 0.f);
    EXPECT_EQ(box->Count(), 0);
}

TEST_F(OvikComboBoxTest, RowsAreIdentifiedByTextAndReusedFromTheFreeQueue) {
    Build();
    box->SetHoverColor(pf::Color32{10, 20, 30, 255});
    AddFive();
    ASSERT_EQ(box->Count(), 5);
    // The address of the scene object is the row's identity here. The same address after the
    // second AddItem shows that the row was updated in place and not replaced.
    pf::SceneObject* b = Row("B")->obj.Get();
    EXPECT_EQ(b->Name(), "B");
    EXPECT_EQ(Row("B")->uiButton->hover, pf::Color::FromColor32(pf::Color32{10, 20, 30, 255}));

    // The same text: the same row, the new callback.
    box->AddItem(
        "B", [this] { ran.push_back("B again"); }, pf::ui::LabelAlignment::Center);
    EXPECT_EQ(box->Count(), 5);
    EXPECT_EQ(Row("B")->obj.Get(), b);
    EXPECT_EQ(Row("B")->uiLabel->Alignment(), pf::ui::LabelAlignment::Center);
    box->SelectItem("B");
    EXPECT_EQ(ran, std::vector<std::string>{"B again"});

    box->RemoveItem("C");
    // A name that is not in the list is ignored: the count of free rows below is 1, from C alone.
    box->RemoveItem("nothing");
    EXPECT_EQ(box->GetItemNames(), (std::vector<std::string>{"A", "B", "D", "E"}));
    EXPECT_EQ(box->p_freeCount(), 1u);
    // Counts all children of the container, rows in use and free ones alike, so a newly made row
    // would raise it.
    const int made = ContainerOf()->ChildCount();
    Add("F");
    EXPECT_EQ(box->p_freeCount(), 0u);
    EXPECT_EQ(ContainerOf()->ChildCount(), made) << "the released row was taken again";
    // F reuses a released row but goes to the end of the list; it does not take over C's old
    // place.
    EXPECT_EQ(box->GetItemNames(), (std::vector<std::string>{"A", "B", "D", "E", "F"}));

    box->ClearAllItem();
    EXPECT_EQ(box->Count(), 0);
    EXPECT_EQ(box->p_freeCount(), 5u);
    // G and H take two of the five free rows, leaving three. Clear gives the two back, which makes
    // five again.
    for (const char* name : {"G", "H"}) Add(name);
    box->Clear();
    EXPECT_EQ(box->p_freeCount(), 5u);
    EXPECT_EQ(ContainerOf()->ChildCount(), made) << "rows are never destroyed";
}

TEST_F(OvikComboBoxTest, SelectionByNameAndIndex) {
    Build();
    AddFive();
    box->UpdateSelection("C");
    EXPECT_EQ(Label(), "C");
    EXPECT_TRUE(ran.empty()) << "UpdateSelection changes the label only";
    EXPECT_EQ(box->SelectedItemIndex(), 2);

    struct Case {
        std::function<void()> act;
        const char* label;
    };
    // The cases run in order on one box, and each expected label builds on the one before. Index
    // -1 and an unknown name clear the label, while other indices outside 0 to 4 leave it alone: 5
    // and -2 keep E, and 9 keeps A.
    const std::vector<Case> cases = {
        {[&] { box->UpdateSelection(4); }, "E"},   {[&] { box->UpdateSelection(5); }, "E"},
        {[&] { box->UpdateSelection(-2); }, "E"},  {[&] { box->UpdateSelection(-1); }, ""},
        {[&] { box->UpdateSelection("B"); }, "B"}, {[&] { box->UpdateSelection("Z"); }, ""},
        {[&] { box->SelectItem(0); }, "A"},        {[&] { box->SelectItem(9); }, "A"},
        {[&] { box->SelectItem(-1); }, ""},        {[&] { box->SelectItem("Z"); }, ""},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        cases[i].act();
        EXPECT_EQ(Label(), cases[i].label) << "case " << i;
    }
    // Of all these calls only SelectItem(0) both selects and finds a row, so A is the one callback
    // that ran.
    EXPECT_EQ(ran, std::vector<std::string>{"A"});
    EXPECT_EQ(box->SelectedItem(), "");
    EXPECT_EQ(box->SelectedItemIndex(), -1);
}

TEST_F(OvikComboBoxTest, SettingsRefreshTheOpenList) {
    Build();
    AddFive();
    box->Show();
    // The list is already open, so the fourth row has to appear without another Show.
    box->SetMaxRow(4);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"A", "B", "C", "D"}));
    box->SetMaxRow(0);
    EXPECT_EQ(box->p_maxRow(), 4) << "0 is refused";
    box->SetFontSize(30);
    EXPECT_EQ(Row("A")->uiLabel->FontSize(), 30);
    box->SetFontColor(pf::Color32{255, 0, 0, 255});
    EXPECT_EQ(Row("A")->uiLabel->GetColor(), pf::Color::FromColor32(pf::Color32{255, 0, 0, 255}));
    box->SetSize(pf::Vector2(300.f, 90.f));
    const pf::Vector4 clip = box->GetComponent<pf::ui::Panel>()->BaseClipRegion();
    // In the clip region z is the width and w the height.
    EXPECT_EQ(clip.z, 300.f);
    EXPECT_EQ(clip.w, 90.f);
    box->RemoveItem("A");
    EXPECT_EQ(Shown(), (std::vector<std::string>{"B", "C", "D", "E"})) << "a removal shows at once while open";
}

TEST_F(OvikComboBoxTest, AMissingRowTemplateIsLoggedAndAddsNothing) {
    // Stands in before Build, so the box never meets a working loader. Add then has to give up
    // without leaving a half-made row in the list.
    dwtest::CoreRoles().Resources().loadTemplateAsset = [](const std::string&) -> pf::Template* { return nullptr; };
    Build();
    Add("A");
    EXPECT_EQ(box->Count(), 0);
    EXPECT_TRUE(Logged("[OvikComboBox.ComboBoxItem.Create] the row template ComboBoxItem is missing"));
}

} // namespace
