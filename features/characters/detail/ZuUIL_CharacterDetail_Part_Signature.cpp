/*
 * Draws the signature page of the character screen: a select view with four icons, and a detail
 * view with an enhance tab and a create tab for the icon that was picked. The page's _ChangePart
 * reads the screen's selected character and fills the select view from the cached records, or from
 * table rows when the cache has none. A click on a recorded icon hands its signature to the detail
 * view, which keeps its own copy together with the table row; both tab builders, the cursors and
 * the requests work from that pair. A server reply goes through Rebind, which reads the cache
 * again and rebuilds the tab. BuildTemplate creates the objects that the Init methods find by
 * name, so a name must change in both places at once.
 */
#include "features/characters/detail/ZuUIL_CharacterDetail_Part_Signature.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/app/ZuObjectFinder.h"
#include "core/config/ZuConstants.h"
#include "core/log/ZuLogger.h"
#include "core/text/LocalizationDB.h"
#include "core/ui/ZuUIInterfaces.h"
#include "core/ui/ZuUIManager.h"
#include "data/player/ZuInvenManager.h"
#include "data/player/ZuPlayerInfo.h"
#include "data/records/SignatureEnums.h"
#include "data/records/ZuSignatureTypeExtension.h"
#include "data/tables/CharacterDB.h"
#include "data/tables/GameDB.h"
#include "data/tables/SignatureDB.h"
#include "features/characters/ZuSignatureManager.h"
#include "features/characters/detail/ZuUIL_CharacterDetail.h"
#include "features/characters/signature/SignatureApi.h"
#include "lobby/shell/ZuUIL_Lobby.h"
#include "platform/engine/BoxCollider.h"
#include "platform/engine/Collider2D.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Texture.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Wait.h"
#include "platform/lib/Format.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Table.h"
#include "platform/ui/TextureWidget.h"
#include "ui/TemplateParts.h"
#include "ui/ZuUIComponent.h"
#include "ui/base/ZuUIButton.h"
#include "ui/widgets/ZuUIL_Dna_Icon.h"
#include "ui/widgets/ZuUISlider.h"
#include "ui/widgets/ZuUITabButton.h"

