/*
 * Plays the perk-set lesson as a chain of steps, in which a step shows copies of lobby controls,
 * speaks its lines and names its successor in the callback of a press or of the last message.
 * Changes to the game go through the lobby role, the popup manager or the perk request, so a copy
 * is there to be looked at and pressed. A step that cannot get its object returns without naming a
 * successor, because the failed lookup or Abandon has already ended the tutorial as completed. The
 * two template popups wait hidden from _Awake on and are moved under the step object when their
 * turn comes. The chain closes in the routine Step_21, whose last message carries Finish.
 */
#include "tutorial/scripted/ZuTutorialUI_Research.h"

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "core/app/Roles.h"
#include "core/app/ZuObjectFinder.h"
#include "core/log/ZuLogger.h"
#include "core/text/LocalizationDB.h"
#include "core/ui/ZuUIManager.h"
#include "core/ui/ZuUIPopupManager.h"
#include "data/player/ZuPlayerInfo.h"
#include "data/tables/GameDB.h"
#include "data/tables/PerkDB.h"
#include "data/tables/ProductDB.h"
#include "platform/engine/BoxCollider.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Wait.h"
#include "platform/lib/Format.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Sprite.h"
#include "tutorial/scripted/TutorialLobbyScreens.h"
#include "ui/ZuUIPopup.h"
#include "ui/base/ZuUIButton.h"
#include "ui/widgets/ZuUIScrollViewItem.h"

using Self = ZuTutorialUI_Research;

namespace {

// The collider has the sprite's size, so the whole drawn face takes the touch. The label is a
// child of the button, which lets SetLabel find it by name from the button alone.
pf::SceneObject* TemplateButton(pf::SceneObject& parent, const char* name, const char* labelName) {
    pf::SceneObject* button = pf::CreateChild(parent, name, pf::TemplateRoot::UI);
    button->AddComponent<pf::ui::Sprite>()->SetDimensions(240, 80);
    button->AddComponent<pf::BoxCollider>()->SetSize(pf::Vector3(240.f, 80.f, 0.f));
    pf::CreateChild(*button, labelName, pf::TemplateRoot::UI)->AddComponent<pf::ui::Label>();
    return button;
}

// Each popup draws in a panel of its own, so that when a step shows it the
// tutorial can lift it above its full-screen touch background: without it
// the popup's button lies under the background and takes no finger.
pf::SceneObject* TemplatePopup(pf::SceneObject& root, const char* name, const char* button, const char* label) {
    pf::SceneObject* popup = pf::CreateChild(root, name, pf::TemplateRoot::UI);
    popup->AddComponent<pf::ui::Panel>();
    popup->AddComponent<pf::ui::Sprite>()->SetDimensions(640, 360);
    TemplateButton(*popup, button, label)->transform()->SetLocalPosition({0.f, -110.f, 0.f});
    // Both popups carry a child of this name, so a search for it has to start at the popup and not
    // at the template's root.
    pf::CreateChild(*popup, "Label_Message", pf::TemplateRoot::UI)->AddComponent<pf::ui::Label>();
    return popup;
}

// A missing child or label is passed over without a log: the text is not worth ending the tutorial
// for.
void SetLabel(pf::SceneObject* parent, const char* name, std::string text) {
    pf::SceneObject* object = ZuObjectFinder::FindChild(parent, name);
    if (auto* label = object ? object->GetComponent<pf::ui::Label>() : nullptr) label->SetText(std::move(text));
}

// A null popup gives null, as dynamic_cast passes null through, so the manager's answer can be
// handed in unchecked.
pf::SceneObject* ObjectOf(dw::IUIPopup* popup) {
    auto* component = dynamic_cast<ZuUIPopup*>(popup);
    return component ? component->gameObject() : nullptr;
}

constexpr const char* kPerkChoicePopup = "UIL_Experiment_Perk_Edit_Select_Popup";

} // namespace

// The popup manager names its instances after the template with "(Clone)":
// the shown perk choice popup is taken from the manager, and only without it
// by its name.
pf::SceneObject* ZuTutorialUI_Research::PerkChoicePopup() {
    // The manager may hold an instance that is hidden, so only one active in the hierarchy is
    // taken. Otherwise the search by name decides, and its miss ends the tutorial.
    pf::SceneObject* popup = ObjectOf(ZuUIPopupManager::Instance().p_perkSelect<ZuUIPopup>());
    if (popup && popup->ActiveInHierarchy()) return popup;
    return FindUI(nullptr, kPerkChoicePopup);
}

