/*
 * Drives a combo box by simulated touches and checks what it shows, when its list opens and
 * closes, and what it reports. Build assembles the object tree by hand, with or without the label
 * and the row template, and the tests then fill the box through SetData. A tap on a row passes the
 * choice to the callback and closes the list, but the shown choice changes when SetSelectItem is
 * called. The helpers read the rows back from the scroll view, so the checks follow what is on
 * screen.
 */
#include "ui/studio/ZuUIComboBox.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/app/ZuObjectFinder.h"
#include "core/log/ZuFirebase.h"
#include "core/sound/SoundEnums.h"
#include "platform/engine/BoxCollider.h"
#include "platform/engine/Input.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Sprite.h"
#include "tests/ui/GlobalScreenFixture.h"
#include "ui/widgets/ZuUIScrollView.h"

namespace {

using S = ZuE_SOUND_FX_TYPE;
constexpr float kRow = 40.f;

// A combo box at (0, 150): the select button on top, the list box below it
// with a list that shows three rows of 40 at a time, and a backdrop widget
// elsewhere that a touch can land on.
class ZuUIComboBoxTest : public globalscreens::GlobalScreenFixture {
protected:
    ZuUIComboBoxTest() {
        // Has to be in place before Build, because the messages about missing parts are written
        // while the box awakes.
        ZuFirebase::SetLineView([this](std::string_view text, dw::LogLevel) { lines.emplace_back(text); });
        pf::ui::Panel* back = MakePanel("Back", 0);
        MakeHit<pf::ui::Sprite>("Backdrop", back->gameObject(), 300.f, -200.f, 0, 100, 100);
    }
    ~ZuUIComboBoxTest() override { ZuFirebase::SetLineView({}); }

    pf::SceneObject* Child(pf::SceneObject* parent, const char* name, float x = 0.f, float y = 0.f) {
        pf::SceneObject* o = pf::SceneObject::Create(name);
        o->transform()->SetParent(parent->transform(), false);
        o->transform()->SetLocalPosition(pf::Vector3(x, y, 0.f));
        return o;
    }
    ZuUIComboBox* Build(bool complete = true) {
        pf::ui::Panel* panel = MakePanel("ComboBox", 5);
        pf::SceneObject* go = panel->gameObject();
        // Keeps the components from waking while the tree is still being built. They wake at
        // SetActive(true) below, when the children that the box looks up by name exist.
        go->SetActive(false);
        go->transform()->SetLocalPosition(pf::Vector3(0.f, 150.f, 0.f));
        pf::SceneObject* button = MakeHit<pf::ui::Sprite>("Btn_SeletedBox", go, 0.f, 0.f, 1, 200, 40)->gameObject();
        if (complete) Child(button, "Label_Select")->AddComponent<pf::ui::Label>()->SetText("-");
        Child(go, "Arrow")->AddComponent<pf::ui::Sprite>();
        if (complete) {
            pf::SceneObject* row = MakeHit<pf::ui::Sprite>("ListItem", go, 0.f, 0.f, 1, 200, int(kRow))->gameObject();
            Child(row, "Sprite_SelectBG")->AddComponent<pf::ui::Sprite>();
            Child(row, "Label_Type")->AddComponent<pf::ui::Label>();
        }
        pf::SceneObject* listBox = Child(go, "ListBox", 0.f, -100.f);
        pf::SceneObject* scroll = Child(listBox, "ScrollView");
        auto* clip = scroll->AddComponent<pf::ui::Panel>();
        clip->SetDepth(6);
        clip->SetClipping(pf::ui::Clipping::SoftClip);
        clip->clipSoftness = {0.f, 0.f};
        clip->SetBaseClipRegion({0.f, 0.f, 200.f, 3 * kRow});
        // Puts the first row 40 above the clip centre. In a window 120 high the rows at 40, 0 and
        // -40 are inside, and those at -80 and -120 start outside.
        pf::SceneObject* container = Child(scroll, "Container", 0.f, kRow);
        auto* grid = container->AddComponent<pf::ui::Grid>();
        grid->cellWidth = 200.f;
        grid->cellHeight = kRow;
        grid->maxPerLine = 1;
        auto* view = scroll->AddComponent<ZuUIScrollView>();
        view->movement = pf::ui::ScrollView::Movement::Vertical;
        view->p_findAlreadyItem(false);
        box = go->AddComponent<ZuUIComboBox>();
        go->SetActive(true);
        return box;
    }
    static std::vector<ZuUIComboBox::Entry> Entries() {
        std::vector<ZuUIComboBox::Entry> list;
        for (S s : {S::UI_BTN, S::UI_POPUP_OPEN, S::UI_SLIDE, S::UI_POPUP_CLOSE, S::UI_BTN_WEAK})
            list.push_back(std::make_shared<ZuUIComboBox::ZuDropDownData>(dw::EnumObject::Make(s),
                                                                          "Sound " + PfEnumTable(s).ToString(s)));
        return list;
    }
    // Rows that are inactive, by themselves or through a parent, are left out. The cast relies on
    // the list holding nothing but combo box rows.
    std::vector<ZuUIComboBoxInfo*> Rows() const {
        std::vector<ZuUIComboBoxInfo*> out;
        for (ZuUIScrollViewItem* item : box->p_scrollView()->LiveItems())
            if (item->gameObject()->ActiveInHierarchy()) out.push_back(static_cast<ZuUIComboBoxInfo*>(item));
        return out;
    }
    // Gives null when no active row shows the text. The tests use the result unchecked, so the
    // text must belong to a listed entry.
    ZuUIComboBoxInfo* RowOf(const std::string& text) const {
        for (ZuUIComboBoxInfo* row : Rows())
            if (row->p_data() && row->p_data()->p_text() == text) return row;
        return nullptr;
    }
    // Whether the row's centre lies inside the list's clip region.
    bool Visible(ZuUIComboBoxInfo* row) const {
        auto* clip = box->p_scrollView()->gameObject()->GetComponent<pf::ui::Panel>();
        // The panel position plus its clip offset is the centre of the window, and 1.5 rows above
        // it is the top edge. Before scrolling the centre is at 150 - 100 = 50, so the window runs
        // from 110 down to -10: the first row at 90 counts as visible, the fifth at -70 does not.
        const float top = clip->transform()->Position().y + clip->ClipOffset().y + 1.5f * kRow;
        const float y = row->transform()->Position().y;
        return y < top && y > top - 3 * kRow;
    }
    std::vector<std::string> Marked() const {
        std::vector<std::string> out;
        for (ZuUIComboBoxInfo* row : Rows())
            if (pf::SceneObject* marker = ZuObjectFinder::FindChild(row->gameObject(), "Sprite_SelectBG"))
                if (marker->ActiveSelf()) out.push_back(row->p_data()->p_text());
        return out;
    }
    void DragFrom(pf::SceneObject* target, float dy, int frames = 8) {
        Wall(1.0);
        // Read once before the press, since the row moves with the list and reading it again would
        // shift the path of the drag.
        const pf::Vector3 at = target->transform()->Position();
        pf::Input::Driver().MovePointer(Screen(at.x, at.y));
        pf::Input::Driver().PressMouseButton(0);
        Step();
        for (int i = 1; i <= frames; ++i) {
            pf::Input::Driver().MovePointer(Screen(at.x, at.y + dy * float(i) / float(frames)));
            Step();
        }
        pf::Input::Driver().ReleaseMouseButton(0);
        // The extra frames let any movement after the release die down before positions are
        // checked.
        Step(60);
    }
    std::string Shown() const { return box->p_lblSelect()->Text(); }
    bool Logged(const std::string& part) const {
        return std::any_of(lines.begin(), lines.end(),
                           [&](const std::string& l) { return l.find(part) != std::string::npos; });
    }

