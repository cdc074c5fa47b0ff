/*
 * Shows one perk page for editing and saves it when the player goes back. _OnCreate finds the
 * widgets and binds the buttons, then SetData stores the page and draws its main, special and two
 * normal sections. Drawing also sets the flags that decide whether a normal perk may be chosen and
 * whether the page may be saved. A click opens the selection popup, and WithChoice works out the
 * page that a chosen row leads to. The name changes only in the held page until _OnBack sends it,
 * and SavePerk returns to the perk part after the reply.
 */
#include "lobby/research/ZuUIL_Experiment_Perk_Edit.h"

#include <any>
#include <memory>

#include "core/app/ZuObjectFinder.h"
#include "core/text/LocalizationDB.h"
#include "core/ui/ZuUIInterfaces.h"
#include "core/ui/ZuUIManager.h"
#include "core/ui/ZuUIPopupManager.h"
#include "data/player/ZuPlayerInfo.h"
#include "data/tables/PerkDB.h"
#include "lobby/research/PerkPageRows.h"
#include "lobby/research/ResearchMark.h"
#include "lobby/research/ResearchWidgets.h"
#include "lobby/research/ZuUIL_Experiment.h"
#include "lobby/research/ZuUIL_ExperimentPart_Perk.h"
#include "lobby/research/ZuUIL_Experiment_Perk_Edit_Select_Popup.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Widget.h"
#include "ui/TemplateParts.h"
#include "ui/ZuUIG_BoxBase.h"
#include "ui/base/ZuUIButton.h"

namespace {

using PerkType = PerkDB::ZuE_PERK_TYPE;
using namespace dw::research;

constexpr pf::Color32 kNormalDescEmpty{0xE8, 0xE8, 0xE8, 0xFF};
constexpr pf::Color32 kNormalDescFilled{0xF6, 0xCA, 0x6C, 0xFF};

void ExperimentPerkEditShowBox(const char* key, ZuE_MESSAGE_BOX_TYPE type) {
    if (auto* box = ZuUIManager::Instance().p_messageBox<dw::IMessageBox>()) box->ShowMessageFromGameText(key, type, {});
}

void ShowFilled(const pf::Ref<pf::SceneObject>& empty, const pf::Ref<pf::SceneObject>& fill, bool filled) {
    if (empty) empty->SetActive(!filled);
    if (fill) fill->SetActive(filled);
}

void ResetScroll(const pf::Ref<pf::ui::ScrollView>& view) {
    if (view) view->ResetPosition();
}

std::string ExperimentPerkEditText(const char* key) { return LocalizationDB::Dynamic(key); }

// The type travels inside a std::any, which gives its value back only for the exact type stored.
// The popup therefore has to read it as PerkDB::ZuE_PERK_TYPE, not as an int.
void OpenSelection(PerkType type) {
    if (auto* popup = ZuUIPopupManager::Instance().p_perkSelect()) popup->SetData(std::any(type));
}

} // namespace

// Returns a changed copy and leaves the given page alone. The row's level decides which part of
// the page it fills; number, user number and name carry over, and a level of any other type gives
// an unchanged copy.
PerkApi::PerkPreset ZuUIL_Experiment_Perk_Edit::WithChoice(const PerkApi::PerkPreset& page, const PerkData& row) {
    PerkApi::PerkPreset next(page.num, page.userNum, page.name, page.category, page.baseFirst, page.baseSecond);
    switch (PerkDB::GetPerkType(row.level)) {
    case PerkType::Main:
        // A new main perk clears both normal ones. A page with category 2 and normals 201 and 202
        // becomes category 3 with 0 and 0 when a main row of category 3 is chosen.
        next.category = row.category;
        next.baseFirst = 0;
        next.baseSecond = 0;
        break;
    case PerkType::Normal_1:
        // Only this normal slot is replaced: choosing row 305 sets baseFirst to 305 and keeps
        // baseSecond.
        next.category = row.category;
        next.baseFirst = row.id;
        break;
    case PerkType::Normal_2:
        next.category = row.category;
        next.baseSecond = row.id;
        break;
    default: break;
    }
    return next;
}

