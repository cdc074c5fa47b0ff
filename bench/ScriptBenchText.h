#pragma once
// The generated story script the parse benchmark reads: about 5 MB of
// authored lines with inline commands, command lines with quoted parameters,
// defines, labels and comments, the same bytes on every run. The story
// engine's tests parse it too, so what the benchmark times is what they check.
#include <random>
#include <string>

namespace bench_script {

inline std::string ScriptText() {
    std::mt19937 rng(2026);
    auto pick = [&](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
    const char* const authors[] = {"Mira", "Kade", "Harbormaster", "\xEB\xAF\xB8\xEB\x9D\xBC"};
    const char* const words[] = {"lantern", "tide", "rope", "market", "fog", "gull", "pier", "coin", "map", "bread"};
    auto sentence = [&] {
        std::string s;
        for (int w = 3 + pick(9); w > 0; --w) {
            s += words[pick(10)];
            s += w > 1 ? " " : ".";
        }
        return s;
    };
    std::string text = ">Hero Mira\n>Mate Kade\n>Port Harbor of Lanterns\n";
    for (int i = 0; text.size() < 5'000'000; ++i) {
        switch (pick(10)) {
        case 0: text += "# Scene" + std::to_string(i) + "\n"; break;
        case 1: text += "; " + sentence() + "\n"; break;
        case 2:
            text += "@char " + std::string(authors[pick(4)]) + ".Smile pos:" + std::to_string(pick(100)) +
                    ",0 look:\"left side\" time:0." + std::to_string(pick(10)) + "\n";
            break;
        case 3: text += "@back Harbor_" + std::to_string(pick(20)) + " time:1\n"; break;
        case 4: text += "Hero: " + sentence() + " [wait 0.5] " + sentence() + "\n"; break;
        case 5: text += "{Mate} looks at {Port}. " + sentence() + "\n"; break;
        default:
            text += std::string(authors[pick(4)]) + ": \"" + sentence() + "\" " + sentence() +
                    (pick(3) == 0 ? " [shake 0.2 intensity:2]" : "") + "\n";
            break;
        }
    }
    return text;
}

} // namespace bench_script
