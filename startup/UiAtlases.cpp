/*
 * Lists the sprite names of each UI atlas and registers, under the atlas's name, a template that
 * lays those names out on a grid. The table kUiAtlasKinds pairs an atlas name with the function
 * that gathers its names, from fixed lists, enum values and the GameDB tables. UiAtlasSpriteNames
 * finds the pair, runs the function and drops repeats; the template builders call it each time
 * they run, so an atlas reflects the tables present at that moment. A table that is null adds
 * nothing, and the rest of the list still stands. Registration also installs the source that finds
 * an atlas for sprites naming none.
 */
#include "startup/UiAtlases.h"

#include <algorithm>
#include <functional>

#include "data/records/LeagueRecords.h"
#include "data/records/QuestRecords.h"
#include "data/model/GoodsTexts.h"
#include "data/model/PlayerRecordLookups.h"
#include "data/tables/CharacterDB.h"
#include "data/tables/ExpeditionCardDB.h"
#include "data/tables/ExpeditionUnitEnums.h"
#include "data/tables/FieldTypeDB.h"
#include "data/tables/GameDB.h"
#include "data/tables/PerkDB.h"
#include "data/tables/ProductDB.h"
#include "data/tables/ProductData.h"
#include "data/tables/SkillDB.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/lib/EnumTable.h"
#include "platform/lib/Format.h"
#include "platform/ui/Atlas.h"
#include "platform/ui/Sprite.h"
#include "startup/ZuResourceManager.h"