void ZuUIL_Experiment_Perk_Edit::_OnCreate() {
    pf::SceneObject* root = gameObject();
    Find(root, "Label_CustomName", _customNameLabel);
    ZuUIButton::EventClick(root, "Button_Edit", [this] { OnClick_Btn_Edit(); });
    // "Empty", "Fill", "Label_Name" and "Sprite_Icon" occur in several sections, so each lookup
    // starts at its own section's object. A search from the root could find another section's
    // child.
    if (pf::SceneObject* main = ZuObjectFinder::FindChild(root, "Button_PerkIcon")) {
        _perkIconEmptyObj = ZuObjectFinder::FindChild(main, "Empty");
        _perkIconFillObj = ZuObjectFinder::FindChild(main, "Fill");
        ZuUIButton::EventClick(main, [this] { OnClick_Btn_PerkIconMain(); });
    }
    Find(root, "Label_PerkName", _perkIconNameLabel);
    Find(root, "Label_PerkDesc", _perkDescLabel);
    Find(root, "ScrollView_Desc", _perkIconDescScrollView);
    if (_perkIconDescScrollView) Find(_perkIconDescScrollView->gameObject(), "Label_Desc", _perkIconDescLabel);
    Find(root, "RightInfo", _rightInfoWidget);
    // Without "RightInfo" the special and normal sections are skipped, and their references stay
    // empty.
    pf::SceneObject* right = _rightInfoWidget ? _rightInfoWidget->gameObject() : nullptr;
    if (pf::SceneObject* special = right ? ZuObjectFinder::FindChild(right, "Perk_Special") : nullptr) {
        _perkIconSpecialEmptyObj = ZuObjectFinder::FindChild(special, "Empty");
        _perkIconSpecialFillObj = ZuObjectFinder::FindChild(special, "Fill");
        if (_perkIconSpecialFillObj) Find(_perkIconSpecialFillObj.Get(), "Sprite_Icon", _perkIconSpecialSprite);
        Find(special, "Sprite_Tag", _perkIconSpecialNameTagSprite);
        Find(special, "Label_Name", _perkIconSpeicalNameLabel);
        Find(special, "Label_Desc", _perkIconSpecialDescLabel);
        Find(special, "Label_Desc_Add", _perkIconSpecialDescFlavorLabel);
        ZuUIButton::EventClick(special, "Button_PerkIcon_Special", [this] { OnClick_Btn_PerkIconMain(); });
    }
    // Index 0 is the first normal perk and 1 the second. The widget arrays, the flags and
    // OpenNormal all use this same index.
    const char* normals[] = {"Perk_Normal_1", "Perk_Normal_2"};
    for (int i = 0; i < 2; ++i) {
        pf::SceneObject* normal = right ? ZuObjectFinder::FindChild(right, normals[i]) : nullptr;
        if (!normal) continue;
        _perkIconNormalEmptyObjs[i] = ZuObjectFinder::FindChild(normal, "Empty");
        _perkIconNormalFillObjs[i] = ZuObjectFinder::FindChild(normal, "Fill");
        if (_perkIconNormalFillObjs[i]) Find(_perkIconNormalFillObjs[i].Get(), "Sprite_Icon", _perkIconNormalSprites[i]);
        Find(normal, "Label_Name", _perkIconNormalNameLabels[i]);
        Find(normal, "ScrollView", _perkIconNormalDescScrollViews[i]);
        if (_perkIconNormalDescScrollViews[i])
            Find(_perkIconNormalDescScrollViews[i]->gameObject(), "Label", _perkIconNormalDescLabels[i]);
        ZuUIButton::EventClick(normal, "Button_Icon", [this, i] { OpenNormal(i); });
    }
    // The mark is created under the main icon's "Fill", so it is visible only while a main perk is
    // shown.
    if (_perkIconFillObj)
        _researchMak = pf::Ref<ResearchMark>(
            ZuUIManager::Instance().CreateUI<ResearchMark>(_perkIconFillObj.Get(), kMarkTemplate, true));
}

// A new page draws every section as empty and the right side at half opacity, without looking up
// any rows; its name is still shown. Each call redraws all sections, so nothing of the page shown
// before remains.
void ZuUIL_Experiment_Perk_Edit::SetData(bool isNew, const PerkApi::PerkPreset& perk) {
    _perk = perk;
    SetText(_customNameLabel, perk.GetName());
    const PerkPageRows rows = isNew ? PerkPageRows{} : FindPageRows(perk, "ZuUIL_Experiment_Perk_Edit");
    SetMain(rows.main);
    SetSpecial(rows.main);
    SetNormal(0, rows.first);
    SetNormal(1, rows.second);
    if (_rightInfoWidget) _rightInfoWidget->SetAlpha(isNew ? 0.5f : 1.f);
}

