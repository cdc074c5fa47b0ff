#pragma once
// The --script steps: what a person would do on the screens, in order, for a
// headless run. Each step waits until its condition holds (checked after
// every frame), then acts once, and the next step begins.
//
// Text form, one step a line (inline: steps separated by ";"); "#" starts a
// comment; blank lines are skipped:
//   tap PATH [reading TEXT] [when COND]
//                            tap the object at PATH (holding TEXT) once it shows (and COND holds)
//                            and a finger at its place would reach it: a real
//                            finger, down in the next frame and lifted in the
//                            one after, through what reads the touch screen;
//                            a game button that took a click within its
//                            double-click guard time is waited for, as it
//                            would drop the click
//   move AREA [when COND]    move to the area number AREA (StartMoveMap)
//   wait SECONDS             let SECONDS of game time pass
//   view [when COND]         print the headless view at the end of the frame
//                            COND holds in (whatever --view says): a screen
//                            that lasts less than the views' period is still
//                            seen
//   drag PATH DX DY [when COND]  press the object at PATH, move the finger DX,
//                            DY screen pixels over a few frames, release
//   drag card N onto SIDE K [when COND]  once the battle waits for the
//                            player's card (as "card" says), press hand card
//                            N (1 the first) where it shows, move the finger onto unit K of
//                            SIDE ("enemy" or "ally") and lift it there: the
//                            card screen's own drag and drop decide the play
//                            (a drag of an object named "card" by pixels
//                            still reads as a drag: its third word is no "onto")
//   district FIELD NUMBER [when COND]  in the expedition, once its map is up
//                            (the run fetched, its start upload answered),
//                            pick the field's district NUMBER as the spot
//                            screen does: the server is asked to enter it,
//                            and its answer opens the preparation (a path
//                            district: the unlock screen)
//   hold PATH SECONDS [when COND]  press the object at PATH, keep it pressed
//                            until SECONDS of game time have passed, then
//                            release it: a control that acts while held
//                            (a gauge that fills under the finger)
//   key NAME [when COND]     press the key of that engine name ("Space",
//                            "Alpha1", "F") and release it in the next frame
//   type PATH TEXT [when COND]  once the text field at PATH (one word) shows,
//                            select it as a touch on it would and type TEXT
//                            (the rest of the step) in the next frame, as a
//                            keyboard would
//   card N on SIDE K [when COND]  once the battle waits for the player's card,
//                            drop hand card N (1 the first) on unit K (1 the
//                            first) of SIDE, "enemy" or "ally", as the card
//                            screen's drop would (BATTLE_CONTROLLER_USE_CARD).
//                            The battle waits for the card when it is the
//                            player's turn, its state is the one that takes a
//                            card or item, and the last card or turn end has
//                            settled: nothing waits in the scene's event queue
//                            for the battle's objects (controller to result
//                            screen) nor for every receiver. A play is handed
//                            on through that queue while the state still reads
//                            "waiting for a card", so a step that does not
//                            wait it out would end the turn under a card that
//                            is still acting, or play behind a queued turn end
//   walk until STATE         in an expedition search, take steps with the
//                            search key (Space in the base key bindings)
//                            whenever the party stands ready, and give up
//                            every find with the drop key (G), until the
//                            search is in STATE ("EnemySpotted"); a walk of
//                            more than kWalkPresses presses ends the script
//   prepare [when COND]      once the server has confirmed a district, start
//                            its search as the preparation screen's start
//                            does (SEARCH_ENTER_SEARCHING on the scene's bus)
//   end turn [when COND]     once the battle waits for the player's card (as
//                            "card" says: the cards played before it have
//                            settled), end the player's turn as the battle
//                            screen's turn end button does
//                            (BATTLE_CONTROLLER_TURN_END); the next card step
//                            then waits through the enemy's turn until the
//                            player's next turn takes a card
//   confirm [when COND]      once an expedition battle has ended in the
//                            player's win and its result waits, close the
//                            result as its confirm button does
//                            (BATTLE_CONTROLLER_FINISH_BATTLE, then
//                            BATTLE_CONTROLLER_INITIALIZE): the search goes on
//   story EPISODE STEP [when COND]  start the season pass's story of that
//                            episode and step as the pass screens' play
//                            button does: the story manager asks with its
//                            OK/Cancel box, which a later tap answers
//   collection CODE [when COND]  start the story of that skin collection as
//                            its theme item does: a story that is not
//                            downloaded shows nothing; otherwise the screen
//                            fades out over 0.5 s, the story plays over the
//                            lobby and its end fades the screen in again
//   scenario ID [when COND]  play that scenario in the battle scene as a
//                            scenario's sceneLoad element with its
//                            scenarioID does (no screen offers it)
//   touch PATH [when COND]   once the object shows, a finger comes down where
//                            a tap would put it (what takes touches there, as
//                            the camera that draws it shows it; for an object
//                            that holds nothing a touch hits, where the main
//                            camera, else the camera of its layer, shows it)
//                            and is lifted in the next frame; the object is
//                            not told and nothing is checked: what reads the
//                            touch screen (a UI camera, the scenario battle's
//                            pointer) decides what the finger reaches
//   call PATH METHOD [when COND]  once the object at PATH shows, call the
//                            method of that name, without an argument, on its
//                            components that registered it (a control no
//                            screen shows, as a hidden tab's handler)
// Conditions:
//   shows PATH               the object at PATH is active in the hierarchy (a
//                            panel faded out by its alpha still shows)
//   shows PATH reading TEXT  one such object carries a label or a canvas text,
//                            on it or below it, whose text holds TEXT: what a screen shows once it has
//                            taken in a notice, where a log line of the
//                            notice's arrival comes before that
//   scene NAME               the active scene is NAME
//   log TEXT                 a game log line containing TEXT (the rest of the
//                            line) has appeared since the step began (from the
//                            step before it acting: a tap's reply may come
//                            while its finger is still down)
//   search STATE             the expedition run's search is in the state of
//                            that key ("Ready2Action", "Searching", ...)
// PATH is an object's name, or the names of it and its parents joined by
// "/" ("CombatCommand/Button_01"): the last names of the object's path, so a
// template's clone name above them does not matter. A name also answers for
// the clones of the template so named: "UIL_Character_Item" is each card
// "UIL_Character_Item(Clone)3" of a list, and "reading" picks the card.
// A tap is a finger where the object takes touches (TapAim below): a canvas
// control's ray target (the story engine's panels and the story screen:
// "LogButton", "UI_ChoiceHandlerButton") or a widget-kit collider. It waits
// while a finger there would reach something else, printing once what
// covers the object ("script: step 4 tap BTN_Shop waits: covered by
// Tutorial/TutorialUI_TouchBackBG/BTN_TouchBG at (640, 360)"), as a player
// waits for a fade or a closing panel; a cover that stays leaves the script
// waiting at that step, and the pending line names the cover. Where no hit
// test can tell (no UI camera draws the object's layer, no event system
// reads the screen, nothing of the object takes a touch, or its place lies
// off the screen, as a headless canvas may put it), the tap is made
// by name as before (a studio button's tap, a canvas control's press,
// release and click, else the widget kit's click) and a line says so:
// "script: step 4 pressed by name, as no finger could: WHY".
//
// Decided:
// - A step without "when" waits for nothing, except tap, which always waits
//   for its own object to show.
// - A call that cannot be made (no facade for a move, no expedition run or
//   no such district for a pick) ends the script with a line saying why;
//   the run goes on without it.
// - The expedition's map and spot screens do not exist yet: "district" and
//   "prepare" send what their buttons would send, and wait for what the
//   screens would wait for, so a scripted run reaches a district's search.
// - A tap on a canvas control also waits until the control would take the
//   pointer: the canvas groups above it let rays through and, for a button
//   or another selectable, it is interactable (a faded-out story panel still
//   shows, but its buttons take nothing).
// - A covered tap waits rather than fails: the covers a script meets are
//   mostly passing (a fade-in, a popup's closing tween), and a player waits
//   for those too; one that never goes is named by the waiting line the run
//   ends on.
// - The pass screens do not exist yet: "story" starts the story as their
//   play button would, with no end action, the story scene destroyed at its
//   end and no script variables. Nor does the skin collection screen:
//   "collection" starts its stories as the theme item would.
// - Log lines may come from any thread; they are gathered under a lock and
//   matched on the main thread after the frame.
// - A drag is a real touch (Input's first finger) that moves in even parts
//   over kDragFrames frames and is lifted. Where a hit test can tell, it
//   begins where a tap would put its finger and waits, as a tap does, while
//   something covers the object; what reads the touch screen then sends the
//   press, the drag and the release. Elsewhere it begins where the main
//   camera shows the object, and the object itself hears the press as the
//   finger goes down and the release as it is lifted. No other step runs
//   while the finger is down.
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/engine/Object.h"
#include "platform/engine/Vector.h"