namespace {

} // namespace

void ZuTutorialUI_Research::BuildTemplate(pf::SceneObject& root) {
    root.AddComponent<pf::ui::Panel>();
    TemplatePopup(root, "PurchasePopup", "Button_Purchase", "Label_Button");
    TemplatePopup(root, "MessageBoxPopup", "BTN_OK", "Label");
    pf::CreateChild(root, "Sprite_Mark", pf::TemplateRoot::UI)->AddComponent<pf::ui::Sprite>()->SetDimensions(48, 48);
    pf::CreateChild(root, "StepObject", pf::TemplateRoot::UI);
    // Last: the component wakes once its children exist.
    root.AddComponent<ZuTutorialUI_Research>();
}

// Line("scene1_1_1") asks for the key "Tutorial_Research_Perk_scene1_1_1". The callback runs when
// that line shows, so steps hang Pin or Release on the last line the player must read before
// pressing.
MessageInfo ZuTutorialUI_Research::Line(const std::string& ending, Callback onShow) {
    return MessageInfo("Tutorial_Research_Perk_" + ending, kSpeakerKey, kSpeakerFace, std::move(onShow));
}

void ZuTutorialUI_Research::_Awake() {
    pf::SceneObject* root = gameObject();
    _goPurchasePopup = pf::Ref<pf::SceneObject>(ZuObjectFinder::FindChild(root, "PurchasePopup"));
    _goMessagePopup = pf::Ref<pf::SceneObject>(ZuObjectFinder::FindChild(root, "MessageBoxPopup"));
    if (pf::SceneObject* mark = ZuObjectFinder::FindChild(root, "Sprite_Mark"))
        _sprMark = pf::Ref<pf::ui::Sprite>(mark->GetComponent<pf::ui::Sprite>());
    for (pf::SceneObject* part : {_goPurchasePopup.Get(), _goMessagePopup.Get()})
        if (part) part->SetActive(false);
    if (_sprMark) _sprMark->gameObject()->SetActive(false);
    pf::Ref<ZuTutorialUI> self(this);
    // The start callback holds a Ref and not a bare this, so a tutorial destroyed before the start
    // makes the cast null and nothing runs.
    SetStartFunc(
        [self] {
            if (auto* research = dynamic_cast<Self*>(self.Get())) research->_Step_1();
        },
        nullptr, 0.f);
}

// Without player data the tutorial is passed over too. Steps that read the player later still test
// for null, since this check holds only for the moment it is made.
bool ZuTutorialUI_Research::_SkipCondition() {
    const ZuPlayerInfo* player = ZuPlayerInfo::Instance();
    return !player || !player->p_isDefaultPerk;
}

// --- helpers ---

void ZuTutorialUI_Research::ShowNavigationBar() {
    // The role is asked for directly and not through LobbyScreens, which would end the tutorial
    // when there is none. The bar is only scenery here, so its absence is let pass.
    auto* screens = dw::RoleOf<dw::TutorialLobbyScreens>();
    if (pf::SceneObject* bar = screens ? screens->NavigationBar() : nullptr) FocusUI(bar, true);
}

// Used before and after the perks are filled in, by _Step_7_1 and _Step_12. False means that the
// tutorial has already ended and the caller must only return; a missing mark does not count as
// failure.
bool ZuTutorialUI_Research::ShowEditorWithMark() {
    pf::SceneObject* editor = ScreenObject(ZuE_UI_SCENE::L_Experiment_Perk_Edit);
    if (!editor) return false;
    pf::SceneObject* copy = FocusUI(editor, true);
    pf::SceneObject* fill = FindUnder(copy, "Fill");
    if (!fill) return false;
    if (_sprMark) {
        pf::SceneObject* mark = _sprMark->gameObject();
        mark->transform()->SetParent(fill->transform(), false);
        // Set after the parent, because the offset of 10 is measured from "Fill" in the copy.
        mark->transform()->SetLocalPosition({0.f, 10.f, 0.f});
        mark->SetActive(true);
    }
    ShowNavigationBar();
    return true;
}

