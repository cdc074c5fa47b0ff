#pragma once
// The battle presentation's registration, one function per concern, each in
// its own file beside this header; RegisterBattlePresentation calls them in
// this order.
void RegisterBackground();        // the area picture and its search walk, the lantern, the found-item sparkle
void RegisterFightPresentation(); // the opponent's picture in a fight
// --- The end screens ---
void RegisterEndScreens(); // the defeat and victory screens, their end animation, the result screen
// --- The league change effects ---
void RegisterLeagueEffects(); // the promotion and demotion overlays; the result screen's effect slots
// --- The result players list ---
void RegisterResultPlayers(); // the players list of the result screen, its rows; the status reply's, the leave notice's and the result screen's slots
// --- The skill visuals ---
void RegisterSkillEffects(); // the HUD's skill cut-in, the cast-skill effects
// --- The restricted-area banner and countdown, the blood overlay ---
void RegisterAreaAlerts(); // the banner's and the countdown's templates; the effect layer's restriction slots
void RegisterBloodEffect(); // the blood overlay panel and its template
// --- The effect layer's overlays and the small effect behaviours ---
void RegisterEffects(); // the small effect components; the flashes', trap's and rest's slots
// --- The small widget animations ---
void RegisterWidgetAnimations(); // the label, depth, widget-alpha and fill animators, the warning box's pulse
// --- The event banners, the match intro and door ---
void RegisterBanners(); // the banner panel and its template; the raisers' and the defeat screen's banner slots

// The objects of the battle scene the presentation owns, placed by the app
// when it builds the scene.
void BuildBackgroundObjects(); // the area picture and the effect layer