namespace pf {
class Camera;
class SceneObject;
}

namespace app {

struct ScriptStep {
    enum class Action {
        Tap, Move, Wait, Drag, District, Prepare, Key, Card, Confirm, EndTurn, DragCard, Walk, View, Story, Collection,
        Scenario,
        Touch, Push, Hold, Type, Call, Console
    };
    enum class When { Now, Shows, Scene, Log, Search };
    Action action = Action::Tap;
    std::string target; // tap, drag, push, type: the path
    std::string typed;  // type, console: the text; call: the method's name
    std::string targetReading; // tap: a text the object or a text below it holds; empty for any
    int area = 0;       // move
    double seconds = 0; // wait, hold
    When when = When::Now;
    std::string condition; // shows: a path; scene: a name; log: a text
    std::string reading;   // shows: a text a label of the object holds; empty for any
    std::string text;      // the step as written, for the lines printed
    // --- the drag ---
    pf::Vector2 offset; // drag: screen pixels from the press to the release
    // --- the expedition's steps ---
    int district = 0; // district: the district number (the field is `area`)
    // --- the app's input script ---
    int key = 0;         // key: the engine key code of the name
    int card = 0;        // card: the hand card, 1 the first
    bool enemy = false;  // card: the target is on the enemy side
    int unit = 0;        // card: the target unit of its side, 1 the first
    // --- the season pass's stories ---
    int episode = 0; // story: the episode, 1 the first
    int chapter = 0; // story: the step of the episode, 1 the first
    int code = 0;    // collection: the collection code; scenario: the scenario's id
};

// Reads the steps; throws std::invalid_argument naming the step ("script step
// 3: ...") for anything it does not know.
std::vector<ScriptStep> ParseScript(std::string_view text, char separator = '\n');

// The shown object at `path` (see above), or none; with `reading`, the
// first such object whose label's text holds it.
pf::SceneObject* FindShown(std::string_view path, std::string_view reading = {});
// Whether a tap on the object would reach it now: true for what is not a
// canvas control; for one, its canvas groups let rays through and a
// selectable is interactable.
bool TakesTap(pf::SceneObject* object);

// Where a finger would touch the object, and what it would reach there. The
// place is the middle of what takes touches for the object: for a canvas
// control, the first ray target graphic on it or below it (else on the
// control), as its canvas's event camera shows it; otherwise the first
// enabled box collider on it or below it, as the UI camera that draws the
// collider's layer shows it. What it reaches is what the event system there
// would send the press to: the canvas control that takes the click of the
// top graphic hit (else that graphic's object), or the widget kit's top
// collider hit.
struct TapAim {
    pf::SceneObject* meant = nullptr;   // what must take the touch; none when nothing would
    pf::SceneObject* reached = nullptr; // what a finger there reaches; none when nothing
    pf::Vector2 point;                  // the place, in screen pixels
    pf::Camera* camera = nullptr;       // the camera that shows it there; none for an overlay canvas
    std::string why;                    // without a place: why there is none
    bool Lands() const { return meant && reached == meant; }
};
TapAim AimTap(pf::SceneObject* object);

// The calls a step makes above the UI; each answers an empty text when the
// call was made, else why it could not be.
struct ScriptCalls {
    std::string (*startMoveMap)(int area) = nullptr;
    // --- the expedition's steps ---
    // Whether the expedition's map is up: a run fetched and its start
    // upload answered.
    bool (*expeditionMapShown)() = nullptr;
    // The spot screen's pick of a district of the field.
    std::string (*selectDistrict)(int field, int district) = nullptr;
    // Whether the server has confirmed a district of the run.
    bool (*districtSelected)() = nullptr;
    // The preparation screen's start of the search.
    std::string (*enterSearch)() = nullptr;
    // The run's search state key; empty without a run or a state.
    std::string (*searchState)() = nullptr;
    // --- the app's input script ---
    // Whether the expedition's battle waits for the player's card.
    bool (*choosingCard)() = nullptr;
    // The card screen's drop of hand card `card` (0 the first) on unit
    // `unit` (0 the first) of the enemy side or the player's.
    std::string (*dropCard)(int card, bool enemy, int unit) = nullptr;
    // --- the battle's result ---
    // Whether an expedition battle has ended in the player's win, its
    // result waiting to be confirmed.
    bool (*battleResultShown)() = nullptr;
    // The result screen's confirm.
    std::string (*confirmBattleResult)() = nullptr;
    // The battle screen's turn end button.
    std::string (*endTurn)() = nullptr;
    // --- a card dragged onto a unit ---
    // The shown object of hand card `card` (0 the first) and of unit `unit`
    // (0 the first) of the enemy side or the player's; none when it is not
    // on screen.
    pf::SceneObject* (*handCardObject)(int card) = nullptr;
    pf::SceneObject* (*unitObject)(bool enemy, int unit) = nullptr;
    // --- the season pass's stories ---
    // The pass screens' play button: the story of that episode and step.
    std::string (*startStory)(int episode, int step) = nullptr;
    // --- the skin collection's stories ---
    // The theme item's story button: the story of that collection.
    std::string (*startCollectionStory)(int code) = nullptr;
    // --- the scenarios ---
    // A sceneLoad element with a scenarioID: that scenario in the battle scene.
    std::string (*startScenario)(int scenarioId) = nullptr;
};
// The client's own: the battle facade's and the expedition scene's.
ScriptCalls GameScriptCalls();

class InputScript {
public:
    InputScript(std::vector<ScriptStep> steps, ScriptCalls calls) : steps_(std::move(steps)), calls_(calls) {}

