/*
 * Shows the owned, still usable potentials as two lists of reusable slots plus one detail area.
 * Opening the page requests the potential list; the reply rebuilds both lists by joining the
 * product table with the player's owned records. Each slot keeps its own copy of its entry and
 * runs its own countdown. A tap, or the automatic pick of the default potential, sends that copy
 * to the page, which clears every selection before filling the detail area. When a countdown ends,
 * the slot reports to the page, which zeroes the owned record and then refills the list or hides
 * the slot.
 */
#include "lobby/research/ZuUIL_ExperimentPart_Potential.h"

#include <algorithm>
#include <string>

#include "core/app/ZuObjectFinder.h"
#include "core/text/LocalizationDB.h"
#include "core/ui/ZuUIManager.h"
#include "data/model/GoodsTexts.h"
#include "data/player/ZuPlayerInfo.h"
#include "data/tables/GameDB.h"
#include "data/tables/ProductDB.h"
#include "data/tables/ProductData.h"
#include "data/tables/SkillDB.h"
#include "net/api/UserApi.h"
#include "platform/engine/BoxCollider.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "ui/TemplateParts.h"
#include "ui/base/ZuUIButton.h"
#include "ui/lobbykit/ZuUIL_ExpiredTimeLabel.h"

namespace {

using Duskwarden::Model::GoodsType;
using Duskwarden::Model::UserPotentialSkill;
using Duskwarden::Model::ZuProductConfig;

constexpr const char* kPotentialItemTemplate = "UIL_Experiment_PotentialItem";
// Goes through Text() as a localization key, so the label shows the looked-up text rather than
// this literal.
constexpr const char* kUnlimited = "무기한";

std::string Text(const char* key) { return LocalizationDB::Dynamic(key); }

// The owned record has no time of its own: the default potential never runs out.
bool IsUnlimited(const UserPotentialSkill& owned) { return owned.remainTime < 1; }

// Null gives an empty name. A product with a known name uses that name's sprite; one that maps to
// NONE falls back to the sprite of its goods, or to an empty name when it has no goods or the
// goods have no sprite.
std::string SpriteOf(const Duskwarden::Model::Product* product) {
    if (!product) return {};
    const Duskwarden::Model::ProductName name = ZuProductConfig::GetProductName(product->productId);
    // A product the client names no entry for shows the icon of the potential it sells.
    if (name == Duskwarden::Model::ProductName::NONE)
        return product->goods ? GoodsTexts::GetSpriteName(*product->goods).value_or(std::string{}) : std::string{};
    return ZuProductConfig::GetSpriteName(name);
}

// Both lists have a child called "Grid", so the search starts at the list's own root; searching
// from the part could not tell them apart. Null when either level is missing, which the callers
// check.
pf::SceneObject* ListGrid(pf::SceneObject* part, const char* list) {
    pf::SceneObject* root = ZuObjectFinder::FindChild(part, list);
    return root ? ZuObjectFinder::FindChild(root, "Grid") : nullptr;
}

} // namespace

// ---- entry ----

void ZuUIL_Experiment_PotentialItem::Init(ZuUIL_ExperimentPart_Potential* owner) {
    _owner = owner;
    ZuUIButton::EventClick(gameObject(), [this] { OnClick_Btn(); });
    ZuObjectFinder::FindComponent(gameObject(), "Sprite_Item", _iconSprite, false);
    // The countdown component is looked up on the same object as the text label, so it is only
    // tried once that label has been found.
    if (ZuObjectFinder::FindComponent(gameObject(), "Label_Time", _timeLabel, false))
        ZuObjectFinder::FindComponent(gameObject(), "Label_Time", _expiredTimeLabel, true);
    _selectedObj = ZuObjectFinder::FindChild(gameObject(), "Selected");
}

