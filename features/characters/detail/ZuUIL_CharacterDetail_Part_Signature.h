#pragma once
// The signature page of the character detail screen (part
// L_Character_Detail_Signature, child "Part_Signature"): the selected
// character's four growth signatures. Two views replace each other: the
// select view ("SelectSignatureView": one icon per growth kind A to D) and
// the detail view ("SignatureDetailView": one signature with its upgrade tab,
// which spends that signature's character DNA for a level, and its make tab,
// which turns DNA samples into that character DNA). Numbers come from the
// signature table, the signature cache (ZuSignatureManager) and the owned
// goods; every change goes through SignatureApi, whose reply has updated the
// cache and the goods before the page rebuilds the tab from them.
//
// - Missing table rows or a missing bound signature send the screen back to
//   its main page after a log line. A refused upgrade (not enough DNA, or no
//   next level) shows the ERROR_OK box "아이템 수량이 부족합니다."; while
//   matchmaking runs the upgrade and the make do nothing but the guard's box.
// - Leaving the detail view keeps the bound signature, row and tab, so the
//   cursors reopen the last tab; it marks "EnhanceTab" again and hides the
//   help bubble and the lock.
//
// Decided:
// - An icon built from table rows only (the cache holds no signature of the
//   character) stands for a locked signature with nothing to open: its click
//   keeps the select view shown (and logs), rather than hiding it and leaving
//   the page with neither view.
// - The page finds nothing to show (no table rows for the character) while
//   the switch to it is still under way, when the UI manager still counts the
//   previous part as current and would ignore a switch back to it; so that
//   way back to the main page is taken one frame later.
// - The make button is greyed while fewer than one whole sample is chosen,
//   also when the tab opens with the count at 0, and a make with a count
//   below 1 sends nothing: the service has nothing to make from 0 samples.
// - The chosen count is a fraction of the owned samples (slider value ×
//   amount, in single precision, its fraction dropped where a whole number
//   is needed). A plus or minus step keeps its exact whole count: the
//   slider's change notice that the step's own bar update raises does not
//   recompute it, since n / m × m can come out a hair under n in single
//   precision and would then drop to n − 1.
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "data/records/GoodsSubTypes.h"
#include "data/records/ModelRecords.h"
#include "data/records/OwnedGoods.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/engine/ScriptBehaviour.h"
#include "platform/lib/Color.h"
#include "ui/ZuUIPart.h"

struct SignatureData;
class ZuUIButton;
class ZuUISlider;
class ZuUIL_Dna_Icon;
namespace pf {
class SceneObject;
namespace ui {
class Label;
class Sprite;
class Table;
class TextureWidget;
} // namespace ui
} // namespace pf

enum class ZuE_EnhanceType { NONE = 0, ENHANCE = 1, CREATE = 2 };

// A view of the page that shows and hides as a whole.
class ZuSignatureSubModuleBase : public pf::ScriptBehaviour {
public:
    void SetActive(bool isActive);
};

// One signature's icon: the character over the kind's frame and colour, the
// level (or the lock mark of a signature not available) and the kind's text.
class ZuSignatureIcon : public pf::ScriptBehaviour {
public:
    using CharacterSignature = Duskwarden::Model::CharacterSignature;
    using SignatureClick = std::function<void(const CharacterSignature*)>;
    using RowClick = std::function<void()>;

    void Awake() override { Init(); }
    void Init();

    // A cached signature; its level from the table row when there is one,
    // else from the record. None logs "signature is Null" and hides the icon.
    void SetData(const CharacterSignature* signature, SignatureClick onClick);
    // A table row at a level; none logs "signatureData is Null" and hides it.
    void SetData(const SignatureData* row, int level, RowClick onClick);
    // A table row in its locked look (not available, level 0).
    void SetData(const SignatureData* row, RowClick onClick);
    void SetActive(bool isActive);

    pf::SceneObject* p_lockObject() const { return _locKObject.Get(); }
    pf::ui::Label* p_levelLabel() const { return _levelLabel.Get(); }

private:
    void SetLevel(const SignatureData& row, int level);
    void SetLevel(int state, int level);
    void SetLook(int characterClass, ZuScript::GameDB::ZuE_SignatureType type);
    void Click();

