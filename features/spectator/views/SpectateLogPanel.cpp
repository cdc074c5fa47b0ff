/*
 * Keeps the spectator log and shows it through a fixed pool of rows. UpdateLog puts a line at the
 * front of `logs`, and a delayed redraw fills the rows from the newest line down. From then on
 * each clipping move calls Routine, which takes a row from one end of `logItems`, gives it the
 * next line and puts it at the other end. `index` is the position in `logs` of the line held by
 * the first row, and the object names repeat the row order because the table sorts by them.
 * `scrolling` is the gate that keeps Routine out while rows are being laid out.
 */
#include "features/spectator/views/SpectateLogPanel.h"

#include <cmath>
#include <cstdio>
#include <utility>

#include "core/app/ZuObjectFinder.h"
#include "core/log/ZuLogger.h"
#include "core/sound/ZuSoundManager.h"
#include "platform/engine/Bounds.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Template.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/Texture.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Wait.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Table.h"
#include "platform/ui/Tools.h"
#include "platform/ui/Widget.h"
#include "features/spectator/views/SpectatorViewResources.h"
#include "ui/studio/OvikImageRenderer.h"

namespace {

constexpr const char* kSpectateLogRowTemplate = "SpectatorLog";

// The zero padding makes alphabetical order equal numeric order: position 2 gives "000002", which
// sorts before "000010", while a plain "2" would sort after "10".
std::string SpectateLogRowName(int position) {
    char name[16];
    std::snprintf(name, sizeof name, "%06d", position);
    return name;
}

} // namespace

// --- the picture grid ---

void SpectateLogImageGrid::Awake() {
    grid = pf::Ref<pf::ui::Grid>(GetComponent<pf::ui::Grid>());
    if (pf::ui::Grid* g = grid.Get()) {
        g->cellWidth = IMAGE_GRID_SNAP_BASIC;
        g->cellHeight = IMAGE_GRID_SNAP_BASIC;
    }
}

// A cell's own active flag marks it as taken, so Clear must run before a new line's pictures are
// added or they would follow the old ones.
void SpectateLogImageGrid::Add(const SpectateLogPicture& picture) {
    OvikImageRenderer* renderer = nullptr;
    for (Icon& icon : cacheIcons) {
        OvikImageRenderer* cell = icon.renderer.Get();
        // ActiveSelf reads the cell's own flag, so a taken cell still counts as taken while the
        // row or panel above it is hidden.
        if (cell && !cell->gameObject()->ActiveSelf()) {
            renderer = cell;
            renderer->gameObject()->SetActive(true);
            break;
        }
    }
    if (!renderer) {
        pf::SceneObject* child = pf::CreateChild(*gameObject(), "renderer", pf::TemplateRoot::UI);
        renderer = child->AddComponent<OvikImageRenderer>();
        cacheIcons.push_back(Icon{pf::Ref<OvikImageRenderer>(renderer)});
    }
    // A missing picture still takes its cell: a texture slot with nothing in it.
    renderer->SetResource(picture.has_value() ? picture : std::any(static_cast<pf::Texture*>(nullptr)));
    // The ratio is freed for MakePixelPerfect and tied to the height only afterwards; SetHeight
    // comes last so that the picture ends at 60 units, inside its 70-unit cell.
    if (pf::ui::Widget* widget = renderer->widget()) {
        widget->SetDepth(11);
        widget->keepAspectRatio = pf::ui::AspectRatioSource::Free;
        widget->MakePixelPerfect();
        widget->keepAspectRatio = pf::ui::AspectRatioSource::BasedOnHeight;
        widget->SetHeight(BASE_RATIO_HEIGHT);
    }
}

void SpectateLogImageGrid::Clear() {
    for (Icon& icon : cacheIcons)
        if (OvikImageRenderer* cell = icon.renderer.Get()) cell->gameObject()->SetActive(false);
}

void SpectateLogImageGrid::UpdatePosition() {
    if (pf::ui::Grid* g = grid.Get()) g->Reposition();
}

// --- the message table ---

void SpectateLogMessageTable::Awake() {
    table = pf::Ref<pf::ui::Table>(GetComponent<pf::ui::Table>());
    ZuObjectFinder::FindComponent(gameObject(), "ImageGrid", imageGrid, false);
    ZuObjectFinder::FindComponent(gameObject(), "Message", message, false);
}

void SpectateLogMessageTable::Clear() {
    if (imageGrid) imageGrid->Clear();
    if (message) message->SetText("");
    if (table) table->Reposition();
}

