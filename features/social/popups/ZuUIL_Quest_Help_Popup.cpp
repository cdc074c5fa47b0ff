/*
 * Fills two sections of badges and gold from a single LeagueTypeDetail. _OnCreate wraps the
 * template's badge objects in LeagueIcon, so the template decides how many badges can be drawn.
 * _SetData expands the detail into a list of leagues, and its last entry links the sections: it
 * sets the gold of the first and is the starting league of the second. Both SetData methods can be
 * called again on the same badges, so each badge setter writes the icon, the number sprite's state
 * and the name.
 */
#include "features/social/popups/ZuUIL_Quest_Help_Popup.h"

#include <string>

#include "core/app/ZuObjectFinder.h"
#include "core/log/ZuLogger.h"
#include "core/text/LocalizationDB.h"
#include "data/tables/GameDB.h"
#include "data/tables/LeagueDB.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/Transform.h"
#include "platform/lib/Format.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Table.h"
#include "ui/ZuUIComponent.h"

using Duskwarden::Model::League;
using Duskwarden::Model::LeagueExtension;
using Duskwarden::Model::LeagueTypeDetail;
using Duskwarden::Model::LeagueTypeDetailExtension;

namespace {

pf::SceneObject* HelpChild(pf::SceneObject& parent, const std::string& name) {
    return pf::CreateChild(parent, name, pf::TemplateRoot::UI);
}

// A league badge: its own sprite is the league icon.
void HelpBadge(pf::SceneObject& grid, const std::string& name) {
    pf::SceneObject* badge = HelpChild(grid, name);
    badge->AddComponent<pf::ui::Sprite>();
    HelpChild(*badge, "Sprite_Number")->AddComponent<pf::ui::Sprite>();
    HelpChild(*badge, "Label")->AddComponent<pf::ui::Label>();
}

// The gold granted on reaching a league, as text; a league the table lacks
// is logged and shows no gold.
std::string HelpGold(League league) {
    const LeagueDB* table = GameDB::league();
    // A missing table takes the same path as a missing row: an error in the log and an empty text.
    const LeagueData* row = table ? table->Find(league) : nullptr;
    if (!row) {
        ZuLogger::LogError(pf::Format("[ZuUIL_Quest_Help_Popup] no league row for {0}", static_cast<int>(league)));
        return std::string();
    }
    return std::to_string(row->p_leagueUpBonus());
}

} // namespace

// ---------------------------------------------------------------- one badge

ZuUIL_Quest_Help_Popup::LeagueIcon::LeagueIcon(pf::SceneObject* root) {
    // With a null root the three Refs stay empty.
    if (!root) return;
    iconSprite = pf::Ref<pf::ui::Sprite>(root->GetComponent<pf::ui::Sprite>());
    ZuObjectFinder::FindComponent(root, "Sprite_Number", iconNumSprite, false);
    ZuObjectFinder::FindComponent(root, "Label", leagueLabel, false);
}

void ZuUIL_Quest_Help_Popup::LeagueIcon::SetLeague(League league) {
    ZuUIComponent::SetSprite(iconSprite.Get(), LeagueExtension::GetIconName(league), false);
    // Needed because the same badge may have shown the placement games before, which switches the
    // number sprite off.
    ZuUIComponent::SetEnable(iconNumSprite.Get(), true);
    ZuUIComponent::SetSprite(iconNumSprite.Get(), LeagueExtension::GetLevelMarkSpriteName(league), false);
    ZuUIComponent::SetLabel(leagueLabel.Get(), LeagueExtension::GetLocalizationName(league));
}

void ZuUIL_Quest_Help_Popup::LeagueIcon::SetLeague_Placement() {
    ZuUIComponent::SetSprite(iconSprite.Get(), PLACEMENT_SPRITE, false);
    // Placement has no level mark, so the sprite is disabled and stays so until the next SetLeague
    // on this badge.
    ZuUIComponent::SetEnable(iconNumSprite.Get(), false);
    ZuUIComponent::SetLabel(leagueLabel.Get(), LocalizationDB::Dynamic("QUEST_GROWTH_HELP_03"));
}

// ---------------------------------------------------------------- the popup

void ZuUIL_Quest_Help_Popup::BuildTemplateWith(pf::SceneObject& root, int promotionIcons) {
    // Both sections use the same child names, such as "Table" and "Grid", which is why _OnCreate
    // finds the section first and searches inside it.
    for (const char* section : {"Promotion", "Entry"}) {
        pf::SceneObject* part = HelpChild(root, section);
        HelpChild(*part, "Label_Title")->AddComponent<pf::ui::Label>();
        HelpChild(*part, "Table")->AddComponent<pf::ui::Table>()->columns = 1;
        HelpChild(*part, "Label_Gold")->AddComponent<pf::ui::Label>();
        pf::SceneObject* grid = HelpChild(*part, "Grid");
        // section is a plain char pointer, so it is wrapped in a string to compare the text and
        // not the address. The format pads to two digits: i = 0 gives "Sprite_Rank_01" and i = 4
        // gives "Sprite_Rank_05".
        if (std::string(section) == "Promotion")
            for (int i = 0; i < promotionIcons; ++i) HelpBadge(*grid, pf::Format("Sprite_Rank_{0:00}", i + 1));
        else
            for (const char* name : {"Sprite_Rank_01", "Sprite_Rank_02"}) HelpBadge(*grid, name);
    }
    root.AddComponent<ZuUIL_Quest_Help_Popup>();
}

