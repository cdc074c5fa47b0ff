/*
 * Turns an engine's loaded scenes into indented text. Render writes a heading per scene,
 * AppendTree walks the live, active objects under each root, and AppendComponents lists their
 * components, with extra text from the describer that DescriberFor picks. AppendOverlays then adds
 * the GUI calls and the console. They append to one string, and names and texts go through
 * AppendEscaped on the way.
 */
#include "platform/engine/HeadlessView.h"

#include <algorithm>
#include <cstdio>
#include <exception>
#include <typeindex>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/DevConsole.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Gui.h"
#include "platform/engine/SceneObject.h"

namespace pf {

namespace {

struct DescriberEntry {
    std::type_index type;
    std::function<bool(const Component&)> accepts;
    HeadlessView::Describer describe;
};

// Function-local static, so the list exists by the first registration, even one made during static
// initialisation. Its order decides between describers that both accept a derived type.
std::vector<DescriberEntry>& Describers() {
    static std::vector<DescriberEntry> list;
    return list;
}

// One object per line: newlines, tabs and other control bytes in names and
// texts are written as escapes.
void AppendEscaped(std::string& out, const std::string& text) {
    // The unsigned type matters: where char is signed, UTF-8 bytes above 0x7f would be negative,
    // pass the c < 0x20 test and be escaped. Here they go through unchanged.
    for (unsigned char c : text) {
        switch (c) {
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        default:
            if (c < 0x20 || c == 0x7f) {
                char buf[8];
                std::snprintf(buf, sizeof buf, "\\x%02x", c);
                out += buf;
            } else {
                out += static_cast<char>(c);
            }
        }
    }
}

const DescriberEntry* DescriberFor(const Component& component) {
    const auto& list = Describers();
    const std::type_index exact(typeid(component));
    // Two passes, so that an exact match wins even when a base type's describer was registered
    // earlier.
    for (const auto& e : list)
        if (e.type == exact) return &e;
    for (const auto& e : list)
        if (e.accepts && e.accepts(component)) return &e;
    return nullptr;
}

void AppendComponents(std::string& out, const SceneObject& object) {
    bool first = true;
    for (const auto& owned : object.Components()) {
        const Component& c = *owned;
        if (c.IsTransform() || c.IsDying()) continue;
        out += first ? ": " : " | ";
        first = false;
        AppendEscaped(out, c.TypeName());
        if (auto* b = dynamic_cast<const Behaviour*>(&c); b && !b->Enabled()) out += "(disabled)";
        if (const DescriberEntry* d = DescriberFor(c)) {
            std::string text;
            try {
                text = d->describe(c);
            } catch (const std::exception& e) {
                text = std::string("<describe failed: ") + e.what() + ">";
            } catch (...) {
                text = "<describe failed>";
            }
            if (!text.empty()) {
                out += ' ';
                AppendEscaped(out, text);
            }
        }
    }
}

void AppendTree(std::string& out, SceneObject* root) {
    // Explicit stack: deep trees must not exhaust the call stack.
    std::vector<std::pair<const SceneObject*, int>> stack{{root, 1}};
    while (!stack.empty()) {
        auto [o, depth] = stack.back();
        stack.pop_back();
        // Children are pushed only further down, so skipping here drops the whole subtree.
        if (o->IsDying() || !o->ActiveInHierarchy()) continue;
        out.append(static_cast<std::size_t>(depth) * 2, ' ');
        AppendEscaped(out, o->Name());
        AppendComponents(out, *o);
        out += '\n';
        // Pushed last to first because the stack pops from the back: with children A, B, C, A is
        // written first, then A's own subtree, then B.
        for (int i = o->ChildCount() - 1; i >= 0; --i) stack.emplace_back(o->GetChild(i), depth + 1);
    }
}

// What is drawn over the scenes: the immediate-mode GUI's last pass and the
// developer console while it is open.
void AppendOverlays(std::string& out) {
    // Without the Attached test, the last pass of an ended engine would still be shown.
    if (GuiRecorder::Attached() && !GuiRecorder::LastPass().empty()) {
        out += "gui\n";
        for (const GuiCall& call : GuiRecorder::LastPass()) {
            out += "  ";
            AppendEscaped(out, GuiRecorder::DescribeCall(call));
            out += '\n';
        }
    }
    if (!DevConsole::Visible()) return;
    out += "console\n";
    const std::vector<std::string>& history = DevConsole::History();
    // Limited to the history size so that the unsigned subtraction below cannot wrap: with 3 lines
    // and room for 10, shown is 3 and the loop starts at 0; with 12 lines it starts at 2.
    const std::size_t shown = std::min(history.size(), DevConsole::DrawnHistoryLines());
    for (std::size_t i = history.size() - shown; i < history.size(); ++i) {
        out += "  ";
        AppendEscaped(out, history[i]);
        out += '\n';
    }
    out += "  ] ";
    AppendEscaped(out, DevConsole::InputLine());
    out += "_\n";
}

} // namespace

void HeadlessView::RegisterDescriber(const std::type_info& type, std::function<bool(const Component&)> accepts,
                                     Describer describe) {
    auto& list = Describers();
    // A replaced describer keeps its place in the list, and with it its rank among those that
    // accept derived types.
    for (auto& e : list)
        if (e.type == std::type_index(type)) {
            e.accepts = std::move(accepts);
            e.describe = std::move(describe);
            return;
        }
    list.push_back({std::type_index(type), std::move(accepts), std::move(describe)});
}

void HeadlessView::ClearDescribers() { Describers().clear(); }

std::string HeadlessView::Render() {
    const Engine* engine = Engine::Current();
    return engine ? Render(*engine) : std::string();
}

std::string HeadlessView::Render(const Engine& engine) {
    std::string out;
    for (Scene* scene : engine.LoadedScenes()) {
        std::vector<SceneObject*> roots = scene->GetRootGameObjects();
        // An ordinary scene without objects still gets its heading.
        if (scene->IsPersistent() && roots.empty()) continue;
        out += "scene ";
        AppendEscaped(out, scene->Name());
        out += " #" + std::to_string(scene->BuildIndex());
        if (scene == engine.ActiveScene()) out += " (active)";
        out += '\n';
        for (SceneObject* root : roots) AppendTree(out, root);
    }
    AppendOverlays(out);
    return out;
}

} // namespace pf