SpectateLogMessageTable& SpectateLogMessageTable::AddImage(const std::vector<SpectateLogPicture>& pictures) {
    if (imageGrid)
        for (const SpectateLogPicture& picture : pictures) imageGrid->Add(picture);
    return *this;
}

// The text is set even on a hidden row, but the layout routine starts only when the object is
// active in the hierarchy. A second Build replaces a layout still waiting, so one pass serves the
// latest content.
void SpectateLogMessageTable::Build(const std::string& text) {
    if (message) message->SetText(text);
    if (!gameObject()->ActiveInHierarchy()) return;
    StopRoutine(layout_);
    layout_ = StartRoutine(Layout());
}

pf::Routine SpectateLogMessageTable::Layout() {
    co_await pf::WaitForEndOfFrame{};
    co_await pf::WaitForEndOfFrame{};
    // The grid goes first: the table stacks grid and text in one column, so it needs the cells in
    // their final places.
    if (imageGrid) imageGrid->UpdatePosition();
    if (table) table->Reposition();
}

// --- one line ---

SpectateLogPanel::LogParagraph::LogParagraph(std::int64_t time, std::string message,
                                             const std::vector<SpectateLogPicture>* images)
    : time(time), message(std::move(message)) {
    // The pictures are copied, so the caller's vector may go away afterwards. Null and an empty
    // vector both leave the line without images.
    if (images && !images->empty()) this->images = *images;
}

// For example, 125400 ms gives 125 whole seconds and "[02:05]"; 3661000 ms gives "[61:01]", as
// there is no hour field.
std::string SpectateLogPanel::LogParagraph::TimeLabel() const {
    // Whole seconds in single precision: a stamp rounds as the play clock's
    // float arithmetic does.
    const float seconds = std::floor(static_cast<float>(time < 0 ? 0 : time) * 0.001f);
    const long long s = static_cast<long long>(seconds);
    char text[48];
    std::snprintf(text, sizeof text, "[%02lld:%02lld]", s / 60, s % 60);
    return text;
}

// --- the row ---

void SpectateLiveLogItem::Awake() {
    ZuObjectFinder::FindComponent(gameObject(), "TimeLabel", timeLabel, false);
    ZuObjectFinder::FindComponent(gameObject(), "MessageTable", messageTable, false);
    // Rows are built under the table inside "Scroll", so the panel found above them is the
    // clipping one that IsShowing measures against.
    rowPanel = pf::Ref<pf::ui::Panel>(GetComponentInParent<pf::ui::Panel>(true));
}

void SpectateLiveLogItem::UpdateLog(const SpectateLogPanel::LogParagraph& line) {
    if (messageTable) messageTable->Clear();
    // The row has to be active before Build below, which skips its layout on an inactive object.
    gameObject()->SetActive(true);
    if (pf::ui::Label* label = timeLabel.Get()) {
        label->SetText(line.TimeLabel());
        pf::Vector3 at = label->transform()->LocalPosition();
        // A line with pictures places its time stamp lower, at -34 instead of -22.
        at.y = line.ExistImage() ? TIME_LABEL_IMAGE_Y : TIME_LABEL_SIMPLE_Y;
        label->transform()->SetLocalPosition(at);
    }
    if (messageTable) {
        if (line.ExistImage()) messageTable->AddImage(line.Images());
        messageTable->Build(line.Message());
    }
}

void SpectateLiveLogItem::Clear() {
    if (messageTable) messageTable->Clear();
    gameObject()->SetActive(false);
}

bool SpectateLiveLogItem::IsShowing() const {
    const pf::ui::Panel* clip = rowPanel.Get();
    // A row without a panel counts as not showing, so Routine never recycles on its account.
    if (!clip) return false;
    pf::Transform* self = transform();
    const float top = self->Position().y;
    const pf::Bounds bounds = pf::ui::Tools::CalculateRelativeWidgetBounds(self);
    const float bottom = self->TransformPoint(pf::Vector3{0.f, top - 2.f * bounds.Extents().y, 0.f}).y;
    pf::Vector3 corners[4];
    clip->GetWorldCorners(corners);
    // Both comparisons are strict: a row that only touches an edge of the clip area is not
    // showing.
    return top > corners[0].y && bottom < corners[1].y;
}

// --- the log ---