void ZuUIL_Quest_Help_Popup::_OnCreate() {
    pf::SceneObject* self = gameObject();
    if (pf::SceneObject* promotion = ZuObjectFinder::FindChild(self, "Promotion")) {
        ZuObjectFinder::FindComponent(promotion, "Table", _promotionTable, false);
        ZuObjectFinder::FindComponent(promotion, "Label_Gold", _promotionGoldLabel, false);
        ZuUIComponent::SetLabel(promotion->transform(), "Label_Title", LocalizationDB::Dynamic("QUEST_GROWTH_HELP_01"));
        if (pf::SceneObject* grid = ZuObjectFinder::FindChild(promotion, "Grid")) {
            pf::Transform* parent = grid->transform();
            // Badges are taken in child order, not by name. SetData_Promotion gives league i to
            // badge i, so reordering the grid's children changes which badge shows which league.
            for (int i = 0; i < parent->ChildCount(); ++i)
                _curPromotionLeagueIcons.emplace_back(parent->GetChild(i)->gameObject());
        }
    }
    if (pf::SceneObject* entry = ZuObjectFinder::FindChild(self, "Entry")) {
        ZuObjectFinder::FindComponent(entry, "Label_Title", _entryTitleLabel, false);
        ZuUIComponent::SetLabel(_entryTitleLabel.Get(), LocalizationDB::Dynamic("QUEST_GROWTH_HELP_02"));
        ZuObjectFinder::FindComponent(entry, "Table", _entryTable, false);
        ZuObjectFinder::FindComponent(entry, "Label_Gold", _entryGoldLabel, false);
        if (pf::SceneObject* grid = ZuObjectFinder::FindChild(entry, "Grid")) {
            pf::Transform* parent = grid->transform();
            // The first child shows the league being left, the second the one being entered. When
            // a child is absent its optional stays empty, and SetData_Entry skips that badge.
            if (parent->ChildCount() > 0) _curEntryLeagueIcon.emplace(parent->GetChild(0)->gameObject());
            if (parent->ChildCount() > 1) _nextEntryLeagueIcon.emplace(parent->GetChild(1)->gameObject());
        }
    }
}

void ZuUIL_Quest_Help_Popup::_SetData(const std::any& data) {
    const LeagueTypeDetail* detail = std::any_cast<LeagueTypeDetail>(&data);
    if (!detail) return;
    const std::vector<League> leagues = LeagueTypeDetailExtension::GetPromotionLeagues(*detail);
    // back() on an empty vector is undefined, so this return must come first. Both sections then
    // keep what they showed.
    if (leagues.empty()) return;
    SetData_Promotion(leagues);
    SetData_Entry(leagues.back());
}

void ZuUIL_Quest_Help_Popup::SetData_Promotion(const std::vector<League>& leagues) {
    // Repeats the caller's check because this method is public and calls back() itself.
    if (leagues.empty()) return;
    ZuUIComponent::SetLabel(_promotionGoldLabel.Get(), HelpGold(leagues.back()));
    if (pf::ui::Table* table = _promotionTable.Get()) table->Reposition();
    // Stops at the shorter of the two lists: five leagues with three badges draw the first three,
    // and with fewer leagues than badges the remaining badges are not touched.
    for (std::size_t i = 0; i < leagues.size() && i < _curPromotionLeagueIcons.size(); ++i)
        _curPromotionLeagueIcons[i].SetLeague(leagues[i]);
}

void ZuUIL_Quest_Help_Popup::SetData_Entry(League league) {
    if (_curEntryLeagueIcon) _curEntryLeagueIcon->SetLeague(league);
    const League next = LeagueExtension::NextLeague(league);
    if (_nextEntryLeagueIcon) {
        // FOX5 as the next league stands for the placement games, so it gets the placement badge
        // instead of its own icon.
        if (next == League::FOX5)
            _nextEntryLeagueIcon->SetLeague_Placement();
        else
            _nextEntryLeagueIcon->SetLeague(next);
    }
    // The gold is that of the league being entered, not of the one passed in. For the placement
    // case it is still read from the FOX5 row.
    ZuUIComponent::SetLabel(_entryGoldLabel.Get(), HelpGold(next));
    if (pf::ui::Table* table = _entryTable.Get()) table->Reposition();
}