void ZuUIL_Experiment_Perk_Edit::SetMain(const PerkData* main) {
    // OpenNormal and _OnBack read this flag, so it has to be set on each draw, also when there is
    // no main perk.
    _isSetPerkMain = main != nullptr;
    ShowFilled(_perkIconEmptyObj, _perkIconFillObj, main != nullptr);
    ResetScroll(_perkIconDescScrollView);
    // ShowFilled has already switched on the mark's parent when a family animation starts. Without
    // a main perk the mark goes back to its resting animation.
    if (_researchMak)
        _researchMak->PlayAnimation(main ? ResearchMark::ForFamily(main->CategoryNumber())
                                         : ResearchMark::AnimationName::stay);
    SetText(_perkIconNameLabel, main ? main->GetPerkTitle_Main() : ExperimentPerkEditText("SB_PERK_01"));
    SetColor(_perkIconNameLabel, main ? main->GetPerkTitleColor() : kWhite);
    if (_perkIconNameLabel) {
        _perkIconNameLabel->SetEffectStyle(main ? pf::ui::LabelEffect::Outline8 : pf::ui::LabelEffect::None);
        _perkIconNameLabel->SetEffectColor(pf::Color::FromColor32(main ? main->GetPerkTitleOutLine8Color() : kWhite));
    }
    SetText(_perkDescLabel, main ? main->GetPerkFeaturedText_Main() : std::string("-"));
    SetText(_perkIconDescLabel, main ? main->GetPerkFlavorText_Main() : std::string("-"));
    if (_perkIconDescLabel) {
        // The lone "-" of an empty page is drawn large and centred; a real description uses size
        // 16 and starts at the top left, where scrolling begins.
        _perkIconDescLabel->SetFontSize(main ? 16 : 30);
        _perkIconDescLabel->SetPivot(main ? pf::ui::Pivot::TopLeft : pf::ui::Pivot::Center);
    }
}

// The special perk comes from the main row and is not chosen separately. That is why SetData
// passes the same row to both setters, and why the special icon opens the main selection.
void ZuUIL_Experiment_Perk_Edit::SetSpecial(const PerkData* main) {
    ShowFilled(_perkIconSpecialEmptyObj, _perkIconSpecialFillObj, main != nullptr);
    if (_perkIconSpecialSprite) {
        _perkIconSpecialSprite->SetEnabled(main != nullptr);
        if (main) _perkIconSpecialSprite->SetSpriteName(main->GetPerkIconName_Speical());
    }
    // The name tag and the description share the main perk's title colour, or white when there is
    // none.
    const pf::Color32 color = main ? main->GetPerkTitleColor() : kWhite;
    SetColor(_perkIconSpecialNameTagSprite, color);
    SetColor(_perkIconSpecialDescLabel, color);
    SetText(_perkIconSpeicalNameLabel, main ? main->GetPerkTitle_Special() : ExperimentPerkEditText("SB_PERK_15"));
    SetText(_perkIconSpecialDescLabel, main ? main->GetPerkDesc_Special() : ExperimentPerkEditText("SB_PERK_05"));
    SetText(_perkIconSpecialDescFlavorLabel, main ? main->GetPerkFlavorText_Special() : std::string{});
}

// The index picks the widgets and the fallback texts together: an empty slot 0 shows "SB_PERK_16"
// and "SB_PERK_03", an empty slot 1 "SB_PERK_17" and "SB_PERK_04".
void ZuUIL_Experiment_Perk_Edit::SetNormal(int i, const PerkData* row) {
    static const char* const emptyNames[] = {"SB_PERK_16", "SB_PERK_17"};
    static const char* const emptyDescs[] = {"SB_PERK_03", "SB_PERK_04"};
    _isSetPerkNormals[i] = row != nullptr;
    ShowFilled(_perkIconNormalEmptyObjs[i], _perkIconNormalFillObjs[i], row != nullptr);
    ResetScroll(_perkIconNormalDescScrollViews[i]);
    SetColor(_perkIconNormalDescLabels[i], row ? kNormalDescFilled : kNormalDescEmpty);
    // An empty slot keeps its last sprite name, which does not show because ShowFilled has
    // switched off the "Fill" that holds the icon.
    if (row && _perkIconNormalSprites[i]) _perkIconNormalSprites[i]->SetSpriteName(row->GetPerkIconName_Normal());
    SetText(_perkIconNormalNameLabels[i], row ? row->GetPerkTitle_Normal() : ExperimentPerkEditText(emptyNames[i]));
    SetText(_perkIconNormalDescLabels[i], row ? row->GetPerkDesc_Normal() : ExperimentPerkEditText(emptyDescs[i]));
}

