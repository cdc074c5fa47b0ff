/*
 * Builds and fills two lists of the character panel. The stat list copies and sorts the stats it
 * is given, writes the first ones straight into its fixed rows, then lets the wrap list ask for
 * further lines through a callback that reads the same copy. The perk part keeps the perk ids from
 * SetData, and a tap on an icon looks its id up again to fill one shared explanation box. The
 * shown index and one watcher routine decide together when that box goes away, so they must change
 * together.
 */
#include "battle/panels/Ingame_CharInfoParts.h"

#include <algorithm>
#include <cstddef>
#include <string>

#include "core/app/ZuObjectFinder.h"
#include "battle/panels/items/Item_Properties.h"
#include "core/log/ZuLogger.h"
#include "data/tables/GameDB.h"
#include "data/tables/PerkDB.h"
#include "platform/engine/Collider2D.h"
#include "platform/engine/Input.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Wait.h"
#include "platform/lib/Format.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/WrapContent.h"
#include "ui/base/ZuUIButton.h"

using Duskwarden::Model::ItemBaseAbility;

namespace {

pf::ui::Label* MakeLabel(pf::SceneObject& parent, const char* name) {
    return pf::CreateChild(parent, name, pf::TemplateRoot::UI)->AddComponent<pf::ui::Label>();
}

// Names count from one while indices count from zero: index 0 gives "Achievement_01".
// BuildTemplate and FindParts both use it, so the created and the searched names cannot drift
// apart.
std::string AchievementName(int index) { return pf::Format("Achievement_{0:00}", index + 1); }

} // namespace

// --- the stat list ---

void Ingame_CharInfo_Stat::BuildTemplate(pf::SceneObject& root) {
    root.AddComponent<pf::ui::Panel>();
    root.AddComponent<pf::ui::ScrollView>()->movement = pf::ui::ScrollView::Movement::Vertical;
    pf::SceneObject* list = pf::CreateChild(root, "List", pf::TemplateRoot::UI);
    list->AddComponent<pf::ui::WrapContent>()->itemSize = kItemSize;
    // The references are wired here directly, so this list needs no search by name at run time as
    // the perk part does.
    auto* stat = root.AddComponent<Ingame_CharInfo_Stat>();
    stat->scrollView = pf::Ref<pf::ui::ScrollView>(root.GetComponent<pf::ui::ScrollView>());
    stat->wrapContent = pf::Ref<pf::ui::WrapContent>(list->GetComponent<pf::ui::WrapContent>());
    for (int i = 0; i < kRows; ++i) {
        pf::SceneObject* row = pf::CreateChild(*list, pf::Format("Stat_{0:00}", i + 1), pf::TemplateRoot::UI);
        // Rows stack downward from the list's origin, one item size apart: row 2 sits at y -56.
        row->transform()->SetLocalPosition({0.f, -static_cast<float>(i * kItemSize), 0.f});
        auto* item = row->AddComponent<Item_PropertyItem>();
        item->prop_nameLabel = pf::Ref<pf::ui::Label>(MakeLabel(*row, "Label_Name"));
        item->valueLabel = pf::Ref<pf::ui::Label>(MakeLabel(*row, "Label_Value"));
        stat->items.emplace_back(item);
    }
}

// Blanks the texts only; which rows are active and the kept stats stay as they were.
void Ingame_CharInfo_Stat::Reset() {
    for (const auto& row : items)
        if (Item_PropertyItem* item = row.Get()) item->UpdateLabel({}, {});
}

