/*
 * Opens a popup for the bound skill and fills it with the sub-panel that serves that skill.
 * OnOpened looks up the skill row, the player's context and the marker, builds or reuses the
 * sub-panel, shows its frame, hands over context, data and handlers, and only then activates it.
 * Activation makes the sub-panel send its title and tooltip back through OnSetLabel to the shown
 * frame. Closing detaches the handlers and hides sub-panel and frames, but the sub-panel object
 * stays for a later opening.
 */
#include "battle/panels/FieldSkillPanel.h"

#include <algorithm>
#include <typeinfo>
#include <variant>

#include "battle/panels/PanelParts.h"
#include "battle/session/skills/CharacterSkillContext.h"
#include "battle/session/skills/CharacterSkillContext_Special.h"
#include "battle/session/state/Ingame.h"
#include "battle/session/state/PlayerContext.h"
#include "core/app/ZuAttributeManager.h"
#include "core/log/ZuLogger.h"
#include "core/ui/ZuUIManager.h"
#include "data/tables/GameDB.h"
#include "data/tables/ItemDB.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/Transform.h"
#include "platform/lib/Format.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Widget.h"
#include "ui/studio/OvikTooltip.h"

using Duskwarden::Model::Skill;

namespace {

bool IsDefinedSkill(int value) { return PfEnumTable(Skill::NONE).IsDefinedNumber(value); }

// The match is by plain class name, so a marker listed under a different spelling counts as
// missing.
bool CarriesFieldSkillMarker(const std::string& className) {
    for (const dw::MarkedClass& marked : dw::MarkedClasses()) {
        if (marked.name != className) continue;
        for (const dw::ScreenMarker& marker : marked.markers)
            if (std::holds_alternative<ZuFieldSkillPanelAttribute>(marker)) return true;
    }
    return false;
}

using dw::parts::At;

// Paired by index with the frame types in _OnCreate: a name added or moved here needs the same
// change there.
constexpr const char* kFrameChildren[] = {"Nomal_Frame", "Big_Frame", "Flat_Frame"};

} // namespace

const ItemData* FieldSkillItemRow(int code) {
    const ItemDB* items = GameDB::item();
    const ItemData* row = nullptr;
    return items && items->TryFind(code, row) ? row : nullptr;
}

// ---- frames ----

void FieldSkillPanelDefaultFrame::Init() {
    _titleLabel = At<pf::ui::Label>(transform(), "TitleLabel");
    _spriteToolTip = At<OvikTooltip>(transform(), "Spr_Tooltip");
    if (_spriteToolTip) _spriteToolTip->SetPivot(pf::ui::Pivot::BottomLeft);
}

void FieldSkillPanelDefaultFrame::SetLabel(const std::string& title, const std::string& tooltip) {
    if (_titleLabel) _titleLabel->SetText(title);
    if (_spriteToolTip) _spriteToolTip->SetText(tooltip);
}

void FieldSkillPanelDefaultFrame::SetActiveToolTip(bool active) {
    if (_spriteToolTip) _spriteToolTip->gameObject()->SetActive(active);
}

void FieldSkillPanelFlatFrame::Init() { _titleLabel = At<pf::ui::Label>(transform(), "TitleLabel"); }

void FieldSkillPanelFlatFrame::SetLabel(const std::string& title, const std::string& /*tooltip*/) {
    // A sub-panel whose context is not a use-item one sends two empty texts by default; this test
    // then keeps the flat frame's title, while a default frame is blanked.
    if (!title.empty() && _titleLabel) _titleLabel->SetText(title);
}

// ---- sub-panel base ----

void FieldSkillSubPanel::Awake() {
    // typeid on the live object gives the most derived class, so a subclass needs a marker of its
    // own and does not inherit its base's.
    const std::string name = dw::PlainClassName(typeid(*this));
    if (CarriesFieldSkillMarker(name)) return;
    // A class must name its template and skills; without them it cannot
    // serve, and the panel must see no sub-panel rather than a half one.
    ZuLogger::LogError(pf::Format("{0} Not Implemented CustomAttribute. Please Add {1}.", name,
                                  "ZuFieldSkillPanelAttribute"));
    // Removed at once, not at the end of the frame, so a GetComponent that follows no longer finds
    // the component.
    pf::DestroyImmediate(this);
}

// Showing the object is what starts a sub-panel, so everything OnOpen reads has to be set before
// the object is activated.
void FieldSkillSubPanel::OnEnable() { OnOpen(); }

void FieldSkillSubPanel::OnDisable() { Reset(); }

void FieldSkillSubPanel::close() {
    // Not while the panel's own closing hides this sub-panel, nor while the
    // scene takes the panel down.
    FieldSkillPanel* panel = FieldSkillPanel::inst();
    if (panel && !panel->IsClosing() && !panel->gameObject()->IsDying()) panel->close();
}

