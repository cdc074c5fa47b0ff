// The favourites page's item catalogue popup: opened by choosing a slot, its
// four category tabs over the item grid (a recording stand-in here, given to
// the popup through the lobby's hook as the application gives the codex's),
// the back key, and a touched cell filling the remembered slot on the
// development server.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/ui/ZuUIPopupManager.h"
#include "net/api/LobbyApi.h"
#include "net/api/RequestDelegate.h"
#include "lobby/research/ZuUIL_Experiment_Preset_Popup.h"
#include "platform/engine/Template.h"
#include "platform/ui/Button.h"
#include "tests/lobby/PresetPageFixture.h"
#include "tests/support/LobbyRoleDoubles.h"
#include "ui/widgets/ItemCatalogueView.h"

namespace {

using Popup = ZuUIL_Experiment_Preset_Popup;
using Strings = std::vector<std::string>;

// The grid as the popup drives it: every call, in order.
class RecordingCatalogue : public pf::ScriptBehaviour, public dw::IItemCatalogueView {
public:
    void Init() override { calls.push_back("Init"); }
    void SetTemplate_SubTab(pf::Template* subTab, ZuE_TOOGLE_GROUP group) override {
        // A missing template is recorded as "none", so it shows up as a mismatch in the compared
        // list.
        calls.push_back(std::string("SubTab ") + (subTab ? subTab->Name() : "none"));
        // Kept apart because the recorded text names only the template.
        subTabGroup = group;
    }
    void SetTemplate_Item(pf::Template* cell) override {
        calls.push_back(std::string("Item ") + (cell ? cell->Name() : "none"));
    }
    void OnClick_Tab_Weapon() override { calls.push_back("Weapon"); }
    void OnClick_Tab_Armor() override { calls.push_back("Armor"); }
    void OnClick_Tab_Food() override { calls.push_back("Food"); }
    void OnClick_Tab_Normal() override { calls.push_back("Normal"); }
    void ExecuteGesture() override { calls.push_back("Gesture"); }
    void Close() override { calls.push_back("Close"); }

    // Hands over the calls and leaves the list empty, so each check sees only what happened since
    // the last one.
    Strings Take() { return std::exchange(calls, {}); }
    Strings calls;
    ZuE_TOOGLE_GROUP subTabGroup = ZuE_TOOGLE_GROUP::None;
};

class PresetPopup : public PresetPage {
protected:
    // The hook is set before a slot is chosen, because the popup asks for its grid when it is
    // made. Until then the catalogue pointer stays null, which one test uses as proof that no
    // popup was made.
    void SetUp() override {
        PresetPage::SetUp();
        RegisterLobbyPresetPopup();
        dwtest::Play<dw::LobbyItemCatalogue, dwtest::ItemCatalogueDouble>().addItemView =
            [this](pf::SceneObject& object) -> dw::IItemCatalogueView* {
            catalogue = object.AddComponent<RecordingCatalogue>();
            return catalogue;
        };
    }
    // The popup manager is a singleton, so its popups are dropped first, while the page and the
    // engine under them still exist.
    void TearDown() override {
        ZuUIPopupManager::Instance().Clear();
        PresetPage::TearDown();
    }

    // The slot's add button, as the player touches it.
    Popup* Choose(int slot) {
        // The click returns nothing, so the popup is fetched from the manager. Tests that go on to
        // use it assert it first or rely on an earlier opening.
        Slot(slot)->OnClick_Btn_Select();
        return ZuUIPopupManager::Instance().p_preset();
    }
    bool Shown(const Popup* popup) const { return popup && popup->gameObject()->ActiveSelf(); }
    void Settle() {
        // Thirty steps of 0.05 s make 1.5 s of game time.
        for (int i = 0; i < 30; ++i) engine.Step(0.05f); // past the popup's fades
    }
    std::string TabLabel(const char* tab, const char* label) const {
        pf::SceneObject* object = ZuObjectFinder::FindChild(ZuUIPopupManager::Instance().p_preset()->gameObject(), tab);
        auto* text = ZuObjectFinder::FindComponent<pf::ui::Label>(object, label, false);
        return text ? text->Text() : "<none>";
    }
    // A cell of the popup's template under the popup, as the grid makes them.
    ZuUIL_Experiment_Preset_Popup_Item* Cell(Popup* popup) {
        // The recording grid makes no cells of its own, so tests that touch one build it here.
        pf::SceneObject* cell =
            pf::Instantiate(pf::Resources::Load<pf::Template>(Popup::kItemTemplate), popup->gameObject());
        return cell->GetComponent<ZuUIL_Experiment_Preset_Popup_Item>();
    }