// Rows are switched and filled directly first; with two or more stats the wrap list is then set up
// to refill them while scrolling. An empty list drops the kept stats and ends early.
void Ingame_CharInfo_Stat::UpdateStat(const std::vector<ItemBaseStat>& stats) {
    pf::ui::WrapContent* wrap = wrapContent.Get();
    if (stats.empty()) {
        stats_.clear();
        if (wrap) {
            wrap->minIndex = -1;
            wrap->maxIndex = 0;
        }
        for (const auto& row : items)
            if (Item_PropertyItem* item = row.Get()) item->gameObject()->SetActive(false);
        return;
    }
    stats_ = stats;
    // The stable sort keeps stats of the same ability in the order the caller gave them.
    std::stable_sort(stats_.begin(), stats_.end(), [](const ItemBaseStat& a, const ItemBaseStat& b) {
        return static_cast<int>(a.baseAbility) < static_cast<int>(b.baseAbility);
    });
    const int count = static_cast<int>(stats_.size());
    for (int i = 0; i < static_cast<int>(items.size()); ++i) {
        Item_PropertyItem* item = items[static_cast<std::size_t>(i)].Get();
        if (!item) continue;
        // With 3 stats, rows 0 to 2 are active and the other four hidden. With 10, all seven rows
        // show stats 0 to 6 and the rest come in through the callback below.
        item->gameObject()->SetActive(i < count);
        if (i < count) SetStat(i, stats_[static_cast<std::size_t>(i)]);
    }
    pf::ui::ScrollView* scroll = scrollView.Get();
    // One stat has nothing to scroll to, so the view is switched off and the wrap set-up below is
    // skipped. The next longer list switches it on again.
    if (count == 1) {
        if (scroll) scroll->SetEnabled(false);
        return;
    }
    if (scroll) scroll->SetEnabled(true);
    if (!wrap) return;
    wrap->itemSize = kItemSize;
    // Places run from 1 - count up to 0: five stats use -4 to 0.
    wrap->minIndex = 1 - count;
    wrap->maxIndex = 0;
    // A vertical list counts its places 0, -1, -2... downward: place r shows
    // stat -r, wrapping round the list.
    wrap->onInitializeItem = [this](pf::SceneObject* object, int, int realIndex) {
        const int n = static_cast<int>(stats_.size());
        // The callback outlives this call and reads the member, not a captured copy, so it follows
        // later updates; an emptied list must stop here because the next line divides by n.
        if (!object || n == 0) return;
        // C++ keeps the sign of a remainder, hence the second step. With five stats, place -3
        // gives 3, place -7 gives 2, and place 1 gives -1 + 5 = 4.
        const int at = ((-realIndex) % n + n) % n;
        if (auto* row = object->GetComponent<Item_PropertyItem>()) Show(row, stats_[static_cast<std::size_t>(at)]);
    };
    // Called last, so the range and the callback are already in place when the list is sorted and
    // the view reset.
    wrap->SortBasedOnScrollMovement();
    if (scroll) scroll->ResetPosition();
}

// Takes a row index, not a stat index; an index beyond the built rows is ignored.
void Ingame_CharInfo_Stat::SetStat(int index, const ItemBaseStat& stat) {
    if (index < 0 || index >= static_cast<int>(items.size())) return;
    if (Item_PropertyItem* row = items[static_cast<std::size_t>(index)].Get()) Show(row, stat);
}

void Ingame_CharInfo_Stat::Show(Item_PropertyItem* row, const ItemBaseStat& stat) {
    if (!stat.optionData()) {
        ZuLogger::LogError("ItemOptionData is NULL!");
        return;
    }
    if (stat.baseAbility == ItemBaseAbility::ITEM_AP_GROWING_BY_CHR_LV) return;
    // A stat that yields no line also leaves the row's text unchanged.
    if (const auto line = stat.GetItemOptionLable()) row->UpdateLabel(line->first, line->second);
}

// --- the research perks ---

void Ingame_CharInfo_Research::BuildTemplate(pf::SceneObject& root) {
    using pf::TemplateRoot;
    pf::CreateChild(root, "Sprite_ResearchAchievement", TemplateRoot::UI)->AddComponent<pf::ui::Sprite>();
    for (int i = 0; i < kPerks; ++i) {
        pf::SceneObject* button = pf::CreateChild(root, AchievementName(i), TemplateRoot::UI);
        // The three buttons stand at x -90, 0 and 90.
        button->transform()->SetLocalPosition({static_cast<float>(i * 90 - 90), -120.f, 0.f});
        button->AddComponent<pf::ui::Sprite>();
        button->AddComponent<pf::BoxCollider2D>();
        button->AddComponent<ZuUIButton>();
        pf::CreateChild(*button, "Sprite_Icon", TemplateRoot::UI)->AddComponent<pf::ui::Sprite>();
    }
    pf::SceneObject* info = pf::CreateChild(root, "Info", TemplateRoot::UI);
    MakeLabel(*info, "TitleLabel");
    MakeLabel(*info, "ContentsLabel");
    pf::CreateChild(*info, "Sprite_Bg", TemplateRoot::UI)->AddComponent<pf::ui::Sprite>();
    info->SetActive(false);
    root.AddComponent<Ingame_CharInfo_Research>();
}

void Ingame_CharInfo_Research::Awake() { FindParts(); }

