#pragma once
// The one battle panel for field skills that need a choice before (or after)
// they are used. It holds three frames (title and tooltip) and, under its
// "Anchor", one sub-panel at a time; the sub-panel class that serves a skill,
// its template, frame and tooltip setting come from the class's field-skill
// marker (ZuAttributeManager). The panel also carries the option values a
// sub-panel or a reply leaves for the visual effect of the skill that follows:
// string parameters and int options live from one opening to the next, bool
// options for the whole battle.
//
// A sub-panel stays (hidden) under the anchor after the panel closes and is
// shown again when the next opening is for its bound skill; an opening for
// any other skill, even one its marker also lists, destroys it and builds the
// new skill's template. Every refusal (no skill, no context, no marker, an
// empty template name, a template without a sub-panel) is logged and closes
// the panel without sending anything.
//
// Sub-panels for more skills come by declaring a marker for their class
// (core/app/ZuAttributeManager.cpp), deriving from FieldSkillSubPanel,
// registering the component type and its hidden template by the marker's
// template name: the panel needs no change.
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "battle/session/panels/Ingame_Panel.h"
#include "core/app/markers/ZuFieldSkillPanelAttribute.h"
#include "data/tables/SkillDB.h"
#include "platform/engine/Object.h"
#include "platform/engine/ScriptBehaviour.h"
#include "platform/lib/Box.h"

class CharacterSkillContext;
class OvikTooltip;
namespace pf {
class SceneObject;
} // namespace pf
namespace pf::ui {
class Label;
} // namespace pf::ui

class ItemData;

// The item row of a code, none when the table lacks it.
const ItemData* FieldSkillItemRow(int code);

// A title with its tooltip.
using FieldSkillLabelSet = std::pair<std::string, std::string>;

// The frame around a sub-panel. Init runs when the frame object is created.
class FieldSkillPanelFrame : public pf::ScriptBehaviour {
public:
    virtual void Init() = 0;
    virtual void SetLabel(const std::string& title, const std::string& tooltip) = 0;
    virtual void SetActiveToolTip(bool active) = 0;

    void Awake() override { Init(); }
};

// Title "TitleLabel" and tooltip "Spr_Tooltip" (opening from its bottom-left).
class FieldSkillPanelDefaultFrame : public FieldSkillPanelFrame {
public:
    void Init() override;
    void SetLabel(const std::string& title, const std::string& tooltip) override;
    void SetActiveToolTip(bool active) override;

    pf::Ref<pf::ui::Label> _titleLabel;
    pf::Ref<OvikTooltip> _spriteToolTip;
};

// Title only; a flat frame never shows a tooltip, and an empty title keeps
// the last one.
class FieldSkillPanelFlatFrame : public FieldSkillPanelFrame {
public:
    void Init() override;
    void SetLabel(const std::string& title, const std::string& tooltip) override;
    void SetActiveToolTip(bool /*active*/) override {}

    pf::Ref<pf::ui::Label> _titleLabel;
};

// The base of every sub-panel: one object per created template. Showing its
// object runs OnOpen (OnInit the first time, then SetData); hiding it runs
// Reset. A class without a field-skill marker is refused when its object
// wakes: the error is logged and the component removes itself, so the panel
// finds no sub-panel and closes.
class FieldSkillSubPanel : public pf::ScriptBehaviour {
public:
    using SetLabelHandler = std::function<void(const std::string& title, const std::string& tooltip)>;
    using AddOptionHandler = std::function<void(const std::string& option)>;

    // The subscribers (none: nothing is raised).
    SetLabelHandler OnSetLabel;
    AddOptionHandler OnAddOption;

    // Closes the field-skill panel.
    void close();
    // Closes the panel first when the object is shown, then destroys the object.
    void Destroy();
    // Only the first context is kept; it also binds the context's skill.
    void SetBindSkillContext(CharacterSkillContext* context);
    // Undefined skill values are ignored.
    void SetBindSkillId(int skillId);
    Duskwarden::Model::Skill GetBindSkill() const { return _bindSkill; }
    Duskwarden::Model::Skill GetBindSkillId() const { return _bindSkill; }
    void SetBindSKill(Duskwarden::Model::Skill skill) { _bindSkill = skill; }
    void SetBindSkillData(pf::Box data) { _bindData = std::move(data); }
    CharacterSkillContext* bindSkillContext() const { return bindSkillContext_; }
    const pf::Box& bindData() const { return _bindData; }
    void AddOptionParam(const std::string& option);
    // Bound to a skill and shown.
    bool IsActive() const;
    bool IsInit() const { return _isInit; }