    RecordingCatalogue* catalogue = nullptr;
};

// The recorded order is the contract with the grid: it is initialised and given both templates
// before a category is opened, and the gesture comes last. The second opening must return the same
// popup and repeat only the last two calls.
TEST_F(PresetPopup, ChoosingASlotOpensTheCatalogueOnTheWeaponTab) {
    Popup* popup = Choose(3);
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(Shown(popup));
    EXPECT_EQ(part->p_selectedSlotIndex(), 3);
    ASSERT_NE(catalogue, nullptr);
    EXPECT_EQ(popup->p_dicItemView(), catalogue);
    EXPECT_EQ(catalogue->Take(), (Strings{"Init", "SubTab UIL_Experiment_Preset_Popup_DetailTab",
                                          "Item UIL_Experiment_Preset_Popup_Item", "Weapon", "Gesture"}));
    EXPECT_EQ(catalogue->subTabGroup, ZuE_TOOGLE_GROUP::L_Experiment_Preset_Popup_ItemSub);
    auto* weapon = ZuObjectFinder::FindChild(popup->gameObject(), "Tab_Weapon");
    EXPECT_TRUE(ZuObjectFinder::FindChild(weapon, "Selected")->ActiveSelf()) << "the weapon tab is selected";
    EXPECT_FALSE(ZuObjectFinder::FindChild(ZuObjectFinder::FindChild(popup->gameObject(), "Tab_Food"), "Selected")
                     ->ActiveSelf());

    // Opened again for another slot: the grid is made once and shown again.
    popup->Close();
    // The popup is still fading after Close, so the fades are run out before it is opened again.
    Settle();
    EXPECT_EQ(catalogue->Take(), (Strings{"Close"}));
    EXPECT_EQ(Choose(5), popup);
    EXPECT_EQ(part->p_selectedSlotIndex(), 5);
    EXPECT_EQ(catalogue->Take(), (Strings{"Weapon", "Gesture"}));
}

TEST_F(PresetPopup, TheFourTabsAreLabelledAndSwitchTheCategory) {
    Popup* popup = Choose(0);
    // Throws away the calls made by opening, so each tab below is compared with its own single
    // call.
    catalogue->Take();
    struct Case {
        const char* tab;
        const char* text;
        const char* category;
    } const cases[] = {
        {"Tab_Armor", "방어구", "Armor"},
        {"Tab_Food", "음식", "Food"},
        {"Tab_Nomal", "도감일반", "Normal"},
        {"Tab_Weapon", "무기", "Weapon"},
    };
    // The weapon tab comes last because it is already selected when the popup opens; after the
    // other three, touching it is a real change.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tab);
        EXPECT_EQ(TabLabel(c.tab, "Label"), c.text);
        EXPECT_EQ(TabLabel(c.tab, "Label_Selected"), c.text);
        auto* tab = ZuObjectFinder::FindComponent<ZuUITabButton>(popup->gameObject(), c.tab, false);
        ASSERT_NE(tab, nullptr);
        EXPECT_EQ(tab->p_groupType(), ZuE_TOOGLE_GROUP::L_Experiment_Preset_Popup_Item);
        tab->_time = pf::DateTime::MinValue; // past the tabs' debounce
        tab->OnClick();
        EXPECT_EQ(catalogue->Take(), Strings{c.category});
        EXPECT_TRUE(ZuObjectFinder::FindChild(tab->gameObject(), "Selected")->ActiveSelf());
    }
}

// Both ways out must end the same: the popup hidden and the grid told once to close. Choosing the
// slot again in between shows that the back key left the popup usable.
TEST_F(PresetPopup, TheBackKeyAndTheCloseButtonCloseItAndStopTheGrid) {
    Popup* popup = Choose(0);
    catalogue->Take();
    // True means the popup manager took the key for itself.
    EXPECT_TRUE(ZuUIPopupManager::Instance().OnBack());
    Settle();
    EXPECT_FALSE(Shown(popup));
    EXPECT_EQ(catalogue->Take(), (Strings{"Close"}));

    Choose(0);
    catalogue->Take();
    auto* close = ZuObjectFinder::FindComponent<pf::ui::Button>(popup->gameObject(), "Button_Close", false);
    ASSERT_NE(close, nullptr);
    close->OnClick();
    Settle();
    EXPECT_FALSE(Shown(popup));
    EXPECT_EQ(catalogue->Take(), (Strings{"Close"}));
    // Neither way of closing asks the player anything.
    EXPECT_TRUE(box->shown.empty());
}

