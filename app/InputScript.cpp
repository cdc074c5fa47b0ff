#include "app/InputScript.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <optional>
#include <stdexcept>

#include "platform/canvas/Canvas.h"
#include "platform/canvas/CanvasGroup.h"
#include "platform/canvas/EventSystem.h"
#include "platform/canvas/Graphic.h"
#include "platform/canvas/Selectable.h"
#include "platform/canvas/Text.h"
#include "platform/engine/BoxCollider.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Finding.h"
#include "platform/engine/Input.h"
#include "platform/engine/DevConsole.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/KeyCode.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Label.h"
#include "platform/ui/InputField.h"
#include "platform/ui/UiCamera.h"
#include "ui/base/ZuUIButton.h"
#include "ui/studio/OvikTweenButton.h"

namespace app {

namespace {

std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\r')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
    return s;
}

// The first word and the rest, trimmed.
std::pair<std::string_view, std::string_view> Split(std::string_view s) {
    s = Trim(s);
    const auto space = s.find_first_of(" \t");
    if (space == std::string_view::npos) return {s, {}};
    return {s.substr(0, space), Trim(s.substr(space + 1))};
}

// Where `word` begins in `s` as a word; npos without one.
std::size_t WordAt(std::string_view s, std::string_view word) {
    for (std::size_t at = s.find(word); at != std::string_view::npos; at = s.find(word, at + 1)) {
        const std::size_t end = at + word.size();
        const bool startsWord = at == 0 || s[at - 1] == ' ' || s[at - 1] == '\t';
        const bool endsWord = end == s.size() || s[end] == ' ' || s[end] == '\t';
        if (startsWord && endsWord) return at;
    }
    return std::string_view::npos;
}

// Where " when " begins, as a word; npos without one.
std::size_t WhenAt(std::string_view s) { return WordAt(s, "when"); }

// Whether an object of this name answers to `name`: the name itself, or a
// clone of the template so named ("Card(Clone)", a list's "Card(Clone)3"),
// so a script names a list's card as its template is named.
bool NameAnswers(std::string_view objectName, std::string_view name) {
    if (objectName == name) return true;
    constexpr std::string_view kClone = "(Clone)";
    if (objectName.size() < name.size() + kClone.size() || objectName.substr(0, name.size()) != name ||
        objectName.substr(name.size(), kClone.size()) != kClone)
        return false;
    const std::string_view index = objectName.substr(name.size() + kClone.size());
    return std::all_of(index.begin(), index.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Whether the object's path ends with the names of `path`.
bool PathEndsWith(pf::SceneObject* object, std::string_view path) {
    while (!path.empty()) {
        if (!object) return false;
        const auto slash = path.rfind('/');
        const std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
        if (!NameAnswers(object->Name(), name)) return false;
        path = slash == std::string_view::npos ? std::string_view() : path.substr(0, slash);
        object = object->Parent();
    }
    return true;
}

// The whole word as a number from `low` to `high`; none when it is not one.
std::optional<long> WholeIn(std::string_view word, long low, long high) {
    const std::string text(word);
    char* endp = nullptr;
    errno = 0;
    const long value = std::strtol(text.c_str(), &endp, 10);
    if (text.empty() || *endp != '\0' || errno == ERANGE || value < low || value > high) return std::nullopt;
    return value;
}

std::optional<double> NumberIn(std::string_view word, double low, double high) {
    const std::string text(word);
    char* endp = nullptr;
    const double value = std::strtod(text.c_str(), &endp);
    if (text.empty() || *endp != '\0' || !(value >= low && value <= high)) return std::nullopt;
    return value;
}

// "N JOIN enemy|ally K" into the step's card, side and unit, N and K from 1 to 100; false when it is not that.
bool ParseCardOntoUnit(std::string_view argument, std::string_view join, ScriptStep& step) {
    const auto [cardWord, rest] = Split(argument);
    const auto [joinWord, rest2] = Split(rest);
    const auto [sideWord, unitWord] = Split(rest2);
    const auto card = WholeIn(cardWord, 1, 100);
    const auto unit = WholeIn(unitWord, 1, 100);
    if (!card || !unit || joinWord != join || (sideWord != "enemy" && sideWord != "ally")) return false;
    step.card = static_cast<int>(*card);
    step.enemy = sideWord == "enemy";
    step.unit = static_cast<int>(*unit);
    return true;
}

} // namespace

std::vector<ScriptStep> ParseScript(std::string_view text, char separator) {
    std::vector<ScriptStep> steps;
    int number = 0;
    while (!text.empty()) {
        const auto end = text.find(separator);
        std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        if (const auto hash = line.find('#'); hash != std::string_view::npos) line = line.substr(0, hash);
        line = Trim(line);
        if (line.empty()) continue;
        ++number;
        auto bad = [&](const std::string& why) {
            return std::invalid_argument("script step " + std::to_string(number) + " (\"" + std::string(line) +
                                         "\"): " + why);
        };
        ScriptStep step;
        step.text = std::string(line);
        std::string_view action = line, condition;
        if (const auto at = WhenAt(line); at != std::string_view::npos) {
            action = Trim(line.substr(0, at));
            condition = Trim(line.substr(at + 4));
            if (condition.empty()) throw bad("\"when\" needs a condition");
        }
        const auto [verb, argument] = Split(action);
        if (verb == "tap") {
            if (argument.empty()) throw bad("tap needs an object path");
            step.action = ScriptStep::Action::Tap;
            step.target = std::string(argument);
            // Objects of one name (a list's rows, a choice's cards) are told apart by their text.
            constexpr std::string_view kReading = "reading";
            if (const auto at = WordAt(argument, kReading); at != std::string_view::npos) {
                step.target = std::string(Trim(argument.substr(0, at)));
                step.targetReading = std::string(Trim(argument.substr(at + kReading.size())));
                if (step.target.empty() || step.targetReading.empty())
                    throw bad("\"tap PATH reading TEXT\" needs a path and a text");
            }
            step.when = ScriptStep::When::Shows;
            step.condition = step.target;
            step.reading = step.targetReading;
        } else if (verb == "move") {
            const auto area = WholeIn(argument, 0, 100000);
            if (!area) throw bad("move needs an area number");
            step.action = ScriptStep::Action::Move;
            step.area = static_cast<int>(*area);
        } else if (verb == "wait") {
            const auto seconds = NumberIn(argument, 0, 3600);
            if (!seconds) throw bad("wait needs seconds, 0 to 3600");
            if (!condition.empty()) throw bad("wait takes no condition");
            step.action = ScriptStep::Action::Wait;
            step.seconds = *seconds;
        } else if (verb == "drag" && Split(argument).first == "card" &&
                   Split(Split(Split(argument).second).second).first == "onto") {
            // --- a card dragged onto a unit: drag card N onto SIDE K ---
            if (!ParseCardOntoUnit(Split(argument).second, "onto", step))
                throw bad("drag card needs: drag card N onto enemy|ally K, N and K from 1 to 100");
            step.action = ScriptStep::Action::DragCard;
        } else if (verb == "drag") {
            // --- the drag (teame2e): the path may hold spaces, the offset is its last two words ---
            const auto last = argument.find_last_of(" \t");
            const auto before = last == std::string_view::npos ? last
                                                               : Trim(argument.substr(0, last)).find_last_of(" \t");
            if (before == std::string_view::npos) throw bad("drag needs an object path and two pixel offsets");
            const auto pixels = [&](std::string_view word) {
                const auto value = NumberIn(Trim(word), -100000, 100000);
                if (!value) throw bad("drag needs pixel offsets, -100000 to 100000");
                return static_cast<float>(*value);
            };
            step.action = ScriptStep::Action::Drag;
            step.target = std::string(Trim(argument.substr(0, before)));
            step.offset = {pixels(argument.substr(before, last - before)), pixels(argument.substr(last))};
            step.when = ScriptStep::When::Shows;
            step.condition = step.target;
        } else if (verb == "district") {
            // --- the expedition's steps ---
            const auto [fieldWord, numberWord] = Split(argument);
            const auto field = WholeIn(fieldWord, 0, 100000);
            const auto number = WholeIn(numberWord, 0, 100000);
            if (!field || !number) throw bad("district needs a field type and a district number");
            step.action = ScriptStep::Action::District;
            step.area = static_cast<int>(*field);
            step.district = static_cast<int>(*number);
        } else if (verb == "key") {
            // --- the app's input script ---
            // Names only, exactly as the engine spells them: a digit would be a key code.
            const std::optional<pf::KeyCode> key = argument.empty() ||
                                                           std::isdigit(static_cast<unsigned char>(argument.front()))
                                                       ? std::nullopt
                                                       : pf::ParseKeyCode(argument);
            if (!key || *key == pf::KeyCode::None) throw bad("key needs an engine key name (Space, Alpha1, F)");
            step.action = ScriptStep::Action::Key;
            step.key = static_cast<int>(*key);
        } else if (verb == "type") {
            const auto [path, text] = Split(argument);
            if (path.empty() || text.empty()) throw bad("type needs a text field's path and a text");
            step.action = ScriptStep::Action::Type;
            step.target = std::string(path);
            step.typed = std::string(text);
            step.when = ScriptStep::When::Shows;
            step.condition = step.target;
        } else if (verb == "console") {
            if (argument.empty()) throw bad("console needs a line to type");
            step.action = ScriptStep::Action::Console;
            step.typed = std::string(argument);
        } else if (verb == "call") {
            // --- a handler called by name ---
            const auto [path, method] = Split(argument);
            if (path.empty() || method.empty() || method.find_first_of(" \t") != std::string_view::npos)
                throw bad("call needs an object's path and a method name");
            step.action = ScriptStep::Action::Call;
            step.target = std::string(path);
            step.typed = std::string(method);
            step.when = ScriptStep::When::Shows;
            step.condition = step.target;
        } else if (verb == "card") {
            if (!ParseCardOntoUnit(argument, "on", step))
                throw bad("card needs: card N on enemy|ally K, N and K from 1 to 100");
            step.action = ScriptStep::Action::Card;
        } else if (verb == "walk") {
            // --- the walk ---
            const auto [untilWord, state] = Split(argument);
            if (untilWord != "until" || state.empty() || state.find_first_of(" \t") != std::string_view::npos)
                throw bad("walk needs: walk until STATE");
            if (!condition.empty()) throw bad("walk takes no condition");
            step.action = ScriptStep::Action::Walk;
            step.target = std::string(state);
        } else if (verb == "view") {
            if (!argument.empty()) throw bad("view takes no argument");
            step.action = ScriptStep::Action::View;
        } else if (verb == "prepare") {
            if (!argument.empty()) throw bad("prepare takes no argument");
            step.action = ScriptStep::Action::Prepare;
        } else if (verb == "end") {
            // --- the battle's result ---
            if (argument != "turn") throw bad("end needs: end turn");
            step.action = ScriptStep::Action::EndTurn;
        } else if (verb == "story") {
            // --- the season pass's stories ---
            const auto [episodeWord, stepWord] = Split(argument);
            const auto episode = WholeIn(episodeWord, 1, 9999);
            const auto chapter = WholeIn(stepWord, 1, 9999);
            if (!episode || !chapter) throw bad("story needs an episode and a step, 1 to 9999");
            step.action = ScriptStep::Action::Story;
            step.episode = static_cast<int>(*episode);
            step.chapter = static_cast<int>(*chapter);
        } else if (verb == "collection") {
            // --- the skin collection's stories ---
            const auto code = WholeIn(argument, 1, 9999);
            if (!code) throw bad("collection needs a collection code, 1 to 9999");
            step.action = ScriptStep::Action::Collection;
            step.code = static_cast<int>(*code);
        } else if (verb == "scenario") {
            // --- the scenarios ---
            const auto id = WholeIn(argument, 1, std::numeric_limits<std::int32_t>::max());
            if (!id) throw bad("scenario needs a scenario id, a whole number from 1");
            step.action = ScriptStep::Action::Scenario;
            step.code = static_cast<int>(*id);
        } else if (verb == "touch") {
            // --- a real finger ---
            if (argument.empty()) throw bad("touch needs an object path");
            step.action = ScriptStep::Action::Touch;
            step.target = std::string(argument);
            step.when = ScriptStep::When::Shows;
            step.condition = step.target;
        } else if (verb == "push") {
            // --- a button that acts on its press (a stepper's plus and minus) ---
            if (argument.empty()) throw bad("push needs an object path");
            step.action = ScriptStep::Action::Push;
            step.target = std::string(argument);
            step.when = ScriptStep::When::Shows;
            step.condition = step.target;
        } else if (verb == "hold") {
            // --- a held press: the path may hold spaces, the seconds are its last word ---
            const auto last = argument.find_last_of(" \t");
            if (last == std::string_view::npos) throw bad("hold needs an object path and seconds");
            const auto seconds = NumberIn(Trim(argument.substr(last)), 0, 60);
            if (!seconds || *seconds <= 0) throw bad("hold needs seconds, more than 0 up to 60");
            step.action = ScriptStep::Action::Hold;
            step.target = std::string(Trim(argument.substr(0, last)));
            step.seconds = *seconds;
            step.when = ScriptStep::When::Shows;
            step.condition = step.target;
        } else if (verb == "confirm") {
            // --- the battle's result ---
            if (!argument.empty()) throw bad("confirm takes no argument");
            step.action = ScriptStep::Action::Confirm;
        } else {
            throw bad(
                "unknown step \"" + std::string(verb) +
                "\" (tap, move, wait, view, drag, drag card, district, key, card, walk, prepare, end turn, confirm, "
                "story, collection, scenario, touch, push, hold or call)");
        }
        if (!condition.empty()) {
            const auto [kind, value] = Split(condition);
            if (value.empty()) throw bad("the condition \"" + std::string(kind) + "\" needs a value");
            if (kind == "shows")
                step.when = ScriptStep::When::Shows;
            else if (kind == "scene")
                step.when = ScriptStep::When::Scene;
            else if (kind == "log")
                step.when = ScriptStep::When::Log;
            else if (kind == "search")
                step.when = ScriptStep::When::Search;
            else
                throw bad("unknown condition \"" + std::string(kind) + "\" (shows, scene, log or search)");
            step.condition = std::string(value);
            if (step.when == ScriptStep::When::Shows) {
                constexpr std::string_view kReading = "reading";
                if (const auto at = WordAt(value, kReading); at != std::string_view::npos) {
                    step.condition = std::string(Trim(value.substr(0, at)));
                    step.reading = std::string(Trim(value.substr(at + kReading.size())));
                    if (step.condition.empty() || step.reading.empty())
                        throw bad("\"shows PATH reading TEXT\" needs a path and a text");
                }
            }
        }
        steps.push_back(std::move(step));
    }
    return steps;
}

pf::SceneObject* FindShown(std::string_view path, std::string_view reading) {
    if (path.empty()) return nullptr;
    pf::SceneObject* found = nullptr;
    // A widget-kit label or a canvas text on the object or below it (a
    // list's card reads by the name label it holds).
    const auto reads = [reading](pf::SceneObject* o) {
        if (reading.empty()) return true;
        for (const pf::ui::Label* label : o->GetComponentsInChildren<pf::ui::Label>())
            if (label->Text().find(reading) != std::string::npos) return true;
        for (const pf::canvas::Text* text : o->GetComponentsInChildren<pf::canvas::Text>())
            if (text->text().find(reading) != std::string::npos) return true;
        return false;
    };
    pf::VisitLoadedObjects(false, [&](pf::SceneObject* o) {
        if (o->ActiveInHierarchy() && PathEndsWith(o, path) && reads(o)) found = o;
        return found == nullptr;
    });
    return found;
}

namespace {
// --- a tap on a canvas control ---
// The object or the nearest ancestor that takes a canvas click; none for
// what is no canvas control.
pf::SceneObject* CanvasClickTarget(pf::SceneObject* object) {
    return pf::canvas::ExecuteEvents::GetEventHandler<pf::canvas::IPointerClickHandler>(object);
}

// A finger's press, release and click on the control, as the event system
// sends them for a tap that stays on it.
void TapCanvas(pf::SceneObject* object, pf::SceneObject* target) {
    pf::canvas::PointerEventData tap;
    tap.pointerId = 0;
    tap.pointerEnter = object;
    tap.rawPointerPress = object;
    tap.eligibleForClick = true;
    tap.clickCount = 1;
    tap.clickTime = pf::Time::UnscaledTime();
    pf::Ref<pf::SceneObject> clicked(target);
    tap.pointerPress = pf::canvas::ExecuteEvents::ExecuteHierarchy<pf::canvas::IPointerDownHandler>(
        object, [&tap](pf::canvas::IPointerDownHandler& h) { h.OnPointerDown(tap); });
    if (!tap.pointerPress) tap.pointerPress = target;
    // A handler may take the control away (a panel hiding itself).
    if (tap.pointerPress && !tap.pointerPress->IsDying())
        pf::canvas::ExecuteEvents::Execute<pf::canvas::IPointerUpHandler>(
            tap.pointerPress, [&tap](pf::canvas::IPointerUpHandler& h) { h.OnPointerUp(tap); });
    if (clicked && !clicked->IsDying())
        pf::canvas::ExecuteEvents::Execute<pf::canvas::IPointerClickHandler>(
            clicked.Get(), [&tap](pf::canvas::IPointerClickHandler& h) { h.OnPointerClick(tap); });
}
} // namespace

bool TakesTap(pf::SceneObject* object) {
    pf::SceneObject* target = CanvasClickTarget(object);
    if (!target) return true;
    for (pf::SceneObject* o = object; o; o = o->Parent()) {
        const auto* group = o->GetComponent<pf::canvas::CanvasGroup>();
        if (!group || !group->Enabled()) continue;
        if (!group->blocksRaycasts()) return false;
        if (group->ignoreParentGroups()) break;
    }
    const auto* selectable = target->GetComponent<pf::canvas::Selectable>();
    return !selectable || selectable->IsInteractable();
}

namespace {
// --- a tap where a finger would make it ---
// The object and the names of its parents above it, up to three in all: a
// line names what covers a tap as a script would.
std::string TapObjectPath(const pf::SceneObject* object) {
    std::string path;
    for (int depth = 0; object && depth < 3; ++depth, object = object->Parent())
        path = path.empty() ? object->Name() : object->Name() + "/" + path;
    return path;
}

// The first active object at or below `object` (pre-order) for which `has` holds.
template <class Has>
pf::SceneObject* FirstBelow(pf::SceneObject* object, Has has) {
    std::vector<pf::SceneObject*> stack{object};
    while (!stack.empty()) {
        pf::SceneObject* o = stack.back();
        stack.pop_back();
        if (!o->ActiveInHierarchy() || o->IsDying()) continue;
        if (has(o)) return o;
        for (int i = o->ChildCount() - 1; i >= 0; --i) stack.push_back(o->GetChild(i));
    }
    return nullptr;
}

pf::canvas::Graphic* RayTarget(pf::SceneObject* object) {
    for (pf::canvas::Graphic* g : object->GetComponents<pf::canvas::Graphic>())
        if (g->raycastTarget() && g->IsActiveAndEnabled() && g->rectTransform()) return g;
    return nullptr;
}

pf::BoxCollider* TouchBox(pf::SceneObject* object) {
    for (pf::BoxCollider* box : object->GetComponents<pf::BoxCollider>())
        if (box->Enabled()) return box;
    return nullptr;
}

std::string ScreenPlace(pf::Vector2 point) {
    return "(" + std::to_string(static_cast<long>(std::lround(point.x))) + ", " +
           std::to_string(static_cast<long>(std::lround(point.y))) + ")";
}

// A place outside the screen is none a finger can reach: the aim gives it up.
void KeepOnScreen(TapAim& aim) {
    const pf::Vector2 p = aim.point;
    if (p.x >= 0.f && p.y >= 0.f && p.x <= static_cast<float>(pf::Screen::Width()) &&
        p.y <= static_cast<float>(pf::Screen::Height()))
        return;
    aim.why = "its place " + ScreenPlace(p) + " is off the screen";
    aim.meant = nullptr;
    aim.reached = nullptr;
}
} // namespace

TapAim AimTap(pf::SceneObject* object) {
    TapAim aim;
    if (!object) {
        aim.why = "it is not on screen";
        return aim;
    }
    if (pf::SceneObject* control = CanvasClickTarget(object)) {
        // --- a canvas control: the canvas event system's hit test ---
        pf::SceneObject* shown = FirstBelow(object, [](pf::SceneObject* o) { return RayTarget(o) != nullptr; });
        if (!shown) shown = FirstBelow(control, [](pf::SceneObject* o) { return RayTarget(o) != nullptr; });
        pf::canvas::Graphic* graphic = shown ? RayTarget(shown) : nullptr;
        if (!graphic || !graphic->canvas()) {
            aim.why = "nothing of it takes a touch (no ray target graphic on a canvas)";
            return aim;
        }
        if (!pf::canvas::EventSystem::current()) {
            aim.why = "no event system reads the touch screen";
            return aim;
        }
        pf::Vector3 corners[4];
        graphic->rectTransform()->GetWorldCorners(corners);
        const pf::Vector3 middle = (corners[0] + corners[2]) * 0.5f;
        aim.camera = graphic->canvas()->EventCamera();
        aim.point = pf::canvas::RectTransformUtility::WorldToScreenPoint(aim.camera, middle);
        aim.meant = control;
        KeepOnScreen(aim);
        if (!aim.meant) return aim;
        const auto hits = pf::canvas::EventSystem::RaycastAll(aim.point);
        if (!hits.empty()) {
            pf::SceneObject* top = hits.front().gameObject;
            pf::SceneObject* handler =
                pf::canvas::ExecuteEvents::GetEventHandler<pf::canvas::IPointerClickHandler>(top);
            aim.reached = handler ? handler : top;
        }
        return aim;
    }
    // --- the widget kit: the UI cameras' hit test ---
    pf::SceneObject* receiver = FirstBelow(object, [](pf::SceneObject* o) { return TouchBox(o) != nullptr; });
    if (!receiver) {
        aim.why = "nothing of it takes a touch (no enabled collider on it or below it)";
        return aim;
    }
    pf::ui::UiCamera* eye = pf::ui::UiCamera::FindCameraForLayer(receiver->Layer());
    if (!eye || !eye->CachedCamera()) {
        aim.why = "no UI camera draws its layer";
        return aim;
    }
    const pf::BoxCollider* box = TouchBox(receiver);
    aim.camera = eye->CachedCamera();
    const pf::Vector3 at = aim.camera->WorldToScreenPoint(receiver->transform()->TransformPoint(box->Center()));
    aim.point = {at.x, at.y};
    aim.meant = receiver;
    KeepOnScreen(aim);
    if (!aim.meant) return aim;
    const auto hits = pf::ui::UiCamera::RaycastAll(aim.point);
    if (!hits.empty()) aim.reached = hits.front();
    return aim;
}

namespace {
bool GuardsAgainstClick(const pf::SceneObject* object) {
    const auto* button = object ? object->GetComponent<ZuUIButton>() : nullptr;
    return button && button->GuardsAgainstClick();
}
} // namespace

void InputScript::OnLogLine(std::string_view text) {
    std::lock_guard lock(mutex_);
    incoming_.emplace_back(text);
}

bool InputScript::Holds(const ScriptStep& step) {
    // A tap or a drag needs its object on screen, whatever else it waits for.
    const bool touches = step.action == ScriptStep::Action::Tap || step.action == ScriptStep::Action::Drag ||
                         step.action == ScriptStep::Action::Push || step.action == ScriptStep::Action::Hold ||
                         step.action == ScriptStep::Action::Call;
    if (touches && !FindShown(step.target, step.targetReading)) return false;
    if (step.action == ScriptStep::Action::Tap && !TakesTap(FindShown(step.target, step.targetReading))) {
        covered_ = "it takes no touch now (its canvas group lets rays through, or it is not interactable)";
        return false;
    }
    // The expedition's picks wait for what their screens would wait for.
    if (step.action == ScriptStep::Action::District && calls_.expeditionMapShown && !calls_.expeditionMapShown())
        return false;
    if (step.action == ScriptStep::Action::Prepare && calls_.districtSelected && !calls_.districtSelected())
        return false;
    if ((step.action == ScriptStep::Action::Card || step.action == ScriptStep::Action::EndTurn) &&
        calls_.choosingCard && !calls_.choosingCard())
        return false;
    if (step.action == ScriptStep::Action::Confirm && calls_.battleResultShown && !calls_.battleResultShown())
        return false;
    // --- the walk ---
    if (step.action == ScriptStep::Action::Walk) return calls_.searchState && calls_.searchState() == step.target;
    // --- a card dragged onto a unit ---
    // Both ends on screen while the battle waits for the player's card.
    if (step.action == ScriptStep::Action::DragCard) {
        if (!calls_.choosingCard || !calls_.handCardObject || !calls_.unitObject || !calls_.choosingCard())
            return false;
        if (!calls_.handCardObject(step.card - 1) || !calls_.unitObject(step.enemy, step.unit - 1)) return false;
    }
    if (step.action == ScriptStep::Action::Wait) {
        const double now = pf::Time::TimeAsDouble();
        if (began_ < 0) began_ = now;
        return now - began_ >= step.seconds;
    }
    if (!ConditionHolds(step)) return false;
    if (step.action != ScriptStep::Action::Tap && step.action != ScriptStep::Action::Drag) return true;
    // A tap or a drag waits, as a player would, until a finger at its
    // object's place reaches the object: a panel over it may fade out or close.
    pf::SceneObject* target = FindShown(step.target, step.targetReading);
    const TapAim aim = AimTap(target);
    // Where no hit test can tell (nothing reads the touch screen there, or
    // the object holds nothing a touch hits), the tap is made by name.
    if (aim.Lands() || !aim.meant) {
        // A game button drops a click that comes within its guard time of
        // the last it took: a player's next tap on it is one it takes.
        const pf::SceneObject* clicked = aim.meant ? aim.meant : target;
        if (step.action == ScriptStep::Action::Tap && GuardsAgainstClick(clicked)) {
            covered_ = "its button takes no second click this soon (its double-click guard)";
            return false;
        }
        covered_.clear();
        return true;
    }
    if (aim.reached)
        covered_ = "covered by " + TapObjectPath(aim.reached) + " at " + ScreenPlace(aim.point);
    else
        covered_ = "nothing takes a touch at " + ScreenPlace(aim.point) + " (off screen, clipped or faded out)";
    return false;
}

bool InputScript::ConditionHolds(const ScriptStep& step) {
    switch (step.when) {
    case ScriptStep::When::Now: return true;
    case ScriptStep::When::Shows: return FindShown(step.condition, step.reading) != nullptr;
    case ScriptStep::When::Scene: {
        pf::Scene* active = pf::SceneManager::GetActiveScene();
        return active && active->Name() == step.condition;
    }
    case ScriptStep::When::Log:
        for (const auto& line : seen_)
            if (line.find(step.condition) != std::string::npos) return true;
        return false;
    case ScriptStep::When::Search: return calls_.searchState && calls_.searchState() == step.condition;
    }
    return false;
}

std::string InputScript::Act(const ScriptStep& step) {
    switch (step.action) {
    case ScriptStep::Action::Tap: {
        pf::SceneObject* object = FindShown(step.target, step.targetReading);
        if (!object) return "\"" + step.target + "\" is not on screen";
        // A real finger where the object shows: down in the next frame, up
        // in the one after; the event systems decide what it reaches.
        const TapAim aim = AimTap(object);
        if (aim.meant) {
            pf::Input::Driver().Tap(aim.point);
            tapFrames_ = 2;
            return {};
        }
        byName_ = "as no finger could: " + aim.why;
        // A studio button fires on a touch released over it; anything else
        // hears the widget kit's click, the event a touch on it sends.
        if (auto* button = object->GetComponent<OvikTweenButton>())
            button->Tap();
        else if (pf::SceneObject* target = CanvasClickTarget(object))
            TapCanvas(object, target);
        else
            pf::ui::UiCamera::Notify(object, pf::ui::UiEventKind::Click);
        return {};
    }
    case ScriptStep::Action::Move:
        return calls_.startMoveMap ? calls_.startMoveMap(step.area) : "no area moves in this run";
    case ScriptStep::Action::Wait: return {};
    case ScriptStep::Action::Drag: return Press(step);
    case ScriptStep::Action::District:
        return calls_.selectDistrict ? calls_.selectDistrict(step.area, step.district) : "no expedition in this run";
    case ScriptStep::Action::Prepare: return calls_.enterSearch ? calls_.enterSearch() : "no expedition in this run";
    case ScriptStep::Action::Key: pf::Input::Driver().TapKey(static_cast<pf::KeyCode>(step.key)); return {};
    case ScriptStep::Action::Type: {
        pf::SceneObject* object = FindShown(step.target);
        auto* field = object ? object->GetComponent<pf::ui::InputField>() : nullptr;
        if (!field) return "\"" + step.target + "\" is no text field on screen";
        try {
            pf::Input::Driver().TypeText(step.typed);
        } catch (const std::exception&) {
            return "the text is not UTF-8";
        }
        // As a touch on it would: what covers the field does not matter, as for a tap.
        field->SetSelected(true);
        return {};
    }
    case ScriptStep::Action::Console:
        // Typed as a keyboard would, with the line break that submits it.
        if (!pf::DevConsole::Visible()) return "the developer console is not open (its key opens it)";
        try {
            pf::Input::Driver().TypeText(step.typed + "\n");
        } catch (const std::exception&) {
            return "the line is not UTF-8";
        }
        return {};
    case ScriptStep::Action::Card:
        return calls_.dropCard ? calls_.dropCard(step.card - 1, step.enemy, step.unit - 1)
                               : "no expedition battle in this run";
    case ScriptStep::Action::Confirm:
        return calls_.confirmBattleResult ? calls_.confirmBattleResult() : "no expedition battle in this run";
    case ScriptStep::Action::EndTurn: return calls_.endTurn ? calls_.endTurn() : "no expedition battle in this run";
    case ScriptStep::Action::DragCard: return PressCardOntoUnit(step);
    case ScriptStep::Action::Walk: return {};
    case ScriptStep::Action::View: viewRequested_ = true; return {};
    case ScriptStep::Action::Story:
        return calls_.startStory ? calls_.startStory(step.episode, step.chapter) : "no story mode in this run";
    case ScriptStep::Action::Collection:
        return calls_.startCollectionStory ? calls_.startCollectionStory(step.code) : "no story mode in this run";
    case ScriptStep::Action::Scenario:
        return calls_.startScenario ? calls_.startScenario(step.code) : "no scenario player in this run";
    case ScriptStep::Action::Touch: return Touch(step);
    case ScriptStep::Action::Call: {
        pf::SceneObject* object = FindShown(step.target);
        if (!object) return "\"" + step.target + "\" is not on screen";
        object->SendMessage(step.typed, pf::SendMessageOptions::RequireReceiver);
        return {};
    }
    case ScriptStep::Action::Push: {
        pf::SceneObject* object = FindShown(step.target);
        if (!object) return "\"" + step.target + "\" is not on screen";
        // Held for one frame: a press button acts in the frame after its
        // press, and the release comes before its repeat would.
        pf::ui::UiCamera::NotifyBool(object, pf::ui::UiEventKind::Press, true);
        pushed_ = pf::Ref<pf::SceneObject>(object);
        return {};
    }
    case ScriptStep::Action::Hold: {
        pf::SceneObject* object = FindShown(step.target);
        if (!object) return "\"" + step.target + "\" is not on screen";
        // Game time: a manual clock's frames decide how long it is held.
        pf::ui::UiCamera::NotifyBool(object, pf::ui::UiEventKind::Press, true);
        held_ = Held{pf::Ref<pf::SceneObject>(object), pf::Time::TimeAsDouble() + step.seconds};
        return {};
    }
    }
    return "unknown step";
}

void InputScript::AfterFrame(std::vector<std::string>& lines) {
    {
        std::lock_guard lock(mutex_);
        // Only a step waiting for a log line keeps them: nothing grows while others wait.
        // While a step's finger or button is still down, the lines come after
        // it acted: they are the next step's (a tap's reply may come before
        // its finger is lifted).
        const bool down = finger_ || pushed_ || held_ || tapFrames_ > 0;
        const std::size_t listening = down ? next_ + 1 : next_;
        if (listening < steps_.size() && steps_[listening].when == ScriptStep::When::Log)
            for (auto& line : incoming_) seen_.push_back(std::move(line));
        incoming_.clear();
    }
    // A pushed button is lifted a frame after its press; the press may
    // have taken it away (null-safe).
    if (pushed_) {
        pf::ui::UiCamera::NotifyBool(pushed_->Get(), pf::ui::UiEventKind::Press, false);
        pushed_.reset();
        ++next_;
        began_ = -1;
        return;
    }
    // A held press keeps the script at its step until its time is up; the
    // press may have taken the object away (null-safe).
    if (held_) {
        if (pf::Time::TimeAsDouble() < held_->releaseAt) return;
        pf::ui::UiCamera::NotifyBool(held_->pressed.Get(), pf::ui::UiEventKind::Press, false);
        held_.reset();
        ++next_;
        began_ = -1;
        return;
    }
    // A tap's finger holds the script at its step until it is lifted.
    if (tapFrames_ > 0) {
        if (--tapFrames_ > 0) return;
        ++next_;
        began_ = -1;
        return;
    }
    // A finger down holds the script at its drag until it is lifted.
    if (finger_) {
        if (!MoveFinger()) return;
        finger_.reset();
        ++next_;
        began_ = -1;
        return;
    }
    // --- the walk: it presses its keys until its state holds ---
    if (!Done() && steps_[next_].action == ScriptStep::Action::Walk && !Holds(steps_[next_])) {
        std::string why;
        if (!Walk(steps_[next_], why)) {
            lines.push_back("script: step " + std::to_string(next_ + 1) + " " + steps_[next_].text + " failed: " + why +
                            "; script ended");
            next_ = steps_.size();
        }
        return;
    }
    // Several steps may run in one frame when their conditions already hold.
    while (!Done() && Holds(steps_[next_])) {
        const ScriptStep& step = steps_[next_];
        const std::string why = Act(step);
        const std::string number = std::to_string(next_ + 1);
        if (!why.empty()) {
            lines.push_back("script: step " + number + " " + step.text + " failed: " + why + "; script ended");
            next_ = steps_.size();
            return;
        }
        lines.push_back("script: step " + number + " " + step.text);
        if (!byName_.empty())
            lines.push_back("script: step " + number + " pressed by name, " + std::exchange(byName_, std::string()));
        // The drag's, the tap's, the push's and the hold's steps end when the finger or button is lifted.
        if (finger_ || pushed_ || held_ || tapFrames_ > 0) {
            covered_.clear();
            coveredSaid_.clear();
            seen_.clear();
            return;
        }
        ++next_;
        seen_.clear();
        began_ = -1;
        walkPresses_ = 0;
        walkPause_ = 0;
        covered_.clear();
        coveredSaid_.clear();
        // A tap or a key takes effect in the next frame; the step after it looks then.
        if (step.action == ScriptStep::Action::Tap || step.action == ScriptStep::Action::Key ||
            step.action == ScriptStep::Action::Card || step.action == ScriptStep::Action::Confirm ||
            step.action == ScriptStep::Action::EndTurn || step.action == ScriptStep::Action::Story ||
            step.action == ScriptStep::Action::Collection || step.action == ScriptStep::Action::Scenario ||
            step.action == ScriptStep::Action::Touch || step.action == ScriptStep::Action::Type ||
            step.action == ScriptStep::Action::Console)
            return;
    }
    // A tap or a drag that waits on what covers its object says so, once for each change.
    if (!Done() && covered_ != coveredSaid_ &&
        (steps_[next_].action == ScriptStep::Action::Tap || steps_[next_].action == ScriptStep::Action::Drag)) {
        coveredSaid_ = covered_;
        if (!covered_.empty())
            lines.push_back("script: step " + std::to_string(next_ + 1) + " " + steps_[next_].text + " waits: " +
                            covered_);
    }
}

// --- a real finger ---

std::string InputScript::Touch(const ScriptStep& step) {
    pf::SceneObject* object = FindShown(step.target);
    if (!object) return "\"" + step.target + "\" is not on screen";
    // Where a tap would put its finger, when something of the object takes
    // touches: the camera that draws what takes them, not the main one.
    if (const TapAim aim = AimTap(object); aim.meant) {
        pf::Input::Driver().Tap(aim.point);
        return {};
    }
    pf::Camera* camera = pf::Camera::Main();
    // Without a main camera, the camera that draws the object's layer is
    // where a finger would see it.
    if (!camera) camera = pf::Camera::FindCameraForLayer(object->Layer());
    if (!camera) return "no main camera to place the finger";
    const pf::Vector3 at = camera->WorldToScreenPoint(object->transform()->Position());
    // Down in the next frame, up in the one after.
    pf::Input::Driver().Tap({at.x, at.y});
    return {};
}

// --- the drag ---

std::string InputScript::Press(const ScriptStep& step) {
    pf::SceneObject* object = FindShown(step.target);
    if (!object) return "\"" + step.target + "\" is not on screen";
    // Where a hit test tells what the finger is on, what reads the touch
    // screen sends the press, the drag and the release; telling the object
    // too would press it twice.
    const TapAim aim = AimTap(object);
    if (aim.meant) {
        pf::Input::Driver().TouchBegin(0, aim.point);
        finger_ = Finger{pf::Ref<pf::SceneObject>(object), aim.point, step.offset, 0, false};
        return {};
    }
    pf::Camera* camera = pf::Camera::Main();
    if (!camera) return "no main camera to place the finger";
    return PressObject(object, step.offset, camera);
}

std::string InputScript::PressObject(pf::SceneObject* object, pf::Vector2 offset, pf::Camera* camera) {
    const pf::Vector3 at = camera->WorldToScreenPoint(object->transform()->Position());
    const pf::Vector2 from{at.x, at.y};
    pf::Input::Driver().TouchBegin(0, from);
    finger_ = Finger{pf::Ref<pf::SceneObject>(object), from, offset, 0};
    pf::ui::UiCamera::NotifyBool(object, pf::ui::UiEventKind::Press, true);
    return {};
}

bool InputScript::MoveFinger() {
    Finger& finger = *finger_;
    if (finger.moves < kDragFrames) {
        ++finger.moves;
        const float part = static_cast<float>(finger.moves) / kDragFrames;
        pf::Input::Driver().TouchMove(0,
                                      {finger.from.x + finger.offset.x * part, finger.from.y + finger.offset.y * part});
        return false;
    }
    pf::Input::Driver().TouchEnd(0);
    // Null-safe: the pressed object may be gone by now.
    if (finger.told) pf::ui::UiCamera::NotifyBool(finger.pressed.Get(), pf::ui::UiEventKind::Press, false);
    return true;
}

// --- the walk ---

bool InputScript::Walk(const ScriptStep& step, std::string& why) {
    if (!calls_.searchState) {
        why = "no expedition in this run";
        return false;
    }
    if (walkPause_ > 0) {
        --walkPause_;
        return true;
    }
    const std::string state = calls_.searchState();
    pf::KeyCode key = pf::KeyCode::None;
    if (state == "Ready2Action")
        key = pf::KeyCode::Space;
    else if (state == "ItemFound")
        key = pf::KeyCode::G;
    if (key == pf::KeyCode::None) return true; // the search is busy: wait
    if (walkPresses_ >= kWalkPresses) {
        why = "the search did not reach " + step.target + " in " + std::to_string(kWalkPresses) + " presses";
        return false;
    }
    ++walkPresses_;
    walkPause_ = kWalkPause;
    pf::Input::Driver().TapKey(key);
    return true;
}

// --- a card dragged onto a unit ---

std::string InputScript::PressCardOntoUnit(const ScriptStep& step) {
    pf::SceneObject* card = calls_.handCardObject ? calls_.handCardObject(step.card - 1) : nullptr;
    if (!card) return "hand card " + std::to_string(step.card) + " is not on screen";
    pf::SceneObject* unit = calls_.unitObject ? calls_.unitObject(step.enemy, step.unit - 1) : nullptr;
    if (!unit)
        return "unit " + std::to_string(step.unit) + " of the " + (step.enemy ? "enemy" : "ally") +
               " side is not on screen";
    // The camera that shows the card, as the drag cursor tells what lies under the finger.
    pf::Camera* camera = pf::Camera::FindCameraForLayer(card->Layer());
    if (!camera) camera = pf::Camera::Main();
    if (!camera) return "no camera shows the card";
    const pf::Vector3 from = camera->WorldToScreenPoint(card->transform()->Position());
    const pf::Vector3 to = camera->WorldToScreenPoint(unit->transform()->Position());
    return PressObject(card, {to.x - from.x, to.y - from.y}, camera);
}


std::string InputScript::Pending() const {
    if (Done()) return {};
    std::string line = "script: waiting at step " + std::to_string(next_ + 1) + ": " + steps_[next_].text;
    if (!covered_.empty()) line += " (" + covered_ + ")";
    return line;
}

} // namespace app