// Each lookup takes the result of the one before, and FindUnder accepts a null root, so a miss at
// either level comes out as null here. The copy takes no touch until a caller adds a button to it.
pf::SceneObject* ZuTutorialUI_Research::ShowSlot(const char* slot) {
    pf::SceneObject* anchor = FindUnder(ScreenObject(ZuE_UI_SCENE::L_Experiment_Perk_Edit), "Anchor_C");
    pf::SceneObject* source = FindUnder(anchor, slot);
    return source ? FocusUI(source, true) : nullptr;
}

// The number and the slot name must mean the same slot: the name picks what the player sees, the
// number picks which choice opens. The icon is looked up twice, once in the copy for the arrow and
// the press, once in the real editor as the source that AddButtonUI needs.
void ZuTutorialUI_Research::FocusNormalSlot(const char* slot, int which, void (Self::*next)(), bool pinnedMessage) {
    pf::SceneObject* copy = ShowSlot(slot);
    pf::SceneObject* copyIcon = FindUnder(copy, "Button_Icon");
    pf::SceneObject* anchor = FindUnder(ScreenObject(ZuE_UI_SCENE::L_Experiment_Perk_Edit), "Anchor_C");
    pf::SceneObject* sourceIcon = FindUnder(FindUnder(anchor, slot), "Button_Icon");
    if (!copyIcon || !sourceIcon) return;
    LocateGuideArrow(copyIcon, E_DIRECTION::Top, 0.f, 0.f);
    // The cast down to this class holds because Guarded hands back the same tutorial that made the
    // callback.
    AddButtonUI(copyIcon, sourceIcon, Guarded([which, next](ZuTutorialUI_LobbyGuide& self) {
                    auto& research = static_cast<Self&>(self);
                    dw::TutorialLobbyScreens* screens = research.LobbyScreens();
                    if (!screens) return;
                    // On failure the return comes before GoTo, so no step is scheduled on a
                    // tutorial that has just ended.
                    if (!screens->OpenNormalPerkChoice(which)) {
                        research.Abandon("the perk editor is not loaded");
                        return;
                    }
                    research.GoTo(next, 0.3f);
                }),
                true);
    if (!pinnedMessage) return;
    if (ZuTutorialUI_Dialogue* box = p_messageBox()) {
        Say({Line("scene5_4_1", Pin())});
        // Say puts the box at its default side, the bottom, so the place above the slot is set
        // after it.
        box->SetPostionTarget(copy, E_DIRECTION::Top, 0.f, 100.f);
    }
}

// The choice popup must already be open, which the press in FocusNormalSlot sees to 0.3 s earlier.
// If the popup is gone, PerkChoicePopup ends the tutorial and the null runs through FindUnder to
// the return below.
void ZuTutorialUI_Research::FocusFirstPerkRow(void (Self::*next)()) {
    pf::SceneObject* row = FindUnder(PerkChoicePopup(), "UIL_Experiment_Perk_Edit_Select_Item");
    if (!row) return;
    if (!FocusUI(row, Then(next, 0.3f), E_DIRECTION::Top, 0.f, 0.f)) return;
    // After the copy: the source row is the one its click chooses, and the
    // player must be able to choose it whatever the data says.
    dw::TutorialLobbyScreens* screens = LobbyScreens();
    if (screens && !screens->UnlockPerkRow(*row)) Abandon("the row is no perk row");
}

// Accepts null so that a caller can pass a FindUI result straight in; that search has then already
// ended the tutorial.
void ZuTutorialUI_Research::FocusBack(pf::SceneObject* back, void (Self::*next)(), float delay) {
    if (!back) return;
    // Focused without an arrow, because the arrow needs the offset given in the separate call
    // below.
    pf::SceneObject* copy = FocusUI(back, Guarded([next, delay](ZuTutorialUI_LobbyGuide& self) {
                                        self.TutorialOnBack();
                                        self.GoTo(next, delay);
                                    }),
                                    E_DIRECTION::None);
    if (copy) LocateGuideArrow(copy, E_DIRECTION::BottomRight, 20.f, -20.f);
}

// --- the steps ---