void SpectateLogPanel::BuildRowTemplate(pf::SceneObject& root) {
    using pf::TemplateRoot;
    // In this template the named children are created before the scripts that look them up, so an
    // Awake run as soon as a script is added already finds them.
    pf::CreateChild(root, "TimeLabel", TemplateRoot::UI)->AddComponent<pf::ui::Label>();
    pf::SceneObject* messages = pf::CreateChild(root, "MessageTable", TemplateRoot::UI);
    messages->AddComponent<pf::ui::Table>()->columns = 1;
    pf::SceneObject* grid = pf::CreateChild(*messages, "ImageGrid", TemplateRoot::UI);
    grid->AddComponent<pf::ui::Grid>();
    grid->AddComponent<SpectateLogImageGrid>();
    pf::CreateChild(*messages, "Message", TemplateRoot::UI)->AddComponent<pf::ui::Label>();
    messages->AddComponent<SpectateLogMessageTable>();
    root.AddComponent<pf::ui::Widget>();
    root.AddComponent<SpectateLiveLogItem>();
}

void SpectateLogPanel::BuildTemplate(pf::SceneObject& root) {
    using pf::TemplateRoot;
    pf::SceneObject* scroll = pf::CreateChild(root, "Scroll", TemplateRoot::UI);
    auto* clip = scroll->AddComponent<pf::ui::Panel>();
    clip->SetClipping(pf::ui::Clipping::SoftClip);
    clip->SetBaseClipRegion(pf::Vector4{0.f, -300.f, 600.f, 600.f});
    scroll->AddComponent<pf::ui::ScrollView>();
    auto* rows = pf::CreateChild(*scroll, "Table", TemplateRoot::UI)->AddComponent<pf::ui::Table>();
    rows->columns = 1;
    // Row order on screen depends on this sorting: recycling only renames the rows and lets the
    // table move them.
    rows->sorting = pf::ui::Table::Sorting::Alphabetic;
    root.AddComponent<SpectateLogPanel>();
}

void SpectateLogPanel::Awake() {
    ZuObjectFinder::FindComponent(gameObject(), "Scroll", panel, false);
    ZuObjectFinder::FindComponent(gameObject(), "Scroll", scrollView, false);
    ZuObjectFinder::FindComponent(gameObject(), "Table", table, false);
    // A template assigned beforehand is kept; loading is tried only while the pointer is null.
    if (!logTemplate) logTemplate = spectator_views::LoadTemplate(kSpectateLogRowTemplate);
    // Without the bundle's entry the client's own row serves.
    if (!logTemplate) logTemplate = pf::Resources::Load<pf::Template>(std::string("UI/") + kSpectateLogRowTemplate);
    if (!table || !logTemplate) {
        ZuLogger::LogError("[SpectateLogPanel] the row template or the table is missing; the log shows nothing");
        return;
    }
    // Rows start hidden and appear when a line is written to them. A row without its item script
    // is left out of `logItems`, and with fewer than 22 entries Routine does no recycling.
    for (int i = 0; i < MAX_ITEM_COUNT; ++i) {
        pf::SceneObject* row = pf::BuildTemplate(logTemplate, table->gameObject());
        auto* item = row ? row->GetComponent<SpectateLiveLogItem>() : nullptr;
        if (!item) continue;
        item->Clear();
        logItems.emplace_back(item);
    }
    table->Reposition();
    if (scrollView) scrollView->ResetPosition();
    // `Routine()` here is the member function that does one recycling step, not the coroutine type
    // pf::Routine.
    if (panel) panel->onClipMove = [this](pf::ui::Panel&) { Routine(); };
}

void SpectateLogPanel::OnEnable() {
    if (redrawPending_) StartRedraw();
}

void SpectateLogPanel::UpdateLog(std::int64_t time, std::string text, const std::vector<SpectateLogPicture>* pictures) {
    logs.emplace_front(time, std::move(text), pictures);
    if (logs.size() > MAX_LOG_LINES) logs.pop_back();
    // The oldest line may have gone from under a scrolled view.
    const int last = static_cast<int>(logs.size()) - MAX_ITEM_COUNT;
    if (index > 0 && index > last) index = last > 0 ? last : 0;
    if (!gameObject()->ActiveInHierarchy()) return;
    ZuSoundManager::Instance().PlayFx(ZuE_SOUND_FX_TYPE::UI_CHAT);
    StartRedraw();
}

void SpectateLogPanel::StartRedraw() {
    // Asked while the log is not yet shown (its view opening around it): it
    // redraws as it shows.
    if (!gameObject()->ActiveInHierarchy()) {
        redrawPending_ = true;
        return;
    }
    redrawPending_ = false;
    StopRoutine(redraw_);
    redraw_ = StartRoutine(_UpdateLog());
}

