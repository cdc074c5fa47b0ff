/*
 * Shows a title and a line of text with a timed fade. Both show methods set the labels and call
 * FadeIn; its end starts the fade-out, delayed by monologueLifeTime, and the end of that hides the
 * object. Each step replaces the single fade-end callback, so a new monologue takes over from a
 * running one.
 */
#include "battle/session/panels/Ingame_Monologue.h"

#include "core/text/LocalizationControl.h"
#include "data/tables/FieldTypeDB.h"
#include "data/tables/GameDB.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/Transform.h"
#include "platform/lib/Format.h"
#include "platform/lib/Random.h"
#include "platform/ui/KitTweens.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"

namespace {

std::string SearchText(std::string_view last) {
    return LocalizationControl::GetTextData(eTextPath_01::Game_Log, eTextPath_02::Logue_Search, last);
}

// One of the three lines each text has.
int RandomLine() { return pf::EngineRandom::Range(1, 4); }

} // namespace

void Ingame_Monologue::BuildTemplate(pf::SceneObject& root) {
    pf::SceneObject* mono = pf::CreateChild(root, "Monologue", pf::TemplateRoot::UI);
    mono->AddComponent<pf::ui::Panel>()->SetAlpha(0.f);
    pf::CreateChild(*mono, "Label_Monologue_Title", pf::TemplateRoot::UI)->AddComponent<pf::ui::Label>();
    pf::CreateChild(*mono, "Label_Monologue_Sub", pf::TemplateRoot::UI)->AddComponent<pf::ui::Label>();
    // Only the child is hidden; the root with the component stays active, so the component does
    // not depend on the text being shown.
    mono->SetActive(false);
    root.AddComponent<Ingame_Monologue>();
}

// The paths must match the names in BuildTemplate. A child that is not found leaves its reference
// empty, and the methods that use it test for that.
void Ingame_Monologue::_OnCreate() {
    pf::Transform* root = gameObject()->transform();
    if (pf::Transform* at = root->Find("Monologue")) objMonologue = at->gameObject();
    if (pf::Transform* at = root->Find("Monologue/Label_Monologue_Title"))
        lbMonologueTitle = at->gameObject()->GetComponent<pf::ui::Label>();
    if (pf::Transform* at = root->Find("Monologue/Label_Monologue_Sub"))
        lbMonologueSubstance = at->gameObject()->GetComponent<pf::ui::Label>();
}

// The stem is part of the text keys: it is the title's key itself and the start of the line's key.
// Changing one here needs the same change in the text data.
std::string Ingame_Monologue::StemOf(int userEventType) {
    switch (userEventType) {
    case 2: return "Trap";
    case 3: return "Exp";
    case 4: return "Nothing";
    case 5: return "Equip";
    case 10: return "Levelup";
    case 18: return "Produce";
    case 20: return "Silencer";
    case 21: return "Blackiron_Ok";
    case 22: return "Blackiron_Blunted";
    case 23: return "Blackiron_Broken";
    case 28: return "Reload";
    case 91: return "Wounded";
    case 92: return "Blunted";
    case 93: return "Broken";
    case 101: return "Hacked_Ok";
    case 102: return "Hacked_Dead";
    case 103: return "Hacked_Nothing";
    default: return {};
    }
}

void Ingame_Monologue::SetTitleHeight(float y) {
    if (lbMonologueTitle) lbMonologueTitle->gameObject()->transform()->SetLocalPosition({0.f, y, 0.f});
}

void Ingame_Monologue::ShowMonologue_MoveMap(int fieldType, float lifeTime) {
    // Read only when the fade-in ends, as the delay of the fade-out. With 3 the monologue takes 1
    // + 3 + 1 = 5 s in all.
    monologueLifeTime = lifeTime;
    std::string title;
    std::string line;
    if (fieldType != 0) {
        SetTitleHeight(MONO_TITLE_BASIC_POSITION_Y);
        const FieldTypeDB* areas = GameDB::fieldType();
        // Without the table or the area's row the title stays empty, and the line is still looked
        // up and shown.
        if (const FieldTypeData* area = areas ? areas->Find(fieldType) : nullptr) title = area->Name();
        line = LocalizationControl::GetTextData(eTextPath_01::Game_Log, eTextPath_02::Map_Mono,
                                                pf::Format("{0}_{1}", fieldType, RandomLine()));
    } else {
        SetTitleHeight(MONO_TITLE_NOTHING_POSITION_Y);
        title = SearchText("Nothing");
        line = SearchText(pf::Format("Nothing_Mono_{0}", RandomLine()));
    }
    if (lbMonologueTitle) lbMonologueTitle->SetText(title);
    if (lbMonologueSubstance) lbMonologueSubstance->SetText(line);
    FadeIn();
}

void Ingame_Monologue::ShowMonoLogueByType(int type) {
    // Type 2 gives "Trap", so the title key is "Trap" and the line key one of "Trap_Mono_1" to
    // "Trap_Mono_3". An unlisted type is not turned away: its keys are built from an empty stem
    // and the fade still runs.
    const std::string stem = StemOf(type);
    if (lbMonologueTitle) lbMonologueTitle->SetText(SearchText(stem));
    if (lbMonologueSubstance) lbMonologueSubstance->SetText(SearchText(pf::Format("{0}_Mono_{1}", stem, RandomLine())));
    FadeIn();
}

// Prepares the member list only; the caller has to copy it to the tween's onFinished. The callback
// holds a reference that is checked when it fires, so a fade ending after the component was
// destroyed calls nothing.
void Ingame_Monologue::AimFadeEnd(void (Ingame_Monologue::*method)()) {
    pf::Ref<Ingame_Monologue> self(this);
    eventOnFinishedFadeList.clear();
    eventOnFinishedFade = pf::ui::EventDelegate([self, method] {
        if (Ingame_Monologue* live = self.Get()) (live->*method)();
    });
    eventOnFinishedFadeList.push_back(eventOnFinishedFade);
}

void Ingame_Monologue::FadeIn() {
    if (!objMonologue) return;
    if (!objMonologue->ActiveSelf()) objMonologue->SetActive(true);
    if (auto* panel = objMonologue->GetComponent<pf::ui::Panel>()) panel->SetAlpha(0.f);
    AimFadeEnd(&Ingame_Monologue::OnFinishedFadeInMonolouge);
    pf::ui::TweenAlpha* tween = pf::ui::TweenAlpha::Begin(objMonologue.Get(), 1.f, 1.f);
    // Set explicitly so that the fade starts from transparent, also when it interrupts a monologue
    // that is partly or fully visible.
    tween->from = 0.f;
    // Replaces the handler of a fade-out that may still be pending, which would otherwise hide the
    // object under the new monologue.
    tween->onFinished = eventOnFinishedFadeList;
}

void Ingame_Monologue::OnFinishedFadeInMonolouge() {
    if (!objMonologue) return;
    AimFadeEnd(&Ingame_Monologue::OnFinishedFadeOutMonolouge);
    // The hold is the fade-out's delay, so a new monologue meanwhile replaces
    // both with its own fade-in.
    pf::ui::TweenAlpha* tween = pf::ui::TweenAlpha::Begin(objMonologue.Get(), 1.f, 0.f, monologueLifeTime);
    tween->onFinished = eventOnFinishedFadeList;
}

// Hiding leaves the texts, the title's height and the life time in place; a following
// ShowMonoLogueByType keeps the last two.
void Ingame_Monologue::OnFinishedFadeOutMonolouge() {
    if (objMonologue && objMonologue->ActiveSelf()) objMonologue->SetActive(false);
}