void ZuTutorialUI_Research::_Step_1() {
    // The copy cannot be pressed until the third line runs Release. No arrow is asked for here,
    // since the step needs the arrow object that LocateGuideArrow returns to place the speech box
    // 50 above it.
    pf::SceneObject* copy = FocusHeld(FindUI(nullptr, "BTN_Experiment"), Then(&Self::_Step_2_1, 0.3f),
                                      E_DIRECTION::None, 0.f, 0.f);
    if (!copy) return;
    pf::SceneObject* arrow = LocateGuideArrow(copy, E_DIRECTION::Top, 0.f, 0.f);
    Say({Line("scene1_1_1"), Line("scene1_1_2"), Line("scene1_1_3", Release())});
    if (ZuTutorialUI_Dialogue* box = p_messageBox()) box->SetPostionTarget(arrow, E_DIRECTION::Top, 0.f, 50.f);
}

void ZuTutorialUI_Research::_Step_2_1() {
    pf::SceneObject* research = ScreenObject(ZuE_UI_SCENE::L_Experiment);
    if (!research) return;
    FocusUI(research, true);
    ShowNavigationBar();
    // The end callback calls _Step_2_2 directly, without NextStep and its delay.
    Say({Line("scene2_1_1"), Line("scene2_1_2"), Line("scene2_1_3")},
        Guarded([](ZuTutorialUI_LobbyGuide& self) { static_cast<Self&>(self)._Step_2_2(); }), E_DIRECTION::BottomLeft);
}

void ZuTutorialUI_Research::_Step_2_2() {
    // A step entered by a direct call has to clear the former copies itself, as _Step_6_2,
    // _Step_7_2 and _Step_8_2 also do. Steps entered through GoTo do not.
    FocusUIAllHide();
    dw::TutorialLobbyScreens* screens = LobbyScreens();
    if (!screens) return;
    pf::SceneObject* part = screens->PerkSetPart();
    // Checked before FindUI because a null root there means a search without a root, as _Step_1
    // uses it, and a foreign "Item_01" could be taken.
    if (!part) {
        Abandon("the research screen has no perk-set part");
        return;
    }
    pf::SceneObject* item = FindUI(part, "Item_01");
    if (!item) return;
    pf::SceneObject* copy = FocusUI(item, true);
    // Only the tutorial's purchase popup: the part's own add-set flow stays shut.
    AddButtonUI(copy, item, Then(&Self::_Step_3, 0.f), true);
    pf::SceneObject* arrow = LocateGuideArrow(copy, E_DIRECTION::Bottom, 0.f, 0.f);
    Say({Line("scene2_2_1", Pin())});
    if (ZuTutorialUI_Dialogue* box = p_messageBox()) box->SetPostionTarget(arrow, E_DIRECTION::Bottom, 0.f, -40.f);
}

void ZuTutorialUI_Research::_Step_3() {
    pf::SceneObject* popup = _goPurchasePopup.Get();
    dw::TutorialLobbyScreens* screens = LobbyScreens();
    if (!screens) return;
    if (!popup || !p_goStep()) {
        Abandon("the template has no purchase popup");
        return;
    }
    // The popup itself is moved, not a copy of it, so _goPurchasePopup still refers to what the
    // player sees and OnPerkSetBought can hide it through that reference.
    popup->transform()->SetParent(p_goStep()->transform(), false);
    popup->SetActive(true);
    SetPanelDepth(popup);
    // The press and the reply each hold a Ref. The reply arrives whenever the server answers, and
    // if the tutorial is gone by then the cast gives null and the reply is dropped.
    pf::SceneObject* button = ZuUIButton::EventClick(popup, "Button_Purchase", [self = pf::Ref<ZuTutorialUI>(this)] {
        if (!self) return;
        // A failed request is logged by the request itself and never calls
        // back: the popup stays and a further press asks again.
        PerkApi::RequestAddNewPerk([self](const PerkApi::PerkResult&) {
            if (auto* research = dynamic_cast<Self*>(self.Get())) research->OnPerkSetBought();
        });
    });
    // The price of the next set: "PPE" and the number of sets the player has.
    const std::string productId = pf::Format("PPE{0:000}", screens->ListedPerkSetCount());
    // With 3 listed sets the id is "PPE003". Without a product table or a product of that id the
    // price label keeps its text and the purchase can still be made.
    const ProductDB* products = GameDB::product();
    // nearbyint rounds halves to even in the default mode, so 2.5 shows as 2 and 3.5 as 4; the
    // cast then leaves a number without decimals.
    if (const Duskwarden::Model::Product* product = products ? products->Find(productId) : nullptr)
        SetLabel(button, "Label_Button", pf::Format("{0}", static_cast<long long>(std::nearbyint(product->price))));
    SetLabel(popup, "Label_Message", LocalizationDB::Dynamic("SB_PERK_20"));
    if (button) LocateGuideArrow(button, E_DIRECTION::Top, 0.f, 15.f);
}