void ZuUIL_Experiment_PotentialItem::SetData(const ItemData* data) {
    // Slots are reused, so the previous entry's countdown is stopped before anything else;
    // otherwise its end action could fire for the entry shown next.
    if (_expiredTimeLabel) _expiredTimeLabel->StopTimer();
    if (_timeLabel) _timeLabel->SetText("");
    Select(false);
    _hasData = false;
    if (!data) return;
    // The owned record is copied, so later changes to the player's list reach this slot only at
    // the next fill. The product and row stay pointers that the slot does not own.
    _itemData = *data;
    _hasData = true;
    // A reused slot may have been hidden by a shorter list or by an expiry, so filling it has to
    // switch it on again.
    gameObject()->SetActive(true);
    if (_iconSprite) _iconSprite->SetSpriteName(SpriteOf(data->product));
    if (IsUnlimited(data->userPotentialSkill)) {
        if (_timeLabel) _timeLabel->SetText(Text(kUnlimited));
    } else if (_expiredTimeLabel) {
        _expiredTimeLabel->SetTimer(data->userPotentialSkill.GetExpiredTime(), false, false, [this] { ExpiredTime(); });
    }
}

void ZuUIL_Experiment_PotentialItem::Select(bool isSelect) {
    if (_selectedObj) _selectedObj->SetActive(isSelect);
}

// A cleared slot ignores taps. The order matters: ShowPotentialInfo deselects every slot of both
// lists, this one included, so the slot marks itself selected only afterwards.
void ZuUIL_Experiment_PotentialItem::OnClick_Btn() {
    if (!_hasData) return;
    if (_owner) _owner->ShowPotentialInfo(_itemData);
    Select(true);
}

void ZuUIL_Experiment_PotentialItem::ExpiredTime() {
    if (_owner) _owner->OnEntryExpired(*this);
}

// The child names must match those Init looks up. The collider has the same 160 by 160 size as the
// root sprite, so the whole slot takes the tap.
void ZuUIL_Experiment_PotentialItem::BuildTemplate(pf::SceneObject& root) {
    using namespace dw::templates;
    auto* hit = root.AddComponent<pf::ui::Sprite>();
    hit->SetDimensions(160, 160);
    root.AddComponent<pf::BoxCollider>()->SetSize(pf::Vector3(160.f, 160.f, 0.f));
    Place(root, "Sprite_Item", 0, 10)->AddComponent<pf::ui::Sprite>()->SetDepth(1);
    Caption(root, "Label_Time", 0, -60, 2);
    Place(root, "Selected", 0, 0)->AddComponent<pf::ui::Sprite>()->SetDepth(3);
}

// ---- page ----

void ZuUIL_ExperimentPart_Potential::Awake() {
    pf::SceneObject* root = gameObject();
    ZuUIManager& ui = ZuUIManager::Instance();
    if (pf::SceneObject* classic = ZuObjectFinder::FindChild(root, "Classic"))
        if (pf::SceneObject* title = ZuObjectFinder::FindChild(classic, "Title"))
            ui.SetUILabel(title, "Label_Title", "STORE_POTENTIAL_01", true);
    if (pf::SceneObject* team = ZuObjectFinder::FindChild(root, "Team"))
        if (pf::SceneObject* title = ZuObjectFinder::FindChild(team, "Title"))
            ui.SetUILabel(title, "Label_Title", "STORE_POTENTIAL_02", true);
    _classicGrid = ListGrid(root, "Classic");
    _teamGrid = ListGrid(root, "Team");
    ZuObjectFinder::FindComponent(root, "Label_Type", _selectedPotentialTypeLabel, false);
    ZuObjectFinder::FindComponent(root, "Sprite_Icon", _selectedPotentialIconSprite, false);
    ZuObjectFinder::FindComponent(root, "Label_Name", _selectedPotentialNameLabel, false);
    if (ZuObjectFinder::FindComponent(root, "Label_Time", _selectedPotentialTimeLabel, false))
        ZuObjectFinder::FindComponent(root, "Label_Time", _selectedPotentialExpiredTimeLabel, true);
    ZuObjectFinder::FindComponent(root, "Label_Desc", _selectedPotentialDescLabel, false);
}

void ZuUIL_ExperimentPart_Potential::_ChangePart() {
    // The reply may come after the page is gone, so the callback holds a Ref and tests it instead
    // of using a bare this. The result itself is not read; the lists are rebuilt from
    // ZuPlayerInfo.
    pf::Ref<ZuUIL_ExperimentPart_Potential> self(this);
    UserApi::RequestPotentialList([self](const UserApi::PotentialSkillListResult&) {
        if (!self) return;
        self->UpdateClaasicPotentials();
        self->UpdateTeamPotentials();
    });
}