namespace {

using ZuScript::GameDB::ZuE_SignatureStateType;
using ZuScript::GameDB::ZuE_SignatureType;
using ZuScript::GameDB::ZuSignatureTypeExtension;
using Duskwarden::Model::CharacterSignature;
using Duskwarden::Model::GoodsType;
using Duskwarden::Model::InvenGoods;

// Bounds and step of the ring that the detail view's cursors walk; SelectSignature turns a code
// beyond one end into the other end.
constexpr int kSigFirstType = static_cast<int>(ZuE_SignatureType::A_GROWTH);
constexpr int kSigLastType = static_cast<int>(ZuE_SignatureType::D_GROWTH);
constexpr int kSigTypeStep = 100;
// Names of the tab objects, shared by the template, the click registration and the calls that
// switch the highlighted tab.
constexpr const char* kSigTabEnhance = "EnhanceTab";
constexpr const char* kSigTabCreate = "CreateTab";

const SignatureDB* SigTable() { return GameDB::signature(); }

// Null covers both an absent table and an absent row, so callers need one test before they use the
// result.
const SignatureData* SigRowOf(int characterClass, ZuE_SignatureType type) {
    const SignatureData* row = nullptr;
    const SignatureDB* table = SigTable();
    if (table && table->TryGetSignatureData(characterClass, type, row)) return row;
    return nullptr;
}

// A record without a type yields code 0 instead of throwing on the empty optional; the lookups
// that follow then decide whether that code matches something.
ZuE_SignatureType SigTypeOf(const CharacterSignature& signature) {
    return static_cast<ZuE_SignatureType>(signature.type().value_or(0));
}

std::string SigText(const char* key) { return LocalizationDB::Dynamic(key); }

// A label that Init did not find is skipped. The widget keeps the colour it last had; use the
// overload with a colour when an earlier one must not remain.
void SigSetText(pf::ui::Label* label, const std::string& text) {
    if (label) label->SetText(text);
}

void SigSetText(pf::ui::Label* label, const std::string& text, pf::Color color) {
    if (!label) return;
    label->SetText(text);
    label->SetColor(color);
}

void SigShow(pf::SceneObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

// A null parent gives a null part, which lets the Init methods look for children of an object that
// was itself not found without testing each level.
template <class T>
T* SigPart(pf::SceneObject* parent, const char* name) {
    return parent ? ZuObjectFinder::FindComponent<T>(parent, name, false) : nullptr;
}

pf::ui::Label* SigLabel(pf::SceneObject* parent, const char* name) { return SigPart<pf::ui::Label>(parent, name); }

// Asked for at the moment of use and not stored in the views; it can be null, and the callers test
// for that.
ZuSignatureManager* SigCache() { return ZuSignatureManager::Current(); }

} // namespace

// --- the views' base ---

void ZuSignatureSubModuleBase::SetActive(bool isActive) { SigShow(gameObject(), isActive); }

// --- the icon ---

void ZuSignatureIcon::Init() {
    // Both the owning view and the SetData overloads call Init, so the flag keeps the lookups and
    // the button registration to a single pass.
    if (_isInit) return;
    _isInit = true;
    pf::SceneObject* root = gameObject();
    _characterTexture = pf::Ref<pf::ui::TextureWidget>(SigPart<pf::ui::TextureWidget>(root, "CharacterTexture"));
    _circleSprite = pf::Ref<pf::ui::Sprite>(SigPart<pf::ui::Sprite>(root, "CircleSprite"));
    _frameTexture = pf::Ref<pf::ui::TextureWidget>(SigPart<pf::ui::TextureWidget>(root, "FrameTexture"));
    _levelObject = pf::Ref<pf::SceneObject>(ZuObjectFinder::FindChild(root, "Level"));
    // Lock and level are looked up under "Level" and not under the root. SigLabel copes with a
    // null parent by itself, while the plain FindChild on the next line needs the explicit test.
    _levelLabel = pf::Ref<pf::ui::Label>(SigLabel(_levelObject.Get(), "LevelLabel"));
    _locKObject = pf::Ref<pf::SceneObject>(_levelObject ? ZuObjectFinder::FindChild(_levelObject.Get(), "LockSprite") : nullptr);
    _typeLabel = pf::Ref<pf::ui::Label>(SigLabel(root, "TypeLabel"));
    _button = pf::Ref<ZuUIButton>(ZuUIButton::AddComponent(root, ""));
    // The button is bound once to Click, which reads _onClick when the touch comes. SetData can
    // therefore replace the action without registering another handler.
    if (_button) _button->EventClick([this] { Click(); });
}

// An empty callback makes the icon display-only; the detail view passes nullptr for its own icons
// to get this.
void ZuSignatureIcon::Click() {
    if (_onClick) _onClick();
}

void ZuSignatureIcon::SetActive(bool isActive) { SigShow(gameObject(), isActive); }

// Draws a signature the player has a record of. A null record hides the icon, and the next valid
// call shows it again through SetLook.
void ZuSignatureIcon::SetData(const CharacterSignature* signature, SignatureClick onClick) {
    Init();
    if (!signature) {
        ZuLogger::LogError("[ZuSignatureIcon.SetData] signature is Null");
        SetActive(false);
        return;
    }
    const int characterClass = signature->characterClass().value_or(0);
    const ZuE_SignatureType type = SigTypeOf(*signature);
    // With a table row, the row decides whether the icon is locked and how the level reads. The
    // record's own state counts just when the table has no row for this class and type.
    if (const SignatureData* row = SigRowOf(characterClass, type))
        SetLevel(*row, signature->level());
    else
        SetLevel(signature->state().value_or(0), signature->level());
    SetLook(characterClass, type);
    // A copy: the cache replaces its list on the next reply.
    _onClick = onClick ? std::function<void()>([onClick, copy = *signature] { onClick(&copy); })
                       : std::function<void()>();
}

// The level comes from the caller and not from a record, which lets the enhance tab draw an icon
// for a level the player has not reached yet.
void ZuSignatureIcon::SetData(const SignatureData* row, int level, RowClick onClick) {
    Init();
    if (!row) {
        ZuLogger::LogError("[ZuSignatureIcon.SetData] signatureData is Null");
        SetActive(false);
        return;
    }
    SetLevel(*row, level);
    SetLook(row->characterClass, row->signatureType);
    _onClick = std::move(onClick);
}

// For a character without cached records. It passes the unavailable state itself, so the icon is
// drawn locked whatever state the table row holds.
void ZuSignatureIcon::SetData(const SignatureData* row, RowClick onClick) {
    Init();
    if (!row) {
        ZuLogger::LogError("[ZuSignatureIcon.SetData] signatureData is Null");
        SetActive(false);
        return;
    }
    SetLevel(static_cast<int>(ZuE_SignatureStateType::UNAVAILABLE), 0);
    SetLook(row->characterClass, row->signatureType);
    _onClick = std::move(onClick);
}

// Lock sprite and level label sit on the same spot, so a locked icon gets an empty text instead of
// a number behind the lock.
void ZuSignatureIcon::SetLevel(const SignatureData& row, int level) {
    const bool locked = row.signatureStateType == ZuE_SignatureStateType::UNAVAILABLE;
    SigShow(_locKObject.Get(), locked);
    SigSetText(_levelLabel.Get(), locked ? std::string() : row.GetAppearanceLevel(level));
}

// Fallback that prints the plain number. A negative level is raised to zero, so -1 reads "0".
void ZuSignatureIcon::SetLevel(int state, int level) {
    const bool locked = state == static_cast<int>(ZuE_SignatureStateType::UNAVAILABLE);
    SigShow(_locKObject.Get(), locked);
    SigSetText(_levelLabel.Get(), locked ? std::string() : std::to_string(std::max(level, 0)));
}

// Applies what depends on class and type alone, and finally shows the icon. The widgets' present
// alpha is handed to GetColor along with the type, so recolouring takes the transparency set on
// the widget into account.
void ZuSignatureIcon::SetLook(int characterClass, ZuE_SignatureType type) {
    if (pf::ui::TextureWidget* texture = _characterTexture.Get())
        if (const CharacterDB* characters = GameDB::character())
            texture->SetMainTexture(characters->GetDefaultEventStateTexture(characterClass));
    if (pf::ui::Sprite* circle = _circleSprite.Get())
        circle->SetColor(ZuSignatureTypeExtension::GetColor(type, circle->GetColor().a));
    if (pf::ui::TextureWidget* frame = _frameTexture.Get())
        frame->SetMainTexture(ZuSignatureTypeExtension::GetFrameTexture(type));
    if (pf::ui::Label* label = _typeLabel.Get()) {
        label->SetText(ZuSignatureTypeExtension::GetTypeText(type));
        label->SetEffectColor(ZuSignatureTypeExtension::GetColor(type, label->EffectColor().a));
    }
    SetActive(true);
}

// --- the level panel ---

ZuSignatureInfo::ZuSignatureInfo(pf::SceneObject* root) {
    // A panel built without a root has no label and no rows. Its SetData calls still work, as the
    // text helpers skip null labels and the row loops run over an empty list.
    if (!root) return;
    _levelLabel = pf::Ref<pf::ui::Label>(SigLabel(root, "LevelLabel"));
    pf::SceneObject* table = ZuObjectFinder::FindChild(root, "AttributeTable");
    if (!table) return;
    _table = pf::Ref<pf::ui::Table>(table->GetComponent<pf::ui::Table>());
    // Child order is row order. A child lacking one of the two labels still adds a pair, so that
    // index i keeps matching entry i of the table's texts.
    for (int i = 0; i < table->transform()->ChildCount(); ++i) {
        pf::SceneObject* row = table->transform()->GetChild(i)->gameObject();
        attributeList.emplace_back(pf::Ref<pf::ui::Label>(SigLabel(row, "SubjectLabel")),
                                   pf::Ref<pf::ui::Label>(SigLabel(row, "ValueLabel")));
    }
}

// Marks a level past the maximum. It paints with _labelColor, so the SetData overloads must store
// the colour before they call it.
void ZuSignatureInfo::ShowDashes() {
    for (auto& [subject, value] : attributeList) {
        SigSetText(subject.Get(), "-", _labelColor);
        SigSetText(value.Get(), "-", _labelColor);
    }
}

// The number of rows is fixed by the object tree while the number of texts varies. With three rows
// and two texts the third row is emptied, or it would keep the previous signature's values; with
// five texts the last two are not drawn.
void ZuSignatureInfo::FillRows(const SignatureData& row, int level) {
    const std::vector<SignatureData::TextPair> texts = row.GetValueTextList(level);
    for (std::size_t i = 0; i < attributeList.size(); ++i) {
        auto& [subject, value] = attributeList[i];
        if (i < texts.size()) {
            SigSetText(subject.Get(), texts[i].first, _labelColor);
            SigSetText(value.Get(), texts[i].second, _labelColor);
        } else {
            SigSetText(subject.Get(), std::string());
            SigSetText(value.Get(), std::string());
        }
    }
}

// appearanceLevel is the level to draw, realLevel the one the player has. With a maximum of 10 and
// a real level of 9, drawing 10 gives the level text and filled rows. With a real level of 10,
// drawing 10 gives "MAX" with filled rows, and drawing 11 gives dashes under the maximum-level
// text.
void ZuSignatureInfo::SetData(const SignatureData& row, int appearanceLevel, int realLevel, pf::Color color) {
    _maxLevel = static_cast<int>(row.maxLevel);
    _labelColor = color;
    if (_maxLevel < appearanceLevel) {
        ShowDashes();
        SigSetText(_levelLabel.Get(), SigText(MAX_LEVEL_KEY), _labelColor);
        return;
    }
    SigSetText(_levelLabel.Get(),
            realLevel < _maxLevel ? row.GetAppearanceLevel(appearanceLevel) + " " + SigText(LEVEL_KEY) : "MAX",
            _labelColor);
    FillRows(row, appearanceLevel);
}

// Here one level plays both parts. Past the maximum the level label becomes a dash too; exactly at
// the maximum it shows the maximum-level text and the rows are still filled.
void ZuSignatureInfo::SetData(const SignatureData& row, int level, pf::Color color) {
    _maxLevel = static_cast<int>(row.maxLevel);
    _labelColor = color;
    if (_maxLevel < level) {
        ShowDashes();
        SigSetText(_levelLabel.Get(), "-", _labelColor);
        return;
    }
    SigSetText(_levelLabel.Get(),
            level == _maxLevel ? SigText(MAX_LEVEL_KEY) : row.GetAppearanceLevel(level) + " " + SigText(LEVEL_KEY),
            _labelColor);
    FillRows(row, level);
}

// --- the select view ---

void ZuSignatureSelectView::Init() {
    if (_isInit) return;
    _isInit = true;
    pf::SceneObject* root = gameObject();
    SigSetText(SigLabel(root, "AbilityLabel"), SigText("SIGNATURE_TYPE_1"));
    SigSetText(SigLabel(root, "ContentLabel"), SigText("SIGNATURE_TYPE_2"));
    const std::pair<SignatureType, const char*> icons[] = {{SignatureType::A_GROWTH, "Signature_A_Type"},
                                                           {SignatureType::B_GROWTH, "Signature_B_Type"},
                                                           {SignatureType::C_GROWTH, "Signature_C_Type"},
                                                           {SignatureType::D_GROWTH, "Signature_D_Type"}};
    // An icon that is not in the object tree gets no map entry, and p_icon then answers null for
    // its type. The icons are initialised here so their buttons are bound before data arrives.
    for (const auto& [type, name] : icons)
        if (auto* icon = ZuObjectFinder::FindComponent<ZuSignatureIcon>(root, name, true)) {
            icon->Init();
            _signatureSelectDic[type] = pf::Ref<ZuSignatureIcon>(icon);
        }
}

ZuSignatureIcon* ZuSignatureSelectView::p_icon(SignatureType type) const {
    auto it = _signatureSelectDic.find(type);
    return it == _signatureSelectDic.end() ? nullptr : it->second.Get();
}

// Icons are matched by type, so the order of the list does not matter. A type without an icon is
// skipped, and an icon whose type is not in the list is left as it was. An empty list is logged
// and changes neither the icons nor the view's visibility.
void ZuSignatureSelectView::SetData(const std::vector<CharacterSignature>& signatures,
                                    ZuSignatureIcon::SignatureClick onClick) {
    Init();
    if (signatures.empty()) {
        ZuLogger::LogError("[ZuSignatureSelectView.SetData] signatureList Count Zero");
        return;
    }
    for (const CharacterSignature& signature : signatures)
        if (ZuSignatureIcon* icon = p_icon(SigTypeOf(signature))) icon->SetData(&signature, onClick);
    SetActive(true);
}

// Used when there are no records: the icons come out locked, and their callback carries no
// signature because there is none to hand over. Null rows are skipped.
void ZuSignatureSelectView::SetData(const std::vector<const SignatureData*>& rows, ZuSignatureIcon::RowClick onClick) {
    Init();
    if (rows.empty()) {
        ZuLogger::LogError("[ZuSignatureSelectView.SetData] signatureList Count Zero");
        return;
    }
    for (const SignatureData* row : rows)
        if (ZuSignatureIcon* icon = row ? p_icon(row->signatureType) : nullptr) icon->SetData(row, onClick);
    SetActive(true);
}

// --- the detail view ---

void ZuSignatureDetailView::Init() {
    if (_isInit) return;
    _isInit = true;
    pf::SceneObject* root = gameObject();
    // The header's own label and icon are direct children; the icons below
    // carry labels of the same names.
    if (pf::Transform* header = root->transform()->Find("TypeLabel"))
        _selectTypeLabel = pf::Ref<pf::ui::Label>(header->gameObject()->GetComponent<pf::ui::Label>());
    _selectSignatureIcon =
        pf::Ref<ZuSignatureIcon>(ZuObjectFinder::FindComponent<ZuSignatureIcon>(root, "SelectSignatureIcon", true));
    _lockObject = pf::Ref<pf::SceneObject>(ZuObjectFinder::FindChild(root, "Lock"));
    _lockLabel = pf::Ref<pf::ui::Label>(SigLabel(_lockObject.Get(), "Label"));

    _enhanceView = pf::Ref<pf::SceneObject>(ZuObjectFinder::FindChild(root, "EnhanceView"));
    if (pf::SceneObject* view = _enhanceView.Get()) {
        _enhanceDnaIcon = pf::Ref<ZuUIL_Dna_Icon>(SigPart<ZuUIL_Dna_Icon>(view, "UIL_Dna_Icon"));
        _currentSignatureIcon = pf::Ref<ZuSignatureIcon>(
            ZuObjectFinder::FindComponent<ZuSignatureIcon>(view, "CurrentSignatureIcon", true));
        _prevSignatureIcon =
            pf::Ref<ZuSignatureIcon>(ZuObjectFinder::FindComponent<ZuSignatureIcon>(view, "PrevSignatureIcon", true));
        _enhanceTypeLabel = pf::Ref<pf::ui::Label>(SigLabel(view, "SelectTypeLabel"));
        _enhanceRequiredLabel = pf::Ref<pf::ui::Label>(SigLabel(view, "RequiredLabel"));
        _currentSignatureInfo = ZuSignatureInfo(ZuObjectFinder::FindChild(view, "CurrentInfo"));
        _prevSignatureInfo = ZuSignatureInfo(ZuObjectFinder::FindChild(view, "PrevInfo"));
    }
    // Searched from the root because the button hangs beside EnhanceView, not inside it; the
    // create button below is searched inside its own view.
    if (pf::SceneObject* button = ZuUIButton::EventClick(root, "EnhanceButton", [this] { OnClickEnhanceButton(); })) {
        _enhanceButton = pf::Ref<ZuUIButton>(button->GetComponent<ZuUIButton>());
        ZuUIManager::Instance().SetUILabel(button, "Label", "SIGNATURE_UPGRADE_BTN_01", true);
    }

    _createView = pf::Ref<pf::SceneObject>(ZuObjectFinder::FindChild(root, "CreateView"));
    if (pf::SceneObject* view = _createView.Get()) {
        _createDnaIcon = pf::Ref<ZuUIL_Dna_Icon>(SigPart<ZuUIL_Dna_Icon>(view, "UIL_Dna_Icon"));
        _createTypeLabel = pf::Ref<pf::ui::Label>(SigLabel(view, "CreateTypeLabel"));
        _createAmountLabel = pf::Ref<pf::ui::Label>(SigLabel(view, "AmountLabel"));
        _createNameLabel = pf::Ref<pf::ui::Label>(SigLabel(view, "NameLabel"));
        _createRequiredLabel = pf::Ref<pf::ui::Label>(SigLabel(view, "RequiredLabel"));
        _createSlider = pf::Ref<ZuUISlider>(SigPart<ZuUISlider>(view, "CreateSlider"));
        // The handler also runs when code moves the slider, not just on a drag. OnChangeSlider and
        // StepCount share _steppingCount for that reason.
        if (ZuUISlider* slider = _createSlider.Get())
            pf::ui::EventDelegate::Add(slider->onChange, pf::ui::EventDelegate([this] { OnChangeSlider(); }));
        SigSetText(SigLabel(view, "InfoLabel"), LocalizationDB::StringFormat("SIGNATURE_GENERATE_LABEL_02", 10) + "%");
        if (pf::SceneObject* button = ZuUIButton::EventClick(view, "CreateButton", [this] { OnClickCreateButton(); })) {
            _createButton = pf::Ref<ZuUIButton>(button->GetComponent<ZuUIButton>());
            ZuUIManager::Instance().SetUILabel(button, "Label", "SIGNATURE_GENERATE_BTN_01", true);
        }
        // A press event reports both the press and the release; the handlers act on the press, so
        // holding the button counts as one step.
        ZuUIButton::EventPress(view, "PlusButton", [this](bool press) { OnPressPlus(press); });
        ZuUIButton::EventPress(view, "MinusButton", [this](bool press) { OnPressMinus(press); });
    }

    ZuUIButton::EventClick(root, "NextCursor", [this] { OnClickNextCursor(); });
    ZuUIButton::EventClick(root, "PrevCursor", [this] { OnClickPrevCursor(); });
    _toolTipObject = pf::Ref<pf::SceneObject>(ZuObjectFinder::FindChild(root, "TooltipObject"));
    _toolTipLabel = pf::Ref<pf::ui::Label>(SigLabel(_toolTipObject.Get(), "Label"));
    if (_toolTipObject) ZuUIButton::EventClick(_toolTipObject.Get(), [this] { OnClickTooltip(); });
    ZuUIButton::EventClick(root, "TooltipButton", [this] { OnClickTooltipButton(); });
    const std::pair<const char*, const char*> tabs[] = {{kSigTabEnhance, "SIGNATURE_UPGRADE_TAB"},
                                                        {kSigTabCreate, "SIGNATURE_GENERATE_TAB"}};
    for (const auto& [name, key] : tabs) {
        // This compares pointers, not text. It works because the array above is filled with the
        // same two constants; writing a literal there instead could make the enhance tab open the
        // create view.
        const ZuE_EnhanceType type = name == kSigTabEnhance ? ZuE_EnhanceType::ENHANCE : ZuE_EnhanceType::CREATE;
        pf::SceneObject* tab = ZuUITabButton::EventClick(ZuE_TOOGLE_GROUP::L_SignatureDetailView, root, name,
                                                         [this, type] { OnClickTabButton(type); });
        if (!tab) continue;
        // A tab has one label for its selected look and one for the other, and both need the same
        // text.
        ZuUIManager::Instance().SetUILabel(tab, "Selected", key, true);
        ZuUIManager::Instance().SetUILabel(tab, "UnSelected", key, true);
    }
    ZuUIButton::EventClick(root, "CloseButton", [this] { OnClickCloseButton(); });
    SigShow(_toolTipObject.Get(), false);
}

// Hiding the view puts the tab highlight back on enhance and closes both overlays, so they are not
// still open at the next showing. Clearing _isEnableEnhance blocks an upgrade until
// BuildEnhanceTab has worked the flag out again. _selectEnhanceType is not reset here; the next
// SetData with a signature sets it through OnClickTabButton.
void ZuSignatureDetailView::OnDisable() {
    ZuUITabButton::ActiveTabButtonUI(ZuE_TOOGLE_GROUP::L_SignatureDetailView, kSigTabEnhance);
    SigShow(_toolTipObject.Get(), false);
    SigShow(_lockObject.Get(), false);
    _isEnableEnhance = false;
}

// The way out when the view has nothing valid to draw: the screen returns to its normal page.
void ZuSignatureDetailView::BackToMainPage() {
    ZuUIManager::Instance().ChangeScene(ZuE_UI_SCENE::L_Character_Detail, ZuE_UI_PART::L_Character_Detail_Normal);
}

// No inventory, no such goods and a null entry all count as owning zero, so the labels can print
// the result directly.
int ZuSignatureDetailView::OwnedDna(const std::string& subType) {
    const InvenGoods* goods = nullptr;
    const auto& inven = ZuPlayerInfo::Get().p_invenManager;
    if (inven && inven->TryGetInvenGoods(GoodsType::DNA, subType, goods) && goods) return goods->amount;
    return 0;
}

// Binds the view to one signature and opens the given tab. The members are written after both the
// record and its table row are known, so a failed call leaves the earlier binding whole and record
// and row stay a matching pair.
void ZuSignatureDetailView::SetData(const CharacterSignature* signature, ZuE_EnhanceType type) {
    Init();
    const SignatureData* row =
        signature ? SigRowOf(signature->characterClass().value_or(0), SigTypeOf(*signature)) : nullptr;
    if (!signature || !row) {
        ZuLogger::LogError(std::string("[ZuSignatureDetailView.SetData] ") +
                           (signature ? "no signature table row of the signature" : "signature is Null"));
        BackToMainPage();
        return;
    }
    _bindSignature = *signature;
    _hasBindSignature = true;
    _bindSignatureData = row;
    SigSetText(_selectTypeLabel.Get(), ZuSignatureTypeExtension::GetCategoryType(row->signatureType));
    // No callback: this icon shows the bound signature and does nothing when touched.
    if (ZuSignatureIcon* icon = _selectSignatureIcon.Get()) icon->SetData(&_bindSignature, nullptr);
    // Must come last, as the tab builders read the bound copy and row set above.
    OnClickTabButton(type);
}

// Blanks the view by hiding both tabs and the lock. The bound signature stays, so the cursors
// still know where they are.
void ZuSignatureDetailView::SetData() {
    Init();
    SigShow(_createView.Get(), false);
    SigShow(_enhanceView.Get(), false);
    SigShow(_lockObject.Get(), false);
}

// Moves to another type of the same character, keeping the open tab. It needs an earlier binding,
// since the class code is taken from the bound copy.
void ZuSignatureDetailView::SetData(SignatureType type) {
    Init();
    const int code = _hasBindSignature ? _bindSignature.characterClass().value_or(0) : 0;
    if (type == SignatureType::NONE || !_hasBindSignature || code <= 0) {
        ZuLogger::LogError("[ZuSignatureDetailView.SetData] type is Default or characterClass is Zero");
        BackToMainPage();
        return;
    }
    ZuSignatureManager* cache = SigCache();
    const CharacterSignature* signature = cache ? cache->GetCharacterSignature(code, type) : nullptr;
    // The cache knows no signature of that type, so the view simply stays on the present one.
    if (!signature) return;
    // The cache's entry may be replaced while the tab is built.
    const CharacterSignature copy = *signature;
    SetData(&copy, _selectEnhanceType);
}

// Wraps the cursor. One step back from A_GROWTH lies 100 below the first code and becomes
// D_GROWTH; one step on from D_GROWTH lies above the last code and becomes A_GROWTH. A code set by
// the first test is in range, so the second test does not undo it.
void ZuSignatureDetailView::SelectSignature(int type) {
    if (type < kSigFirstType) type = kSigLastType;
    if (type > kSigLastType) type = kSigFirstType;
    SetData(static_cast<SignatureType>(type));
}

// Without a bound signature the sum means nothing, but SetData then logs and returns to the normal
// page before using it.
void ZuSignatureDetailView::OnClickNextCursor() {
    const int type = _hasBindSignature ? static_cast<int>(SigTypeOf(_bindSignature)) : 0;
    SelectSignature(type + kSigTypeStep);
}

void ZuSignatureDetailView::OnClickPrevCursor() {
    const int type = _hasBindSignature ? static_cast<int>(SigTypeOf(_bindSignature)) : 0;
    SelectSignature(type - kSigTypeStep);
}

// Serves the tab buttons and also SetData, so it sets the highlight itself instead of relying on a
// touch. The tooltip is closed because its text belongs to the tab being left.
void ZuSignatureDetailView::OnClickTabButton(ZuE_EnhanceType type) {
    SigShow(_toolTipObject.Get(), false);
    if (type == ZuE_EnhanceType::CREATE) {
        ZuUITabButton::ActiveTabButtonUI(ZuE_TOOGLE_GROUP::L_SignatureDetailView, kSigTabCreate);
        BuildCreateTab();
    } else if (type == ZuE_EnhanceType::ENHANCE) {
        ZuUITabButton::ActiveTabButtonUI(ZuE_TOOGLE_GROUP::L_SignatureDetailView, kSigTabEnhance);
        BuildEnhanceTab();
    }
    // Remembered so that the next and previous cursors reopen the same tab on the neighbouring
    // signature.
    _selectEnhanceType = type;
}

// A signature the table marks unavailable is locked first, even for an owned character; ownership
// is asked after that. Both outcomes set the overlay, so a lock shown for the previous signature
// does not stay on an open one.
void ZuSignatureDetailView::SetLock() {
    const SignatureData* row = _bindSignatureData;
    if (!row) return;
    if (row->signatureStateType == ZuE_SignatureStateType::UNAVAILABLE) {
        SigShow(_lockObject.Get(), true);
        SigSetText(_lockLabel.Get(), SigText("SIGNATURE_UPGRADE_LOCK_1"));
        return;
    }
    const bool owned = ZuPlayerInfo::Get().IsOwnCharacter(
        static_cast<Duskwarden::Model::ZuE_CharacterClass>(row->characterClass), true);
    SigShow(_lockObject.Get(), !owned);
    SigSetText(_lockLabel.Get(), owned ? std::string() : SigText("SIGNATURE_UPGRADE_LOCK_2"));
}

void ZuSignatureDetailView::SetTypeLabel(pf::ui::Label* label) {
    if (!_bindSignatureData) return;
    const SignatureType type = _bindSignatureData->signatureType;
    SigSetText(label, ZuSignatureTypeExtension::GetTypeFullText(type), ZuSignatureTypeExtension::GetColor(type, 0));
}

// Shows the present level beside the one after it, with the DNA the step costs. Needs the pair
// bound by SetData; without a row it leaves the page.
void ZuSignatureDetailView::BuildEnhanceTab() {
    const SignatureData* row = _bindSignatureData;
    if (!row) {
        ZuLogger::LogError("[ZuSignatureDetailView.BuildEnhanceTab] _bindSignatureData is Null");
        BackToMainPage();
        return;
    }
    SetLock();
    SigShow(_createView.Get(), false);
    SigShow(_enhanceView.Get(), true);
    SetTypeLabel(_enhanceTypeLabel.Get());
    const int level = _bindSignature.level();
    if (ZuSignatureIcon* icon = _currentSignatureIcon.Get()) icon->SetData(&_bindSignature, nullptr);
    // The objects named Prev hold the level after the current one, not the one before.
    if (ZuSignatureIcon* icon = _prevSignatureIcon.Get()) icon->SetData(row, level + 1, nullptr);
    // Both panels get the same real level, and just the drawn level differs. At level 4 of 10 they
    // show 4 and 5; at level 10 the first reads "MAX" and the second, asked for 11, shows dashes.
    _currentSignatureInfo.SetData(*row, level, level, pf::Color::FromColor32(ZuConstants::Colors::WHITE));
    _prevSignatureInfo.SetData(*row, level + 1, level, pf::Color::FromColor32(ZuConstants::Colors::SS_GLOW_COLOR));
    // Starts true and can be turned off solely by an option row found for this level. Without such
    // a row the flag stays true and the required label keeps its text.
    _isEnableEnhance = true;
    const SignatureOptionTable* step = nullptr;
    if (SigTable() && SigTable()->TryGetOptionTable(row->signatureType, level, step) && step) {
        const int required = step->GetRequiredLevelValue();
        const int owned = OwnedDna(row->goodsSubType);
        // Owning 30 with 50 required gives false, owning exactly 50 gives true. Without a next
        // step the result is false however much is owned, and the label is emptied.
        _isEnableEnhance = step->hasNext && owned >= required;
        SigSetText(_enhanceRequiredLabel.Get(),
                step->hasNext ? LocalizationDB::StringFormat("SIGNATURE_UPGRADE_LABEL_01", owned, required)
                              : std::string());
    }
    // The button depends on the maximum level alone. A lack of DNA leaves it enabled on purpose of
    // the click handler, which answers that case with a message box.
    if (ZuUIButton* button = _enhanceButton.Get()) button->Enable(row->maxLevel > static_cast<float>(level));
    if (ZuUIL_Dna_Icon* icon = _enhanceDnaIcon.Get()) icon->SetData(row);
    SetActive(true);
}

void ZuSignatureDetailView::SetCreateButtonEnabled(bool enabled) {
    if (ZuUIButton* button = _createButton.Get()) button->Enable(enabled);
}

// Prepares making DNA from samples. It runs again after a make reply through Rebind, so the chosen
// count starts from zero and the amounts are read afresh.
void ZuSignatureDetailView::BuildCreateTab() {
    const SignatureData* row = _bindSignatureData;
    if (!row) {
        ZuLogger::LogError("[ZuSignatureDetailView.BuildCreateTab] _bindSignatureData is Null");
        BackToMainPage();
        return;
    }
    SetLock();
    SigShow(_enhanceView.Get(), false);
    SigShow(_createView.Get(), true);
    _selectCreateCount = 0;
    // Cleared before the lookup, so an inventory without samples does not leave the old entry
    // behind. The found entry is copied: slider range and label keep one amount until the tab is
    // built again.
    _dnaSample.reset();
    const InvenGoods* sample = nullptr;
    if (const auto& inven = ZuPlayerInfo::Get().p_invenManager;
        inven && inven->TryGetInvenGoods(GoodsType::DNA, SAMPLE_SUB_TYPE, sample) && sample)
        _dnaSample = *sample;
    SetTypeLabel(_createTypeLabel.Get());
    if (ZuUISlider* slider = _createSlider.Get()) {
        // Count and sample are set before the slider is moved, because a change of its value calls
        // OnChangeSlider, which reads both. Without a sample the thumb is switched off.
        slider->SetValue(0.f);
        slider->SetEnableThumb(_dnaSample.has_value());
    }
    ShowRequiredCreate();
    // This amount is the DNA of the bound signature, the product; the required label above counts
    // the samples that are spent.
    SigSetText(_createAmountLabel.Get(),
            LocalizationDB::StringFormat("SIGNATURE_GENERATE_LABEL_01", OwnedDna(row->goodsSubType)));
    SigSetText(_createNameLabel.Get(), SigText("GoodsName/DNA/DNA_SAMPLE"));
    // Nothing is chosen yet: a make needs at least one whole sample.
    SetCreateButtonEnabled(false);
    if (ZuUIL_Dna_Icon* icon = _createDnaIcon.Get()) icon->SetData(row);
    SetActive(true);
}

// The count is cut to whole samples as OnClickCreateButton cuts it, so 2.7 reads 2 and 2 is what
// the request carries.
void ZuSignatureDetailView::ShowRequiredCreate() {
    const int owned = _dnaSample ? _dnaSample->amount : 0;
    SigSetText(_createRequiredLabel.Get(),
            LocalizationDB::StringFormat("SIGNATURE_GENERATE_LABEL_03", static_cast<int>(_selectCreateCount), owned));
}

// Turns the slider's share into a count. With 10 samples, 0.35 gives 3.5: the label reads 3 and
// the button is on. A share of 0.05 gives 0.5: the label reads 0 and the button is off.
void ZuSignatureDetailView::OnChangeSlider() {
    if (!_dnaSample) {
        _selectCreateCount = 0;
        ShowRequiredCreate();
        return;
    }
    // While StepCount moves the bar it has already stored the whole count; working it out again
    // from the bar's fraction could land just below that number and lose a sample.
    if (!_steppingCount) {
        const ZuUISlider* slider = _createSlider.Get();
        _selectCreateCount = (slider ? slider->Value() : 0.f) * static_cast<float>(_dnaSample->amount);
    }
    SetCreateButtonEnabled(_selectCreateCount >= 1.f);
    ShowRequiredCreate();
}

// Goes to a neighbouring whole number from a count that a drag may have left fractional. Of 10
// samples, 3.5 becomes 4 on plus and 2 on minus; 0.5 becomes 0 on minus, as the clamp catches -1.
// At either end the step outward returns early.
void ZuSignatureDetailView::StepCount(int delta) {
    if (!_dnaSample) return;
    const float amount = static_cast<float>(_dnaSample->amount);
    const float next = std::trunc(_selectCreateCount) + static_cast<float>(delta);
    if (delta > 0 ? _selectCreateCount >= amount : _selectCreateCount <= 0.f) return;
    _selectCreateCount = std::clamp(next, 0.f, amount);
    // The flag covers changes reported during AutoSetUI itself, so it must be set before the call
    // and cleared straight after, or later drags would be ignored.
    _steppingCount = true;
    if (ZuUISlider* slider = _createSlider.Get()) slider->AutoSetUI(_selectCreateCount, amount);
    _steppingCount = false;
    // The bar may not have moved (same value): the button and label follow anyway.
    SetCreateButtonEnabled(_selectCreateCount >= 1.f);
    ShowRequiredCreate();
}

void ZuSignatureDetailView::OnPressPlus(bool isPress) {
    if (isPress) StepCount(+1);
}

void ZuSignatureDetailView::OnPressMinus(bool isPress) {
    if (isPress) StepCount(-1);
}

// Redraws after a reply from the cache, not from the reply's own result, so the cache has to be
// updated before the callback runs. It keeps the bound type and falls back to the first entry if
// that type is gone. With no cached list, the view keeps what it shows.
void ZuSignatureDetailView::Rebind(ZuE_EnhanceType tab) {
    if (!_hasBindSignature) return;
    const int code = _bindSignature.characterClass().value_or(0);
    const std::vector<CharacterSignature>* list = nullptr;
    ZuSignatureManager* cache = SigCache();
    if (!cache || !cache->TryGetCharacterSignature(code, list) || !list || list->empty()) return;
    const SignatureType bound = SigTypeOf(_bindSignature);
    auto it = std::find_if(list->begin(), list->end(),
                           [bound](const CharacterSignature& s) { return SigTypeOf(s) == bound; });
    // Copied out of the list, so the binding does not depend on the cache's storage while the tab
    // is rebuilt.
    const CharacterSignature entry = it != list->end() ? *it : list->front();
    SetData(&entry, tab);
}

// Sends the upgrade after four checks: lobby not waiting, a signature bound, level below the
// maximum, and the flag from BuildEnhanceTab. The first three return without a message from this
// method; the last one tells the player.
void ZuSignatureDetailView::OnClickEnhanceButton() {
    if (ZuUIL_Lobby::IsWaiting(true)) return;
    if (!_hasBindSignature) {
        ZuLogger::LogError("[ZuSignatureDetailView.OnClickEnhanceButton] _bindSignature is Null");
        return;
    }
    if (_bindSignatureData && static_cast<float>(_bindSignature.level()) >= _bindSignatureData->maxLevel) {
        ZuLogger::LogError(
            "[ZuSignatureDetailView.OnClickEnhanceButton] _bindSignature.level == _bindSignatureData.maxLevel");
        return;
    }
    // False when the DNA falls short or the option row has no next step; both lead to the same
    // message.
    if (!_isEnableEnhance) {
        if (auto* box = ZuUIManager::Instance().p_messageBox<dw::IMessageBox>())
            box->ShowMessageFromGameText(NOT_ENOUGH_KEY, ZuE_MESSAGE_BOX_TYPE::ERROR_OK, {});
        return;
    }
    // The reply can come after the view is gone. The Ref is tested in the callback, where a plain
    // this pointer would dangle.
    pf::Ref<ZuSignatureDetailView> self(this);
    SignatureApi::RequestUpgradeCharacterDna(_bindSignature.characterClass().value_or(0), SigTypeOf(_bindSignature),
                                             [self](const SignatureApi::SignatureResult&) {
                                                 if (self) self->Rebind(ZuE_EnhanceType::ENHANCE);
                                             });
}

void ZuSignatureDetailView::OnClickCreateButton() {
    if (ZuUIL_Lobby::IsWaiting(true)) return;
    if (!_hasBindSignature) {
        ZuLogger::LogError("[ZuSignatureDetailView.OnClickCreateButton] _bindSignature is Null");
        return;
    }
    // Cuts the fraction a drag leaves, so 2.9 asks for 2. The button is already off below one, and
    // the test that follows keeps a request for zero from being sent should the click arrive
    // anyway.
    const int count = static_cast<int>(_selectCreateCount);
    if (count < 1) {
        ZuLogger::LogWarning("[ZuSignatureDetailView.OnClickCreateButton] no DNA sample chosen; nothing to make");
        return;
    }
    pf::Ref<ZuSignatureDetailView> self(this);
    SignatureApi::RequestMakeCharacterDna(_bindSignature.characterClass().value_or(0), SigTypeOf(_bindSignature), count,
                                          [self](const SignatureApi::SignatureResult&) {
                                              if (self) self->Rebind(ZuE_EnhanceType::CREATE);
                                          });
}

// The visible view, not _selectEnhanceType, picks the text; if EnhanceView is not active, the
// create text is used.
void ZuSignatureDetailView::OnClickTooltipButton() {
    const bool upgrade = _enhanceView && _enhanceView->ActiveSelf();
    SigSetText(_toolTipLabel.Get(), SigText(upgrade ? "SIGNATURE_UPGRADE_TOOLTIP_1" : "SIGNATURE_GENERATE_TOOLTIP_01"));
    SigShow(_toolTipObject.Get(), true);
}

void ZuSignatureDetailView::OnClickTooltip() { SigShow(_toolTipObject.Get(), false); }

// Closes one layer at a time: an open tooltip first, and on the next press the detail view. The
// latter goes through the page's _ChangePart, which refills the select view with current data
// before it hides this one.
void ZuSignatureDetailView::OnClickCloseButton() {
    if (_toolTipObject && _toolTipObject->ActiveSelf()) {
        SigShow(_toolTipObject.Get(), false);
        return;
    }
    ZuUIL_CharacterDetail* screen = ZuUIManager::Instance().p_characterDetailUI();
    if (ZuUIL_CharacterDetail_Part_Signature* page = screen ? screen->p_partSignature() : nullptr) page->_ChangePart();
}

// --- the page ---

void ZuUIL_CharacterDetail_Part_Signature::Init() {
    // Run from _ChangePart and guarded, since that method is also the return path from the detail
    // view. Initialising the views here binds their buttons before the first data is set.
    if (_isInit) return;
    _isInit = true;
    pf::SceneObject* root = gameObject();
    _selectView = pf::Ref<ZuSignatureSelectView>(
        ZuObjectFinder::FindComponent<ZuSignatureSelectView>(root, "SelectSignatureView", true));
    _detailView = pf::Ref<ZuSignatureDetailView>(
        ZuObjectFinder::FindComponent<ZuSignatureDetailView>(root, "SignatureDetailView", true));
    if (_selectView) _selectView->Init();
    if (_detailView) _detailView->Init();
}

// Shows the select view for the screen's current character. It serves opening the page, the back
// key and the detail view's close button alike, so it must work from whichever view is showing.
void ZuUIL_CharacterDetail_Part_Signature::_ChangePart() {
    Init();
    ZuUIL_CharacterDetail* screen = ZuUIManager::Instance().p_characterDetailUI();
    const CharacterClassData* selected = screen ? screen->p_selectedCharacterClassData() : nullptr;
    SignatureList rows;
    // The table rows are required even if the cache holds records: a character the table does not
    // know has no signature page.
    if (!selected || !SigTable() || !SigTable()->TryGetSignatureData(selected->characterNum, rows)) {
        ZuLogger::LogError("[ZuUIL_CharacterDetail_Part_Signature._ChangePart] no signature of the selected character "
                           "in the signature table");
        if (_selectView) _selectView->SetActive(false);
        if (_detailView) _detailView->SetActive(false);
        // The scene change waits for the next frame, so ChangeScene is not called from inside the
        // part change that is running this method.
        StartRoutine(BackToMainPageNextFrame(), "BackToMainPageNextFrame");
        return;
    }
    pf::Ref<ZuUIL_CharacterDetail_Part_Signature> self(this);
    const std::vector<CharacterSignature>* list = nullptr;
    ZuSignatureManager* cache = SigCache();
    if (ZuSignatureSelectView* view = _selectView.Get()) {
        // Cached records win, and a click on them opens the detail view. An empty list counts as
        // no records: the table rows are then drawn locked, and a click just logs.
        if (cache && cache->TryGetCharacterSignature(selected->characterNum, list) && list && !list->empty())
            view->SetData(*list, [self](const CharacterSignature* signature) {
                if (self) self->OnClickSignatureItem(signature);
            });
        else
            view->SetData(rows, [self] {
                if (self) self->OnClickSignatureItem();
            });
    }
    // Hidden after the select view is filled; its OnDisable then resets tab, overlays and upgrade
    // flag.
    if (_detailView) _detailView->SetActive(false);
}

pf::Routine ZuUIL_CharacterDetail_Part_Signature::BackToMainPageNextFrame() {
    co_await pf::NextFrame{};
    ZuUIManager::Instance().ChangeScene(ZuE_UI_SCENE::L_Character_Detail, ZuE_UI_PART::L_Character_Detail_Normal);
}

void ZuUIL_CharacterDetail_Part_Signature::_ClosePart() {
    if (_selectView) _selectView->SetActive(false);
    if (_detailView) _detailView->SetActive(false);
}

// From the detail view, back returns to the select view and the key is used up. From the select
// view, false leaves the key to the caller.
bool ZuUIL_CharacterDetail_Part_Signature::_OnBack() {
    if (_detailView && _detailView->gameObject()->ActiveSelf()) {
        _ChangePart();
        return true;
    }
    return false;
}

// The pointer leads to the copy held in the clicked icon's callback. The detail view copies it
// again while binding, so it need not outlive this call.
void ZuUIL_CharacterDetail_Part_Signature::OnClickSignatureItem(const CharacterSignature* signature) {
    if (!signature) {
        ZuLogger::LogError("[ZuUIL_CharacterDetail_Part_Signature.OnClickSignatureItem] signature is Null");
        return;
    }
    if (_selectView) _selectView->SetActive(false);
    // Opening from the select view starts on the enhance tab; SetData shows the view once that tab
    // is built.
    if (_detailView) _detailView->SetData(signature, ZuE_EnhanceType::ENHANCE);
}

void ZuUIL_CharacterDetail_Part_Signature::OnClickSignatureItem() {
    // A locked signature has nothing to open: the select view stays.
    ZuLogger::LogWarning("[ZuUIL_CharacterDetail_Part_Signature.OnClickSignatureItem] no signature of the character "
                         "is known yet; the select view stays");
}

// --- the template ---

namespace {

using dw::templates::Caption;
using dw::templates::Hit;
using dw::templates::Place;

// Base depth for the whole template. Content uses up to 3 above it, the lock 10 and 11, the
// tooltip 20 and 21; new content should stay below 10 to keep these layers apart.
constexpr int kSigDepth = 40;

// The optional child must be called "Label", because Init sets the button text through that name.
pf::SceneObject* SigButton(pf::SceneObject& parent, const char* name, float x, float y, bool labelled = false) {
    pf::SceneObject* button = Hit<pf::ui::Sprite>(parent, name, x, y, 160, 70, kSigDepth)->gameObject();
    if (labelled) Caption(*button, "Label", 0, 0, kSigDepth + 1);
    return button;
}

// Builds the children that ZuSignatureIcon::Init looks up. LockSprite and LevelLabel have to stay
// under "Level", as Init searches for them there, and the component is added once its children
// exist.
void SigIcon(pf::SceneObject& parent, const char* name, float x, float y) {
    pf::SceneObject* icon = Hit<pf::ui::Sprite>(parent, name, x, y, 140, 140, kSigDepth)->gameObject();
    Place(*icon, "CharacterTexture", 0, 0)->AddComponent<pf::ui::TextureWidget>()->SetDepth(kSigDepth + 1);
    Place(*icon, "CircleSprite", 0, 0)->AddComponent<pf::ui::Sprite>()->SetDepth(kSigDepth);
    Place(*icon, "FrameTexture", 0, 0)->AddComponent<pf::ui::TextureWidget>()->SetDepth(kSigDepth + 2);
    pf::SceneObject* level = Place(*icon, "Level", 40, -50);
    Place(*level, "LockSprite", 0, 0)->AddComponent<pf::ui::Sprite>()->SetDepth(kSigDepth + 3);
    Caption(*level, "LevelLabel", 0, 0, kSigDepth + 3);
    Caption(*icon, "TypeLabel", 0, 60, kSigDepth + 3);
    icon->AddComponent<ZuSignatureIcon>();
}

// The enhance and create views each get one under the same name; Init keeps them apart by
// searching inside each view.
void SigDnaIcon(pf::SceneObject& parent, float x, float y) {
    ZuUIL_Dna_Icon::Build(*Place(parent, "UIL_Dna_Icon", x, y), kSigDepth);
}

// The panel treats each child of AttributeTable as a row, so nothing else may be placed there.
// Three rows mean that at most three attribute texts are shown; another row name in this list is
// enough to show a fourth.
void SigInfo(pf::SceneObject& parent, const char* name, float x) {
    pf::SceneObject* info = Place(parent, name, x, -120);
    Caption(*info, "LevelLabel", 0, 60, kSigDepth);
    pf::SceneObject* table = Place(*info, "AttributeTable", 0, 0);
    table->AddComponent<pf::ui::Table>();
    for (const char* row : {"Row_0", "Row_1", "Row_2"}) {
        pf::SceneObject* line = Place(*table, row, 0, 0);
        Caption(*line, "SubjectLabel", -60, 0, kSigDepth);
        Caption(*line, "ValueLabel", 60, 0, kSigDepth);
    }
}

// Both labels share one position, with the selected one a depth higher. Init fills them by these
// two names.
void SigTab(pf::SceneObject& parent, const char* name, float x) {
    pf::SceneObject* tab = Hit<pf::ui::Sprite>(parent, name, x, 300, 200, 70, kSigDepth)->gameObject();
    pf::SceneObject* selected = Place(*tab, "Selected", 0, 0);
    selected->AddComponent<pf::ui::Label>()->SetDepth(kSigDepth + 2);
    Place(*tab, "UnSelected", 0, 0)->AddComponent<pf::ui::Label>()->SetDepth(kSigDepth + 1);
}

// Background and foreground have the same size, 400 by 30, so a full bar covers its background.
// The thumb has a collider of its own, and the three widgets are handed to the slider because it
// gets them as references, not by name.
void SigSlider(pf::SceneObject& parent) {
    pf::SceneObject* object = Place(parent, "CreateSlider", 0, -60);
    auto* background = Hit<pf::ui::Sprite>(*object, "Background", 0, 0, 400, 30, kSigDepth);
    auto* foreground = Place(*object, "Foreground", 0, 0)->AddComponent<pf::ui::Sprite>();
    foreground->SetDepth(kSigDepth + 1);
    foreground->SetDimensions(400, 30);
    pf::SceneObject* thumb = Place(*object, "Thumb", 0, 0);
    auto* thumbSprite = thumb->AddComponent<pf::ui::Sprite>();
    thumbSprite->SetDepth(kSigDepth + 2);
    thumb->AddComponent<pf::BoxCollider2D>();
    auto* slider = object->AddComponent<ZuUISlider>();
    slider->backgroundWidget = pf::Ref<pf::ui::Widget>(background);
    slider->foregroundWidget = pf::Ref<pf::ui::Widget>(foreground);
    slider->thumb = pf::Ref<pf::ui::Widget>(thumbSprite);
}

} // namespace

// Builds the object tree for the page. Each view's component is added after its children, and the
// page's own component last, so the parts to be looked up are there before the code that looks for
// them.
void ZuUIL_CharacterDetail_Part_Signature::BuildTemplate(pf::SceneObject& root) {
    pf::SceneObject* select = Place(root, "SelectSignatureView", 300, 0);
    Caption(*select, "AbilityLabel", -150, 250, kSigDepth);
    Caption(*select, "ContentLabel", 150, 250, kSigDepth);
    SigIcon(*select, "Signature_A_Type", -250, 100);
    SigIcon(*select, "Signature_B_Type", -80, 100);
    SigIcon(*select, "Signature_C_Type", 80, 100);
    SigIcon(*select, "Signature_D_Type", 250, 100);
    select->AddComponent<ZuSignatureSelectView>();

    pf::SceneObject* detail = Place(root, "SignatureDetailView", 300, 0);
    // The header's label comes first: the icons below carry labels of that name.
    Caption(*detail, "TypeLabel", 0, 380, kSigDepth);
    SigIcon(*detail, "SelectSignatureIcon", -250, 380);
    // Spans the middle of the view and sits above the tab content, so one overlay serves both
    // tabs; SetLock switches it and sets its text.
    pf::SceneObject* lock = Hit<pf::ui::Sprite>(*detail, "Lock", 0, 0, 700, 600, kSigDepth + 10)->gameObject();
    Caption(*lock, "Label", 0, 0, kSigDepth + 11);

    pf::SceneObject* enhance = Place(*detail, "EnhanceView", 0, 0);
    SigDnaIcon(*enhance, -250, 180);
    SigIcon(*enhance, "CurrentSignatureIcon", -150, 60);
    // The right-hand icon and panel are the ones filled with the next level, which gives a reading
    // order from current to upgraded.
    SigIcon(*enhance, "PrevSignatureIcon", 150, 60);
    Caption(*enhance, "SelectTypeLabel", 0, 200, kSigDepth);
    Caption(*enhance, "RequiredLabel", 0, -250, kSigDepth);
    SigInfo(*enhance, "CurrentInfo", -150);
    SigInfo(*enhance, "PrevInfo", 150);
    SigButton(*detail, "EnhanceButton", 0, -320, true);

    pf::SceneObject* create = Place(*detail, "CreateView", 0, 0);
    SigDnaIcon(*create, -250, 180);
    Caption(*create, "CreateTypeLabel", 0, 200, kSigDepth);
    Caption(*create, "AmountLabel", 0, 120, kSigDepth);
    Caption(*create, "NameLabel", 0, 60, kSigDepth);
    Caption(*create, "RequiredLabel", 0, -120, kSigDepth);
    SigSlider(*create);
    Caption(*create, "InfoLabel", 0, -180, kSigDepth);
    // Make, plus and minus buttons are children of CreateView and so appear and vanish with it.
    SigButton(*create, "CreateButton", 0, -320, true);
    SigButton(*create, "PlusButton", 260, -60);
    SigButton(*create, "MinusButton", -260, -60);

    SigButton(*detail, "NextCursor", 380, 0);
    SigButton(*detail, "PrevCursor", -380, 0);
    // The tooltip is itself the touch area that closes it, and it lies above the lock so it can be
    // read on a locked signature too.
    pf::SceneObject* tooltip = Hit<pf::ui::Sprite>(*detail, "TooltipObject", 0, 100, 500, 200, kSigDepth + 20)->gameObject();
    Caption(*tooltip, "Label", 0, 0, kSigDepth + 21);
    SigButton(*detail, "TooltipButton", 300, 380);
    SigTab(*detail, kSigTabEnhance, -110);
    SigTab(*detail, kSigTabCreate, 110);
    SigButton(*detail, "CloseButton", 380, 380);
    detail->AddComponent<ZuSignatureDetailView>();
    root.AddComponent<ZuUIL_CharacterDetail_Part_Signature>();
}
