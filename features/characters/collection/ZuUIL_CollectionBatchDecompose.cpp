/*
 * Lets the player decompose character DNA, many entries at once from the batch view or one entry
 * through a popup with a slider. The ticks and amounts live in the screen's entries: a radio box
 * changes them through the screen, and UpdateBatchInfo here adds up what is ticked and enables the
 * decompose button. That button takes a copied list from the screen, asks for confirmation, sends
 * one request and clears the choice when the reply comes. The popup either hands its amount back
 * to the screen (batch entry) or sends a request itself (plain entry). Init has to run before the
 * batch view's other methods, since it finds the widgets and builds the radio boxes they use.
 */
#include "features/characters/collection/ZuUIL_CollectionBatchDecompose.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <utility>

#include "core/app/ZuObjectFinder.h"
#include "core/log/ZuLogger.h"
#include "core/text/LocalizationDB.h"
#include "core/text/StringUtil.h"
#include "core/ui/ZuUIInterfaces.h"
#include "core/ui/ZuUIManager.h"
#include "core/ui/ZuUIPopupManager.h"
#include "data/model/GoodsTexts.h"
#include "data/tables/SignatureDB.h"
#include "features/characters/collection/ZuUIL_Collection.h"
#include "features/characters/signature/SignatureApi.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Sprite.h"
#include "ui/TemplateParts.h"
#include "ui/ZuUIComponent.h"
#include "ui/base/ZuUIButton.h"
#include "ui/widgets/ZuUIL_Dna_Icon.h"
#include "ui/widgets/ZuUISlider.h"

using Duskwarden::Model::InvenGoods;
using SignatureType = ZuScript::GameDB::ZuE_SignatureType;

namespace {

// Runs parallel to kGrowthBoxes: Init walks this array and uses the same index for the box name,
// so both need the same length and order.
constexpr SignatureType kGrowthTypes[] = {SignatureType::A_GROWTH, SignatureType::B_GROWTH, SignatureType::C_GROWTH,
                                          SignatureType::D_GROWTH};
constexpr const char* kGrowthBoxes[] = {"A", "B", "C", "D"};

// Looked up on each use instead of being stored; the result can be null, so callers test it.
ZuUIL_Collection* Screen() { return ZuUIManager::Instance().p_collectionUI(); }

pf::ui::Label* LabelOf(pf::SceneObject* parent, std::string_view name) {
    return ZuObjectFinder::FindComponent<pf::ui::Label>(parent, name, false);
}

// A radio box of the template: a touchable dot box with its caption.
void RadioBoxTemplate(pf::SceneObject& parent, const char* name, float x, float y) {
    // ZuBatchRadioBox finds "Sprite_Dot" and the ZuUIButton on this object, and Init finds
    // "Label", so these names and the button component have to match what they look for.
    pf::SceneObject* box = dw::templates::Hit<pf::ui::Sprite>(parent, name, x, y, 100, 48, 21)->gameObject();
    dw::templates::Place(*box, "Sprite_Dot", -30, 0)->AddComponent<pf::ui::Sprite>()->SetDepth(22);
    dw::templates::Caption(*box, "Label", 10, 0, 22);
    box->AddComponent<ZuUIButton>();
}

} // namespace

// ---------------------------------------------------------------- radio box

ZuBatchRadioBox::ZuBatchRadioBox(pf::SceneObject* root, SignatureType type, Handler onClick)
    : _root(root), _bindSignatureType(type), _onClick(std::move(onClick)) {
    // Without a root the box stays inert: it has no mark, so it reads as off and SetCheckActive
    // does nothing.
    if (!root) return;
    _checkObject = pf::Ref<pf::SceneObject>(ZuObjectFinder::FindChild(root, "Sprite_Dot"));
    if (pf::SceneObject* mark = _checkObject.Get()) mark->SetActive(false);
    if (auto* button = root->GetComponent<ZuUIButton>())
        button->SetButtonUI([this] { OnClickRadioBox(); }, nullptr, ZuE_SOUND_FX_TYPE::UI_BTN);
}

