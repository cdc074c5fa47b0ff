/*
 * Drives the help popup from one table, kRows: _OnCreate finds each row's object by name, writes
 * its two texts and wires the supply boxes' info buttons, and BuildTemplate creates objects under
 * those same names. A tap on an info button turns a fixed list of item codes into text keys and
 * passes them to the tip popup inside a std::any. The class holds no state of its own, so a change
 * to the rows or box contents is a change to the tables here.
 */
#include "lobby/gameready/ZuUIL_GameReady_Help_Popup.h"

#include <array>
#include <cstdint>
#include <span>

#include "core/app/ZuObjectFinder.h"
#include "core/text/LocalizationDB.h"
#include "core/ui/ZuUIPopupManager.h"
#include "lobby/gameready/ZuUIL_GameReady_Help_TipPopup.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/lib/Format.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Sprite.h"
#include "ui/TemplateParts.h"
#include "ui/base/ZuUIButton.h"

namespace {

using ItemKeys = std::vector<std::string> (*)();

// The object name serves both sides: BuildTemplate creates the row under it and _OnCreate searches
// for it. A null items pointer also decides that the row gets neither an info button nor a click
// handler.
struct HelpRow {
    const char* object;
    const char* titleKey;
    const char* infoKey;
    ItemKeys items; // none: the row has no item list
};

// The row count is written out, so a new row needs a larger number. A number above the rows listed
// would compile and leave zeroed rows, whose null names would reach Find.
constexpr std::array<HelpRow, 7> kRows{{
    {"Item_Booster_Gold", "GoodsName/BOOSTER/GOLD", "GoodsDesc/BOOSTER/GOLD", nullptr},
    {"Item_Booster_Exp", "GoodsName/BOOSTER/CHARACTER_EXP", "GoodsDesc/BOOSTER/CHARACTER_EXP", nullptr},
    {"Item_Booster_VornPoint", "GoodsName/BOOSTER/VORNPOINT", "GoodsDesc/BOOSTER/VORNPOINT", nullptr},
    {"Item_Booster_RankPoint", "GoodsName/BOOSTER/RANKPOINT", "GoodsDesc/BOOSTER/RANKPOINT", nullptr},
    {"Item_SupplyBox_A", "GoodsName/SUPPLY_BOX/OFFENSIVE_BOX", "GoodsDesc/SUPPLY_BOX/OFFENSIVE_BOX",
     &ZuUIL_GameReady_Help_Popup::OffensiveBoxItemKeys},
    {"Item_SupplyBox_D", "GoodsName/SUPPLY_BOX/DEFENSIVE_BOX", "GoodsDesc/SUPPLY_BOX/DEFENSIVE_BOX",
     &ZuUIL_GameReady_Help_Popup::DefensiveBoxItemKeys},
    {"Item_SupplyBox_IceBox", "GoodsName/SUPPLY_BOX/ICE_BOX", "GoodsDesc/SUPPLY_BOX/ICE_BOX",
     &ZuUIL_GameReady_Help_Popup::IceBoxItemKeys},
}};

// The order here is the order of the rows in the tip. The size must match the codes listed: a
// spare element would be 0 and become the key "Item/Name/00000".
constexpr std::array<std::int32_t, 33> kOffensiveBox{
    11007, 17002, 16010, 16011, 16012, 16013, 12013, 17003, 15009, 18008, 14004, 15004, 12032, 12033, 14006, 16014, 11003,
    12015, 12016, 12017, 12018, 16016, 15005, 17007, 18010, 17008, 12036, 16033, 12037, 16017, 19003, 18003, 12019};
constexpr std::array<std::int32_t, 34> kDefensiveBox{
    24007, 23001, 25001, 24001, 21001, 24002, 25002, 25003, 21002, 22001, 22002, 25006, 24003, 23007, 22003, 21011, 23002,
    22004, 25005, 23011, 21004, 21013, 23003, 24005, 22005, 25008, 25019, 22006, 22007, 24006, 25009, 23004, 23005, 25010};
constexpr std::array<std::int32_t, 79> kIceBox{
    32010, 51001, 32001, 31001, 31002, 51017, 51018, 31003, 32011, 51002, 51003, 31019, 51019, 31020, 51004, 32002,
    32012, 31021, 31022, 32003, 51005, 51007, 51020, 51021, 31004, 52001, 32005, 31005, 51008, 32021, 31024, 51023,
    31006, 51009, 25004, 31008, 31026, 31027, 53001, 32015, 52002, 51010, 31010, 32016, 31011, 32006, 32017, 31009,
    31012, 51011, 31028, 31013, 32018, 51025, 32007, 31029, 51027, 51028, 51012, 51029, 31014, 51013, 51014, 51030,
    31015, 31016, 32008, 31017, 32009, 31032, 31033, 31034, 32019, 51015, 51041, 51016, 51006, 31104, 31105};

// Gives one key per code in the same order, padded with zeros to five digits: 11007 becomes
// "Item/Name/11007", and a code of 7 would become "Item/Name/00007". Taking a span lets the three
// arrays of different sizes share it.
std::vector<std::string> NameKeys(std::span<const std::int32_t> codes) {
    std::vector<std::string> keys;
    keys.reserve(codes.size());
    for (std::int32_t code : codes) keys.push_back(pf::Format("Item/Name/{0:00000}", code));
    return keys;
}

// Does nothing when the parent, the child or its label is missing, so a misspelt path shows up
// only as a text that was never set. The label must sit on the found child itself, not deeper.
void SetLabel(pf::SceneObject* parent, const char* path, const char* key) {
    pf::Transform* child = parent ? parent->transform()->Find(path) : nullptr;
    auto* label = child ? child->gameObject()->GetComponent<pf::ui::Label>() : nullptr;
    if (label) label->SetText(LocalizationDB::Dynamic(key));
}

} // namespace

