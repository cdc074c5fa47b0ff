#pragma once
// The basic data page of the character detail screen (part
// L_Character_Detail_Data_Normal, child "Part_Data_Normal"): the selected
// character's full name, code, age, nationality, occupation and story.
// The profile text is "age,nationality,occupation"; a part it lacks leaves
// its label empty.
#include "platform/engine/Object.h"
#include "ui/ZuUIPart.h"

namespace pf {
class SceneObject;
namespace ui {
class Label;
class ScrollView;
class Table;
} // namespace ui
} // namespace pf

class ZuUIL_CharacterDetail_Part_Data_Normal : public ZuUIPart {
public:
    static void BuildTemplate(pf::SceneObject& root);

    void Awake() override { Init(); }
    void _ChangePart() override;
    void _ClosePart() override {}
    bool _OnBack() override { return false; }

    pf::ui::Label* p_lblName() const { return _lblName.Get(); }
    pf::ui::Label* p_lblCode() const { return _lblCode.Get(); }
    pf::ui::Label* p_lblAge() const { return _lblAge.Get(); }
    pf::ui::Label* p_lblNation() const { return _lblNation.Get(); }
    pf::ui::Label* p_lblJob() const { return _lblJob.Get(); }
    pf::ui::Label* p_lblContents() const { return _lblContents.Get(); }

private:
    void Init();

    bool _isInit = false;
    pf::Ref<pf::ui::ScrollView> _scr;
    pf::Ref<pf::ui::Table> _tb;
    pf::Ref<pf::ui::Label> _lblContents;
    pf::Ref<pf::ui::Label> _lblAge;
    pf::Ref<pf::ui::Label> _lblNation;
    pf::Ref<pf::ui::Label> _lblJob;
    pf::Ref<pf::ui::Label> _lblName;
    pf::Ref<pf::ui::Label> _lblCode;
};