void ZuUIL_Experiment_Perk_Edit::OnClick_Btn_PerkIconMain() { OpenSelection(PerkType::Main); }
void ZuUIL_Experiment_Perk_Edit::OnClick_Btn_PerkIconNormal1() { OpenNormal(0); }
void ZuUIL_Experiment_Perk_Edit::OnClick_Btn_PerkIconNormal2() { OpenNormal(1); }

// A normal perk can be chosen only once a main perk is drawn. Until then the click gives an error
// box and the popup stays closed.
void ZuUIL_Experiment_Perk_Edit::OpenNormal(int slot) {
    if (!_isSetPerkMain) {
        ExperimentPerkEditShowBox("SB_PERK_21", ZuE_MESSAGE_BOX_TYPE::ERROR_OK);
        return;
    }
    OpenSelection(slot == 0 ? PerkType::Normal_1 : PerkType::Normal_2);
}

void ZuUIL_Experiment_Perk_Edit::OnClick_Btn_Edit() {
    auto request = std::make_shared<ZuMessageBoxInfo_Input>();
    request->message = ExperimentPerkEditText("SB_PERK_09");
    request->type = ZuE_MESSAGE_BOX_TYPE::OK;
    request->textOK = "SB_PERK_11";
    // The box may answer after this screen is gone, so the callback holds a Ref and checks it
    // before use.
    pf::Ref<ZuUIL_Experiment_Perk_Edit> self(this);
    request->onChangeCallback = [self](const std::string& name) {
        if (self) self->ChangedCustomName(name);
    };
    if (auto* box = ZuUIManager::Instance().p_messageBox_input<ZuUIG_BoxBase>()) box->ShowMessage(request);
}

// Rebuilds the page with the new name and the same perks. Nothing is sent here: the name reaches
// the server with the rest of the page in _OnBack. The label shows what GetName() returns, as it
// does in SetData.
void ZuUIL_Experiment_Perk_Edit::ChangedCustomName(const std::string& name) {
    _perk = PerkApi::PerkPreset(_perk.num, _perk.userNum, name, _perk.category, _perk.baseFirst, _perk.baseSecond);
    SetText(_customNameLabel, _perk.GetName());
    ExperimentPerkEditShowBox("SB_PERK_23", ZuE_MESSAGE_BOX_TYPE::OK);
}

// Both paths return true and neither changes the scene here. With the main and first normal perk
// set but the second missing, the player gets a message and stays on the page, and nothing is
// sent.
bool ZuUIL_Experiment_Perk_Edit::_OnBack() {
    if (!_isSetPerkMain || !_isSetPerkNormals[0] || !_isSetPerkNormals[1]) {
        ExperimentPerkEditShowBox("SB_PERK_12", ZuE_MESSAGE_BOX_TYPE::OK);
        return true;
    }
    pf::Ref<ZuUIL_Experiment_Perk_Edit> self(this);
    // The reply works with the page as it was sent, even if _perk changes before it arrives.
    const PerkApi::PerkPreset saved = _perk;
    PerkApi::RequestPerkUpdate(saved, [self, saved](const PerkApi::PerkResult&) {
        if (self) self->SavePerk(saved);
    });
    return true;
}

void ZuUIL_Experiment_Perk_Edit::SavePerk(const PerkApi::PerkPreset& saved) {
    if (_researchMak) _researchMak->PlayAnimation(ResearchMark::AnimationName::stay);
    const ZuPlayerInfo* player = ZuPlayerInfo::Instance();
    ZuUIManager& ui = ZuUIManager::Instance();
    ZuUIL_Experiment* screen = ui.p_experimentUI();
    if (player && player->p_perkPresetList && screen && screen->p_partPerk()) {
        // The part is given the player's own entry with the saved number, not the copy that was
        // sent. If no entry has that number, wanted stays empty.
        std::optional<PerkApi::PerkPreset> wanted;
        for (const PerkApi::PerkPreset& page : *player->p_perkPresetList)
            if (page.num == saved.num) wanted = page;
        // The part gets its data before the scene changes to it. The change itself happens even
        // when the player, the list or the screen is missing, so a save always leaves this page.
        screen->p_partPerk()->SetData(*player->p_perkPresetList, wanted);
    }
    ui.ChangeScene(ZuE_UI_SCENE::L_Experiment, ZuE_UI_PART::L_Experiment_Perk);
}