// Walks the sold products in productId order and matches each to an owned record through the row's
// characterSpecialty. An owned potential that no product sells therefore gets no entry, and two
// products leading to the same specialty give two. Missing tables, player or owned list give an
// empty result.
std::vector<ZuUIL_ExperimentPart_Potential::ItemData> ZuUIL_ExperimentPart_Potential::FindPotentialData(bool isClassic) {
    std::vector<ItemData> entries;
    const ProductDB* products = GameDB::product();
    const ZuPlayerInfo* player = ZuPlayerInfo::Instance();
    if (!products || !player || !player->p_potentialList) return entries;
    std::vector<const Duskwarden::Model::Product*> sold = products->FindAllByType(GoodsType::POTENTIAL_SKILL);
    std::stable_sort(sold.begin(), sold.end(), [](const auto* a, const auto* b) { return a->productId < b->productId; });
    for (const Duskwarden::Model::Product* product : sold) {
        if (!product || !product->goods) continue;
        const auto* row = products->FindPotentialSkillData(product->goods->subType());
        if (!row) continue;
        const auto& owned = *player->p_potentialList;
        const auto mine = std::find_if(owned.begin(), owned.end(),
                                       [&](const UserPotentialSkill& p) { return p.skillId == row->characterSpecialty; });
        if (mine == owned.end()) continue;
        // The default potential stays with no time left, as it counts as unlimited; any other
        // record at 0 or below is dropped.
        if (mine->skillId != kDefaultSkillId && mine->remainTime <= 0) continue;
        // Skips the rows of the other list: with isClassic true a team row compares true == true
        // and is passed over, while a non-team row is kept.
        if (row->IsTeamMode() == isClassic) continue;
        entries.push_back({product, row, *mine});
    }
    return entries;
}

void ZuUIL_ExperimentPart_Potential::UpdateClaasicPotentials() { UpdateList(true); }
void ZuUIL_ExperimentPart_Potential::UpdateTeamPotentials() { UpdateList(false); }

void ZuUIL_ExperimentPart_Potential::UpdateList(bool isClassic) {
    auto& items = isClassic ? _classicPotentialItemList : _teamPotentialItemList;
    pf::SceneObject* grid = (isClassic ? _classicGrid : _teamGrid).Get();
    const std::vector<ItemData> entries = FindPotentialData(isClassic);
    // Slots are only added, never removed: with 3 slots and 5 entries two are created, and with 5
    // slots and 3 entries the last two are hidden below. The break ends the loop when creation
    // fails, since the size would then never grow.
    while (grid && items.size() < entries.size()) {
        auto* item = ZuUIManager::Instance().CreateUI<ZuUIL_Experiment_PotentialItem>(grid, kPotentialItemTemplate, true);
        if (!item) break;
        items.emplace_back(item);
        item->Init(this);
    }
    for (std::size_t i = 0; i < items.size(); ++i) {
        ZuUIL_Experiment_PotentialItem* item = items[i].Get();
        if (!item) continue;
        if (i >= entries.size()) {
            item->gameObject()->SetActive(false);
            continue;
        }
        item->SetData(&entries[i]);
        // Refilling the classic list taps the default potential, so the detail area returns to it
        // after each refill that contains it.
        if (isClassic && entries[i].userPotentialSkill.skillId == kDefaultSkillId) item->OnClick_Btn();
    }
    SortItems(isClassic);
}

// Does not reorder anything; it only has the grid lay out its children again after slots were
// shown or hidden.
void ZuUIL_ExperimentPart_Potential::SortItems(bool isClassic) {
    pf::SceneObject* grid = (isClassic ? _classicGrid : _teamGrid).Get();
    if (auto* layout = grid ? grid->GetComponent<pf::ui::Grid>() : nullptr) layout->Reposition();
}