namespace {

using Names = std::vector<std::string>;
using Duskwarden::Model::ProductName;
using Duskwarden::Model::ZuProductConfig;

// Width and height of one grid cell; each sprite gets a full cell whatever its picture.
constexpr int kUiAtlasCell = 64;
constexpr int kUiAtlasColumns = 16;

// The emoji buttons of the battle's command bar and the set every player
// has; a picture is "<kind>_<set>".
const char* const kUiAtlasEmojiKinds[] = {"Hello", "Thanks", "Sorry", "Angry", "Comeon"};
// Another set here adds one name per kind, so five more sprites.
const char* const kUiAtlasEmojiSets[] = {"default"};

Names EmoticonSprites() {
    Names names;
    // The set is the outer loop, so a set's pictures stay next to each other: Hello_default,
    // Thanks_default and so on to Comeon_default.
    for (const char* set : kUiAtlasEmojiSets)
        for (const char* kind : kUiAtlasEmojiKinds) names.push_back(std::string(kind) + "_" + set);
    return names;
}

// Products whose picture is a sprite of the atlas `kind`.
void AddProductSprites(std::string_view kind, Names& names) {
    // Walks the whole enum rather than a list kept here, so a new product joins its atlas through
    // its ZuProductConfig entry alone.
    for (const ProductName product : PfEnumTable(ProductName{}).Values()) {
        if (ZuProductConfig::GetArtResourceType(product) != ZuProductConfig::ArtResourceType::Sprite) continue;
        // An exact comparison: the callers must pass the atlas name spelled as ZuProductConfig
        // gives it, or no product matches and the atlas silently lacks those pictures.
        if (ZuProductConfig::GetAtlasName(product) != kind) continue;
        std::string sprite = ZuProductConfig::GetSpriteName(product);
        // A product without a sprite name is left out; otherwise it would take up a cell under an
        // empty name.
        if (!sprite.empty()) names.push_back(std::move(sprite));
    }
}

// Every league's animal, border and tier mark, and the mini-league tiers.
void AddLeagueSprites(Names& names) {
    using namespace Duskwarden::Model;
    for (const LeagueTypeDetail detail : PfEnumTable(LeagueTypeDetail{}).Values())
        names.push_back(LeagueTypeDetailExtension::GetIconName(detail));
    // NONE stands for no border and has no picture to list; the mini-league tiers below skip
    // theirs likewise.
    for (const LeagueBorder border : PfEnumTable(LeagueBorder{}).Values())
        if (border != LeagueBorder::NONE) names.push_back(LeagueBorderExtension::GetSpriteName(border));
    // The format pads the tier to two digits, so tier 3 ends in number_03. The pictures run from
    // 01 to 05, and a sixth tier needs the bound raised.
    for (int tier = 1; tier <= 5; ++tier)
        names.push_back(pf::Format("Common_Main_Leage_Loading_Result_Icon_number_{0:00}", tier));
    for (const MiniLeagueTier tier : PfEnumTable(MiniLeagueTier{}).Values())
        if (tier != MiniLeagueTier::NONE) names.push_back(MiniLeagueTierExtension::GetSpriteName(tier));
}

Names CommonSprites() {
    // A product's sprite may already stand in this fixed list, as the goods icons can. Such
    // repeats are harmless here because UiAtlasSpriteNames keeps just the first. Some names, such
    // as Lobby_Mail_Icon_Giftbox, are also listed for a lobby atlas; repeats are dropped within
    // one atlas, not across atlases, so both keep their own entry.
    Names names = {// goods and purchase methods
                   "Common_Icon_Gold", "Common_Icon_Gem", "Common_Icon_VornPoint", "Common_Icon_Credit",
                   "Common_Icon_Mileage", "Common_Icon_Tournament_Point", "Common_Icon_Tournament_Ticket",
                   "Common_VoteToken", "Common_Icon_Vote_Stamp", "Common_Icon_PvE_Point", "Common_Icon_ArsBe",
                   "Common_Icon_Ampoule", "Common_Icon_BnE", "Common_Icon_Booster", "Common_Icon_Dna",
                   "Common_Icon_Event", "Common_Icon_ExperienceSkin", "Common_Icon_Experimental_memory",
                   "Common_Icon_ExpertRSupport", "Common_Icon_RSupport", "Common_Icon_Ismpass", "Common_Icon_play",
                   "Common_Exp", "Common_Icon_Document", "Common_Mail_Icon_01", "Common_League", "Common_Battle_Icon_S",
                   "Common_Battle_Icon_plus", "Common_Main_League_Loading_Result_Icon_Placement", "Tp_Icon",
                   // frames: the story popups' boxes and close button, the tooltip, the guard mark
                   "8x8_Box", "RP_Bg", "Btn_X", "Ingame_Common_Box", "Ingame_Battle_Text_guard",
                   // the goods counters' corner buttons and the tournament ticket
                   "Icon_+", "Icon_I", "Tournament_Ticket",
                   // goods shown from this atlas: the ice box, the gift box of other goods
                   "Lobby_Shop_Item_SBGM003", "Lobby_Mail_Icon_Giftbox"};
    AddLeagueSprites(names);
    AddProductSprites("Common", names);
    return names;
}

Names LobbySprites() {
    Names names = {"Text_Box",
            "YV_Mark",
            "Lobby_Main_common",
            "Lobby_Mail_Icon_Giftbox",
            "Lobby_Icon_EventConfidence",
            "Lobby_Icon_EventCredit",
            "Lobby_Icon_EventGold",
            "Lobby_Icon_EventVP",
            "Lobby_Icon_Monologue",
            "Lobby_Icon_Quest",
            "Lobby_Icon_Voicepack",
            "Lobby_League_Mark_0",
            "Common_Mail_Icon_01", // a mail without a reward shows its icon from this atlas
            // the weapons outside a battle, the researcher levels, the free pass row
            "Icon_Blade", "Icon_Bow", "Icon_Blunt", "Icon_Gun", "Icon_Stab", "Icon_Punch", "Icon_Throw", "Icon_All",
            "Icon_Userlevel_01", "Icon_Userlevel_02", "Icon_Userlevel_03", "Icon_Userlevel_04", "Icon_Userlevel_05",
            "AP_FreeBg", "Summary_Tag_Etc",
            // an avatar row's mark of its first bonus
            "Icon_Coin_Up", "Icon_VP_Up", "Icon_Confidence_Up", "Icon_Supply_Up",
            "twich_logo"}; // a banner room's mark in the live list, where a league icon goes
    // Mark 0 is in the fixed list above because it has no matching rank: the atlas ends up with
    // marks 0 to 3 but ranks 1 to 3.
    for (int rank = 1; rank <= 3; ++rank) {
        names.push_back("Lobby_League_Rank_" + std::to_string(rank));
        names.push_back("Lobby_League_Mark_" + std::to_string(rank));
    }
    using Duskwarden::Model::QuestSceneType;
    // The name holds the enum's number, so a scene with value 2 asks for Summary_Tag_2.
    // Renumbering QuestSceneType would therefore change which pictures are listed.
    for (const QuestSceneType scene : PfEnumTable(QuestSceneType{}).Values())
        names.push_back("Summary_Tag_" + std::to_string(static_cast<int>(scene)));
    for (const CharacterSkinData::ZuE_GRADE grade : PfEnumTable(CharacterSkinData::ZuE_GRADE{}).Values()) {
        std::string frame = CharacterDB::GetSkinGradeBgSprite(grade);
        // An empty background name marks a grade without frame art, and all three of its pictures
        // are skipped together. The line and big background names are not tested on their own, so
        // a grade with a background must have them too.
        if (frame.empty()) continue;
        names.push_back(frame);
        names.push_back(CharacterDB::GetSkinGradeLineSprite(grade));
        names.push_back(CharacterDB::GetSkinGradeBigBgSprite(grade)); // the collection's skin view
    }
    for (const char* weather : {"Sun", "Cloud", "Rain", "Snow"}) names.push_back(std::string("Codex_") + weather);
    return names;
}

Names Lobby2ndSprites() { return {"Vote_Mid_Card_Background", "Tag_Lv20"}; }

Names Lobby4thSprites() {
    Names names = {
        "Lobby_Shop_Characterpack_Icon",   "Lobby_Shop_Icon_Confidencesyringe", "Lobby_Shop_Item_EBGM002",
        "Lobby_Shop_Item_GBGM002",         "Lobby_Shop_Item_GDGM001",           "Lobby_Shop_Item_GDGM002",
        "Lobby_Shop_Item_GMIP001",         "Lobby_Shop_Item_GMIP002",           "Lobby_Shop_Item_NCGM001",
        "Lobby_Shop_Item_SBGM001",         "Lobby_Shop_Item_SBGM002",           "Lobby_Shop_Item_SBGM003",
        "Lobby_Shop_StartOpt_Icon__Abox",  "Lobby_Shop_StartOpt_Icon__Dbox",    "Lobby_Shop_StartOpt_Icon__Ibox",
        "Lobby_Shop_StartOpt_Icon__Lunch", "Lobby_Shop_StartOpt_Icon_bag",      "Lobby_StartOpt_Icon_Confidencebooster",
        "Lobby_StartOpt_Icon_item",        "Lobby_Starterpack_Pic_Vornpoint", "Package_Limited",
        "Package_Normal",                  "Booster_All"};
    // Each pack's picture on the shop's package page.
    if (const ProductDB* products = GameDB::product())
        for (const PackData& pack : products->packs) names.push_back(pack.GetPackageSpriteName());
    // Must equal this atlas's name in kUiAtlasKinds, since products are picked by that name.
    AddProductSprites("LobbyUI_4th", names);
    return names;
}

// The DNA goods' atlas: the samples' picture, and the gift box a DNA shows
// where its character's icon cannot (goods texts name this atlas for DNA).
Names Lobby7thSprites() { return {"Icon_SampleDna", GoodsTexts::GiftBoxSprite}; }

// The weapon words differ from those of the lobby's icons: Pierce and Random here, Stab and All
// there. The two lists can't be merged by swapping the prefix.
Names Ingame1stSprites() {
    Names names = {"Ingame_Common_Frame", "Ingame_Battle_Text_Miss", "Ingame_Battle_Text_Crit",
                   // the command bar, the stances, the map's marks, the filming skill, the finds
                   "Ingame_Normal_Icon", "Ingame_Battle_Icon_Run", "Ingame_Main_Icon_Stance_Attack",
                   "Ingame_Main_Icon_Stance_Evasion", "Ingame_Map_Icon_Enemy", "Ingame_Map_Icon_Me",
                   "Ingame_tutorial_Mark_AI", "Ingame_Char_Abil_Icon_007", "Ingame_Char_Abil_Icon_008",
                   "Ingame_Char_Abil_Icon_009", "Ingame_Info_Create_Frame", "Fx_Battle_Find_BG"};
    // The weapons in a battle and the equipment slots.
    for (const char* weapon : {"Blade", "Bow", "Blunt", "Gun", "Pierce", "Punch", "Throw", "Random"})
        names.push_back(std::string("Ingame_Battle_Icon_") + weapon);
    // The slot word sits between prefix and suffix: head gives Ingame_Status_Icon_head_02.
    for (const char* slot : {"weapon", "head", "arm", "armor", "leg", "deco"})
        names.push_back(std::string("Ingame_Status_Icon_") + slot + "_02");
    return names;
}

// The expedition's cards, days, ranks and masteries.
Names Common2Sprites() {
    Names names = {"Star_White", "Star_Light", "PvE_ATK",          "PvE_Heal",           "PvE_Buff",
                   "PvE_Debuff", "PvE_Day",    "PvE_Expulsion",    "PvE_Expulsion_Gray", "PvE_CardIcon_Attack",
                   "PvE_Rank_01", "PvE_Rank_02", "PvE_Rank_03",   "PvE_Rank_04"};
    using Duskwarden::PvE::ZuE_MASTERY_RANK_TYPE;
    for (const ZuE_MASTERY_RANK_TYPE rank : PfEnumTable(ZuE_MASTERY_RANK_TYPE{}).Values())
        if (rank != ZuE_MASTERY_RANK_TYPE::NONE) names.push_back(Duskwarden::PvE::MasteryRankSpriteName(rank));
    // Cards may have no skill icon; those with an empty name add nothing.
    if (const ExpeditionCardDB* cards = GameDB::expeditionCard())
        for (const ExpeditionCardData& card : cards->cards)
            if (!card.skillIconName.empty()) names.push_back(card.skillIconName);
    return names;
}

// Every skill's icon; a skill shown among the potentials names the other atlas.
Names PotentialSprites() {
    Names names;
    AddProductSprites("PotentialIcons", names);
    const SkillDB* skills = GameDB::skill();
    // Both tables are needed: the products say which skills are potentials, the skills give the
    // icons. If either is null, the list holds just the product sprites added above.
    if (const ProductDB* products = GameDB::product(); products && skills)
        for (const auto& potential : products->potentialSkills) {
            std::string icon = skills->GetIconSprite(potential.characterSpecialty);
            if (!icon.empty()) names.push_back(std::move(icon));
        }
    return names;
}

// Every skill's icon, the research perks' and the potential shown when none is held.
Names StatusIconSprites() {
    // The default picture comes first and depends on no table, so this atlas is never empty.
    Names names = {Duskwarden::Model::player_lookups::DefaultPotentialSprite};
    if (const SkillDB* skills = GameDB::skill())
        for (const SkillData& skill : skills->skillData) names.push_back(skill.GetIconSprite());
    if (const PerkDB* perks = GameDB::perk())
        for (const PerkData& perk : perks->data_list) {
            // Perks of one category share the two category pictures, so these names repeat from
            // perk to perk, while the other two names come from the perk itself. With category
            // text 03 the first two are PerkIcon_03 and PerkIcon_InGame_03.
            const std::string category = perk.GetCategoryNum("00");
            names.push_back("PerkIcon_" + category);
            names.push_back("PerkIcon_InGame_" + category);
            names.push_back(perk.GetPerkIconName_Speical());
            names.push_back(perk.GetPerkIconName_Normal());
        }
    return names;
}

Names EffectSprites() {
    Names names;
    if (const SkillDB* skills = GameDB::skill())
        for (const SkillData& skill : skills->skillData) {
            // Skills without a field effect icon return an empty name and are passed over.
            std::string icon = skill.GetFieldEffectIcon();
            if (!icon.empty()) names.push_back(std::move(icon));
        }
    return names;
}

Names MiniMapSprites() {
    Names names;
    if (const FieldTypeDB* fields = GameDB::fieldType())
        for (const FieldTypeData& field : fields->fields()) {
            // The field's map code becomes the end of the picture's name, so a code A1 would give
            // MapOpen_A1. Fields without a code are left out.
            const std::string code = field.MapCode();
            if (!code.empty()) names.push_back("MapOpen_" + code);
        }
    return names;
}

// Ties an atlas name to its list. The list is a function and not stored data because several lists
// read GameDB, whose tables may be null when the program starts.
struct UiAtlasKind {
    const char* name;
    Names (*sprites)();
};

// A new atlas needs just a row here: UiAtlasKinds, UiAtlasSpriteNames and RegisterUiAtlases all
// walk or search this table. Names must be unique, as the search stops at the first match.
const UiAtlasKind kUiAtlasKinds[] = {
    {"Common", &CommonSprites},          {"EffectTotal", &EffectSprites},   {"Emoticon", &EmoticonSprites},
    {"StatusIcons", &StatusIconSprites}, {"MiniMap", &MiniMapSprites},      {"IngameUI_1st", &Ingame1stSprites},
    {"LobbyUI", &LobbySprites},          {"LobbyUI_2nd", &Lobby2ndSprites}, {"LobbyUI_4th", &Lobby4thSprites},
    {"LobbyUI_7th", &Lobby7thSprites},   {"PotentialIcons", &PotentialSprites}, {"Common_2", &Common2Sprites},
};

// A template's sprite that names no atlas shows its picture from the shipped
// atlas holding it.
class ShippedSpriteAtlases final : public pf::ui::SpriteAtlasSource {
public:
    pf::ui::Atlas* AtlasHolding(std::string_view spriteName) override {
        // Asks the resource manager on each call and keeps no atlas pointer here, so nothing held
        // in this class can go stale when atlases are cleared.
        return ZuResourceManager::Instance().AtlasHolding(spriteName);
    }
};

// Matches the whole name, case included, and returns null for an unknown one; the result points
// into the static table, so it stays valid and is not to be freed.
const UiAtlasKind* FindUiAtlasKind(std::string_view kind) {
    for (const UiAtlasKind& entry : kUiAtlasKinds)
        if (kind == entry.name) return &entry;
    return nullptr;
}

} // namespace

