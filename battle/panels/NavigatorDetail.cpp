/*
 * Builds the navigator's detail box and fills its area buttons and third text line. BuildTemplate
 * creates the child objects and stores references to them in the component; the setters later
 * reach the widgets through those references and skip null ones. SetMapButtons lays out the two
 * buttons, then hands both to SetMapButton, which reads the area's name from the tables and its
 * state from the running session. SetDesc3 works separately, from the target item and, for
 * equipping, from what the player wears.
 */
#include "battle/panels/NavigatorDetail.h"

#include <string>

#include "battle/panels/BattleUITemplates.h"
#include "battle/session/state/GameContext.h"
#include "battle/session/state/Ingame.h"
#include "battle/session/state/PlayerContext.h"
#include "core/text/LocalizationDB.h"
#include "core/text/StringUtil.h"
#include "data/tables/FieldTypeDB.h"
#include "data/tables/GameDB.h"
#include "data/tables/ItemDB.h"
#include "data/tables/ItemData.h"
#include "platform/engine/BoxCollider.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/TextureWidget.h"

namespace {

using Duskwarden::Model::ItemType;

// The buttons' row: side by side with two areas, the first alone otherwise.
constexpr float kButtonsY = -118.6f;
// The two positions lie 176 apart, so buttons 174 wide leave a gap of 2 and together span 350, one
// less than the single button's 351.
constexpr float kPairX = 88.f;
constexpr int kPairWidth = 174;
constexpr int kSingleWidth = 351;
constexpr int kButtonHeight = 88;
// The closing-soon mark's gap left of the area name.
constexpr float kWarningGap = 14.f;

template <class T>
T* Part(pf::SceneObject* object) {
    return object->GetComponent<T>();
}

void SetSize(pf::ui::Sprite* sprite, int width) {
    if (sprite) sprite->SetDimensions(width, kButtonHeight);
}

// The item the player has in the target's slot, or none.
const ItemData* EquippedInSlot(ItemType slot) {
    // The lookup can stop at a missing session, player, worn item, table or row; each gives null,
    // which EquipLine words as an empty slot.
    const Ingame* session = Ingame::inst();
    const PlayerContext* player = session ? session->player.get() : nullptr;
    const auto* equipped = player ? player->GetEquipedFieldItem(slot) : nullptr;
    const ItemDB* items = GameDB::item();
    const ItemData* row = nullptr;
    if (!equipped || !items || !items->TryFind(equipped->item, row)) return nullptr;
    return row;
}

std::string EquipLine(const ItemData& target) {
    const ItemType slot = target.itemType();
    const bool weapon = slot == ItemType::WEAPON;
    const ItemData* equipped = EquippedInSlot(slot);
    if (!equipped) return LocalizationDB::Dynamic(weapon ? "현재 장착 무기 없음" : "현재 장착 방어구 없음");
    const std::string name = equipped->GetItemName();
    const std::string colour = equipped->GetGradeColor(false);
    // {0} is the name and {1} the colour, though the colour comes first in the text: numbered
    // places let the wording change without touching the argument order.
    if (weapon) return LocalizationDB::StringFormat("현재 무기:\\n[{1}]{0}[-]", name, colour);
    // The || binds tighter than the ?:, so chest and trinket slots share the text without the word
    // for armour and the remaining slots get the one with it. {2} is the type name of the worn
    // item, not of the target.
    const char* key = slot == ItemType::CHEST_PROTECTOR || slot == ItemType::TRINKET ? "현재 {2}:\\n[{1}]{0}[-]"
                                                                                     : "현재 {2} 방어구:\\n[{1}]{0}[-]";
    return LocalizationDB::StringFormat(key, name, colour, equipped->GetItemTypeName());
}

} // namespace

void NavigatorDetail::SetDesc3(NavigatorType type, const ItemData& targetItem) {
    pf::ui::Label* line = desc3.Get();
    if (!line) return;
    if (type == NavigatorType::ProduceImmediately) {
        if (targetItem.itemType() == ItemType::WEAPON)
            line->SetText(LocalizationDB::StringFormat("경험치 +2\\n{0} 숙련도+{1}", targetItem.GetWeaponTypeName(),
                                                       targetItem.GetItemMakeMasteryPoint()));
        else
            line->SetText(LocalizationDB::Dynamic("경험치 +2"));
    } else if (type == NavigatorType::EquipImmediately) {
        line->SetText(EquipLine(targetItem));
    }
}

