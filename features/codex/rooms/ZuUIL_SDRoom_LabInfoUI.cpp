/*
 * Builds the lab info panel's objects and keeps its two avatar lists and one of two side panels in
 * step with the kind of lab shown. Show and UpdateTable choose by lab type, and both lead to Fill,
 * which takes the placed avatars out of the inventory's avatars and hands each group to its own
 * list. Initialize has to run first, because it resolves the references and attaches the lists;
 * whatever it does not find stays empty and its steps are skipped. The room screen is looked up
 * again at each use, its UI being switched off by Show and on again by Hide.
 */
#include "features/codex/rooms/ZuUIL_SDRoom_LabInfoUI.h"

#include <algorithm>
#include <stdexcept>

#include "core/app/ZuObjectFinder.h"
#include "core/log/ZuLogger.h"
#include "core/text/LocalizationDB.h"
#include "core/ui/ZuUIManager.h"
#include "data/player/ZuInvenManager.h"
#include "data/player/ZuPlayerInfo.h"
#include "features/codex/rooms/ZuUIL_SDRoom.h"
#include "features/codex/rooms/ZuUIL_SDRoom_BonusInfoUI.h"
#include "features/codex/rooms/ZuUIL_SDRoom_ProductionUI.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Wait.h"
#include "platform/lib/Exceptions.h"
#include "platform/lib/Format.h"
#include "platform/ui/Label.h"
#include "platform/ui/Table.h"
#include "ui/TemplateParts.h"
#include "ui/ZuUIComponentManager.h"
#include "ui/base/ZuUIButton.h"

using Duskwarden::Model::GoodsType;
using Duskwarden::Model::InvenGoods;
using Duskwarden::Model::LabType;

namespace {

// Null while there is no player; the callers then go on with empty lists.
ZuInvenManager* LabInfoInven() {
    ZuPlayerInfo* player = ZuPlayerInfo::Instance();
    return player ? player->p_invenManager.get() : nullptr;
}

ZuUIL_SDRoom* LabInfoRoom() { return ZuUIManager::Instance().p_sdRoom(); }

// The roles are plain interfaces that do not derive from pf::Component, so each component is
// cross-cast to the role. The match is returned as a component because that is what the panel's
// references hold.
template <class Role>
pf::Component* LabInfoFindRole(pf::SceneObject* root) {
    pf::Component* found = nullptr;
    if (!root) return found;
    root->VisitSubtree(true, [&](pf::SceneObject* object) {
        for (const auto& component : object->Components())
            if (dynamic_cast<Role*>(component.get())) {
                found = component.get();
                return false;
            }
        return true;
    });
    return found;
}

void LogInvalidLabType(LabType labType) {
    ZuLogger::LogException(pf::ArgumentException(pf::Format("Invalid LabType[{0}].", labType)));
}

} // namespace

// ---------------------------------------------------------------- one avatar list

void ZuUIL_SDRoom_Avatar_TableUI::BuildTemplate(pf::SceneObject& root) {
    using dw::templates::Place;
    // The title over the left of its rows, which the table hangs from its top left.
    auto* title = Place(root, "Label_Name", 120, 25)->AddComponent<pf::ui::Label>();
    title->SetDimensions(240, 30);
    title->SetDepth(3);
    Place(root, "Table", 0, 0)->AddComponent<pf::ui::Table>()->columns = 4;
    root.AddComponent<ZuUIL_SDRoom_Avatar_TableUI>();
}

void ZuUIL_SDRoom_Avatar_TableUI::UpdateItems(const std::vector<InvenGoods>& avatars) {
    // Rows are only added here, until there is one for each avatar. A failed AddItem ends the
    // loop, which would otherwise never finish.
    while (ChildCount() < static_cast<int>(avatars.size()))
        if (!AddItem()) break;
    // Hiding all rows first leaves the surplus ones off without a pass of their own: with five
    // rows and two avatars, rows three to five stay hidden.
    for (const pf::Ref<ZuUIL_SDRoom_Avatar_TableItemUI>& row : items) SetActive(row.Get(), false);
    std::size_t next = 0;
    for (const InvenGoods& avatar : avatars) {
        if (next >= items.size()) break;
        ZuUIL_SDRoom_Avatar_TableItemUI* row = items[next++].Get();
        if (!row) continue;
        SetActive(row, true);
        row->Set(ZuUIL_SDRoom_Avatar_TableItemUI::AvatarParameter(avatar));
    }
}

