/*
 * Builds the schedule panel's objects and fills their labels from text keys made of numbers.
 * BuildTemplate lays out the blocks and their rows with empty captions; Awake then numbers the
 * blocks and has each one write its own texts. The two halves meet through object names alone, so
 * a name changed in BuildTemplate has to change in the lookups too.
 */
#include "features/events/vote/ZuUIL_Vote_Schedule.h"

#include <string>
#include <utility>
#include <vector>

#include "core/app/ZuObjectFinder.h"
#include "core/text/LocalizationDB.h"
#include "features/events/vote/ZuVoteManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "ui/TemplateParts.h"
#include "ui/ZuUIComponent.h"
#include "ui/base/ZuUIButton.h"

namespace {

// The text of the key built from the pattern with the phase number for {0}
// and the row number for {1}; the key itself when the text database lacks it.
std::string ScheduleText(const std::string& pattern, int n, int r = 0) {
    std::string key = pattern;
    const std::pair<const char*, int> places[] = {{"{0}", n}, {"{1}", r}};
    // Each place is replaced once, at its first occurrence, and a place the pattern lacks is
    // skipped: phase 2 and row 3 turn VOTE_SCHEDULE_{0}_{1}_DATE into VOTE_SCHEDULE_2_3_DATE,
    // while the period's key has no {1} and ignores the row. The 3 is the length of "{0}".
    for (const auto& [place, value] : places)
        if (const std::size_t at = key.find(place); at != std::string::npos) key.replace(at, 3, std::to_string(value));
    return LocalizationDB::Dynamic(key);
}

void ScheduleLabel(pf::SceneObject* under, const char* name, const std::string& text) {
    if (pf::SceneObject* child = ZuObjectFinder::FindChild(under, name))
        if (auto* label = child->GetComponent<pf::ui::Label>()) label->SetText(text);
}

} // namespace

void ZuUIL_Vote_Schedule_Item::Init(int phaseNum) {
    pf::SceneObject* go = gameObject();
    ScheduleLabel(go, "Label_Title", ZuVoteManager::GetPhaseTitle(phaseNum));
    ScheduleLabel(go, "Label_Period", ScheduleText("VOTE_PHASE_DATE_{0}_MAIN_1", phaseNum));
    pf::SceneObject* grid = ZuObjectFinder::FindChild(go, "Grid");
    if (!grid) return;
    // The row count comes from the grid's children rather than from ROWS, so a grid with another
    // number of rows is filled to its end.
    for (int i = 0; i < grid->transform()->ChildCount(); ++i) {
        pf::SceneObject* row = grid->transform()->GetChild(i)->gameObject();
        const int r = i + 1;
        ScheduleLabel(row, "Label_Date", ScheduleText("VOTE_SCHEDULE_{0}_{1}_DATE", phaseNum, r));
        ScheduleLabel(row, "Label_State", ScheduleText("VOTE_SCHEDULE_{0}_{1}_STATE", phaseNum, r));
        ScheduleLabel(row, "Label_Time", ScheduleText("VOTE_SCHEDULE_{0}_{1}_TIME", phaseNum, r));
    }
}

void ZuUIL_Vote_Schedule::BuildTemplate(pf::SceneObject& root) {
    using namespace dw::templates;
    auto* panel = root.AddComponent<pf::ui::Panel>();
    panel->SetDepth(40);
    Button(root, "Btn_Close", 560, 320, 50, false);
    pf::SceneObject* blocks = Place(root, "Blocks", -500, 200);
    for (int n = 1; n <= PHASES; ++n) {
        // Blocks stand 200 apart from the parent's x of -500, so phases 1 to 6 run from -500 to
        // 500.
        pf::SceneObject* block = Place(*blocks, ("Phase_" + std::to_string(n)).c_str(), 200.f * (n - 1), 0);
        Caption(*block, "Label_Title", 0, 60, 41);
        Caption(*block, "Label_Period", 0, 30, 41);
        pf::SceneObject* grid = Place(*block, "Grid", 0, 0);
        for (int r = 1; r <= ROWS; ++r) {
            pf::SceneObject* row = Place(*grid, ("Row_" + std::to_string(r)).c_str(), 0, -60.f * r);
            Caption(*row, "Label_Date", 0, 15, 41);
            Caption(*row, "Label_State", 0, 0, 41);
            Caption(*row, "Label_Time", 0, -15, 41);
        }
        block->AddComponent<ZuUIL_Vote_Schedule_Item>();
    }
    // Added after the blocks, because Awake finds them by their item component.
    root.AddComponent<ZuUIL_Vote_Schedule>();
}

void ZuUIL_Vote_Schedule::Awake() {
    // The click handler holds a reference it tests before use, so a click that arrives once the
    // panel is gone does nothing.
    pf::Ref<ZuUIL_Vote_Schedule> self(this);
    ZuUIButton::EventClick(gameObject(), "Btn_Close", [self] {
        if (self) self->OnClick_Close();
    });
    int n = 0;
    for (ZuUIL_Vote_Schedule_Item* block : gameObject()->GetComponentsInChildren<ZuUIL_Vote_Schedule_Item>(true))
        block->Init(++n);
}

void ZuUIL_Vote_Schedule::OnClick_Close() { ZuUIComponent::SetActive(gameObject(), false); }