void NavigatorDetail::BuildTemplate(pf::SceneObject& root) {
    using namespace dw::battleui;
    auto* detail = root.AddComponent<NavigatorDetail>();
    const auto label = [&root](const char* name) {
        return pf::Ref<pf::ui::Label>(Part<pf::ui::Label>(LabelChild(root, name)));
    };
    detail->desc1 = label("Label_Desc1");
    detail->desc2 = label("Label_Desc2");
    detail->desc3 = label("Label_Desc3");
    detail->itemName1 = label("Label_ItemName1");
    detail->itemName2 = label("Label_ItemName2");
    detail->targetItemTexture = pf::Ref<pf::ui::TextureWidget>(
        Part<pf::ui::TextureWidget>(TextureChild(root, "Texture_Target")));
    // Each button: its sprite, the area name, the action, and the closing-soon
    // mark under the holder that places it.
    struct Parts {
        // The members are references into the component, so assigning to parts in the loop below
        // fills the fields of detail directly, even though parts itself is const.
        pf::Ref<pf::SceneObject>& button;
        pf::Ref<pf::ui::Sprite>& sprite;
        pf::Ref<pf::ui::Label>& mapName;
        pf::Ref<pf::ui::Label>& text;
        pf::Ref<pf::SceneObject>& warningMap;
        pf::Ref<pf::SceneObject>& iconWarningMap;
        const char* name;
    };
    for (const Parts& parts : {Parts{detail->btn1, detail->btn1_Sprtie, detail->mapName1, detail->btn1_text,
                                     detail->btn1_WarningMap, detail->btn1_IconWarningMap, "Btn_Map1"},
                               Parts{detail->btn2, detail->btn2_Sprite, detail->mapName2, detail->btn2_text,
                                     detail->btn2_WarningMap, detail->btn2_IconWarningMap, "Btn_Map2"}}) {
        pf::SceneObject* button = SpriteChild(root, parts.name);
        button->AddComponent<pf::BoxCollider>();
        parts.button = pf::Ref<pf::SceneObject>(button);
        parts.sprite = pf::Ref<pf::ui::Sprite>(Part<pf::ui::Sprite>(button));
        parts.mapName = pf::Ref<pf::ui::Label>(Part<pf::ui::Label>(LabelChild(*button, "Label_MapName")));
        parts.text = pf::Ref<pf::ui::Label>(Part<pf::ui::Label>(LabelChild(*button, "Label_Text")));
        // The holder and the mark are separate objects: SetMapButton moves the holder to fit the
        // name and switches the mark on and off, so neither change disturbs the other.
        pf::SceneObject* holder = pf::CreateChild(*button, "IconWarningMap", pf::TemplateRoot::UI);
        parts.iconWarningMap = pf::Ref<pf::SceneObject>(holder);
        parts.warningMap = pf::Ref<pf::SceneObject>(SpriteChild(*holder, "Spr_WarningMap"));
        parts.warningMap->SetActive(false);
    }
    // Backgrounds are stored for the first button alone, since it is the one whose width
    // SetMapButtons changes between 174 and 351.
    pf::SceneObject* first = detail->btn1.Get();
    detail->btn1_Bg = pf::Ref<pf::ui::Sprite>(Part<pf::ui::Sprite>(SpriteChild(*first, "Spr_Bg")));
    detail->btn1_WarningBg = pf::Ref<pf::ui::Sprite>(Part<pf::ui::Sprite>(SpriteChild(*first, "Spr_WarningBg")));
}

void NavigatorDetail::SetMapButtons(std::int32_t fieldType1, std::int32_t fieldType2) {
    // For areas (7, 0) the first button sits at x 0 with width 351 and the second is hidden; for
    // (7, 9) they sit at -88 and 88, and the first is 174 wide.
    const bool pair = fieldType2 != 0;
    if (pf::SceneObject* first = btn1.Get())
        first->transform()->SetLocalPosition({pair ? -kPairX : 0.f, kButtonsY, 0.f});
    if (pf::SceneObject* second = btn2.Get()) second->transform()->SetLocalPosition({kPairX, kButtonsY, 0.f});
    SetSize(btn1_Bg.Get(), pair ? kPairWidth : kSingleWidth);
    SetSize(btn1_WarningBg.Get(), pair ? kPairWidth : kSingleWidth);
    SetMapButton(fieldType1, btn1.Get(), btn1_Sprtie.Get(), mapName1.Get(), btn1_text.Get(), btn1_WarningMap.Get(),
                 btn1_IconWarningMap.Get());
    // Called for area 0 as well, because that call is what hides a second button left showing by
    // an earlier pair.
    SetMapButton(fieldType2, btn2.Get(), btn2_Sprite.Get(), mapName2.Get(), btn2_text.Get(), btn2_WarningMap.Get(),
                 btn2_IconWarningMap.Get());
}

void NavigatorDetail::SetMapButton(std::int32_t fieldType, pf::SceneObject* button, pf::ui::Sprite* sprite,
                                   pf::ui::Label* mapName, pf::ui::Label* actionText, pf::SceneObject* warningMap,
                                   pf::SceneObject* iconWarningMap) {
    if (!button) return;
    // Set before the early return, so that 0 hides the button and a later non-zero area shows it
    // again.
    button->SetActive(fieldType != 0);
    if (fieldType == 0) return;
    const FieldTypeDB* fields = GameDB::fieldType();
    if (mapName) mapName->SetText(fields ? fields->GetFieldName(fieldType) : std::string());

    const Ingame* session = Ingame::inst();
    const GameContext* game = session ? session->game.get() : nullptr;
    const bool closed = game && game->IsRestrictedField(fieldType);
    // Closed wins over closing soon, so a button is not greyed and marked at once. Without a game
    // both are false and the button looks normal.
    const bool closingSoon = !closed && game && game->IsWarningField(fieldType);
    // Passing false matters too: it takes off the grey left by a previously closed area.
    if (sprite) sprite->SetGray(closed);
    if (closingSoon && mapName) {
        // The label has to follow its new text before Width is read below, or the mark would be
        // placed for a different width.
        mapName->SetOverflow(pf::ui::LabelOverflow::ResizeFreely);
        if (iconWarningMap) {
            const pf::Vector2 place = StringUtil::GetAddPositionXByLastWorldPostionOfFrontUILabelInPivotCenter(
                mapName->transform()->LocalPosition(), static_cast<float>(mapName->Width()), true, kWarningGap);
            iconWarningMap->transform()->SetLocalPosition({place.x, place.y, 0.f});
        }
    }
    // Runs for open and closed areas too, clearing a mark left from the previous area.
    if (warningMap) warningMap->SetActive(closingSoon);

    const PlayerContext* player = session ? session->player.get() : nullptr;
    const bool here = player && player->currentFieldType == fieldType;
    if (actionText) actionText->SetText(LocalizationDB::Dynamic(here ? "탐색" : "이동"));
}