void FieldSkillSubPanel::Destroy() {
    // A hidden sub-panel skips the closing, which lets OnOpened replace the previous one without
    // closing the panel it is just opening.
    if (gameObject()->ActiveSelf()) close();
    pf::Destroy(gameObject());
}

void FieldSkillSubPanel::SetBindSkillContext(CharacterSkillContext* context) {
    // A reused sub-panel is handed a context at every opening; all calls after the first accepted
    // one end here. The pointer is not owned and is never deleted by the sub-panel.
    if (bindSkillContext_ || !context) return;
    bindSkillContext_ = context;
    // The skill bound here is what OnOpened compares at the next opening to choose between reuse
    // and rebuild.
    SetBindSkillId(context->GetSkillId());
}

void FieldSkillSubPanel::SetBindSkillId(int skillId) {
    if (IsDefinedSkill(skillId)) _bindSkill = static_cast<Skill>(skillId);
}

void FieldSkillSubPanel::AddOptionParam(const std::string& option) {
    if (OnAddOption) OnAddOption(option);
}

bool FieldSkillSubPanel::IsActive() const { return _bindSkill != Skill::NONE && gameObject()->ActiveSelf(); }

void FieldSkillSubPanel::OnOpen() {
    // The flag belongs to the component, so a reused sub-panel only refreshes its data, while a
    // rebuilt one runs OnInit again.
    if (!_isInit) {
        OnInit();
        _isInit = true;
    }
    SetData();
}

void FieldSkillSubPanel::SetData() {
    if (!OnSetLabel) return;
    const FieldSkillLabelSet labels = GetLabelSet(bindSkillContext_);
    OnSetLabel(labels.first, labels.second);
}

FieldSkillLabelSet FieldSkillSubPanel::GetLabelSet(CharacterSkillContext* context) {
    // A null context is fine: the cast yields null and the two texts stay empty.
    if (auto* useItem = dynamic_cast<CharacterSkillContext_UseItem*>(context))
        return {useItem->GetPanelTitle(), useItem->GetPanelTooltip()};
    return {};
}

// ---- panel ----

void FieldSkillPanel::BuildTemplate(pf::SceneObject& root) {
    using pf::TemplateRoot;
    // Over the HUD, as a popup opened over the field.
    auto* panel = root.AddComponent<pf::ui::Panel>();
    panel->SetAlpha(0.f);
    panel->SetDepth(20);
    pf::CreateChild(root, "Anchor", TemplateRoot::UI);
    for (const char* name : kFrameChildren) {
        pf::SceneObject* frame = pf::CreateChild(root, name, TemplateRoot::UI);
        // Every frame starts hidden. OnOpened shows just the one the marker names, and SetLabel
        // relies on that to reach the right frame.
        frame->SetActive(false);
        pf::CreateChild(*frame, "TitleLabel", TemplateRoot::UI)->AddComponent<pf::ui::Label>();
        if (std::string(name) == "Flat_Frame") {
            frame->AddComponent<FieldSkillPanelFlatFrame>();
            continue;
        }
        pf::CreateChild(*frame, "Spr_Tooltip", TemplateRoot::UI)->AddComponent<OvikTooltip>();
        frame->AddComponent<FieldSkillPanelDefaultFrame>();
    }
    root.AddComponent<FieldSkillPanel>();
}

void FieldSkillPanel::_OnCreate() {
    pf::Transform* anchor = transform()->Find("Anchor");
    _rootObject = pf::Ref<pf::SceneObject>(anchor ? anchor->gameObject() : nullptr);
    const ZuE_FrameType types[] = {ZuE_FrameType::NORMAL, ZuE_FrameType::BIG, ZuE_FrameType::FLAT};
    // A frame whose object or component is not found gets no entry; Frame then returns null for
    // its type and the panel opens without a frame.
    for (std::size_t i = 0; i < std::size(types); ++i)
        if (auto frame = At<FieldSkillPanelFrame>(transform(), kFrameChildren[i]))
            _frameDic[types[i]] = frame;
    SetOption(Options::Closable);
}

void FieldSkillPanel::OpenForSkill(int skillId) {
    // The skill has to be bound first, because OnOpened reads _bindSkill to choose the sub-panel.
    SetSkillId(skillId);
    openPopup();
}

void FieldSkillPanel::SetSkillId(int skillId) {
    if (IsDefinedSkill(skillId)) _bindSkill = static_cast<Skill>(skillId);
}

bool FieldSkillPanel::IsActive() const { return _currentOpenSubPanel && _currentOpenSubPanel->IsActive(); }

bool FieldSkillPanel::IsActive(Skill skill) const {
    return _currentOpenSubPanel &&
           std::find(_currentSkills.begin(), _currentSkills.end(), static_cast<int>(skill)) != _currentSkills.end();
}

int FieldSkillPanel::GetOptionInt(Skill skill) const {
    // An absent entry reads as 0, and as false in the bool version, so a caller cannot tell an
    // option never set from one stored as 0 or false.
    auto it = _optionIntDic.find(skill);
    return it == _optionIntDic.end() ? 0 : it->second;
}