pf::Routine SpectateLogPanel::_UpdateLog() {
    // The rows are drawn once at the frame's end, however many lines the
    // frame's release wrote: each new line restarts this routine.
    co_await pf::WaitForEndOfFrame{};
    // With fewer lines than rows the rest stay hidden: 5 lines fill rows 0 to 4, and rows 5 to 21
    // remain as Awake left them.
    for (int i = 0; i < MAX_ITEM_COUNT && i < static_cast<int>(logs.size()); ++i) {
        if (i >= static_cast<int>(logItems.size()) || !logItems[i]) continue;
        logItems[i]->UpdateLog(logs[i]);
        logItems[i]->gameObject()->SetName(SpectateLogRowName(i));
    }
    // Each row's own Layout also waits two frame ends, so the table is arranged after the row
    // contents have been given their time to settle.
    co_await pf::WaitForEndOfFrame{};
    co_await pf::WaitForEndOfFrame{};
    // The gate is closed first because resetting the scroll view can move the clip and so call
    // Routine before `index` is back at 0. It opens again only if there are lines beyond the rows:
    // 22 lines leave it shut, 23 open it.
    scrolling = false;
    if (table) table->Reposition();
    if (scrollView) scrollView->ResetPosition();
    index = 0;
    scrolling = static_cast<int>(logs.size()) > MAX_ITEM_COUNT;
}

void SpectateLogPanel::Routine() {
    if (!scrolling || logItems.size() < static_cast<std::size_t>(MAX_ITEM_COUNT)) return;
    SpectateLiveLogItem* first = logItems.front().Get();
    SpectateLiveLogItem* last = logItems.back().Get();
    if (!first || !last) return;
    if (first->IsShowing()) {
        if (index == 0) return;
        // The move reads `logs` relative to the old index, so the index changes only after it; the
        // same holds for the move down.
        MoveToFirst(*last);
        --index;
    } else if (last->IsShowing() && index + MAX_ITEM_COUNT < static_cast<int>(logs.size())) {
        MoveToLast(*first);
        ++index;
    }
}

// Must follow every change of order in `logItems`, or the table would sort the rows by their
// former positions.
void SpectateLogPanel::RenameRows() {
    for (std::size_t i = 0; i < logItems.size(); ++i)
        if (logItems[i]) logItems[i]->gameObject()->SetName(SpectateLogRowName(static_cast<int>(i)));
}

// `row` must be the last entry of `logItems` and index at least 1, which Routine ensures.
void SpectateLogPanel::MoveToFirst(SpectateLiveLogItem& row) {
    // Measured before UpdateLog rewrites the row, so the scroll shift below uses the height of the
    // line the row held until now.
    const pf::Bounds bounds = pf::ui::Tools::CalculateRelativeWidgetBounds(row.transform());
    row.UpdateLog(logs[index - 1]);
    pf::Ref<SpectateLiveLogItem> moved = logItems.back();
    logItems.pop_back();
    logItems.insert(logItems.begin(), moved);
    RenameRows();
    // Closed before MoveRelative, whose clip movement would otherwise call Routine again in the
    // middle of this step; _Reposition reopens it.
    scrolling = false;
    if (scrollView) scrollView->MoveRelative(pf::Vector3{0.f, -2.f * std::fabs(bounds.Extents().y), 0.f});
    StartRoutine(_Reposition());
}

// The mirror of MoveToFirst: `row` must be the first entry, and a line at index + MAX_ITEM_COUNT
// must exist.
void SpectateLogPanel::MoveToLast(SpectateLiveLogItem& row) {
    const pf::Bounds bounds = pf::ui::Tools::CalculateRelativeWidgetBounds(row.transform());
    row.UpdateLog(logs[index + MAX_ITEM_COUNT]);
    pf::Ref<SpectateLiveLogItem> moved = logItems.front();
    logItems.erase(logItems.begin());
    logItems.push_back(moved);
    RenameRows();
    scrolling = false;
    // Moving down truncates the half-height to a whole unit; moving up keeps it.
    const float halfHeight = std::trunc(std::fabs(bounds.Extents().y));
    if (scrollView) scrollView->MoveRelative(pf::Vector3{0.f, 2.f * halfHeight, 0.f});
    StartRoutine(_Reposition());
}

// Waits as long as the refilled row's Layout, then lets the table sort by the new names. The gate
// opens last, so the next row can move only once this one is in place.
pf::Routine SpectateLogPanel::_Reposition() {
    co_await pf::WaitForEndOfFrame{};
    co_await pf::WaitForEndOfFrame{};
    if (table) table->Reposition();
    scrolling = true;
}