    pf::Ref<pf::ui::TextureWidget> _characterTexture;
    pf::Ref<pf::ui::Sprite> _circleSprite;
    pf::Ref<pf::ui::TextureWidget> _frameTexture;
    pf::Ref<pf::SceneObject> _levelObject;
    pf::Ref<pf::ui::Label> _levelLabel;
    pf::Ref<pf::SceneObject> _locKObject;
    pf::Ref<pf::ui::Label> _typeLabel;
    pf::Ref<ZuUIButton> _button;
    std::function<void()> _onClick;
    bool _isInit = false;
};

// A level panel of the upgrade tab: the level caption and one row of option
// name and value per child of "AttributeTable".
class ZuSignatureInfo {
public:
    static constexpr const char* MAX_LEVEL_KEY = "SIGNATURE_UPGRADE_MAX_LABEL_01";
    static constexpr const char* LEVEL_KEY = "레벨";

    ZuSignatureInfo() = default;
    explicit ZuSignatureInfo(pf::SceneObject* root);

    // The options at `appearanceLevel`; "MAX" as the caption once
    // `realLevel` reached the maximum; beyond the maximum the panel shows the
    // max-level text and "-" rows.
    void SetData(const SignatureData& row, int appearanceLevel, int realLevel, pf::Color color);
    // One level: "-" caption and rows beyond the maximum, the max-level text
    // at it.
    void SetData(const SignatureData& row, int level, pf::Color color);

    pf::ui::Label* p_levelLabel() const { return _levelLabel.Get(); }
    const std::vector<std::pair<pf::Ref<pf::ui::Label>, pf::Ref<pf::ui::Label>>>& p_rows() const {
        return attributeList;
    }

private:
    void ShowDashes();
    void FillRows(const SignatureData& row, int level);

    pf::Ref<pf::ui::Label> _levelLabel;
    pf::Ref<pf::ui::Table> _table;
    std::vector<std::pair<pf::Ref<pf::ui::Label>, pf::Ref<pf::ui::Label>>> attributeList;
    int _maxLevel = 0;
    pf::Color _labelColor{1.f, 1.f, 1.f, 1.f};
};

class ZuSignatureSelectView : public ZuSignatureSubModuleBase {
public:
    using SignatureType = ZuScript::GameDB::ZuE_SignatureType;
    using CharacterSignature = Duskwarden::Model::CharacterSignature;

    void Awake() override { Init(); }
    void Init();

    // The cached signatures; an empty list logs and leaves the view as it was.
    void SetData(const std::vector<CharacterSignature>& signatures, ZuSignatureIcon::SignatureClick onClick);
    // The table rows, each icon in its locked look.
    void SetData(const std::vector<const SignatureData*>& rows, ZuSignatureIcon::RowClick onClick);

    ZuSignatureIcon* p_icon(SignatureType type) const;

private:
    std::map<SignatureType, pf::Ref<ZuSignatureIcon>> _signatureSelectDic;
    bool _isInit = false;
};

class ZuSignatureDetailView : public ZuSignatureSubModuleBase {
public:
    using SignatureType = ZuScript::GameDB::ZuE_SignatureType;
    using CharacterSignature = Duskwarden::Model::CharacterSignature;

    static constexpr const char* NOT_ENOUGH_KEY = "아이템 수량이 부족합니다.";
    static constexpr const char* SAMPLE_SUB_TYPE = "DNA_SAMPLE";

    void Awake() override { Init(); }
    void OnDisable() override;
    void Init();

    // Binds the signature and opens the tab; a signature without a table row
    // sends the screen back to its main page.
    void SetData(const CharacterSignature* signature, ZuE_EnhanceType type);
    // Hides both tabs and the lock.
    void SetData();
    // The bound character's signature of that kind, on the current tab.
    void SetData(SignatureType type);
    void SelectSignature(int type);
    void OnClickNextCursor();
    void OnClickPrevCursor();
    void OnClickTabButton(ZuE_EnhanceType type);
    void OnClickEnhanceButton();
    void OnClickCreateButton();
    void OnClickTooltipButton();
    void OnClickTooltip();
    void OnClickCloseButton();
    void OnChangeSlider();
    void OnPressPlus(bool isPress);
    void OnPressMinus(bool isPress);