    ZuUIComboBox* box = nullptr;
    std::vector<std::string> lines;
    std::vector<std::string> reported;
};

// Follows one choice from start to finish. SetData shows the initial choice without calling back,
// opening plays one button sound, and the tap on a row reports once and closes the list. The label
// and the marked row follow after SetSelectItem.
TEST_F(ZuUIComboBoxTest, OpenDragScrollAndChooseARowByTouchReportsTheChoiceOnce) {
    Build();
    box->SetData(dw::EnumObject::Make(S::UI_POPUP_OPEN), Entries(),
                 [this](const dw::EnumRef& type) { reported.push_back(type->p_name()); });
    EXPECT_EQ(Shown(), "Sound UI_POPUP_OPEN");
    EXPECT_FALSE(box->IsOpen());

    Tap(box->p_selectButton());
    ASSERT_TRUE(box->IsOpen());
    EXPECT_EQ(sounds, std::vector<S>{S::UI_BTN});
    ASSERT_EQ(Rows().size(), 5u);
    EXPECT_EQ(Marked(), std::vector<std::string>{"Sound UI_POPUP_OPEN"});
    EXPECT_TRUE(Visible(RowOf("Sound UI_BTN")));
    EXPECT_FALSE(Visible(RowOf("Sound UI_BTN_WEAK")));

    // Dragging the list up by two rows brings the last row in; no row is chosen by it.
    DragFrom(RowOf("Sound UI_POPUP_OPEN")->gameObject(), 2 * kRow);
    EXPECT_TRUE(box->IsOpen()) << "a touch on a row keeps the list open";
    EXPECT_TRUE(reported.empty());
    // The drag of 80 lifts the fifth row from -70 to 10, inside the window, and the first from 90
    // to 170, above the top edge at 110.
    EXPECT_TRUE(Visible(RowOf("Sound UI_BTN_WEAK")));
    EXPECT_FALSE(Visible(RowOf("Sound UI_BTN")));

    Tap(RowOf("Sound UI_BTN_WEAK")->gameObject());
    EXPECT_EQ(reported, std::vector<std::string>{"UI_BTN_WEAK"});
    EXPECT_FALSE(box->IsOpen());
    // Until the screen confirms, the box shows the old choice.
    EXPECT_EQ(Shown(), "Sound UI_POPUP_OPEN");
    EXPECT_EQ(box->p_selectType()->p_name(), "UI_POPUP_OPEN");
    Step(30);
    EXPECT_EQ(reported.size(), 1u);

    box->SetSelectItem(dw::EnumObject::Make(S::UI_BTN_WEAK)); // a value made anew: compared by name
    EXPECT_EQ(Shown(), "Sound UI_BTN_WEAK");
    Tap(box->p_selectButton());
    EXPECT_EQ(Marked(), std::vector<std::string>{"Sound UI_BTN_WEAK"});
}

// Three ways to close the list are tried in turn: the button again, a touch elsewhere, and hiding
// the object. None of them may report a choice. The arrow stands at 180 degrees while the list is
// open and returns to 0 on closing.
TEST_F(ZuUIComboBoxTest, TheListClosesOnItsButtonATouchElsewhereAndWhenHidden) {
    Build();
    box->SetData(dw::EnumObject::Make(S::UI_BTN), Entries(),
                 [this](const dw::EnumRef& t) { reported.push_back(t->p_name()); });
    pf::SceneObject* arrow = ZuObjectFinder::FindChild(box->gameObject(), "Arrow");

    Tap(box->p_selectButton());
    ASSERT_TRUE(box->IsOpen());
    EXPECT_NEAR(arrow->transform()->LocalEulerAngles().z, 180.f, 0.01f);
    Tap(box->p_selectButton());
    EXPECT_FALSE(box->IsOpen());
    EXPECT_NEAR(arrow->transform()->LocalEulerAngles().z, 0.f, 0.01f);

    Tap(box->p_selectButton());
    // The backdrop spans 250 to 350 across, while the button and the rows end at 100, so this
    // touch is outside both.
    Tap(pf::SceneObject::Find("Backdrop"));
    EXPECT_FALSE(box->IsOpen()) << "a touch-down outside the button and the rows";

    Tap(box->p_selectButton());
    box->gameObject()->SetActive(false);
    box->gameObject()->SetActive(true);
    EXPECT_FALSE(box->IsOpen()) << "hiding the box closes it; showing it does not reopen it";
    EXPECT_TRUE(reported.empty());
}

// Entries can be keyed by plain text instead of an enum value, and the callback then gets the
// string key itself.
TEST_F(ZuUIComboBoxTest, TextKeyEntriesReportTheirKeyAndAnUnknownChoiceKeepsTheLabel) {
    Build();
    std::vector<ZuUIComboBox::Entry> list;
    for (const char* key : {"Lang_Ko", "Lang_En", "Lang_Ja"})
        list.push_back(std::make_shared<ZuUIComboBox::ZuDropDownData>(std::string(key), std::string(key) + " text"));
    std::vector<std::string> keys;
    box->SetData(std::string("Lang_En"), list, [&](const std::string& key) { keys.push_back(key); });
    EXPECT_EQ(Shown(), "Lang_En text");
    box->SetSelectItem(std::string("Lang_Fr"));
    EXPECT_EQ(Shown(), "Lang_En text") << "no entry has it: the label keeps its text";
    // Chooses a listed key again, so that the mark checked after opening has an entry to belong
    // to.
    box->SetSelectItem(std::string("Lang_En"));

    Tap(box->p_selectButton());
    EXPECT_EQ(Marked(), std::vector<std::string>{"Lang_En text"});
    Tap(RowOf("Lang_Ko text")->gameObject());
    EXPECT_EQ(keys, std::vector<std::string>{"Lang_Ko"});
    EXPECT_TRUE(reported.empty());
}

// Without the label and the row template, Awake logs each missing child by name and carries on.
// SetData and the button must cope with those parts being absent, so the list still opens and
// closes but has no rows.
TEST_F(ZuUIComboBoxTest, MissingPartsAreLoggedByNameAndTheBoxStillWorks) {
    Build(false);
    EXPECT_TRUE(Logged("[ZuUIComboBox.Awake] ComboBox has no child Label_Select"));
    EXPECT_TRUE(Logged("[ZuUIComboBox.Awake] ComboBox has no child ListItem"));
    box->SetData(dw::EnumObject::Make(S::UI_BTN), Entries(),
                 [this](const dw::EnumRef& t) { reported.push_back(t->p_name()); });
    Tap(box->p_selectButton());
    EXPECT_TRUE(box->IsOpen());
    EXPECT_TRUE(Rows().empty()) << "no row template: no rows";
    Tap(box->p_selectButton());
    EXPECT_FALSE(box->IsOpen());
}

} // namespace
