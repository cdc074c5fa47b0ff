#include "startup/UiAtlases.h"

#include <algorithm>
#include <functional>

#include "data/tables/FieldTypeDB.h"
#include "data/tables/GameDB.h"
#include "data/tables/ProductData.h"
#include "data/tables/SkillDB.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/lib/EnumTable.h"
#include "platform/ui/Atlas.h"

namespace {

using Names = std::vector<std::string>;
using Duskwarden::Model::ProductName;
using Duskwarden::Model::ZuProductConfig;

constexpr int kUiAtlasCell = 64;
constexpr int kUiAtlasColumns = 16;

// The emoji buttons of the battle's command bar and the set every player
// has; a picture is "<kind>_<set>".
const char* const kUiAtlasEmojiKinds[] = {"Hello", "Thanks", "Sorry", "Angry", "Comeon"};
const char* const kUiAtlasEmojiSets[] = {"default"};

Names EmoticonSprites() {
    Names names;
    for (const char* set : kUiAtlasEmojiSets)
        for (const char* kind : kUiAtlasEmojiKinds) names.push_back(std::string(kind) + "_" + set);
    return names;
}

// Products whose picture is a sprite of the atlas `kind`.
void AddProductSprites(std::string_view kind, Names& names) {
    for (const ProductName product : PfEnumTable(ProductName{}).Values()) {
        if (ZuProductConfig::GetArtResourceType(product) != ZuProductConfig::ArtResourceType::Sprite) continue;
        if (ZuProductConfig::GetAtlasName(product) != kind) continue;
        std::string sprite = ZuProductConfig::GetSpriteName(product);
        if (!sprite.empty()) names.push_back(std::move(sprite));
    }
}

Names CommonSprites() {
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
                   "8x8_Box", "RP_Bg", "Btn_X", "Ingame_Common_Box", "Ingame_Battle_Text_guard"};
    AddProductSprites("Common", names);
    return names;
}

Names LobbySprites() {
    return {"Text_Box",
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
            "Lobby_League_Mark_0"};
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
        "Lobby_StartOpt_Icon_item",        "Lobby_Starterpack_Pic_Vornpoint"};
    AddProductSprites("LobbyUI_4th", names);
    return names;
}

Names Ingame1stSprites() { return {"Ingame_Common_Frame", "Ingame_Battle_Text_Miss", "Ingame_Battle_Text_Crit"}; }

// Every skill's icon; a skill shown among the potentials names the other atlas.
Names PotentialSprites() {
    Names names;
    AddProductSprites("PotentialIcons", names);
    return names;
}

Names StatusIconSprites() {
    Names names;
    if (const SkillDB* skills = GameDB::skill())
        for (const SkillData& skill : skills->skillData) names.push_back(skill.GetIconSprite());
    return names;
}

Names EffectSprites() {
    Names names;
    if (const SkillDB* skills = GameDB::skill())
        for (const SkillData& skill : skills->skillData) {
            std::string icon = skill.GetFieldEffectIcon();
            if (!icon.empty()) names.push_back(std::move(icon));
        }
    return names;
}

Names MiniMapSprites() {
    Names names;
    if (const FieldTypeDB* fields = GameDB::fieldType())
        for (const FieldTypeData& field : fields->fields()) {
            const std::string code = field.MapCode();
            if (!code.empty()) names.push_back("MapOpen_" + code);
        }
    return names;
}

struct UiAtlasKind {
    const char* name;
    Names (*sprites)();
};

const UiAtlasKind kUiAtlasKinds[] = {
    {"Common", &CommonSprites},          {"EffectTotal", &EffectSprites},   {"Emoticon", &EmoticonSprites},
    {"StatusIcons", &StatusIconSprites}, {"MiniMap", &MiniMapSprites},      {"IngameUI_1st", &Ingame1stSprites},
    {"LobbyUI", &LobbySprites},          {"LobbyUI_2nd", &Lobby2ndSprites}, {"LobbyUI_4th", &Lobby4thSprites},
    {"PotentialIcons", &PotentialSprites},
};

const UiAtlasKind* FindUiAtlasKind(std::string_view kind) {
    for (const UiAtlasKind& entry : kUiAtlasKinds)
        if (kind == entry.name) return &entry;
    return nullptr;
}

} // namespace

namespace dw {

const std::vector<std::string>& UiAtlasKinds() {
    static const std::vector<std::string> kinds = [] {
        std::vector<std::string> out;
        for (const UiAtlasKind& entry : kUiAtlasKinds) out.emplace_back(entry.name);
        return out;
    }();
    return kinds;
}

std::vector<std::string> UiAtlasSpriteNames(std::string_view kind) {
    const UiAtlasKind* entry = FindUiAtlasKind(kind);
    if (!entry) return {};
    Names names = entry->sprites();
    // Tables repeat a picture (a skill and its copies share one icon).
    Names unique;
    for (std::string& name : names)
        if (std::find(unique.begin(), unique.end(), name) == unique.end()) unique.push_back(std::move(name));
    return unique;
}

void RegisterUiAtlases() {
    for (const UiAtlasKind& entry : kUiAtlasKinds) {
        const std::string kind = entry.name;
        pf::RegisterTemplate(kind, [kind](pf::SceneObject& root) {
            std::vector<pf::ui::SpriteData> sprites;
            int index = 0;
            for (std::string& name : UiAtlasSpriteNames(kind)) {
                pf::ui::SpriteData sprite;
                sprite.name = std::move(name);
                sprite.SetRect(index % kUiAtlasColumns * kUiAtlasCell, index / kUiAtlasColumns * kUiAtlasCell,
                               kUiAtlasCell, kUiAtlasCell);
                sprites.push_back(std::move(sprite));
                ++index;
            }
            root.AddComponent<pf::ui::Atlas>()->SetSpriteList(std::move(sprites));
        });
    }
}

} // namespace dw
