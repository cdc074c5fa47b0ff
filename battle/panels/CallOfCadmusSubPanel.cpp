/*
 * Lets the player pick what the equipped weapon evolves into. SetData looks up the weapon's item
 * row and gives one list row to each of its evolution targets, hiding the rest. A row stays
 * untappable until the server confirms the evolution. A tap then runs the panel's action, which
 * records the choice and closes the panel, and afterwards sends the evolution request. Closing
 * hides the row, so the code after the action relies only on what OnDisable leaves in place.
 */
#include "battle/panels/CallOfCadmusSubPanel.h"

#include <algorithm>
#include <string>

#include "battle/facade/Ingame_Socket.h"
#include "battle/panels/BattleUITemplates.h"
#include "battle/panels/PanelParts.h"
#include "battle/session/skills/CharacterSkillContext_Special.h"
#include "battle/session/state/Ingame.h"
#include "battle/session/state/IngameEventManager.h"
#include "battle/session/state/PlayerContext.h"
#include "core/Hooks.h"
#include "core/app/CoreResources.h"
#include "core/app/Roles.h"
#include "core/log/ZuLogger.h"
#include "core/sound/ZuSoundManager.h"
#include "core/text/LocalizationDB.h"
#include "data/model/Inventory.h"
#include "data/records/ZuAtlasType.h"
#include "data/tables/GameDB.h"
#include "data/tables/ItemDB.h"
#include "platform/engine/BoxCollider.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/Texture.h"
#include "platform/lib/Format.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Table.h"
#include "platform/ui/TextureWidget.h"
#include "ui/TemplateParts.h"
#include "ui/studio/OvikTweenButton.h"

namespace {

// Returns nothing, so it serves only children that need no further setup; the others are created
// by hand in BuildRow.
template <class T>
void Add(pf::SceneObject& parent, const char* name) {
    pf::CreateChild(parent, name, pf::TemplateRoot::UI)->AddComponent<T>();
}

} // namespace

// ---- one row ----

void CallOfCadmusSubPanelItem::BuildRow(pf::SceneObject& row) {
    // The child names here are the paths FindParts looks up, including the nested
    // "SkillInfo/Label_SkillInfo", so a rename has to be made in both places.
    Add<pf::ui::TextureWidget>(row, "Texture");
    Add<pf::ui::Label>(row, "Label_Name");
    Add<pf::ui::Label>(row, "Label_Veteran");
    Add<pf::ui::Label>(row, "Label_Info");
    Add<pf::ui::Label>(row, "Label_Condition");
    Add<pf::ui::Sprite>(row, "Sprite_SkillIcon");
    pf::SceneObject* info = pf::CreateChild(row, "SkillInfo", pf::TemplateRoot::UI);
    info->SetActive(false);
    Add<pf::ui::Label>(*info, "Label_SkillInfo");
    // Under the row's picture and texts, as wide as the row.
    pf::SceneObject* button = dw::templates::Hit<pf::ui::Sprite>(row, "Button_Select", 0.f, -120.f, 180, 70, 10,
                                                                 pf::TemplateRoot::UI)
                                  ->gameObject();
    button->AddComponent<OvikTweenButton>();
    // Added last, so that the children already exist whenever the component wakes and looks for
    // them.
    row.AddComponent<CallOfCadmusSubPanelItem>();
}

void CallOfCadmusSubPanelItem::Awake() { FindParts(); }

// Runs its lookups once, from Awake or from SetItemData, whichever comes first. The flag is set
// before the lookups and whatever they find, so a child added later is not picked up. The click
// callback is also attached only once this way.
void CallOfCadmusSubPanelItem::FindParts() {
    if (partsFound_) return;
    partsFound_ = true;
    using dw::parts::At;
    pf::Transform* root = transform();
    itemTexture = At<pf::ui::TextureWidget>(root, "Texture");
    itemNameLable = At<pf::ui::Label>(root, "Label_Name");
    itemVeteranLable = At<pf::ui::Label>(root, "Label_Veteran");
    itemInfoLabel = At<pf::ui::Label>(root, "Label_Info");
    itemConditionLabel = At<pf::ui::Label>(root, "Label_Condition");
    skillIconSprite = At<pf::ui::Sprite>(root, "Sprite_SkillIcon");
    skillInfoPanel = dw::parts::ObjectAt(root, "SkillInfo");
    skillInfoLabel = At<pf::ui::Label>(root, "SkillInfo/Label_SkillInfo");
    selectButton = At<OvikTweenButton>(root, "Button_Select");
    if (selectButton)
        selectButton->SetClickCallback(pf::ui::EventDelegate([this] { OnClickSelectButton(); }));
}