void ZuTutorialUI_Research::OnPerkSetBought() {
    // Reached only from the request's reply, so the purchase popup stays up while the request is
    // under way and gives place to the message popup here.
    if (_goPurchasePopup) _goPurchasePopup->SetActive(false);
    pf::SceneObject* popup = _goMessagePopup.Get();
    if (!popup || !p_goStep()) {
        Abandon("the template has no message popup");
        return;
    }
    popup->transform()->SetParent(p_goStep()->transform(), false);
    popup->SetActive(true);
    SetPanelDepth(popup);
    pf::SceneObject* ok = ZuUIButton::EventClick(popup, "BTN_OK", [self = pf::Ref<ZuTutorialUI>(this)] {
        if (auto* research = dynamic_cast<Self*>(self.Get())) research->OnPurchaseOk();
    });
    // The Korean strings are lookup keys, just as "SB_PERK_20" is in _Step_3. Changing their
    // spelling changes which entry is found.
    SetLabel(popup, "Label_Message", LocalizationDB::Dynamic("상품 구매 성공"));
    SetLabel(ok, "Label", LocalizationDB::Dynamic("확인"));
    if (ok) LocateGuideArrow(ok, E_DIRECTION::Top, 0.f, 15.f);
}

void ZuTutorialUI_Research::OnPurchaseOk() {
    dw::TutorialLobbyScreens* screens = LobbyScreens();
    if (!screens) return;
    // Must succeed before _Step_4 is scheduled: that step and those after it work on the editor,
    // which this call opens on the new set.
    if (!screens->ListPerkSetsAndEditNew()) {
        Abandon("the research screen is not loaded");
        return;
    }
    GoTo(&Self::_Step_4, 0.3f);
    if (_goMessagePopup) _goMessagePopup->SetActive(false);
}

void ZuTutorialUI_Research::_Step_4() {
    pf::SceneObject* editor = ScreenObject(ZuE_UI_SCENE::L_Experiment_Perk_Edit);
    if (!editor) return;
    FocusUI(editor, true);
    ShowNavigationBar();
    Say({Line("scene3_1_1")}, Then(&Self::_Step_5, 0.f), E_DIRECTION::BottomLeft);
}

void ZuTutorialUI_Research::_Step_5() {
    pf::SceneObject* source = FindUnder(ScreenObject(ZuE_UI_SCENE::L_Experiment_Perk_Edit), "LeftInfo");
    if (!source) return;
    pf::SceneObject* sourceIcon = FindUI(source, "Button_PerkIcon");
    // The second search is left out when the first has failed, since the tutorial has ended by
    // then. All parts of the real screen are checked before anything is copied.
    pf::SceneObject* desc = sourceIcon ? FindUI(source, "Desc") : nullptr;
    if (!desc) return;
    pf::SceneObject* copy = FocusUI(source, true);
    pf::SceneObject* copyIcon = FindUnder(copy, "Button_PerkIcon");
    pf::SceneObject* plus = FindUnder(copyIcon, "Sprite_Plus");
    if (!plus) return;
    AddButtonUI(copyIcon, sourceIcon, Guarded([](ZuTutorialUI_LobbyGuide& self) {
                    auto* popup = ZuUIPopupManager::Instance().p_perkSelect<ZuUIPopup>();
                    if (!popup) {
                        self.Abandon("the perk choice popup does not load");
                        return;
                    }
                    // std::any keeps the exact type, so the value must be passed as this enum; a
                    // plain integer would not match a cast to it. The later normal perk slots open
                    // their choice through OpenNormalPerkChoice instead.
                    popup->SetData(std::any(PerkDB::ZuE_PERK_TYPE::Main));
                    self.GoTo(&Self::_Step_6_1, 0.5f);
                }),
                true);
    desc->SetActive(false);
    Say({Line("scene3_2_1", Pin())});
    if (ZuTutorialUI_Dialogue* box = p_messageBox()) box->SetPostionTarget(plus, E_DIRECTION::Right, 250.f, 55.f);
    LocateGuideArrow(copy, E_DIRECTION::Top, 0.f, -60.f);
}