    virtual void OnOpen();
    virtual void OnInit() = 0;
    // Raises OnSetLabel with GetLabelSet; every sub-panel calls it once its
    // own data is in place, so the frame's title follows the sub-panel.
    virtual void SetData();
    virtual void Reset() {}
    virtual void FrameCallback() {}
    // A use-item context's panel title and tooltip; else two empty texts.
    virtual FieldSkillLabelSet GetLabelSet(CharacterSkillContext* context);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

protected:
    bool _isInit = false;
    Duskwarden::Model::Skill _bindSkill = Duskwarden::Model::Skill::NONE;
    pf::Box _bindData;

private:
    CharacterSkillContext* bindSkillContext_ = nullptr;
};

class FieldSkillPanel : public Ingame_Panel<FieldSkillPanel> {
public:
    using Skill = Duskwarden::Model::Skill;

    // The panel with its "Anchor" and the three frames "Nomal_Frame",
    // "Big_Frame", "Flat_Frame" (each with its "TitleLabel"; the default ones
    // also with "Spr_Tooltip").
    static void BuildTemplate(pf::SceneObject& root);

    // Undefined values leave the bound skill as it was.
    void SetSkillId(int skillId);
    // The HUD's field-skill button, for a skill that asks before it is used:
    // the skill bound, then the panel opened.
    void OpenForSkill(int skillId);
    // The result data handed to the next sub-panel; kept until replaced.
    void SetResultData(pf::Box data) { _bindResultData = std::move(data); }
    const pf::Box& ResultData() const { return _bindResultData; }

    // A sub-panel exists and is active.
    bool IsActive() const;
    // A sub-panel exists (shown or not) whose class's marker lists the skill.
    bool IsActive(Skill skill) const;

    void AddOptionParam(const std::string& option) { _optionParams.push_back(option); }
    const std::vector<std::string>& GetOptionParam() const { return _optionParams; }
    void AddOptionParam(Skill skill, int value) { _optionIntDic[skill] = value; }
    void AddOptionParam(Skill skill, bool value) { _optionBoolDic[skill] = value; }
    void AddOptionParam(int skillCode, int value) { AddOptionParam(static_cast<Skill>(skillCode), value); }
    void AddOptionParam(int skillCode, bool value) { AddOptionParam(static_cast<Skill>(skillCode), value); }
    int GetOptionInt(Skill skill) const;
    int GetOptionInt(int skillCode) const { return GetOptionInt(static_cast<Skill>(skillCode)); }
    bool GetOptionBool(Skill skill) const;
    bool GetOptionBool(int skillCode) const { return GetOptionBool(static_cast<Skill>(skillCode)); }

    // The label set goes to every frame that is shown and enabled.
    void SetLabel(const std::string& title, const std::string& tooltip);

    Skill BindSkill() const { return _bindSkill; }
    FieldSkillSubPanel* CurrentSubPanel() const { return _currentOpenSubPanel.Get(); }
    FieldSkillPanelFrame* Frame(ZuE_FrameType type) const;
    // While the closing hides the sub-panel, whose hiding may ask to close.
    bool IsClosing() const { return closing_; }

protected:
    void _OnCreate() override;
    void OnOpened() override;
    void OnClose() override;

private:
    // Logs and closes.
    void Refuse(const std::string& message);

    pf::Ref<pf::SceneObject> _rootObject;
    std::map<ZuE_FrameType, pf::Ref<FieldSkillPanelFrame>> _frameDic;
    Skill _bindSkill = Skill::NONE;
    pf::Box _bindResultData;
    pf::Ref<FieldSkillSubPanel> _currentOpenSubPanel;
    std::vector<int> _currentSkills; // the marker's skills of the current sub-panel
    bool _isHideTooltip = false;
    ZuE_FrameType _frameType = ZuE_FrameType::NORMAL;
    std::vector<std::string> _optionParams;
    std::map<Skill, int> _optionIntDic;
    std::map<Skill, bool> _optionBoolDic;
    bool closing_ = false;
};