void CallOfCadmusSubPanelItem::OnDisable() {
    // Hiding the row destroys the stored action, possibly while that action is still running,
    // which is why the click handler calls a copy. The bound items and skill are kept on purpose,
    // as the handler reads them after the action returns.
    selectAction = nullptr;
    dw::parts::SetActive(skillInfoPanel, false);
    if (skillIconSprite) skillIconSprite->gameObject()->SetActive(false);
}

// All three lookups are checked before anything is written, so a call that fails on one of them
// leaves the row's contents, binding and action as they were.
void CallOfCadmusSubPanelItem::SetItemData(const SkillData* useSkillData, int motherItemCode, int childItemCode,
                                           std::function<void()> action) {
    const ItemData* mother = FieldSkillItemRow(motherItemCode);
    const ItemData* child = FieldSkillItemRow(childItemCode);
    if (!mother || !child) {
        ZuLogger::SimpleTraceError("motherItem or childItem is Null");
        return;
    }
    if (!useSkillData) {
        ZuLogger::SimpleTraceError("useSkillData is Null");
        return;
    }
    // A row shown from its panel's own showing may not have woken yet.
    FindParts();
    bindSkillData = useSkillData;
    bindMotherItem = mother;
    bindChildItem = child;

    // Everything shown describes the child, the item the weapon would become; the mother serves
    // only for the condition check and the later request.
    if (itemTexture) itemTexture->SetMainTexture(child->GetIconTexture());
    if (itemNameLable) itemNameLable->SetText(child->itemName);
    if (itemVeteranLable) itemVeteranLable->SetText(child->GetWeaponTypeName());
    if (itemConditionLabel) itemConditionLabel->SetText(child->itemConditionDesc);

    std::string stats;
    for (const ItemBaseStat& stat : child->properties) {
        const auto line = stat.GetItemOptionLable();
        if (!line) continue;
        // The break goes in front of a line and only when text is already there. With three stats
        // of which the middle one has no label, the result is two lines with no blank between them
        // and none at the end.
        if (!stats.empty()) stats += "\n";
        stats += pf::Format("{0} {1}", line->first, line->second);
    }
    if (itemInfoLabel) itemInfoLabel->SetText(stats);

    if (skillIconSprite) {
        const SkillData* skill = child->skillData();
        if (skill) {
            auto* resources = dw::RoleOf<dw::CoreResources>();
            const ZuE_ATLAS_TYPE atlas = ZuE_ATLAS_TYPE::StatusIcons;
            skillIconSprite->SetAtlas(resources ? resources->LoadAtlas(PfEnumTable(atlas).ToString(atlas)) : nullptr);
            skillIconSprite->SetSpriteName(skill->GetIconSprite());
            if (skillInfoLabel) skillInfoLabel->SetText(skill->GetDescAdd(false));
        }
        // Set either way, because a row is reused: a child without a skill must hide the icon left
        // by an earlier one.
        skillIconSprite->gameObject()->SetActive(skill != nullptr);
    }

    // Selectable only once the server says the evolution can happen; no
    // answer, or a refusal, leaves the player only the close.
    SetSelectable(false);
    // The row is switched off before asking, so even an answer that came back during the call
    // would not be undone. The callback holds a pf::Ref and tests it, as the row may be gone when
    // the server answers.
    if (Ingame_Socket* socket = Ingame_Socket::Instance()) {
        socket->CheckEvolutionCondition(motherItemCode, childItemCode, [row = pf::Ref<CallOfCadmusSubPanelItem>(this)] {
            if (row) row->SetSelectable(true);
        });
    }
    selectAction = std::move(action);
}

void CallOfCadmusSubPanelItem::SetSelectable(bool selectable) {
    OvikTweenButton* button = selectButton.Get();
    if (!button) return;
    // No touch reaches the row before the server has agreed.
    dw::battleui::SwitchTweenButton(*button, selectable);
}

void CallOfCadmusSubPanelItem::OnClickSelectButton() {
    if (!bindMotherItem || !bindChildItem) {
        ZuLogger::SimpleTraceError("bindMotherItem or bindChildItem is Null");
        return;
    }
    // The target list is checked again at the tap, before the action runs, so a child that is not
    // among the mother's evolutions neither closes the panel nor sends a request.
    const std::vector<std::int32_t>& targets = bindMotherItem->childItemList;
    const int childCode = bindChildItem->code;
    if (std::find(targets.begin(), targets.end(), childCode) == targets.end()) return;
    // The action closes the panel, which hides this row and drops the action.
    if (std::function<void()> action = selectAction) action();
    Ingame_Socket* socket = Ingame_Socket::Instance();
    if (!socket) return;
    // The callback captures the child's code by value and nothing of the row, which is already
    // hidden by now. For child 7 the log text comes from the key "Actionlog1_7". Without a session
    // the log line is skipped, but the sound still plays.
    socket->EvolutionFieldItem(bindMotherItem->code, childCode, bindSkillData, [childCode] {
        if (Ingame* session = Ingame::inst())
            session->eventManager->MakeActionLog(AllLogType::LOG,
                                                 LocalizationDB::StringFormat(pf::Format("Actionlog1_{0}", childCode)));
        ZuSoundManager::Instance().PlaySkillEffect(ZuE_SKILL_EFFECT_TYPE::ITEM_EFFECT, 0, childCode);
    });
}