void Ingame_CharInfo_Research::FindParts() {
    // Awake, SetData and ShowToolTip all come through here, so neither of the latter depends on
    // Awake having run. The flag keeps the taps from being bound again.
    if (partsFound_) return;
    partsFound_ = true;
    pf::Transform* root = transform();
    researchAchievement_icon_sprite = pf::Ref<pf::ui::Sprite>(ZuObjectFinder::FindComponent<pf::ui::Sprite>(root, "Sprite_ResearchAchievement"));
    for (int i = 0; i < kPerks; ++i) {
        achievement_icon_sprites[static_cast<std::size_t>(i)] =
            pf::Ref<pf::ui::Sprite>(ZuObjectFinder::FindComponent<pf::ui::Sprite>(root, AchievementName(i) + "/Sprite_Icon"));
        if (pf::SceneObject* button = ZuObjectFinder::FindChild(root, AchievementName(i)))
            if (auto* tap = button->GetComponent<ZuUIButton>()) tap->EventClick([this, i] { ShowToolTip(i); });
    }
    infoBox = pf::Ref<pf::SceneObject>(ZuObjectFinder::FindChild(root, "Info"));
    titleLabel = pf::Ref<pf::ui::Label>(ZuObjectFinder::FindComponent<pf::ui::Label>(root, "Info/TitleLabel"));
    contentsLabel = pf::Ref<pf::ui::Label>(ZuObjectFinder::FindComponent<pf::ui::Label>(root, "Info/ContentsLabel"));
    infoBackground = pf::Ref<pf::ui::Sprite>(ZuObjectFinder::FindComponent<pf::ui::Sprite>(root, "Info/Sprite_Bg"));
    if (pf::SceneObject* box = infoBox.Get()) box->SetActive(false);
}

void Ingame_CharInfo_Research::SetData(const std::vector<int>& perkIdList) {
    FindParts();
    perkIds = perkIdList;
    // The empty list is stored before this return: the icons stay, and ShowToolTip then ignores
    // taps.
    if (perkIds.empty()) return;
    const PerkDB* perks = GameDB::perk();
    // Gives null for a missing table as well as for a short list, so with two ids the third icon
    // is simply skipped.
    const auto perkAt = [&](std::size_t i) -> const PerkData* {
        return perks && i < perkIds.size() ? perks->GetPerkData(perkIds[i]) : nullptr;
    };
    const auto show = [](const pf::Ref<pf::ui::Sprite>& sprite, const std::string& name) {
        if (pf::ui::Sprite* live = sprite.Get()) live->SetSpriteName(name);
    };
    // The first perk feeds two pictures: the large one and the icon of the first button.
    if (const PerkData* main = perkAt(0)) {
        show(researchAchievement_icon_sprite, main->GetPerkIconName_Main());
        show(achievement_icon_sprites[0], main->GetPerkIconName_Speical());
    }
    for (std::size_t i = 1; i < kPerks; ++i)
        if (const PerkData* normal = perkAt(i)) show(achievement_icon_sprites[i], normal->GetPerkIconName_Normal());
}

void Ingame_CharInfo_Research::HideInfo() {
    if (pf::SceneObject* box = infoBox.Get()) box->SetActive(false);
}

void Ingame_CharInfo_Research::ShowToolTip(int index) {
    FindParts();
    if (perkIds.empty() || index < 0 || index >= kPerks) return;
    if (index == showing_info_index) {
        showing_info_index = -1;
        // The watcher must end with the box; left waiting, it would act on a later press that has
        // nothing to do with this box.
        StopRoutine(watcher_);
        HideInfo();
        return;
    }
    const PerkDB* perks = GameDB::perk();
    const PerkData* perk = perks && static_cast<std::size_t>(index) < perkIds.size()
                               ? perks->GetPerkData(perkIds[static_cast<std::size_t>(index)])
                               : nullptr;
    // An id without a perk row leaves the box and the shown index untouched.
    if (!perk) return;
    showing_info_index = index;
    pf::SceneObject* box = infoBox.Get();
    // World positions are used because the icon and the box hang under different parents.
    if (pf::ui::Sprite* icon = achievement_icon_sprites[static_cast<std::size_t>(index)].Get(); icon && box)
        box->transform()->SetPosition(icon->transform()->Position());
    if (box) box->SetActive(true);
    const bool special = index == 0;
    pf::ui::Label* title = titleLabel.Get();
    pf::ui::Label* contents = contentsLabel.Get();
    if (title)
        title->SetText("[E46820FF]" + (special ? perk->GetPerkTitle_Special() : perk->GetPerkTitle_Normal()) + "[-]");
    if (contents) contents->SetText(special ? perk->GetPerkDesc_Special() : perk->GetPerkDesc_Normal());
    // Measured after both texts are set, since the wider one decides: widths 80 and 200 give 225.
    if (pf::ui::Sprite* background = infoBackground.Get(); background && title && contents)
        background->SetWidth(std::max(title->Width(), contents->Width()) + 25);
    // Moving from one perk to another leaves the earlier watcher waiting. It is replaced, so that
    // only the new one, which skips this frame, can hide the box.
    StopRoutine(watcher_);
    watcher_ = StartRoutine(HideOnNextPress(), "HideOnNextPress");
}

pf::Routine Ingame_CharInfo_Research::HideOnNextPress() {
    // The press that showed the box is this frame's; only a later one hides it.
    co_await pf::NextFrame{};
    while (!pf::Input::GetMouseButtonDown(0)) co_await pf::NextFrame{};
    HideInfo();
    showing_info_index = -1;
}