// Flips the mark first, because the new state is what the screen is told. With A off, a tap turns
// its mark on, the screen ticks the A_GROWTH entries, and the view's handler then turns the other
// marks off. A second tap turns A off again and the screen unticks the entries, so having no box
// on is a valid state.
void ZuBatchRadioBox::OnClickRadioBox() {
    pf::SceneObject* mark = _checkObject.Get();
    if (!mark) {
        ZuLogger::LogError("_checkObject is Null");
        return;
    }
    mark->SetActive(!mark->ActiveSelf());
    if (ZuUIL_Collection* screen = Screen()) screen->UpdateBatchInfo(_bindSignatureType, mark->ActiveSelf());
    if (_onClick) _onClick(_bindSignatureType);
}

// Moves the mark without telling the screen or calling the handler, so OnSelectRadioBox can switch
// the other boxes off without changing the ticks just made.
void ZuBatchRadioBox::SetCheckActive(bool active) {
    if (pf::SceneObject* mark = _checkObject.Get()) mark->SetActive(active);
}

bool ZuBatchRadioBox::IsActiveRadioBox() const {
    const pf::SceneObject* mark = _checkObject.Get();
    return mark && mark->ActiveSelf();
}

// ---------------------------------------------------------------- batch view

void ZuUIL_CollectionBatchInfoView::BuildTemplate(pf::SceneObject& root) {
    using dw::templates::Button;
    using dw::templates::Caption;
    using dw::templates::Place;
    // Init finds these children by name, so the spelling, "Lable_" included, must be the same in
    // both places.
    Place(root, "Sprite_Icon", 0, 160)->AddComponent<pf::ui::Sprite>()->SetDepth(21);
    Caption(root, "Label_DNASample", 0, 90, 21);
    Caption(root, "Label_Number", 0, 50, 21);
    Caption(root, "Lable_Title", 0, 220, 21);
    Caption(root, "Lable_QuickSelect", 0, 0, 21);
    RadioBoxTemplate(root, "All", -120, -50);
    pf::SceneObject* growth = Place(root, "Grid_ABCD", -120, -110);
    // The grid sets the positions, which is why the four boxes below are placed at 0, 0. Two per
    // line gives two rows, and cells of 110 by 56 leave gaps of 10 and 8 around boxes of 100 by
    // 48.
    auto* grid = growth->AddComponent<pf::ui::Grid>();
    grid->cellWidth = 110.f;
    grid->cellHeight = 56.f;
    grid->maxPerLine = 2;
    grid->arrangement = pf::ui::Grid::Arrangement::Horizontal;
    for (const char* name : kGrowthBoxes) RadioBoxTemplate(*growth, name, 0, 0);
    Button(root, "BTN_Decompose", 0, -240, 21);
}

// Runs its body once, so the buttons are not wired twice. A child the template lacks is skipped,
// and the later methods test for it. The view is left inactive, so whoever needs it has to switch
// it on.
void ZuUIL_CollectionBatchInfoView::Init() {
    if (_isInit) return;
    _isInit = true;
    pf::SceneObject* go = gameObject();
    ZuObjectFinder::FindComponent(go, "Sprite_Icon", _iconSprite, false);
    ZuObjectFinder::FindComponent(go, "Label_DNASample", _nameLabel, false);
    ZuObjectFinder::FindComponent(go, "Label_Number", _createCountLabel, false);
    if (pf::SceneObject* button = ZuUIButton::EventClick(go, "BTN_Decompose", [this] { OnClickBatchDecompose(); })) {
        _decomposeButton = pf::Ref<ZuUIButton>(button->GetComponent<ZuUIButton>());
        if (pf::ui::Label* label = LabelOf(button, "Label"))
            label->SetText(LocalizationDB::Dynamic("MYBAG_ITEM_STATE_03"));
    }
    const auto select = [this](SignatureType type) { OnSelectRadioBox(type); };
    if (pf::SceneObject* all = ZuObjectFinder::FindChild(go, "All")) {
        // SignatureType::NONE stands for the "All" box here, in p_radioBox, in OnSelectRadioBox
        // and in the screen's UpdateBatchInfo; it is kept out of _radioBoxDic, which holds the
        // growth types.
        _allRadioBox = std::make_unique<ZuBatchRadioBox>(all, SignatureType::NONE, select);
        if (pf::ui::Label* label = LabelOf(all, "Label")) label->SetText(LocalizationDB::Dynamic("전체"));
    }
    if (pf::SceneObject* growth = ZuObjectFinder::FindChild(go, "Grid_ABCD")) {
        for (std::size_t i = 0; i < std::size(kGrowthTypes); ++i)
            if (pf::SceneObject* box = ZuObjectFinder::FindChild(growth, kGrowthBoxes[i]))
                _radioBoxDic[kGrowthTypes[i]] = std::make_unique<ZuBatchRadioBox>(box, kGrowthTypes[i], select);
    }
    go->SetActive(false);
    if (pf::ui::Label* quick = LabelOf(go, "Lable_QuickSelect"))
        quick->SetText(LocalizationDB::Dynamic("MYBAG_DNA_DECOMPOSITION_LABEL_01"));
    if (pf::ui::Label* title = LabelOf(go, "Lable_Title"))
        title->SetText(LocalizationDB::Dynamic("MYBAG_DNA_DECOMPOSITION_LABEL_02"));
}