TEST_F(PresetPopup, ATouchedCellClosesThePopupAndFillsTheChosenSlot) {
    Popup* popup = Choose(4);
    ZuUIL_Experiment_Preset_Popup_Item* cell = Cell(popup);
    ASSERT_NE(cell, nullptr);

    // A null item must be ignored: the popup stays open and no slot is filled.
    cell->OnClick_Btn_Info(nullptr); // a cell without an item
    EXPECT_TRUE(Shown(popup));

    // The cell is not told which slot it is for; the page remembered slot 4 when the popup was
    // opened. The change is one request, hence one reply.
    ASSERT_TRUE(Await([&] { cell->OnClick_Btn_Info(&GameDB::item()->Find(kKnife)); }));
    Settle();
    EXPECT_FALSE(Shown(popup));
    // The body names the slot, the item and the group, and the group must be the page's first one.
    const nlohmann::json sent = LastBody("/navpreset/preset");
    EXPECT_EQ(sent["sn"], 4);
    EXPECT_EQ(sent["itm"], kKnife);
    EXPECT_EQ(sent["gid"], part->p_presetGroupList()[0].groupId);
    EXPECT_EQ(Filled(), (std::vector<bool>{false, false, false, false, true, false, false, false}));
    // Loads the groups afresh, so the slot and the player's own copy checked below come from the
    // server's answer.
    ReEnter();
    EXPECT_FALSE(Slot(4)->p_isEmpty()) << "kept on the server";
    EXPECT_EQ(ZuPlayerInfo::Get().p_presetGroups->at(0).presets.at(0).item, kKnife);
}

// The lobby's start-up fills the player's favourites from the lobby record,
// which must carry the groups the favourites page keeps.
TEST_F(PresetPopup, TheLobbyRecordCarriesThePlayersFavourites) {
    // Fills slot 6 through the popup, as a player would, so that the server has something to
    // return.
    ASSERT_TRUE(Await([&] { Cell(Choose(6))->OnClick_Btn_Info(&GameDB::item()->Find(kSteelKnife)); }));
    std::optional<LobbyApi::LobbyInitResult> record;
    // Asks for the lobby record directly, without the page. On an error the record stays empty,
    // and the wait below then fails.
    RequestDelegate::request<LobbyApi::LobbyInitResult>(
        LobbyApi::lobby(), false,
        [&](std::optional<RequestDelegateError>, std::optional<LobbyApi::LobbyInitResult> r) { record = r; });
    ASSERT_TRUE(StepUntil([&] { return record.has_value(); }));
    // The sizes are asserted before the elements are read; one group with one preset also shows
    // that nothing else was stored.
    ASSERT_EQ(record->navPresetGroups.size(), 1u);
    EXPECT_EQ(record->navPresetGroups[0].groupId, part->p_presetGroupList()[0].groupId);
    ASSERT_EQ(record->navPresetGroups[0].presets.size(), 1u);
    EXPECT_EQ(record->navPresetGroups[0].presets[0].slotNum, 6);
    EXPECT_EQ(record->navPresetGroups[0].presets[0].item, kSteelKnife);
}

TEST_F(PresetPopup, NoCatalogueIsOfferedWhileMatchingRuns) {
    // Registered only now, after the page is already up, so matching starts to count from the
    // slot's click on.
    auto* overlay = pf::SceneObject::Create("UIL_LobbyGlobalUI")->AddComponent<dwtest::WaitingOverlay>();
    ZuUIManager::Instance().RegisterGlobalUI(ZuE_UI_SCENE::G_LobbyGlobalUI, overlay);
    Slot(2)->OnClick_Btn_Select();
    // One refusal means that the player was shown exactly one blocking message.
    EXPECT_EQ(overlay->refusals, 1);
    EXPECT_EQ(catalogue, nullptr) << "the popup was not made";
}

TEST_F(PresetPopup, WithoutTheGridThePopupStillOpensAndCloses) {
    // Takes away the grid hook that SetUp installed. The popup then has no view, and opening, the
    // back key and closing must all work without one.
    dw::SetRole<dw::LobbyItemCatalogue>(nullptr);
    Popup* popup = Choose(1);
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(Shown(popup));
    EXPECT_EQ(popup->p_dicItemView(), nullptr);
    EXPECT_TRUE(ZuUIPopupManager::Instance().OnBack());
    Settle();
    EXPECT_FALSE(Shown(popup));
}

} // namespace
