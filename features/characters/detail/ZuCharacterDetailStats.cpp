/*
 * Turns a character's class record into what the detail screen shows: weapon mastery rows, the
 * traits text, the guide link and the mastery tooltip, plus a stat sheet that displays such
 * values. The sheet works in steps: its template creates children under fixed names, Find looks
 * them up by the same names and keeps references, and the setters write through those references.
 * Find therefore has to come before the setters. Mastery rows come out sorted, and the sheet shows
 * them in the order it is given.
 */
#include "features/characters/detail/ZuCharacterDetailStats.h"

#include <algorithm>
#include <cmath>

#include "core/app/ZuObjectFinder.h"
#include "core/log/ZuLogger.h"
#include "core/text/Korean.h"
#include "core/text/LocalizationDB.h"
#include "core/ui/ZuUIInterfaces.h"
#include "core/ui/ZuUIManager.h"
#include "data/tables/CharacterDB.h"
#include "lobby/shell/ZuUIL_Lobby.h"
#include "platform/engine/Application.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Template.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/lib/Format.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "ui/TemplateParts.h"
#include "ui/ZuUIComponent.h"
#include "ui/ZuUIG_ToolTipBox.h"

using Duskwarden::Model::ZuE_WEAPON_TYPE;

// Reads only the first ability record; a character without one gives an empty list. Otherwise
// there are seven rows, one for each weapon type below.
std::vector<GradeInfo> ZuCharacterDetailStats::MasteryRows(const CharacterClassData& data) {
    std::vector<GradeInfo> rows;
    if (data.ability.empty()) return rows;
    const Duskwarden::Model::CharacterStat& stat = data.ability.front();
    const std::pair<ZuE_WEAPON_TYPE, float> weapons[] = {
        {ZuE_WEAPON_TYPE::PUNCH, stat.punchFamiliarity}, {ZuE_WEAPON_TYPE::BLADE, stat.bladeFamiliarity},
        {ZuE_WEAPON_TYPE::BOW, stat.bowFamiliarity},     {ZuE_WEAPON_TYPE::BLUNT, stat.bluntFamiliarity},
        {ZuE_WEAPON_TYPE::GUN, stat.gunFamiliarity},     {ZuE_WEAPON_TYPE::STAB, stat.stabFamiliarity},
        {ZuE_WEAPON_TYPE::THROW, stat.throwFamiliarity}};
    for (const auto& [type, value] : weapons) rows.push_back(GradeInfo{type, value, 0.f});
    // The bonus is assigned, not added, so a type listed twice still gets it once, and a type
    // outside the seven rows changes nothing.
    for (ZuE_WEAPON_TYPE random : data.randomMasteryType)
        for (GradeInfo& row : rows)
            if (row.weaponType == random) row.additionalValue = stat.additionalFamiliarity;
    // Highest total first: a base of 40 with a bonus of 20 goes before a plain 50. Rows with equal
    // totals have no guaranteed order between them.
    std::sort(rows.begin(), rows.end(), [](const GradeInfo& a, const GradeInfo& b) {
        return a.baseValue + a.additionalValue > b.baseValue + b.additionalValue;
    });
    return rows;
}

// The size of the bonus counts, not its sign, so a negative one can also reach the threshold. An
// empty list gives false.
bool ZuCharacterDetailStats::HasBonus(const std::vector<GradeInfo>& rows) {
    return std::any_of(rows.begin(), rows.end(),
                       [](const GradeInfo& row) { return std::fabs(row.additionalValue) >= BONUS_THRESHOLD; });
}

std::string ZuCharacterDetailStats::TraitsText(const CharacterClassData& data) {
    // The particle is settled after the name is filled in, because the right Korean form depends
    // on the sound the name ends with.
    std::string text = Korean::ReplaceJosa(LocalizationDB::StringFormat(TRAITS_KEY, data.Name()));
    // Together with the break before each guide line, this leaves one blank line under the
    // heading.
    text += "\n";
    if (const auto lines = data.Guide_play())
        for (const std::string& line : *lines) text += "\n" + line;
    return text;
}

std::string ZuCharacterDetailStats::NumberText(float value) { return pf::Format("{0}", value); }

// A null record and a record without a link end the same way: the "no guide" message, if a message
// box exists, and no browser.
void ZuCharacterDetailStats::OpenGuide(const CharacterClassData* data) {
    if (ZuUIL_Lobby::IsWaiting(true)) return;
    const std::string link = data ? data->GuideLink() : std::string();
    if (link.empty()) {
        if (auto* box = ZuUIManager::Instance().p_messageBox<dw::IMessageBox>())
            box->ShowMessageFromGameText(NO_GUIDE_KEY, ZuE_MESSAGE_BOX_TYPE::ERROR_OK, {});
        return;
    }
    // The game manager keeps its own opener to itself; the system browser is what it uses too.
    pf::Application::OpenURL(link);
}