// Returns null for a type that has no box, either because it is not one of the growth types or
// because the template had no child for it.
ZuBatchRadioBox* ZuUIL_CollectionBatchInfoView::p_radioBox(SignatureType type) const {
    if (type == SignatureType::NONE) return _allRadioBox.get();
    const auto found = _radioBoxDic.find(type);
    return found == _radioBoxDic.end() ? nullptr : found->second.get();
}

// Resets what the view shows and its total, but not the ticks of the screen's entries, nor whether
// the decompose button is enabled.
void ZuUIL_CollectionBatchInfoView::Clear() {
    if (_iconSprite) ZuUIComponent::SetSprite(_iconSprite.Get(), std::string(), false);
    if (_nameLabel) _nameLabel->SetText("");
    if (_createCountLabel) _createCountLabel->SetText("");
    _batchAmount = 0;
    if (_allRadioBox) _allRadioBox->Clear();
    for (auto& [type, box] : _radioBoxDic) box->Clear();
}

// Clears before checking the tab, so a wrong tab leaves an empty view and a log entry, not the
// data of the previous showing.
void ZuUIL_CollectionBatchInfoView::SetData(ZuE_TabSortType tab) {
    Clear();
    if (tab != ZuE_TabSortType::DNA_BATCH) {
        ZuLogger::LogError("Missing Sort Type || " + PfEnumTable(tab).ToString(tab));
        return;
    }
    if (_iconSprite) ZuUIComponent::SetSprite(_iconSprite.Get(), SAMPLE_SPRITE, false);
    if (_nameLabel) _nameLabel->SetText(LocalizationDB::Dynamic("GoodsName/DNA/DNA_SAMPLE"));
    // Nothing has been counted yet; UpdateBatchInfo enables the button once the total is above 0.
    if (_decomposeButton) _decomposeButton->Enable(false);
}

// Adds the decompose amounts of the ticked entries and skips null ones. Ticked entries of 3 and 2
// beside an unticked one of 5 show "+5".
void ZuUIL_CollectionBatchInfoView::UpdateBatchInfo(const std::vector<std::shared_ptr<ZuCollectionItemInfo>>& entries) {
    long long sum = 0;
    for (const auto& entry : entries)
        if (entry && entry->isBatchCheck) sum += entry->decomposeAmount;
    // The sum is built in 64 bits and capped to the int range: two ticked entries of 2,000,000,000
    // would overflow an int, but give 2,147,483,647 here.
    _batchAmount = static_cast<int>(std::min<long long>(sum, std::numeric_limits<int>::max()));
    if (_createCountLabel) _createCountLabel->SetText("+" + StringUtil::GetNumberToDigit(_batchAmount));
    if (_decomposeButton) _decomposeButton->Enable(_batchAmount > 0);
}

// Leaves at most the tapped box marked. For B_GROWTH the "All" mark and those of A, C and D go off
// while B keeps the state its tap gave it; for NONE no growth type matches, so the four growth
// marks go off and "All" is left alone.
void ZuUIL_CollectionBatchInfoView::OnSelectRadioBox(SignatureType signatureType) {
    if (signatureType != SignatureType::NONE && _allRadioBox) _allRadioBox->SetCheckActive(false);
    for (auto& [type, box] : _radioBoxDic)
        if (type != signatureType) box->SetCheckActive(false);
}

