#pragma once
// The live log of the default spectator view: the newest MAX_LOG_LINES lines
// the default panel wrote, newest first, each a play-time stamp, a short text
// and a row of small pictures; older lines are let go, so a long or flooded
// match holds no more than the rows can scroll through. Only MAX_ITEM_COUNT
// row widgets exist, recycled as the observer scrolls. A stamp before the
// match start reads "[00:00]".
//
// A picture is a std::any holding a pf::Ref<pf::Texture> (the log outlives
// the scene whose unload would free a texture it only pointed at), a
// pf::Texture* or an OvikSprite, as the image renderer takes it; an empty one
// still takes a cell, which then shows nothing.
#include <any>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/engine/ScriptBehaviour.h"

namespace pf {
class Template;
}
namespace pf::ui {
class Grid;
class Label;
class Panel;
class ScrollView;
class Table;
} // namespace pf::ui
class OvikImageRenderer;

using SpectateLogPicture = std::any;

// The pictures of one row, laid out in a grid of fixed cells; cells are made
// when needed and reused, never destroyed.
class SpectateLogImageGrid : public pf::ScriptBehaviour {
public:
    static constexpr int BASE_RATIO_HEIGHT = 60;
    static constexpr int IMAGE_GRID_SNAP_BASIC = 70;
    static constexpr int IMAGE_GRID_SNAP_TRAP = 80;

    struct Icon {
        pf::Ref<OvikImageRenderer> renderer;
    };

    void Awake() override;
    // Shows the picture in the first hidden cell, or in a new one.
    void Add(const SpectateLogPicture& picture);
    void Clear();
    void UpdatePosition();

    pf::Ref<pf::ui::Grid> grid;
    std::vector<Icon> cacheIcons;
};

// The picture grid above the text of one row.
class SpectateLogMessageTable : public pf::ScriptBehaviour {
public:
    void Awake() override;
    void Clear();
    SpectateLogMessageTable& AddImage(const std::vector<SpectateLogPicture>& pictures);
    // Sets the text; the grid and the table are laid out two frames later.
    void Build(const std::string& text);

    pf::Ref<pf::ui::Table> table;
    pf::Ref<SpectateLogImageGrid> imageGrid;
    pf::Ref<pf::ui::Label> message;

private:
    pf::Routine Layout();
    pf::RoutineHandle layout_;
};

class SpectateLogPanel : public pf::ScriptBehaviour {
public:
    static constexpr int MAX_ITEM_COUNT = 22;
    // The most lines the history keeps.
    static constexpr std::size_t MAX_LOG_LINES = 100;

    // One line of the history.
    class LogParagraph {
    public:
        LogParagraph(std::int64_t time, std::string message, const std::vector<SpectateLogPicture>* images);

        // "[mm:ss]" of the play time; minutes are not capped, a time before
        // the start reads 0.
        std::string TimeLabel() const;
        bool ExistImage() const { return !images.empty(); }
        const std::string& Message() const { return message; }
        const std::vector<SpectateLogPicture>& Images() const { return images; }
        std::int64_t Time() const { return time; }

    private:
        std::int64_t time = 0;
        std::string message;
        std::vector<SpectateLogPicture> images;
    };

    // The panel's parts: the clipping panel "Scroll" with its scroll view
    // and the table "Scroll/Table" that orders the rows by object name.
    static void BuildTemplate(pf::SceneObject& root);
    // The row "SpectatorLog": the label "TimeLabel" and the message table
    // "MessageTable" with its grid "ImageGrid" and label "Message".
    static void BuildRowTemplate(pf::SceneObject& root);

    void Awake() override;
    void OnEnable() override;

    // Prepends a line; redraws (with the chat sound) only while the panel is
    // shown, once at the end of the frame whatever the lines it got.
    void UpdateLog(std::int64_t time, std::string text, const std::vector<SpectateLogPicture>* pictures);
    // Redraws the rows from the newest line and scrolls back to the top; a
    // hidden log does it when it shows.
    void StartRedraw();
    // The recycling step, run on every clipping move.
    void Routine();

    pf::Ref<pf::ui::Panel> panel;
    pf::Ref<pf::ui::ScrollView> scrollView;
    pf::Ref<pf::ui::Table> table;
    const pf::Template* logTemplate = nullptr;
    std::vector<pf::Ref<class SpectateLiveLogItem>> logItems;
    // Newest first.
    std::deque<LogParagraph> logs;
    bool scrolling = false;
    int index = 0;

private:
    pf::Routine _UpdateLog();
    pf::Routine _Reposition();
    void MoveToFirst(SpectateLiveLogItem& row);
    void MoveToLast(SpectateLiveLogItem& row);
    void RenameRows();

    pf::RoutineHandle redraw_;
    bool redrawPending_ = false;
};

// One row widget of the log.
class SpectateLiveLogItem : public pf::ScriptBehaviour {
public:
    static constexpr float TIME_LABEL_SIMPLE_Y = -22.0f;
    static constexpr float TIME_LABEL_IMAGE_Y = -34.0f;

    void Awake() override;
    void UpdateLog(const SpectateLogPanel::LogParagraph& line);
    void Clear();
    // The row overlaps the visible part of its panel.
    bool IsShowing() const;

    pf::Ref<pf::ui::Label> timeLabel;
    pf::Ref<SpectateLogMessageTable> messageTable;
    pf::Ref<pf::ui::Panel> rowPanel;
};
