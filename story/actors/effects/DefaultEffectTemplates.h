#pragma once
// The stock effects the application ships under "Kestrova/FX/": "Rain" and
// "Snow" (a looping particle system with its weather component), the shakes
// "ShakeCharacter", "ShakeBackground" and "ShakePrinter", and
// "DigitalGlitch" with the shader "Kestrova/DigitalGlitch" and the glitch
// noise "Kestrova/Textures/GlitchNoise".
namespace Kestrova {

void RegisterDefaultEffectTemplates();

} // namespace Kestrova