void ZuTutorialUI_Research::_Step_6_1() {
    pf::SceneObject* popup = PerkChoicePopup();
    if (!popup) return;
    pf::SceneObject* copy = FocusUI(popup, true);
    std::vector<ZuUIScrollViewItem*> rows;
    ZuObjectFinder::FindComponentsInchild<ZuUIScrollViewItem>(copy, rows);
    // The rows are given a depth of their own, two below the current top: with a top of 100 they
    // get 98, so what draws at the top depth stays over them.
    for (ZuUIScrollViewItem* row : rows) SetPanelDepth(row->gameObject(), p_topPanelDepth() - 2);
    // The messages wait for the player, and the popup may be closed meanwhile. The Ref then gives
    // null, which _Step_6_2 tests before it searches.
    pf::Ref<pf::SceneObject> source(popup);
    Say({Line("scene4_1_1")}, Guarded([source](ZuTutorialUI_LobbyGuide& self) {
            static_cast<Self&>(self)._Step_6_2(source.Get());
        }),
        E_DIRECTION::TopLeft);
}

void ZuTutorialUI_Research::_Step_6_2(pf::SceneObject* popup) {
    FocusUIAllHide();
    if (!popup) {
        Abandon("the perk choice popup went away");
        return;
    }
    pf::SceneObject* main = FindUI(popup, "Perk_Main");
    if (!main) return;
    std::vector<ZuUIScrollViewItem*> rows;
    ZuObjectFinder::FindComponentsInchild<ZuUIScrollViewItem>(main, rows);
    // The step picks rows[1], the second main-perk row, so two rows are the least it can work
    // with.
    if (rows.size() < 2) {
        Abandon("the perk choice popup has fewer than two main-perk rows");
        return;
    }
    pf::SceneObject* row = rows[1]->gameObject();
    pf::SceneObject* copy = FocusUI(row, false);
    // The press is passed on to the real row, which may have been destroyed while the messages
    // ran. The step then goes on without the click.
    pf::Ref<ZuUIScrollViewItem> sourceRow(rows[1]);
    AddButtonUI(copy, row, Guarded([sourceRow](ZuTutorialUI_LobbyGuide& self) {
                    if (sourceRow) sourceRow->OnClick_Btn();
                    self.GoTo(&Self::_Step_7_1, 0.f);
                }),
                true);
    // Does by hand what FocusHeld does elsewhere, because the press here needs the source row. The
    // copy is shut before the messages start, and Release on the second line opens it, so it
    // cannot be pressed unread.
    SetActiveColliderFocusUI(false);
    Say({Line("scene4_1_2"), Line("scene4_1_3", Release())}, nullptr, E_DIRECTION::TopLeft);
}

void ZuTutorialUI_Research::_Step_7_1() {
    if (!ShowEditorWithMark()) return;
    Say({Line("scene5_1_1"), Line("scene5_1_2"), Line("scene5_1_3")}, Guarded([](ZuTutorialUI_LobbyGuide& self) {
            auto& research = static_cast<Self&>(self);
            research.StartRoutine(research.DelayedStep_7_2(), "Step_7_2");
        }),
        E_DIRECTION::BottomLeft);
}

// _Step_7_2 clears the copies on screen; the wait makes that happen 0.1 s after the last message's
// callback and not inside it.
pf::Routine ZuTutorialUI_Research::DelayedStep_7_2() {
    co_await pf::WaitForSeconds(0.1f);
    _Step_7_2();
}

void ZuTutorialUI_Research::_Step_7_2() {
    FocusUIAllHide();
    // The special slot is shown only to be explained. No button is added to it, and the end of the
    // message leads on.
    if (!ShowSlot("Perk_Special")) return;
    Say({Line("scene5_2_1")}, Then(&Self::_Step_8_1, 0.f), E_DIRECTION::BottomLeft);
}