void ZuUIL_ExperimentPart_Potential::ShowPotentialInfo(const ItemData& itemData) {
    for (auto* list : {&_classicPotentialItemList, &_teamPotentialItemList})
        for (auto& item : *list)
            if (item) item->Select(false);
    if (_selectedPotentialTypeLabel)
        _selectedPotentialTypeLabel->SetText(Text(itemData.IsTeam() ? "STORE_POTENTIAL_02" : "STORE_POTENTIAL_01"));
    if (_selectedPotentialNameLabel && itemData.product)
        _selectedPotentialNameLabel->SetText(
            ZuProductConfig::GetLocalizationName(ZuProductConfig::GetProductName(itemData.product->productId)));
    if (_selectedPotentialIconSprite) _selectedPotentialIconSprite->SetSpriteName(SpriteOf(itemData.product));
    // The detail countdown may still run for the entry shown before, so it is stopped before the
    // fixed text is written; otherwise it could overwrite that text.
    if (IsUnlimited(itemData.userPotentialSkill)) {
        if (_selectedPotentialExpiredTimeLabel) _selectedPotentialExpiredTimeLabel->StopTimer();
        if (_selectedPotentialTimeLabel) _selectedPotentialTimeLabel->SetText(Text(kUnlimited));
    } else if (_selectedPotentialExpiredTimeLabel) {
        // No end action is passed here: the slot's own countdown handles the expiry, so the record
        // is not processed twice.
        _selectedPotentialExpiredTimeLabel->SetTimer(itemData.userPotentialSkill.GetExpiredTime());
    }
    if (_selectedPotentialDescLabel && itemData.potentialSkillData) {
        const SkillDB* skills = GameDB::skill();
        const SkillData* skill = skills ? skills->Find(itemData.potentialSkillData->characterSpecialty) : nullptr;
        _selectedPotentialDescLabel->SetText(skill ? skill->GetDesc(false) : std::string{});
    }
}

void ZuUIL_ExperimentPart_Potential::OnEntryExpired(ZuUIL_Experiment_PotentialItem& item) {
    ZuPlayerInfo* player = ZuPlayerInfo::Instance();
    if (!player || !player->p_potentialList || !item.p_hasData()) return;
    const std::int32_t skillId = item.p_itemData().userPotentialSkill.skillId;
    auto& owned = *player->p_potentialList;
    const auto mine =
        std::find_if(owned.begin(), owned.end(), [&](const UserPotentialSkill& p) { return p.skillId == skillId; });
    if (mine == owned.end()) return;
    // Must come before UpdateList, whose filter drops a non-default record only once its time is
    // 0.
    mine->remainTime = 0;
    // Both values are read before the refill, which can load another entry into this same slot and
    // clear its selection.
    const bool isClassic = !item.p_itemData().IsTeam();
    const bool selected = item.p_isSelected();
    // A selected entry needs the full refill, which in the classic list also moves the selection
    // to the default potential. An unselected one is just hidden, leaving the current selection
    // and detail area untouched.
    if (selected) {
        UpdateList(isClassic);
    } else {
        item.gameObject()->SetActive(false);
        SortItems(isClassic);
    }
}

// Each list gets its own "Title" and "Grid" beneath its root, the nesting that Awake and ListGrid
// search through.
void ZuUIL_ExperimentPart_Potential::BuildTemplate(pf::SceneObject& part) {
    using namespace dw::templates;
    const float listX[] = {-500, 0};
    const char* lists[] = {"Classic", "Team"};
    for (int i = 0; i < 2; ++i) {
        pf::SceneObject* list = Place(part, lists[i], listX[i], 200);
        Caption(*Place(*list, "Title", 0, 100), "Label_Title", 0, 0, 5);
        Place(*list, "Grid", 0, 0)->AddComponent<pf::ui::Grid>();
    }
    pf::SceneObject* info = Place(part, "Info", 500, 0);
    Caption(*info, "Label_Type", 0, 250, 5);
    Place(*info, "Sprite_Icon", 0, 150)->AddComponent<pf::ui::Sprite>()->SetDepth(5);
    Caption(*info, "Label_Name", 0, 50, 5);
    Caption(*info, "Label_Time", 0, 0, 5);
    Caption(*info, "Label_Desc", 0, -100, 5);
}