void CallOfCadmusSubPanelItem::OnClickSkillIcon() {
    // Reads the panel's own flag, so calls alternate between open and closed; OnDisable sets it
    // back to closed for the next showing.
    if (pf::SceneObject* info = skillInfoPanel.Get()) info->SetActive(!info->ActiveSelf());
}

// ---- the sub-panel ----

void CallOfCadmusSubPanel::BuildTemplate(pf::SceneObject& root) {
    root.SetActive(false);
    pf::SceneObject* table = pf::CreateChild(root, "Table", pf::TemplateRoot::UI);
    table->AddComponent<pf::ui::Table>();
    for (int i = 0; i < MAX_CHILD_ITEM; ++i) {
        // Names count from one with two digits: index 0 gives "Item_01". Rows start hidden and
        // SetData shows the ones it fills.
        pf::SceneObject* row = pf::CreateChild(*table, pf::Format("Item_{0:00}", i + 1), pf::TemplateRoot::UI);
        row->SetActive(false);
        CallOfCadmusSubPanelItem::BuildRow(*row);
    }
    root.AddComponent<CallOfCadmusSubPanel>();
}

void CallOfCadmusSubPanel::Awake() {
    FieldSkillSubPanel::Awake();
    itemTable = dw::parts::At<pf::ui::Table>(transform(), "Table");
    itemList.clear();
    // The argument true takes in inactive objects; the template builds its rows inactive, so
    // without it the list would come out empty.
    for (CallOfCadmusSubPanelItem* row : GetComponentsInChildren<CallOfCadmusSubPanelItem>(true))
        itemList.emplace_back(row);
}

// Three ways through: no usable weapon closes the panel but still reaches the labels and the base
// SetData; a weapon with no evolutions returns early and skips both; otherwise the rows are filled
// first.
void CallOfCadmusSubPanel::SetData() {
    if (CharacterSkillContext* context = bindSkillContext()) {
        Ingame* session = Ingame::inst();
        const Duskwarden::Model::FieldItem* weapon =
            session && session->player ? session->player->GetEquipedFieldItem(Duskwarden::Model::ItemType::WEAPON)
                                       : nullptr;
        const ItemData* mother = weapon ? FieldSkillItemRow(weapon->item) : nullptr;
        if (!mother) {
            ZuLogger::Debug("[EvolutionSubPanel.OnInit] motherItem is Null");
            close();
        } else if (mother->childItemList.empty()) {
            gameObject()->SetActive(false);
            close();
            return;
        } else if (static_cast<int>(mother->childItemList.size()) <= MAX_CHILD_ITEM) {
            const auto& targets = mother->childItemList;
            for (std::size_t i = 0; i < itemList.size(); ++i) {
                CallOfCadmusSubPanelItem* row = itemList[i].Get();
                if (!row) continue;
                // Rows and targets are paired by index. With two targets, rows 0 and 1 are filled
                // and the others hidden, so none keeps showing a target from an earlier weapon.
                if (i >= targets.size()) {
                    row->gameObject()->SetActive(false);
                    continue;
                }
                const int target = targets[i];
                row->gameObject()->SetActive(true);
                row->SetItemData(&context->skillData, mother->code, target, [this, target] {
                    // The choice is added before close(), so it is in place when the panel closes.
                    // Target 7 is passed on as the text "7".
                    AddOptionParam(std::to_string(target));
                    close();
                });
            }
            // Asked for after the loop, once it is settled which rows are shown, so the layout
            // fits the final set.
            if (itemTable) itemTable->SetRepositionNow(true);
        }
        // Stored before the base SetData runs, since GetLabelSet answers from this field and not
        // from the context.
        if (auto* cadmus = dynamic_cast<CharacterSkillContext_CallOfCadmus*>(context))
            labelSet = {cadmus->GetPanelTitle(), cadmus->GetPanelTooltip()};
    }
    FieldSkillSubPanel::SetData();
}

// One filled text is enough: an empty title with a tooltip still returns the stored pair. Another
// kind of context, or two empty texts, gives an empty set.
FieldSkillLabelSet CallOfCadmusSubPanel::GetLabelSet(CharacterSkillContext* context) {
    if (dynamic_cast<CharacterSkillContext_CallOfCadmus*>(context) &&
        (!labelSet.first.empty() || !labelSet.second.empty()))
        return labelSet;
    return {};
}