void ZuUIL_CollectionBatchInfoView::OnClickBatchDecompose() {
    // The gray state serves as the disabled flag, so a tap that arrives while the total is 0 ends
    // here.
    if (!_decomposeButton || _decomposeButton->IsGrayScale()) {
        ZuLogger::LogError("_decomposeButton is Not Enable. Wrong Interaction");
        return;
    }
    ZuUIL_Collection* screen = Screen();
    // The list is empty of value outside batch mode and can also hold no entries; both end below
    // without a question to the player.
    std::optional<std::vector<InvenGoods>> list = screen ? screen->GetBatchList() : std::nullopt;
    if (!list || list->empty()) {
        ZuLogger::LogTrace("ZuUIL_CollectionBatchInfoView", "OnClickBatchDecompose", "no DNA is chosen");
        return;
    }
    auto* box = ZuUIManager::Instance().p_messageBox<dw::IMessageBox>();
    if (!box) return;
    // The player's answer and the server's reply arrive later, when this view may be gone, so the
    // callbacks hold a Ref and test it instead of capturing this.
    pf::Ref<ZuUIL_CollectionBatchInfoView> self(this);
    box->ShowMessageFromGameText(
        "MYBAG_DNA_DECOMPOSITION_POPUP_03", ZuE_MESSAGE_BOX_TYPE::YES_NO,
        [self, list = std::move(*list)](ZuE_MESSAGE_BOX_CONFIRM_TYPE answer) {
            if (answer != ZuE_MESSAGE_BOX_CONFIRM_TYPE::OK) return;
            // The list was copied before the question was shown, so the request carries the
            // entries and amounts chosen at the tap, whatever is ticked since.
            SignatureApi::RequestBatchDecomposeCharacterDna(list, [self](const SignatureApi::SignatureResult&) {
                ZuUIL_CollectionBatchInfoView* view = self.Get();
                if (!view) return;
                if (ZuUIL_Collection* screen = Screen()) screen->ClearBatchInfo();
                if (view->_allRadioBox) view->_allRadioBox->Clear();
                for (auto& [type, radio] : view->_radioBoxDic) radio->Clear();
                const std::string sample = view->_nameLabel ? view->_nameLabel->Text() : std::string();
                if (auto* done = ZuUIManager::Instance().p_messageBox<dw::IMessageBox>())
                    done->ShowMessage(
                        LocalizationDB::StringFormat("MYBAG_DNA_DECOMPOSITION_POPUP_02", sample, view->_batchAmount),
                        LocalizationDB::Dynamic("MYBAG_DNA_DECOMPOSITION_POPUP_01"), ZuE_MESSAGE_BOX_TYPE::OK, {});
            });
        });
}

// ---------------------------------------------------------------- decompose popup

void ZuUIL_Collection_DecomposePopup::BuildTemplate(pf::SceneObject& root) {
    using dw::templates::Button;
    using dw::templates::Caption;
    using dw::templates::Hit;
    using dw::templates::Place;
    root.AddComponent<pf::ui::Panel>();
    ZuUIL_Dna_Icon::Build(*Place(root, "UIL_Dna_Icon", 0, 140), 21);
    Caption(root, "NameLabel", 0, 70, 21);
    pf::SceneObject* slider = Place(root, "DecomposeSlider", 0, 0);
    // Background and foreground have the same 400 by 24 size, with the foreground one depth higher
    // so that the filled part draws over the bar.
    auto* back = Hit<pf::ui::Sprite>(*slider, "Background", 0, 0, 400, 24, 21);
    auto* fore = Place(*slider, "Foreground", 0, 0)->AddComponent<pf::ui::Sprite>();
    fore->SetDimensions(400, 24);
    fore->SetDepth(22);
    Caption(*slider, "DecomposeCountLabel", 0, -40, 23);
    auto* bar = slider->AddComponent<ZuUISlider>();
    bar->backgroundWidget = pf::Ref<pf::ui::Widget>(back);
    bar->foregroundWidget = pf::Ref<pf::ui::Widget>(fore);
    Button(root, "MinusButton", -260, 0, 21, false);
    Button(root, "PlusButton", 260, 0, 21, false);
    Button(root, "DecomposeButton", 0, -120, 21);
    root.AddComponent<ZuUIL_Collection_DecomposePopup>();
}