bool FieldSkillPanel::GetOptionBool(Skill skill) const {
    auto it = _optionBoolDic.find(skill);
    return it != _optionBoolDic.end() && it->second;
}

void FieldSkillPanel::SetLabel(const std::string& title, const std::string& tooltip) {
    for (auto& [type, frame] : _frameDic)
        if (frame && frame->IsActiveAndEnabled()) frame->SetLabel(title, tooltip);
}

FieldSkillPanelFrame* FieldSkillPanel::Frame(ZuE_FrameType type) const {
    auto it = _frameDic.find(type);
    return it == _frameDic.end() ? nullptr : it->second.Get();
}

void FieldSkillPanel::Refuse(const std::string& message) {
    ZuLogger::SimpleTraceError(message);
    close();
}

void FieldSkillPanel::OnOpened() {
    if (_bindSkill == Skill::NONE) return Refuse("_bindSkill is default");
    const SkillDB* skills = GameDB::skill();
    const SkillData* row = skills ? skills->Find(_bindSkill) : nullptr;
    Ingame* session = Ingame::inst();
    // Any missing link, be it the row, the session or the player, ends as a null context, so a
    // single check below covers them all.
    CharacterSkillContext* context =
        row && session && session->player ? session->player->FindSkillContext(row->skillId) : nullptr;
    if (!context) return Refuse("skillContext is Null");

    // When the hidden sub-panel is already bound to this skill, the whole block is skipped, and
    // _frameType and _isHideTooltip still hold what its marker gave when it was built.
    if (!_currentOpenSubPanel || _currentOpenSubPanel->GetBindSkill() != _bindSkill) {
        if (_currentOpenSubPanel) _currentOpenSubPanel->Destroy();
        // Reference and skill list are emptied before the refusals below, so a refused opening
        // leaves no current sub-panel and IsActive(skill) answers false.
        _currentOpenSubPanel = {};
        _currentSkills.clear();
        const auto info = ZuAttributeManager::Instance().GetFieldSkillSubPanelAttributeInfo(static_cast<int>(_bindSkill));
        if (std::find(info.skills.begin(), info.skills.end(), static_cast<int>(_bindSkill)) == info.skills.end())
            return Refuse(pf::Format("{0} is {1} || Check {2}", "_bindSkill", PfEnumTable(_bindSkill).ToString(_bindSkill),
                                     "ZuFieldSkillPanelAttribute"));
        if (info.templates.empty()) return Refuse("templateName is Null or Empty");
        pf::SceneObject* created = ZuUIManager::Instance().CreateUI(_rootObject.Get(), info.templates);
        _currentOpenSubPanel = pf::Ref<FieldSkillSubPanel>(created ? created->GetComponent<FieldSkillSubPanel>() : nullptr);
        if (_currentOpenSubPanel) {
            _currentSkills = info.skills;
        } else if (created) {
            // The template was created but carries no usable sub-panel; without this its object
            // would stay behind under the anchor.
            pf::Destroy(created);
        }
        _frameType = info.frameType;
        _isHideTooltip = info.isHideTooltip;
    }
    // The frame must be shown before the sub-panel: activating the sub-panel raises its labels at
    // once, and SetLabel passes over frames that are not active.
    if (FieldSkillPanelFrame* frame = Frame(_frameType)) {
        frame->gameObject()->SetActive(true);
        frame->SetActiveToolTip(!_isHideTooltip);
    }
    if (!_currentOpenSubPanel) return Refuse("_currentOpenSubPanel is Null");

    // Cleared before the activation below, so options the sub-panel adds while opening survive.
    // The bool options are deliberately not touched.
    _optionParams.clear();
    _optionIntDic.clear();
    FieldSkillSubPanel& sub = *_currentOpenSubPanel;
    // Context, data and handlers go in while the object is still hidden, since SetActive runs
    // OnOpen and SetData, which read them.
    sub.SetBindSkillContext(context);
    sub.SetBindSkillData(_bindResultData);
    sub.OnSetLabel = [this](const std::string& title, const std::string& tooltip) { SetLabel(title, tooltip); };
    sub.OnAddOption = [this](const std::string& option) { AddOptionParam(option); };
    sub.gameObject()->SetActive(true);
}

void FieldSkillPanel::OnClose() {
    if (FieldSkillSubPanel* sub = _currentOpenSubPanel.Get()) {
        // Detached before hiding, so a Reset that raises a label or an option reaches nobody. The
        // flag around SetActive turns a close() asked for during Reset into a no-op instead of a
        // second closing.
        sub->OnSetLabel = nullptr;
        sub->OnAddOption = nullptr;
        closing_ = true;
        sub->gameObject()->SetActive(false);
        closing_ = false;
    }
    // All frames are hidden, not just the current one, because the next opening switches on its
    // own frame and never switches another off.
    for (auto& [type, frame] : _frameDic)
        if (frame) frame->gameObject()->SetActive(false);
    Ingame_PanelBase::OnClose();
}