// These three build a new list on each call. kRows stores their addresses, so their signature has
// to stay that of ItemKeys.
std::vector<std::string> ZuUIL_GameReady_Help_Popup::OffensiveBoxItemKeys() { return NameKeys(kOffensiveBox); }
std::vector<std::string> ZuUIL_GameReady_Help_Popup::DefensiveBoxItemKeys() { return NameKeys(kDefensiveBox); }
std::vector<std::string> ZuUIL_GameReady_Help_Popup::IceBoxItemKeys() { return NameKeys(kIceBox); }

void ZuUIL_GameReady_Help_Popup::_OnCreate() {
    pf::SceneObject* self = gameObject();
    // The click handler holds a Ref and tests it before closing, because it can run long after
    // this method has returned.
    pf::Ref<ZuUIL_GameReady_Help_Popup> ref(this);
    ZuUIButton::EventClick(self, "Btn_Close", [ref] {
        if (ref) ref->Close();
    });
    SetLabel(self, "Label_Title", "LOBBY_START_READY_HELP_TITLE_01");
    for (const HelpRow& row : kRows) {
        pf::Transform* found = self->transform()->Find(row.object);
        pf::SceneObject* item = found ? found->gameObject() : nullptr;
        // A row absent from the template is skipped and the remaining rows are still filled.
        if (!item) continue;
        SetLabel(item, "Label_Title", row.titleKey);
        SetLabel(item, "Label_Info", row.infoKey);
        if (!row.items) continue;
        // Captures the function pointer, so the keys are built at the tap and not when the popup
        // is created. The std::any must hold exactly a std::vector<std::string>: the tip popup
        // casts to that type and shows no rows for another one.
        ZuUIButton::EventClick(item, "Button_Info", [items = row.items] {
            if (auto* tip = ZuUIPopupManager::Instance().p_gameReadyHelpTip()) tip->SetData(std::any(items()));
        });
    }
}

// Names and nesting have to agree with the lookups in _OnCreate, which pass over a missing row or
// label without a message.
void ZuUIL_GameReady_Help_Popup::BuildTemplate(pf::SceneObject& root) {
    using dw::templates::Caption;
    using dw::templates::Hit;
    using dw::templates::Place;
    root.AddComponent<pf::ui::Panel>();
    Hit<pf::ui::Sprite>(root, "Sprite_Black", 0, 0, 1280, 720, 0);
    Caption(root, "Label_Title", 0, 300, 5);
    Hit<pf::ui::Sprite>(root, "Btn_Close", 440, 280, 60, 60, 5);
    // Rows go down the screen in table order, 80 apart: the first at 220, the second at 140, the
    // seventh at -260. An eighth would land at -340, close to the lower edge of the 720-high
    // backdrop at -360.
    float y = 220.f;
    for (const HelpRow& row : kRows) {
        pf::SceneObject* item = Place(root, row.object, 0, y);
        Caption(*item, "Label_Title", -300, 0, 5);
        Caption(*item, "Label_Info", 100, 0, 5);
        if (row.items) Hit<pf::ui::Sprite>(*item, "Button_Info", 420, 0, 60, 60, 6);
        y -= 80.f;
    }
    root.AddComponent<ZuUIL_GameReady_Help_Popup>();
    root.SetActive(false);
}
