#pragma once
// The native types of the lighting preview, for the scene:
//   import ZR770.Preview
// gives Effect_Controler_T7 (the effect controller) and Key_GlowLayer (the
// glowing key labels). Called before any scene is loaded; calling it again
// does nothing.
void registerPreviewTypes();