namespace dw {

const std::vector<std::string>& UiAtlasKinds() {
    // Built once, on the first call, in table order; the returned reference stays valid for later
    // callers.
    static const std::vector<std::string> kinds = [] {
        std::vector<std::string> out;
        for (const UiAtlasKind& entry : kUiAtlasKinds) out.emplace_back(entry.name);
        return out;
    }();
    return kinds;
}

std::vector<std::string> UiAtlasSpriteNames(std::string_view kind) {
    const UiAtlasKind* entry = FindUiAtlasKind(kind);
    // An unknown atlas name gives an empty list, the same answer as a known atlas whose tables are
    // absent.
    if (!entry) return {};
    Names names = entry->sprites();
    // Tables repeat a picture (a skill and its copies share one icon).
    Names unique;
    // Keeps the first of equal names and the order of the rest: A, B, A becomes A, B. The search
    // runs over the names already kept, so moving strings out of the source list does not disturb
    // it. The order matters because RegisterUiAtlases derives each sprite's cell from it.
    for (std::string& name : names)
        if (std::find(unique.begin(), unique.end(), name) == unique.end()) unique.push_back(std::move(name));
    return unique;
}

void RegisterUiAtlases() {
    pf::ui::Sprite::SetAtlasSource(std::make_unique<ShippedSpriteAtlases>());
    for (const UiAtlasKind& entry : kUiAtlasKinds) {
        // The builder captures this string by value, since it may run long after the loop has
        // ended.
        const std::string kind = entry.name;
        pf::RegisterTemplate(kind, [kind](pf::SceneObject& root) {
            std::vector<pf::ui::SpriteData> sprites;
            int index = 0;
            // The loop keeps the returned list alive while it runs, so its strings can be moved
            // into the sprites.
            for (std::string& name : UiAtlasSpriteNames(kind)) {
                pf::ui::SpriteData sprite;
                sprite.name = std::move(name);
                // Fills the grid row by row. Index 35 gives column 35 % 16 = 3 and row 35 / 16 =
                // 2, so the cell starts at x 192, y 128. The whole-number division must come
                // before the multiplication, or sprites would no longer line up in rows.
                sprite.SetRect(index % kUiAtlasColumns * kUiAtlasCell, index / kUiAtlasColumns * kUiAtlasCell,
                               kUiAtlasCell, kUiAtlasCell);
                sprites.push_back(std::move(sprite));
                ++index;
            }
            // The component is added even when the list is empty, so the template's root carries
            // an Atlas in every case.
            root.AddComponent<pf::ui::Atlas>()->SetSpriteList(std::move(sprites));
        });
    }
}

} // namespace dw