// Finds the widgets and wires the controls; the text of the decompose button is left to _SetData,
// because it differs between a batch and a plain entry.
void ZuUIL_Collection_DecomposePopup::_OnCreate() {
    pf::SceneObject* go = gameObject();
    ZuObjectFinder::FindComponent(go, "UIL_Dna_Icon", _dnaIcon, false);
    ZuObjectFinder::FindComponent(go, "NameLabel", _nameLabel, false);
    if (ZuUISlider* slider = ZuObjectFinder::FindComponent(go, "DecomposeSlider", _decomposeSlider, false)) {
        slider->SetLabel("DecomposeCountLabel");
        // Both a drag by the player and AutoSetUI in SetAmount can arrive through this handler;
        // _pendingAmount tells OnChangeSlider which of them it is dealing with.
        slider->onChange.emplace_back(pf::ui::EventDelegate([this] { OnChangeSlider(); }));
    }
    // Steps on the press and ignores the release; acting on both would count one tap twice.
    ZuUIButton::EventPress(go, "PlusButton", [this](bool pressed) {
        if (pressed) OnPlusStep();
    });
    ZuUIButton::EventPress(go, "MinusButton", [this](bool pressed) {
        if (pressed) OnMinusStep();
    });
    if (pf::SceneObject* button = ZuUIButton::EventClick(go, "DecomposeButton", [this] { OnClickDecompose(); }))
        ZuObjectFinder::FindComponent(button, "Label", _buttonLabel, false);
}

// Has to run before SetAmount, which limits the amount by the goods bound here. Missing goods
// blank the name, while missing signature data leaves the icon as it was.
void ZuUIL_Collection_DecomposePopup::Bind(const ZuCollectionDecomposeInfo& info) {
    _bindGoods = info.goods;
    _bindSignatureData = info.signatureData;
    if (_dnaIcon && _bindSignatureData) _dnaIcon->SetData(_bindSignatureData);
    if (_nameLabel) _nameLabel->SetText(_bindGoods ? GoodsTexts::GetName(*_bindGoods) : std::string());
}

void ZuUIL_Collection_DecomposePopup::_SetData(const std::any& data) {
    // The most derived kind first: a batch entry is also a plain one.
    std::shared_ptr<const ZuCollectionDecomposeInfo> info;
    // std::any_cast matches the exact stored type and does not convert to a base, so the pointer
    // and value forms of both kinds each need their own test. A value is copied into a shared
    // object of its own kind, which keeps the batch part.
    if (const auto* batch = std::any_cast<std::shared_ptr<ZuCollectionBatchDecomposeInfo>>(&data)) info = *batch;
    else if (const auto* plain = std::any_cast<std::shared_ptr<ZuCollectionDecomposeInfo>>(&data)) info = *plain;
    else if (const auto* batchValue = std::any_cast<ZuCollectionBatchDecomposeInfo>(&data))
        info = std::make_shared<ZuCollectionBatchDecomposeInfo>(*batchValue);
    else if (const auto* plainValue = std::any_cast<ZuCollectionDecomposeInfo>(&data))
        info = std::make_shared<ZuCollectionDecomposeInfo>(*plainValue);
    // Data of another type, or a null pointer, changes nothing in the popup.
    if (!info) return;

    Bind(*info);
    // Asks the object and not the pointer it came in, so a batch entry passed through a pointer to
    // the plain kind is still treated as batch.
    if (const auto* batch = dynamic_cast<const ZuCollectionBatchDecomposeInfo*>(info.get())) {
        // Set before SetAmount, because OnChangeSlider reads it to decide whether the amount may
        // be 0.
        _isBatch = true;
        _decomposeDnaAmount = static_cast<float>(batch->decomposeAmount);
        if (_buttonLabel) _buttonLabel->SetText(LocalizationDB::Dynamic("확인"));
        SetAmount(batch->decomposeAmount);
        return;
    }
    _isBatch = false;
    _decomposeDnaAmount = 0.f;
    if (_buttonLabel) _buttonLabel->SetText(LocalizationDB::Dynamic("MYBAG_ITEM_STATE_03"));
    SetAmount(0);
}

int ZuUIL_Collection_DecomposePopup::OwnedAmount() const { return _bindGoods ? _bindGoods->amount : 0; }