void ZuTutorialUI_Research::_Step_8_1() {
    pf::SceneObject* first = ShowSlot("Perk_Normal_1");
    // If the first slot is missing the second is not asked for, as the tutorial has already ended.
    if (!first || !ShowSlot("Perk_Normal_2")) return;
    Say({Line("scene5_3_1")}, Guarded([](ZuTutorialUI_LobbyGuide& self) { static_cast<Self&>(self)._Step_8_2(); }));
    // The same place that FocusNormalSlot gives the box in _Step_8_2, so it stays put between the
    // two messages.
    if (ZuTutorialUI_Dialogue* box = p_messageBox()) box->SetPostionTarget(first, E_DIRECTION::Top, 0.f, 100.f);
}

// Both slots are cleared and only the first comes back, now with a button. From here _Step_8_2 and
// _Step_10 open a choice, while _Step_9 and _Step_11 pick its first row.
void ZuTutorialUI_Research::_Step_8_2() {
    FocusUIAllHide();
    FocusNormalSlot("Perk_Normal_1", 1, &Self::_Step_9, true);
}

void ZuTutorialUI_Research::_Step_9() { FocusFirstPerkRow(&Self::_Step_10); }

void ZuTutorialUI_Research::_Step_10() { FocusNormalSlot("Perk_Normal_2", 2, &Self::_Step_11, false); }

void ZuTutorialUI_Research::_Step_11() { FocusFirstPerkRow(&Self::_Step_12); }

void ZuTutorialUI_Research::_Step_12() {
    if (!ShowEditorWithMark()) return;
    Say({Line("scene6_1_1")}, Then(&Self::_Step_13, 0.f), E_DIRECTION::BottomLeft);
}

void ZuTutorialUI_Research::_Step_13() {
    dw::TutorialLobbyScreens* screens = LobbyScreens();
    if (!screens) return;
    pf::SceneObject* bar = screens->NavigationBar();
    pf::Transform* back = bar ? bar->transform()->Find("BTN_Back") : nullptr;
    // Transform::Find only returns null on a miss and does not end the tutorial as FindUI does, so
    // Abandon is called here.
    if (!back) {
        Abandon("the navigation bar has no \"BTN_Back\"");
        return;
    }
    FocusBack(back->gameObject(), &Self::_Step_14, 0.5f);
}

void ZuTutorialUI_Research::_Step_14() {
    pf::SceneObject* research = ScreenObject(ZuE_UI_SCENE::L_Experiment);
    if (!research) return;
    FocusUI(research, true);
    ShowNavigationBar();
    Say({Line("scene7_1_1"), Line("scene7_1_2")}, Then(&Self::_Step_15, 0.f), E_DIRECTION::BottomLeft);
}

void ZuTutorialUI_Research::_Step_15() {
    dw::TutorialLobbyScreens* screens = LobbyScreens();
    if (!screens) return;
    pf::SceneObject* bar = screens->NavigationBar();
    if (!bar) {
        Abandon("the lobby has no navigation bar");
        return;
    }
    // The second of the two back presses: the first left the editor for the research screen, this
    // one leaves the research screen.
    FocusBack(FindUI(bar, "BTN_Back"), &Self::_Step_16, 0.3f);
}

void ZuTutorialUI_Research::_Step_16() {
    if (pf::SceneObject* button = FindUI(nullptr, "Btn_GameReady"))
        FocusUI(button, Then(&Self::_Step_17, 0.3f), E_DIRECTION::Top, 0.f, 0.f);
}

void ZuTutorialUI_Research::_Step_17() {
    if (pf::SceneObject* tab = FindUI(nullptr, "UIL_Tab_03"))
        FocusUI(tab, Then(&Self::_Step_18, 0.3f), E_DIRECTION::Top, 0.f, 0.f);
}

void ZuTutorialUI_Research::_Step_18() {
    // Waits 1 s and not 0.3 s before the next step, which needs the loadout panel of the
    // game-ready screen to be there.
    if (pf::SceneObject* button = FindUI(nullptr, "Btn_Single"))
        FocusUI(button, Then(&Self::_Step_19, 1.0f), E_DIRECTION::Top, 0.f, 0.f);
}