// ---------------------------------------------------------------- the two lists

void ZuUIL_SDRoom_Avatar_ScrollViewUI::Initialize() {
    // The stack table has to be found before the lists, which are attached under it; without it
    // both list references stay empty.
    ZuObjectFinder::FindComponent(gameObject(), "Table", table, false);
    uiTopTable = pf::Ref<ZuUIL_SDRoom_Avatar_TableUI>(AttachList("AvatarTableUI_Top"));
    if (ZuUIL_SDRoom_Avatar_TableUI* top = uiTopTable.Get()) top->SetPaddingX(TOP_PADDING_X);
    uiBottomTable = pf::Ref<ZuUIL_SDRoom_Avatar_TableUI>(AttachList("AvatarTableUI_Bottom"));
}

ZuUIL_SDRoom_Avatar_TableUI* ZuUIL_SDRoom_Avatar_ScrollViewUI::AttachList(const char* name) {
    pf::ui::Table* stack = table.Get();
    auto* list = stack ? ZuUIComponentManager::AttatchUI<ZuUIL_SDRoom_Avatar_TableUI>(
                             stack->gameObject(), ZuUIL_SDRoom_Avatar_TableUI::TEMPLATE_NAME, true)
                       : nullptr;
    if (!list) return nullptr;
    // Both lists come from the same template, so the name is what tells their objects apart.
    list->gameObject()->SetName(name);
    list->Initialize();
    return list;
}

// Splits the avatars by their num, not by comparing whole records: with 1, 2 and 3 owned and 2
// placed, the upper list gets 1 and 3 and the lower one gets 2. The lower list shows the given
// avatars as they are, so it is filled even when there is no inventory to read.
void ZuUIL_SDRoom_Avatar_ScrollViewUI::Fill(const std::vector<InvenGoods>& placed, const char* freeTitle,
                                            const char* placedTitle, const char* rowTemplate, bool markRows) {
    std::vector<InvenGoods> free;
    if (ZuInvenManager* inven = LabInfoInven())
        for (const InvenGoods& avatar : inven->GetInvenGoodsList(GoodsType::AVATAR))
            if (std::none_of(placed.begin(), placed.end(), [&](const InvenGoods& p) { return p.num == avatar.num; }))
                free.push_back(avatar);
    auto fill = [&](ZuUIL_SDRoom_Avatar_TableUI* list, const std::vector<InvenGoods>& avatars, const char* title,
                    bool upper) {
        if (!list) return;
        // The same two lists serve both kinds of lab, whose rows use different templates. The old
        // rows therefore go before the template is set, and the template is set before UpdateItems
        // creates new rows from it.
        list->RemoveAll(true);
        list->SetTableName(LocalizationDB::Dynamic(title));
        list->SetItemTemplate(rowTemplate);
        list->UpdateItems(avatars);
        // Only the avatar lab asks for marks; production rows are left as their own Set drew them.
        if (!markRows) return;
        for (const pf::Ref<ZuUIL_SDRoom_Avatar_TableItemUI>& row : list->p_items())
            if (ZuUIL_SDRoom_Avatar_TableItemUI* item = row.Get()) {
                item->SetActive_TriMarker(upper);
                item->SetGradient_BG(upper);
            }
    };
    fill(uiTopTable.Get(), free, freeTitle, true);
    fill(uiBottomTable.Get(), placed, placedTitle, false);
    Reposition();
}

// The placed avatars come from the caller, which gives the same vector to the bonus panel.
void ZuUIL_SDRoom_Avatar_ScrollViewUI::UpdateTableOfAvatarLab(const std::vector<InvenGoods>& placed) {
    Fill(placed, "AVATAR_ROOM_SETTING_LABEL_02", "AVATAR_ROOM_SETTING_LABEL_01",
         ZuUIL_SDRoom_AvatarLab_TableItemUI::TEMPLATE_NAME, true);
}

