#pragma once
// One character of the team pick's character list: the picture of its
// active skin (grey when not owned or dead, with the dead mark), its name,
// one star per grade step, the skin-grade frame and the focus mark of the
// current pick. A click on an owned, living character picks it.
#include <optional>

#include "data/records/Character.h"
#include "lobby/waiting/ZuUIL_GameWaiting_TeamRoom_ListItem.h"

namespace pf::ui {
class Grid;
}

class ZuUIL_GameWaiting_TeamRoom_Character_Item : public ZuUIL_GameWaiting_TeamRoom_ListItem {
public:
    using ZuUIScrollViewItem::SetData;
    // Anything but a Character record is ignored.
    void SetData(const std::any& data) override;
    int GetChracterClass() const { return _character ? _character->characterClass : 0; }
    int GetActiveSkinType() const { return _character ? _character->activeCharacterSkinType : 0; }
    int GetCharacterGrade() const { return _character ? static_cast<int>(_character->characterGrade) : 0; }
    bool p_isDeadMarkShown() const;

    static void BuildTemplate(pf::SceneObject& root);

protected:
    void _Init() override;
    void _OnClick_Btn() override;

private:
    pf::Ref<pf::ui::Grid> _gradeGrid;
    pf::Ref<pf::SceneObject> _deadMark;
    std::optional<Duskwarden::Model::Character> _character;
};