void ZuTutorialUI_Research::_Step_19() {
    dw::TutorialLobbyScreens* screens = LobbyScreens();
    if (!screens) return;
    pf::SceneObject* loadout = screens->LoadoutPanel();
    if (!loadout) {
        Abandon("the game-ready screen has no loadout panel");
        return;
    }
    pf::SceneObject* perk = FindUI(loadout, "Perk");
    if (!perk) return;
    // "Btn_Change" is taken from the copy of "Perk", not from the real panel. The handler
    // therefore opens the perk-set popup itself.
    pf::SceneObject* change = FindUnder(FocusUI(perk, true), "Btn_Change");
    if (!FocusHeld(change, Guarded([](ZuTutorialUI_LobbyGuide& self) {
                       auto* popup = ZuUIPopupManager::Instance().p_gameReadySettingPerk<ZuUIPopup>();
                       const ZuPlayerInfo* player = ZuPlayerInfo::Instance();
                       if (!popup) {
                           self.Abandon("the loadout perk-set popup does not load");
                           return;
                       }
                       std::vector<PerkApi::PerkPreset> sets;
                       // The list is copied, so the popup gets a vector of its own. Without a
                       // player or a list the vector stays empty.
                       if (player && player->p_perkPresetList) sets = *player->p_perkPresetList;
                       popup->SetData(std::any(std::move(sets)));
                       self.GoTo(&Self::_Step_20, 0.3f);
                   }),
                   E_DIRECTION::Top, 0.f, 0.f))
        return;
    Say({Line("scene8_1_1"), Line("scene8_1_2"), Line("scene8_2_1", Release())}, nullptr, E_DIRECTION::BottomLeft);
}

void ZuTutorialUI_Research::_Step_20() {
    auto* popup = ObjectOf(ZuUIPopupManager::Instance().p_gameReadySettingPerk<ZuUIPopup>());
    // Tested before FindUI, for which a null root would widen the search beyond the popup.
    if (!popup) {
        Abandon("the loadout perk-set popup does not load");
        return;
    }
    if (!FocusHeld(FindUI(popup, "UIL_GameReadySetting_Perk_Item(Clone)1"), Then(&Self::_Step_21, 0.3f),
                   E_DIRECTION::Top, 0.f, 0.f))
        return;
    Say({Line("scene8_3_1"), Line("scene8_3_2", Release())}, nullptr, E_DIRECTION::BottomLeft);
}

// GoTo takes a plain member function, while the last step has to wait a frame, so this only starts
// the routine.
void ZuTutorialUI_Research::_Step_21() { StartRoutine(Step_21(), "Step_21"); }

pf::Routine ZuTutorialUI_Research::Step_21() {
    dw::TutorialLobbyScreens* screens = LobbyScreens();
    pf::SceneObject* gameReady = screens ? ScreenObject(ZuE_UI_SCENE::L_GameReady) : nullptr;
    if (!gameReady) co_return;
    const ZuPlayerInfo* player = ZuPlayerInfo::Instance();
    // Read before the copy is made and refreshed, and written back one frame later, so a change of
    // the selected preset in between does not last. With no preset there is nothing to write back.
    _rememberedPreset = player ? player->p_selectPerkPreset() : std::nullopt;
    _gameReadyCopy = pf::Ref<pf::SceneObject>(FocusUI(gameReady, false));
    if (!_gameReadyCopy) co_return;
    screens->RefreshGameReady(*_gameReadyCopy);
    co_await pf::NextFrame{};

    // The copy may have been destroyed during the frame's wait, so the Ref is tested again before
    // it is used.
    if (!_gameReadyCopy) co_return;
    if (ZuPlayerInfo* now = ZuPlayerInfo::Instance(); now && _rememberedPreset)
        now->SetSelectPerkPreset(*_rememberedPreset);
    // The role is looked up afresh, as the pointer from before the wait may no longer hold. The
    // second refresh makes the copy show the preset just restored.
    if (auto* roles = dw::RoleOf<dw::TutorialLobbyScreens>()) roles->RefreshGameReady(*_gameReadyCopy);
    if (pf::SceneObject* title = ZuObjectFinder::FindChild(_gameReadyCopy.Get(), "SingleTitle"))
        title->SetActive(false);
    // This copy was focused with false, unlike the touchless ones, so its colliders are taken off
    // to keep presses out while the messages run.
    RemoveCollider(_gameReadyCopy.Get());
    ShowNavigationBar();
    Say({Line("scene8_4_1"), Line("scene8_4_2"), Line("scene8_4_3")}, Finish(), E_DIRECTION::BottomLeft);
}
