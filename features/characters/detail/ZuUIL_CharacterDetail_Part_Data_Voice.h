#pragma once
// The voice page of the character detail screen (part L_Character_Detail_Data_Voice,
// "Part_Data_Voice"): the selected character's voice lines to listen to. A
// drop-down chooses the default voice or a voice pack sold for one of the
// character's skins; an unowned pack opens the purchase popup and leaves the
// list as it was. The default voice lists the six situation lines, then the
// touch lines, then the signature lines the character has; a pack only its
// six situation lines. Each line opens at the C_GROWTH signature's level (no
// signature: level 0; a line without a trust row: open).
//
// Decided:
// - A pack whose product has no voice row is logged and changes nothing.
// - After an unowned pack the drop-down is set back to the choice that
//   still holds, so it never names a list it does not show.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/sound/ZuCharacterVoiceManager.h"
#include "data/records/ProductRecords.h"
#include "platform/engine/Object.h"
#include "ui/ZuUIPart.h"
#include "ui/widgets/ZuUIScrollViewItem.h"

class CharacterClassData;
class ZuUIComboBox;
class ZuUIScrollView;
namespace pf {
class SceneObject;
namespace ui {
class Label;
}
} // namespace pf

class ZuUIL_CharacterDetail_Part_Data_Voice : public ZuUIPart {
public:
    using VoiceData = ZuCharacterVoiceManager::VoiceData;
    using Product = Duskwarden::Model::Product;
    static constexpr const char* VOICE_DEFAULT = "Default";
    static constexpr const char* ITEM_TEMPLATE = "UIL_CharacterDetail_Voice_Item";

    static void BuildTemplate(pf::SceneObject& root);

    void Awake() override;
    void Start() override;
    void _ChangePart() override;
    void _ClosePart() override;
    bool _OnBack() override { return false; }

    void UpdateVoiceData();
    void ComboBox_Voice(const std::string& type);
    void PlaySound(const VoiceData& voiceData);

    std::int32_t p_selectedCharacterClassType() const { return _selectedCharacterClassType; }
    const CharacterClassData* p_selectedCharacterClassData() const { return _selectedCharacterClassData; }
    const std::vector<Product>& p_listCharacterVoicePack() const { return _listCharacterVoicePack; }
    const std::vector<VoiceData>& p_listVoiceType() const { return _listVoiceType; }
    const std::string& p_selectType() const { return _selectType; }
    ZuUIComboBox* p_comboBox() const { return _comboBox.Get(); }
    ZuUIScrollView* p_scrollView() const { return _scr.Get(); }

private:
    const Product* FindPack(const std::string& productId) const;

    const CharacterClassData* _selectedCharacterClassData = nullptr;
    std::int32_t _selectedCharacterClassType = 0;
    std::vector<Product> _listCharacterVoicePack;
    std::vector<VoiceData> _listVoiceType;
    pf::Ref<ZuUIComboBox> _comboBox;
    std::string _selectType;
    pf::Ref<ZuUIScrollView> _scr;
};

// One voice line of the voice page ("UIL_CharacterDetail_Voice_Item").
class ZuUIL_CharacterDetail_Voice_Item : public ZuUIScrollViewItem {
public:
    using VoiceData = ZuCharacterVoiceManager::VoiceData;

    static void BuildTemplate(pf::SceneObject& root);

    // Takes a VoiceData; anything else is ignored.
    void SetData(const std::any& data) override;
    using ZuUIScrollViewItem::SetData;
    void OpenVoiceUI(bool active);
    void OnClick_Btn_Play();

    bool p_isOpen() const { return _isOpenVoice; }
    const VoiceData* p_voiceData() const { return _voiceData ? &*_voiceData : nullptr; }

protected:
    void _Init() override;

private:
    std::optional<VoiceData> _voiceData;
    pf::Ref<pf::ui::Label> _lblTitle;
    pf::Ref<pf::ui::Label> _lblContents;
    pf::Ref<pf::ui::Label> _lblDisible;
    pf::Ref<pf::SceneObject> _goDisible;
    bool _isOpenVoice = false;
    bool _isInit = false;
};