    ZuE_EnhanceType p_selectEnhanceType() const { return _selectEnhanceType; }
    const CharacterSignature* p_bindSignature() const { return _hasBindSignature ? &_bindSignature : nullptr; }
    const SignatureData* p_bindSignatureData() const { return _bindSignatureData; }
    float p_selectCreateCount() const { return _selectCreateCount; }
    bool p_isEnableEnhance() const { return _isEnableEnhance; }
    ZuUISlider* p_createSlider() const { return _createSlider.Get(); }
    ZuUIButton* p_enhanceButton() const { return _enhanceButton.Get(); }
    ZuUIButton* p_createButton() const { return _createButton.Get(); }
    ZuSignatureInfo& p_currentInfo() { return _currentSignatureInfo; }
    ZuSignatureInfo& p_nextInfo() { return _prevSignatureInfo; }
    ZuSignatureIcon* p_nextIcon() const { return _prevSignatureIcon.Get(); }

private:
    void BuildEnhanceTab();
    void BuildCreateTab();
    void SetLock();
    void SetTypeLabel(pf::ui::Label* label);
    void SetCreateButtonEnabled(bool enabled);
    // Steps the chosen count by one whole sample.
    void StepCount(int delta);
    void ShowRequiredCreate();
    // The reply's signature of the bound kind (else the first) on `tab`.
    void Rebind(ZuE_EnhanceType tab);
    static void BackToMainPage();
    static int OwnedDna(const std::string& subType);

    pf::Ref<pf::ui::Label> _selectTypeLabel;
    pf::Ref<ZuSignatureIcon> _selectSignatureIcon;
    pf::Ref<pf::SceneObject> _lockObject;
    pf::Ref<pf::ui::Label> _lockLabel;
    // --- upgrade tab ---
    pf::Ref<pf::SceneObject> _enhanceView;
    pf::Ref<ZuUIL_Dna_Icon> _enhanceDnaIcon;
    pf::Ref<ZuSignatureIcon> _currentSignatureIcon;
    pf::Ref<ZuSignatureIcon> _prevSignatureIcon;
    ZuSignatureInfo _currentSignatureInfo;
    ZuSignatureInfo _prevSignatureInfo;
    pf::Ref<pf::ui::Label> _enhanceTypeLabel;
    pf::Ref<pf::ui::Label> _enhanceRequiredLabel;
    pf::Ref<ZuUIButton> _enhanceButton;
    // --- make tab ---
    pf::Ref<pf::SceneObject> _createView;
    pf::Ref<ZuUIL_Dna_Icon> _createDnaIcon;
    pf::Ref<pf::ui::Label> _createTypeLabel;
    pf::Ref<pf::ui::Label> _createAmountLabel;
    pf::Ref<pf::ui::Label> _createNameLabel;
    pf::Ref<pf::ui::Label> _createRequiredLabel;
    pf::Ref<ZuUISlider> _createSlider;
    pf::Ref<ZuUIButton> _createButton;
    pf::Ref<pf::SceneObject> _toolTipObject;
    pf::Ref<pf::ui::Label> _toolTipLabel;
    // --- state ---
    ZuE_EnhanceType _selectEnhanceType = ZuE_EnhanceType::NONE;
    CharacterSignature _bindSignature;
    bool _hasBindSignature = false;
    const SignatureData* _bindSignatureData = nullptr;
    std::optional<Duskwarden::Model::InvenGoods> _dnaSample;
    float _selectCreateCount = 0;
    bool _isEnableEnhance = false;
    bool _steppingCount = false;
    bool _isInit = false;
};

class ZuUIL_CharacterDetail_Part_Signature : public ZuUIPart {
public:
    using CharacterSignature = Duskwarden::Model::CharacterSignature;

    static void BuildTemplate(pf::SceneObject& root);

    void Awake() override { Init(); }
    void _ChangePart() override;
    void _ClosePart() override;
    bool _OnBack() override;

    void OnClickSignatureItem(const CharacterSignature* signature);
    void OnClickSignatureItem();

    ZuSignatureSelectView* p_selectView() const { return _selectView.Get(); }
    ZuSignatureDetailView* p_detailView() const { return _detailView.Get(); }

private:
    void Init();
    pf::Routine BackToMainPageNextFrame();

    pf::Ref<ZuSignatureSelectView> _selectView;
    pf::Ref<ZuSignatureDetailView> _detailView;
    bool _isInit = false;
};