    // A game log line; any thread.
    void OnLogLine(std::string_view text);
    // Runs the steps whose conditions hold now; what they did goes to `lines`
    // ("script: step 2 tap SearchCollider").
    void AfterFrame(std::vector<std::string>& lines);
    bool Done() const { return next_ >= steps_.size(); }
    // Whether a view step acted since the last call.
    bool TakeViewRequest() { return std::exchange(viewRequested_, false); }
    // "script: waiting at step N: TEXT" while a step waits; empty when done.
    std::string Pending() const;

private:
    bool Holds(const ScriptStep& step);
    // The step's own condition ("when ..."; a tap's or drag's object shown).
    bool ConditionHolds(const ScriptStep& step);
    // Empty when the step acted, else why it could not.
    std::string Act(const ScriptStep& step);

    std::vector<ScriptStep> steps_;
    ScriptCalls calls_;
    std::size_t next_ = 0;
    bool viewRequested_ = false;
    double began_ = -1; // game time the current wait began; negative before its first look
    std::mutex mutex_;
    std::vector<std::string> incoming_; // log lines not yet matched
    std::vector<std::string> seen_;     // log lines since the current step began
    // --- the drag ---
public:
    static constexpr int kDragFrames = 6;

private:
    // The finger of a drag under way.
    struct Finger {
        pf::Ref<pf::SceneObject> pressed;
        pf::Vector2 from;
        pf::Vector2 offset;
        int moves = 0; // moves queued so far
        bool told = true; // the object heard the press from the script, not through a hit test
    };
    // --- a real finger ---
    // Taps the screen where the step's object shows; empty when it did.
    std::string Touch(const ScriptStep& step);
    // Presses the step's object and puts the finger down; empty when it did.
    std::string Press(const ScriptStep& step);
    // Presses `object` and puts the finger down where `camera` shows it, to travel `offset`.
    std::string PressObject(pf::SceneObject* object, pf::Vector2 offset, pf::Camera* camera);
    // --- a card dragged onto a unit ---
    // Presses the hand card and aims the finger at the unit's object.
    std::string PressCardOntoUnit(const ScriptStep& step);
    // Moves the finger one part on, or lifts it after the last; true once lifted.
    bool MoveFinger();
    std::optional<Finger> finger_;
    // The button a push holds down until the next frame lifts it.
    std::optional<pf::Ref<pf::SceneObject>> pushed_;
    // --- a held press ---
    // The object a hold keeps pressed, and the game time it is lifted at.
    struct Held {
        pf::Ref<pf::SceneObject> pressed;
        double releaseAt = 0;
    };
    std::optional<Held> held_;
    // --- a tap where a finger would make it ---
    // Frames until the tap's finger has been lifted and the step ends.
    int tapFrames_ = 0;
    // Why the waiting tap does not land (what covers its object), and the
    // reason last printed, so each change is said once.
    std::string covered_;
    std::string coveredSaid_;
    // Why the tap that just acted was made by name, without a finger.
    std::string byName_;
    // --- the walk ---
public:
    static constexpr int kWalkPresses = 200;
    // Frames between two presses of a walk: a key goes down and up again.
    static constexpr int kWalkPause = 6;

private:
    // Presses the walk's next key when the search waits for one; false when
    // the walk gave up (`why` says why).
    bool Walk(const ScriptStep& step, std::string& why);
    int walkPresses_ = 0;
    int walkPause_ = 0;
};

} // namespace app
