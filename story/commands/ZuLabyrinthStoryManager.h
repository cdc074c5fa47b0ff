#pragma once
// The expedition's stories (the prologue "Labyrinth_Prologure"), played on
// the story engine with the caller's start variables.
//
// A story is the text asset "Story/Labyrinth/<name>" of the built-in
// resources, parsed here as the story mode parses its episodes. StartStory
// starts the engine, clears the local variables, sets the given ones, plays
// the script to its end (the last line's input included) and then runs the
// end action, destroying the engine first when asked.
//
// Decided:
// - A story that cannot be played (no such text, a text that does not
//   parse, an engine that fails to start, a script player missing from it)
//   is logged and still runs the end action: a missing story must not lock
//   the player out of what comes after it. p_lastStoryPlayed tells the end
//   action whether it played.
// - One story at a time: a second StartStory while one plays is refused
//   (false, its end action never runs); the playing one's end action comes.
// - A scene change that destroys the engine ends the story there: the end
//   action runs, and the story counts as not played.
// - Each printed text goes to the game log ("[Story] name: text") as the
//   player starts to wait after it, so a run without the story's panels can
//   be followed and continued.
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/app/ZuSingleton.h"

struct ZuLabyrinthStoryInfo {
    explicit ZuLabyrinthStoryInfo(std::string name) : scriptName(std::move(name)) {}
    std::string scriptName;
};

class ZuLabyrinthStoryManager : public ZuSingleton<ZuLabyrinthStoryManager> {
public:
    using Variables = std::vector<std::pair<std::string, std::string>>;
    static constexpr const char* kStoryFolder = "Story/Labyrinth/";

    // Plays the story and runs endAction when it has finished or failed;
    // false (endAction not run) only while another story plays.
    bool StartStory(const ZuLabyrinthStoryInfo& info, std::function<void()> endAction, bool isDestroyAtEnd,
                    const Variables& variables);

    bool p_isPlaying() const;
    // Whether the last story that ended was played to its end.
    bool p_lastStoryPlayed() const;

    // The shared record of the playing story (kept by the play routine too,
    // so a manager dropped by the engine's reset leaves it valid).
    struct Run;

private:
    friend class ZuSingleton<ZuLabyrinthStoryManager>;
    ZuLabyrinthStoryManager() = default;

    std::shared_ptr<Run> _run;
    bool _lastStoryPlayed = false;
};
