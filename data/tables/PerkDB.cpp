/*
 * Answers questions about perk rows: the row class turns its category number and skill id into
 * text keys, icon names and colours, and the table class searches and sorts the rows. Texts are
 * looked up at each call and nothing is cached. The lists handed out hold pointers into the
 * table's constant row vector, so they stay valid only as long as the table itself.
 */
#include "data/tables/PerkDB.h"

#include <algorithm>
#include <array>

#include "core/app/ZuGameManager.h"
#include "core/text/LocalizationDB.h"
#include "platform/lib/Format.h"
#include "platform/lib/NumberFormat.h"

namespace {

// The colours of category numbers 1 to 5, in the order of the four colour
// operations: title, title outline, lobby experiment effect, selection effect.
constexpr std::array<std::array<pf::Color32, 4>, 5> kCategoryColors{{
    {{{126, 225, 168, 255}, {29, 99, 39, 179}, {82, 199, 128, 51}, {67, 159, 121, 102}}},
    {{{100, 230, 252, 255}, {44, 101, 159, 179}, {81, 180, 197, 51}, {66, 152, 160, 102}}},
    {{{255, 140, 128, 255}, {121, 51, 35, 179}, {142, 64, 46, 51}, {150, 85, 78, 102}}},
    {{{205, 195, 255, 255}, {106, 47, 140, 179}, {104, 82, 201, 51}, {129, 85, 149, 102}}},
    {{{255, 150, 243, 255}, {150, 28, 152, 179}, {255, 73, 219, 51}, {226, 110, 193, 102}}},
}};

// The range test guards the array index, since a row's category comes from loaded data. Category
// 30000 gives number 3 and so index 2, whose title colour is {255, 140, 128, 255}. The second
// index is not checked and must be 0 to 3.
pf::Color32 CategoryColor(int categoryNumber, std::size_t which) {
    if (categoryNumber < 1 || categoryNumber > static_cast<int>(kCategoryColors.size()))
        return pf::Color32{255, 255, 255, 255};
    return kCategoryColors[static_cast<std::size_t>(categoryNumber - 1)][which];
}

// Fills the key first and looks up the finished key afterwards: with n = 3,
// "Research_Perk_{0}_Head_Title" becomes "Research_Perk_3_Head_Title".
std::string Text(std::string_view format, int n) { return LocalizationDB::Dynamic(pf::Format(format, n)); }
std::string Text(std::string_view format, int n, int s) { return LocalizationDB::Dynamic(pf::Format(format, n, s)); }

} // namespace

bool PerkData::isBasePerk() const { return level == 1; }

std::string PerkData::GetCategoryNum(std::string_view format) const { return pf::ToString(CategoryNumber(), format); }

std::string PerkData::GetPerkTitle_Main() const { return Text("Research_Perk_{0}_Head_Title", CategoryNumber()); }
std::string PerkData::GetPerkFeaturedText_Main() const {
    return Text("Research_Perk_{0}_Head_Ftrtxt", CategoryNumber());
}
std::string PerkData::GetPerkFlavorText_Main() const {
    return Text("Research_Perk_{0}_Head_Flvrtxt", CategoryNumber());
}
std::string PerkData::GetPerkTitle_Special() const {
    return Text("Research_Perk_{0}_Specialty_Title", CategoryNumber());
}
std::string PerkData::GetPerkFlavorText_Special() const {
    return Text("Research_Perk_{0}_Specialty_Flvrtxt", CategoryNumber());
}
std::string PerkData::GetPerkDesc_Special() const {
    return Text("Research_Perk_{0}_Specialty_Desc", CategoryNumber());
}
// Normal perks share their category number, so the skill id is what tells their keys apart.
std::string PerkData::GetPerkTitle_Normal() const {
    return Text("Research_Perk_{0}_Normal_{1}_Title", CategoryNumber(), skill_id);
}
std::string PerkData::GetPerkFlavorText_Normal() const {
    return Text("Research_Perk_{0}_Normal_{1}_Flvrtxt", CategoryNumber(), skill_id);
}
std::string PerkData::GetPerkDesc_Normal() const {
    return Text("Research_Perk_{0}_Normal_{1}_Desc", CategoryNumber(), skill_id);
}

// The scene is asked at each call, so a name kept across a scene change may carry the wrong
// prefix.
std::string PerkData::GetPerkIconName_Main() const {
    const bool inLobby = ZuGameManager::Instance().IsLoadedScene(ZuE_GAMESCENE_TYPE::LobbyScene);
    return (inLobby ? "PerkIcon_" : "PerkIcon_InGame_") + GetCategoryNum("00");
}

std::string PerkData::GetPerkIconName_Speical() const { return "SkillIcon_70" + GetCategoryNum("01"); }

std::string PerkData::GetPerkIconName_Normal() const { return "SkillIcon_" + std::to_string(skill_id); }

pf::Color32 PerkData::GetPerkTitleColor() const { return CategoryColor(CategoryNumber(), 0); }
pf::Color32 PerkData::GetPerkTitleOutLine8Color() const { return CategoryColor(CategoryNumber(), 1); }
pf::Color32 PerkData::GetLobbyExperimentPerkItemEffectColor() const { return CategoryColor(CategoryNumber(), 2); }
pf::Color32 PerkData::GetSelectViewPerkItemEffectColor() const { return CategoryColor(CategoryNumber(), 3); }

const PerkData* PerkDB::GetPerkData(int id) const {
    for (const PerkData& row : data_list)
        if (row.id == id) return &row;
    return nullptr;
}

std::vector<const PerkData*> PerkDB::GetPerkDatas() const {
    std::vector<const PerkData*> rows;
    for (const PerkData& row : data_list)
        if (row.level == 1) rows.push_back(&row);
    // The sort moves only the pointers; the table's own order, which decides ties and first
    // matches elsewhere, is untouched.
    std::stable_sort(rows.begin(), rows.end(),
                     [](const PerkData* a, const PerkData* b) { return a->category < b->category; });
    return rows;
}

// The type is compared by its number, so Normal_1 selects rows of level 100. Without a matching
// row the list is empty.
std::vector<const PerkData*> PerkDB::GetPerkNormalDatas(const PerkApi::PerkPreset& perk, ZuE_PERK_TYPE type) const {
    std::vector<const PerkData*> rows;
    for (const PerkData& row : data_list)
        if (row.category == perk.category && row.level == static_cast<int>(type)) rows.push_back(&row);
    std::stable_sort(rows.begin(), rows.end(),
                     [](const PerkData* a, const PerkData* b) { return a->skill_id < b->skill_id; });
    return rows;
}

PerkDB::ZuE_PERK_TYPE PerkDB::GetPerkType(int level) {
    if (level < 0 || level > 200) return ZuE_PERK_TYPE::None;
    return static_cast<ZuE_PERK_TYPE>(level);
}

// Rows of every level count here, main perks included.
bool PerkDB::isPerkSkill(int skillId) const {
    return std::any_of(data_list.begin(), data_list.end(), [skillId](const PerkData& row) { return row.skill_id == skillId; });
}

// The argument is compared with the row's id, not with its category field; the title is then built
// from the category of the row found. An empty optional means no such row, which differs from a
// row whose text is missing.
std::optional<std::string> PerkDB::GetPerkTitleMain(int category) const {
    const PerkData* row = GetPerkData(category);
    if (!row) return std::nullopt;
    return row->GetPerkTitle_Main();
}