void ZuUIL_Experiment_Perk_Edit::BuildTemplate(pf::SceneObject& root) {
    using namespace dw::templates;
    // Builds a button with "Empty" and a hidden "Fill" inside it, the state ShowFilled gives a
    // section without a perk. It returns the "Fill" so that the caller can add an icon to it.
    const auto icon = [](pf::SceneObject& parent, const char* name, float x, float y, int size) {
        auto* button = Hit<pf::ui::Sprite>(parent, name, x, y, size, size, 5);
        Place(*button->gameObject(), "Empty", 0, 0)->AddComponent<pf::ui::Sprite>()->SetDepth(6);
        pf::SceneObject* fill = Place(*button->gameObject(), "Fill", 0, 0);
        fill->SetActive(false);
        return fill;
    };
    const auto scroll = [](pf::SceneObject& parent, const char* name, const char* label, float x, float y) {
        pf::SceneObject* view = Place(parent, name, x, y);
        view->AddComponent<pf::ui::ScrollView>()->movement = pf::ui::ScrollView::Movement::Vertical;
        Caption(*view, label, 0, 0, 5);
    };
    Caption(root, "Label_CustomName", 0, 400, 5);
    Button(root, "Button_Edit", 300, 400, 5, false);
    // The research tutorial shows the main section ("LeftInfo", with the plus
    // of the empty icon and the texts under "Desc") and the other sections
    // ("Anchor_C") each as one copy, and marks the main icon's "Fill".
    pf::SceneObject* left = Place(root, "LeftInfo", -400, 0);
    // The helper returns the "Fill", so the button itself is reached through its parent; the plus
    // sign then goes into the button's "Empty".
    pf::SceneObject* mainIcon = icon(*left, "Button_PerkIcon", 0, 100, 200)->transform()->parent()->gameObject();
    Place(*ZuObjectFinder::FindChild(mainIcon, "Empty"), "Sprite_Plus", 0, 0)
        ->AddComponent<pf::ui::Sprite>()
        ->SetDepth(7);
    Caption(*left, "Label_PerkName", 0, -50, 5);
    pf::SceneObject* desc = Place(*left, "Desc", 0, -100);
    Caption(*desc, "Label_PerkDesc", 0, 0, 5);
    scroll(*desc, "ScrollView_Desc", "Label_Desc", 0, -100);
    pf::SceneObject* right = Place(*Place(root, "Anchor_C", 300, 0), "RightInfo", 0, 0);
    // _OnCreate looks for a Widget on "RightInfo" and reaches the whole right side through it, so
    // this component is needed for more than the fading.
    right->AddComponent<pf::ui::Widget>();
    pf::SceneObject* special = Place(*right, "Perk_Special", 0, 150);
    // Here "Empty" and "Fill" lie beside the button, not inside it as in the helper. The lookups
    // start at "Perk_Special" and find them there.
    Place(*special, "Empty", -100, 0)->AddComponent<pf::ui::Sprite>()->SetDepth(6);
    pf::SceneObject* specialFill = Place(*special, "Fill", -100, 0);
    Place(*specialFill, "Sprite_Icon", 0, 0)->AddComponent<pf::ui::Sprite>()->SetDepth(6);
    specialFill->SetActive(false);
    Hit<pf::ui::Sprite>(*special, "Button_PerkIcon_Special", -100, 0, 100, 100, 5);
    Place(*special, "Sprite_Tag", 50, 30)->AddComponent<pf::ui::Sprite>()->SetDepth(5);
    Caption(*special, "Label_Name", 50, 30, 6);
    Caption(*special, "Label_Desc", 50, 0, 5);
    Caption(*special, "Label_Desc_Add", 50, -30, 5);
    const char* normals[] = {"Perk_Normal_1", "Perk_Normal_2"};
    for (int i = 0; i < 2; ++i) {
        // The second normal section sits 150 below the first: y is 0, then -150.
        pf::SceneObject* normal = Place(*right, normals[i], 0, -150.f * i);
        pf::SceneObject* fill = icon(*normal, "Button_Icon", -100, 0, 100);
        Place(*fill, "Sprite_Icon", 0, 0)->AddComponent<pf::ui::Sprite>()->SetDepth(6);
        Caption(*normal, "Label_Name", 50, 30, 5);
        scroll(*normal, "ScrollView", "Label", 50, -20);
    }
    // The component is added last, when the children that _OnCreate looks up by name already
    // exist.
    root.AddComponent<ZuUIL_Experiment_Perk_Edit>();
}