void ZuUIL_SDRoom_Avatar_ScrollViewUI::UpdateTableOfProductionLab() {
    ZuInvenManager* inven = LabInfoInven();
    Fill(inven ? inven->GetAvatarsInProductionLab() : std::vector<InvenGoods>{}, "AVATAR_ROOM_GENERATE_LABEL_03",
         "AVATAR_ROOM_GENERATE_LABEL_04", ZuUIL_SDRoom_ProductionLab_TableItemUI::TEMPLATE_NAME, false);
}

// The layout runs as a routine, which needs an active object. A caller that fills the lists has to
// activate the panel and this view first, as Show does.
void ZuUIL_SDRoom_Avatar_ScrollViewUI::Reposition() {
    if (!activeInHierarchy()) return;
    StartRoutine(CoReposition());
}

// Lays out from the inside outwards: first the rows of each list, then, a frame later, the stack
// that holds both lists. The stack places the lists by their extent, so running it first would use
// the extent from before the rows changed.
pf::Routine ZuUIL_SDRoom_Avatar_ScrollViewUI::CoReposition() {
    co_await pf::WaitForEndOfFrame();
    if (ZuUIL_SDRoom_Avatar_TableUI* top = uiTopTable.Get()) top->Reposition();
    if (ZuUIL_SDRoom_Avatar_TableUI* bottom = uiBottomTable.Get()) bottom->Reposition();
    co_await pf::WaitForEndOfFrame();
    if (pf::ui::Table* stack = table.Get()) stack->Reposition();
}

// ---------------------------------------------------------------- the panel

void ZuUIL_SDRoom_LabInfoUI::BuildInto(pf::SceneObject& room) {
    using dw::templates::Button;
    using dw::templates::Place;
    pf::SceneObject* root = Place(room, "SDRoomLabInfo", 0, 0);
    Button(*root, "Button_Close", 560, 300, 30, false);
    // The lists on the left half, below the back button and the lab's
    // drop-down, clear of the bonus and production panels on the right.
    pf::SceneObject* scroll = Place(*root, "AvatarScrollView", -560, 0);
    Place(*scroll, "Table", 0, 240)->AddComponent<pf::ui::Table>()->columns = 1;
    scroll->AddComponent<ZuUIL_SDRoom_Avatar_ScrollViewUI>();
    // Both side panels share the place beside the lists: Show keeps one of them up.
    ZuUIL_SDRoom_ProductionUI::BuildTemplate(*Place(*root, "ProductionUI", 300, 0));
    ZuUIL_SDRoom_BonusInfoUI::BuildTemplate(*Place(*root, "BonusInfoUI", 300, 0));
    // Only the object tree is made here; the component finds its parts later, in Initialize.
    root->AddComponent<ZuUIL_SDRoom_LabInfoUI>();
}

void ZuUIL_SDRoom_LabInfoUI::Initialize() {
    pf::SceneObject* go = gameObject();
    uiAvatarScrollView = pf::Ref<ZuUIL_SDRoom_Avatar_ScrollViewUI>(go->GetComponentInChildren<ZuUIL_SDRoom_Avatar_ScrollViewUI>(true));
    uiProduction = pf::Ref<pf::Component>(LabInfoFindRole<SDRoomLabProductionPanel>(go));
    uiBonusInfo = pf::Ref<pf::Component>(LabInfoFindRole<SDRoomLabBonusPanel>(go));
    // The children are initialized from here, after all three have been looked up.
    if (ZuUIL_SDRoom_Avatar_ScrollViewUI* scroll = uiAvatarScrollView.Get()) scroll->Initialize();
    if (SDRoomLabProductionPanel* production = Production()) production->Initialize();
    if (SDRoomLabBonusPanel* bonus = Bonus()) bonus->Initialize();
}

// Casts the stored component back to its role at each use. Casting an empty reference gives null,
// so callers test the result.
SDRoomLabProductionPanel* ZuUIL_SDRoom_LabInfoUI::Production() const {
    return dynamic_cast<SDRoomLabProductionPanel*>(uiProduction.Get());
}