void ZuCharacterDetailStats::ShowMasteryTooltip(const CharacterClassData* data, pf::SceneObject* button,
                                                E_DIRECTION direction) {
    // Without a record the number is 0, and the tooltip is still requested, with a text key ending
    // in 0.
    const std::int32_t number = data ? data->characterNum : 0;
    ZuLogger::Log(pf::Format("[MasteryItem.SetTooltipContents] characterNumber is {0}", number));
    if (auto* tooltip = ZuUIManager::Instance().p_tooltipBox<ZuUIG_ToolTipBox>())
        tooltip->ShowMessage(std::string(), LocalizationDB::LoadText(MASTERY_INFO_KEY + std::to_string(number)), button,
                             direction, 0.f, 0.f);
}

// --- the stat sheet ---

namespace {

// Attack, defence, health, stamina. The order must match STAT_ROWS and the value pairs in
// SetCharacterStat, since all three are joined by index alone.
const char* const kSheetStatKeys[4] = {"공격력", "방어력", "체력", "스테미너"};

} // namespace

void ZuCharacterStatSheet::BuildTemplate(pf::SceneObject& root, int depth) {
    using dw::templates::Caption;
    using dw::templates::Place;
    // Rows go down in steps of 40: 200, 160, 120, 80.
    float y = 200;
    for (const char* row : STAT_ROWS) {
        pf::SceneObject* line = Place(root, row, 200, y);
        Caption(*line, "Label_Stat", -120, 0, depth);
        Caption(*line, "Label_MinValue", 0, 0, depth);
        Caption(*line, "Label_MaxValue", 120, 0, depth);
        y -= 40;
    }
    Caption(root, "Label_Desc", 200, -60, depth);
    auto* grid = Place(root, "Grid_Mastery", 0, -200)->AddComponent<pf::ui::Grid>();
    grid->cellWidth = 100.f;
}

void ZuCharacterStatSheet::Find(pf::SceneObject* root) {
    if (!root) return;
    for (int i = 0; i < 4; ++i) {
        pf::SceneObject* row = ZuObjectFinder::FindChild(root, STAT_ROWS[i]);
        // A missing row is skipped and its two label references stay as they were; the other rows
        // are still found.
        if (!row) continue;
        ZuUIManager::Instance().SetUILabel(row, "Label_Stat", kSheetStatKeys[i], true);
        ZuObjectFinder::FindComponent(row, "Label_MinValue", _minLabels[i], false);
        ZuObjectFinder::FindComponent(row, "Label_MaxValue", _maxLabels[i], false);
    }
    ZuObjectFinder::FindComponent(root, "Label_Desc", _descLabel, false);
    ZuObjectFinder::FindComponent(root, "Grid_Mastery", _masteryGrid, false);
}

void ZuCharacterStatSheet::SetCharacterStat(const Duskwarden::Model::CharacterStat& stat) {
    const std::pair<float, float> values[4] = {{stat.offence, stat.MaxOffence()},
                                               {stat.defence, stat.MaxDefence()},
                                               {stat.maxHealth, stat.MaxHeath()},
                                               {stat.maxStamina, stat.MaxStamina()}};
    for (int i = 0; i < 4; ++i) {
        ZuUIComponent::SetLabel(_minLabels[i].Get(), ZuCharacterDetailStats::NumberText(values[i].first));
        ZuUIComponent::SetLabel(_maxLabels[i].Get(), ZuCharacterDetailStats::NumberText(values[i].second));
    }
}

void ZuCharacterStatSheet::UpdateDesc(const CharacterClassData& data) {
    ZuUIComponent::SetLabel(_descLabel.Get(), ZuCharacterDetailStats::TraitsText(data));
}

// Items are reused between calls and never removed: after seven rows, a call with five makes
// nothing and hides the last two. Returns true only when an item was created, so the caller can
// tell that the grid has new children to lay out.
bool ZuCharacterStatSheet::ShowMasteryRows(const std::vector<GradeInfo>& rows) {
    _rows = rows;
    bool made = false;
    pf::ui::Grid* grid = _masteryGrid.Get();
    const auto* source = pf::Resources::Load<pf::Template>(MASTERY_ITEM_TEMPLATE);
    while (grid && source && _masteryItemList.size() < rows.size()) {
        pf::SceneObject* item = pf::BuildTemplate(source, grid->gameObject());
        // Without this break a failed build would repeat forever, as the list would not grow.
        if (!item) break;
        _masteryItemList.emplace_back(item->GetComponent<ZuUIL_CharacterDetail_Mastery_Item>());
        made = true;
    }
    // Reached short when the grid or template is missing or a build failed; the items that do
    // exist are still filled below.
    if (_masteryItemList.size() < rows.size())
        ZuLogger::LogError(std::string("[ZuCharacterStatSheet] cannot make ") + MASTERY_ITEM_TEMPLATE);
    for (std::size_t i = 0; i < _masteryItemList.size(); ++i) {
        ZuUIL_CharacterDetail_Mastery_Item* item = _masteryItemList[i].Get();
        if (!item) continue;
        item->gameObject()->SetActive(i < rows.size());
        if (i < rows.size()) item->SetData(rows[i]);
    }
    return made;
}

// Kept apart from ShowMasteryRows, which does not lay out the grid itself.
void ZuCharacterStatSheet::RepositionMastery() {
    if (pf::ui::Grid* grid = _masteryGrid.Get()) grid->Reposition();
}