// Sets an exact count, limited to 0 up to the owned amount. With 7 owned, asking for 3 stores 3 as
// pending and moves the slider to 3 of 7; OnChangeSlider then takes the stored 3 and not the
// fraction.
void ZuUIL_Collection_DecomposePopup::SetAmount(int amount) {
    ZuUISlider* slider = _decomposeSlider.Get();
    const int owned = OwnedAmount();
    // With nothing owned there is no fraction to set and the amount becomes 0; with goods but no
    // slider, a batch entry falls back to 1 and a plain one to 0.
    if (!slider || owned <= 0) {
        _decomposeDnaAmount = _isBatch && owned > 0 ? 1.f : 0.f;
        return;
    }
    // The steps and openings name an exact count: the slider's single-
    // precision fraction times the owned amount may fall a hair below it,
    // and truncating that would lose one.
    _pendingAmount = std::clamp(amount, 0, owned);
    // The pending amount must be stored before this call, since the slider may run OnChangeSlider
    // from inside it. That handler empties _pendingAmount, so a value still there afterwards means
    // that nobody was notified.
    slider->AutoSetUI(static_cast<float>(*_pendingAmount), static_cast<float>(owned));
    // An unchanged value notifies nobody: show the amount all the same.
    if (_pendingAmount) OnChangeSlider();
}

// Turns the slider's state into the chosen amount and its label. A pending amount is used once and
// dropped, so that the next drag is read from the slider again.
void ZuUIL_Collection_DecomposePopup::OnChangeSlider() {
    const int owned = OwnedAmount();
    if (!_bindGoods) {
        _decomposeDnaAmount = 0.f;
        _pendingAmount.reset();
        return;
    }
    int amount = 0;
    if (_pendingAmount) {
        amount = *_pendingAmount;
        _pendingAmount.reset();
    } else if (_decomposeSlider) {
        // A drag is rounded down: with 7 owned, a slider value of 0.5 gives 3.5 and so 3.
        amount = static_cast<int>(_decomposeSlider->Value() * static_cast<float>(owned));
    }
    // A batch entry keeps at least 1. Pressing minus at 1 asks SetAmount for 0, and the amount
    // comes back here as 1.
    if (_isBatch && amount < 1) amount = 1;
    _decomposeDnaAmount = static_cast<float>(amount);
    if (_decomposeSlider)
        _decomposeSlider->SetLabelText(StringUtil::GetNumberToDigit(amount) + " / " +
                                       StringUtil::GetNumberToDigit(owned));
}

// Steps from the whole amount shown, not from the slider's fraction: with 7 owned and the slider
// dragged to 0.5, the label reads 3 and one press gives 4.
void ZuUIL_Collection_DecomposePopup::OnPlusStep() {
    const int amount = static_cast<int>(_decomposeDnaAmount);
    if (_bindGoods && amount < OwnedAmount()) SetAmount(amount + 1);
}

void ZuUIL_Collection_DecomposePopup::OnMinusStep() {
    const int amount = static_cast<int>(_decomposeDnaAmount);
    if (_bindGoods && amount > 0) SetAmount(amount - 1);
}

// Both kinds need the goods and the signature data, though a batch entry hands only the goods and
// the amount to the screen.
void ZuUIL_Collection_DecomposePopup::OnClickDecompose() {
    if (!_bindGoods || !_bindSignatureData) {
        ZuLogger::LogError("_bindGoods or _bindSignatureData is Null");
        return;
    }
    const int amount = static_cast<int>(_decomposeDnaAmount);
    if (_isBatch) {
        // Passes on the same goods pointer the popup was opened with, and does so before Close,
        // because _Close lets go of the goods.
        if (ZuUIL_Collection* screen = Screen()) screen->UpdateBatchInfo(_bindGoods.get(), amount);
        Close();
        return;
    }
    // A plain entry opens at 0, so a tap before an amount is chosen sends nothing and leaves the
    // popup open.
    if (amount <= 0) return;
    pf::Ref<ZuUIL_Collection_DecomposePopup> self(this);
    SignatureApi::RequestDecomposeCharacterDna(*_bindSignatureData, amount,
                                               [self](const SignatureApi::SignatureResult&) {
                                                   // The popup stays open until the reply comes and may
                                                   // be gone by then, hence the test of the Ref.
                                                   if (ZuUIL_Collection_DecomposePopup* popup = self.Get())
                                                       popup->Close();
                                               });
}

// Drops the state of this opening so that the next one does not inherit its goods, mode or pending
// amount. The slider is not reset, so the next opening may set the value it already has, a case
// SetAmount handles.
void ZuUIL_Collection_DecomposePopup::_Close() {
    _decomposeDnaAmount = 0.f;
    _isBatch = false;
    _bindGoods.reset();
    _bindSignatureData = nullptr;
    _pendingAmount.reset();
}