SDRoomLabBonusPanel* ZuUIL_SDRoom_LabInfoUI::Bonus() const { return dynamic_cast<SDRoomLabBonusPanel*>(uiBonusInfo.Get()); }

void ZuUIL_SDRoom_LabInfoUI::Show(LabType labType) {
    ZuUIL_SDRoom* room = LabInfoRoom();
    // Closing goes through the room, not straight to Hide. The handler captures nothing and looks
    // the room up when it is tapped.
    ZuUIButton::EventClick(gameObject(), "Button_Close", [] {
        if (ZuUIL_SDRoom* shown = LabInfoRoom()) shown->HideLabInfo();
    });
    // Any other type closes the panel and logs. This returns before the room's UI is switched off,
    // so the room is not left hidden behind a panel that is not there.
    if (labType != LabType::PRODUCT && labType != LabType::AVATAR) {
        SetActive(false);
        LogInvalidLabType(labType);
        return;
    }
    // Comes before the lists are filled, since Reposition does nothing on an inactive object.
    SetActive(true);
    if (room) room->SetActiveUI(false);
    ZuUIL_SDRoom_Avatar_ScrollViewUI* scroll = uiAvatarScrollView.Get();
    if (scroll) scroll->Show();
    if (labType == LabType::PRODUCT) {
        if (scroll) scroll->UpdateTableOfProductionLab();
        if (SDRoomLabBonusPanel* bonus = Bonus()) bonus->Hide();
        if (SDRoomLabProductionPanel* production = Production())
            production->Show(room ? room->GetCurrentLab() : nullptr, room ? room->GetCurrentLabProduction() : nullptr);
        return;
    }
    // The bonus panel gets its figures before it is shown.
    RefreshAvatarLab();
    if (SDRoomLabBonusPanel* bonus = Bonus()) bonus->Show();
    if (SDRoomLabProductionPanel* production = Production()) production->Hide();
}

// Reads the placed avatars once, so the lists and the bonus panel are drawn from the same set.
void ZuUIL_SDRoom_LabInfoUI::RefreshAvatarLab() {
    ZuInvenManager* inven = LabInfoInven();
    const std::vector<InvenGoods> placed = inven ? inven->GetAvatarsInLab() : std::vector<InvenGoods>{};
    if (ZuUIL_SDRoom_Avatar_ScrollViewUI* scroll = uiAvatarScrollView.Get()) scroll->UpdateTableOfAvatarLab(placed);
    if (SDRoomLabBonusPanel* bonus = Bonus()) bonus->UpdateInfo(placed);
}

// Does nothing while the panel is hidden, because Show fills the lists anyway. For a production
// lab only the lists are redone here; the time and progress go through UpdateProductionUI.
void ZuUIL_SDRoom_LabInfoUI::UpdateTable(LabType labType) {
    if (!activeInHierarchy()) return;
    if (labType == LabType::PRODUCT) {
        if (ZuUIL_SDRoom_Avatar_ScrollViewUI* scroll = uiAvatarScrollView.Get()) scroll->UpdateTableOfProductionLab();
    } else if (labType == LabType::AVATAR) {
        RefreshAvatarLab();
    } else {
        SetActive(false);
        LogInvalidLabType(labType);
    }
}

void ZuUIL_SDRoom_LabInfoUI::UpdateProductionUI() {
    if (SDRoomLabProductionPanel* production = Production()) production->UpdateProgress();
}

// Returns true when the back press was used up here and false when the panel was not showing. With
// no room to close it, the panel hides itself.
bool ZuUIL_SDRoom_LabInfoUI::OnBack() {
    if (!activeInHierarchy()) return false;
    if (ZuUIL_SDRoom* room = LabInfoRoom())
        room->HideLabInfo();
    else
        Hide();
    return true;
}

void ZuUIL_SDRoom_LabInfoUI::Hide() {
    if (ZuUIL_SDRoom* room = LabInfoRoom()) room->SetActiveUI(true);
    SetActive(false);
}
