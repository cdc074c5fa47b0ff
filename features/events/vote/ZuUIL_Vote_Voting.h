#pragma once
// The voting screen (L_Vote_Voting, "UIL_Vote_Voting"): the characters the
// current phase lets the player vote for, in ascending order of character
// number whatever order the server sent, one item each, the chosen one's
// full picture, and the vote button that opens the voting popup. While the
// screen is open a watch checks once a second whether the vote has reached
// counting time or its end; then the popups get the back key, the player is
// sent to the vote main screen and told so.
#include <any>
#include <cstdint>

#include "data/tables/CharacterSkinData.h"
#include "net/api/VoteApi.h"
#include "platform/engine/Routine.h"
#include "ui/ZuUIScene.h"
#include "ui/widgets/ZuUIScrollViewItem.h"

namespace pf {
class Material;
class SceneObject;
namespace ui {
class Label;
class TextureWidget;
} // namespace ui
} // namespace pf
class ZuUIScrollView;

class ZuUIL_Vote_Voting_Item : public ZuUIScrollViewItem {
public:
    static constexpr const char* TEMPLATE_NAME = "UIL_Vote_Voting_Item";

    static void BuildTemplate(pf::SceneObject& root);

    using ZuUIScrollViewItem::SetData;
    void SetData(const std::any& data) override;

    const std::optional<CharacterSkinData>& p_skinData() const { return _skinData; }
    pf::ui::Label* p_numberLabel() const { return _numberLabel.Get(); }
    pf::ui::Label* p_nameLabel() const { return _nameLabel.Get(); }
    pf::SceneObject* p_selectedObj() const { return _selectedObj.Get(); }

protected:
    void _Init() override;
    void _SelectItem(bool isSelected) override;
    void _Clear() override;
    void _OnClick_Btn() override;

private:
    pf::Ref<pf::ui::TextureWidget> _characterTexture;
    pf::Ref<pf::ui::Label> _numberLabel, _nameLabel;
    pf::Ref<pf::SceneObject> _selectedObj;
    pf::Material* _material = nullptr;
    std::optional<CharacterSkinData> _skinData;
};

class ZuUIL_Vote_Voting : public ZuUIScene {
public:
    static constexpr const char* TEMPLATE_NAME = "UIL_Vote_Voting";
    static constexpr const char* LACK_KEY = "VOTE_VOTING_LACK_POPUP";
    static constexpr const char* ENDED_KEY = "VOTE_END_EXCEPTION_POPUP_02";

    static void BuildTemplate(pf::SceneObject& root);

    void SetData(const VoteApi::ZuVotableCharacterListResult& reply);
    void SelectCharacter(std::int32_t skinCode);
    void OnClick_Btn_Vote();

    std::int32_t p_selectedSkinCode() const { return _selectedSkinCode; }
    ZuUIScrollView* p_scrollView() const { return _scrollView.Get(); }
    pf::ui::TextureWidget* p_characterTexture() const { return _characterTexture.Get(); }

protected:
    void _OnCreate() override;
    void _OnBegin() override;
    void _ChangeScene(ZuE_UI_PART partType) override;
    void _CloseScene() override;
    bool _OnBack() override { return false; }

private:
    pf::Routine CheckingSchedule();

    pf::Ref<pf::ui::TextureWidget> _characterTexture;
    pf::Ref<ZuUIScrollView> _scrollView;
    std::int32_t _selectedSkinCode = 0;
};
