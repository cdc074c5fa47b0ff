#pragma once
// The start equipment offer: at most two weapon types recommended by the
// character's familiarity. Each opening sends exactly one answer: the
// chosen type, or the refusal (NONE) when the popup closes without one.
#include "battle/session/panels/Ingame_Panel.h"
#include "core/config/ModelEnums.h"
#include "platform/engine/Vector.h"

namespace pf::ui {
class Label;
} // namespace pf::ui

class Ingame_StartEquip : public Ingame_Panel<Ingame_StartEquip> {
public:
    using WeaponType = Duskwarden::Model::ZuE_WEAPON_TYPE;

    // A second recommendation needs at least this familiarity.
    static constexpr float kSecondFamiliarity = 81.f;
    // How far the single recommendation moves right, and the refusal beside it.
    static constexpr float kSingleShift = 105.f;
    static constexpr float kNoneShift = 210.f;

    // The tree ("UI/Ingame_StartEquip"): "SelectUI/Select_1", "Select_2" and
    // "Select_Non", each a button; the first two with
    // "Spr_Recommend/Label_Recommend", "Label_ItemText" and an icon. The
    // object starts hidden.
    static void BuildTemplate(pf::SceneObject& root);

    // The recommended item of a weapon type; 0 for a type without one.
    static int RecommendedItem(WeaponType type);

    void OnClickFirst();
    void OnClickSecond();
    void OnClickNon();
    // Only while a choice may still be sent: sends it and closes.
    void Select(WeaponType weaponType);

    WeaponType firstWeapon = WeaponType::NONE;
    WeaponType secondWeapon = WeaponType::NONE;
    bool isSelected = false;
    bool isOpen = false;

protected:
    void _OnCreate() override;
    void OnOpen() override;
    void OnClosed() override;

private:
    void SetRecommendUI(pf::SceneObject* choice, WeaponType weaponType, float familiarity, const char* formatKey);
    void Send(WeaponType weaponType);

    pf::Ref<pf::SceneObject> select1;
    pf::Ref<pf::SceneObject> select2;
    pf::Ref<pf::SceneObject> selectNon;
    // Where the scene put the first choice and the refusal, so the single
    // recommendation's shift applies once, not once per opening.
    pf::Vector3 firstHome{};
    pf::Vector3 nonHome{};
};
