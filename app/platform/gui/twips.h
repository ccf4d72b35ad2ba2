// Window geometry of the program is given in twips (1/1440 inch); the screens
// count pixels.
#pragma once

namespace vq {

// Twips per pixel of the primary screen (15 at 96 dots per inch).
double TwipsPerPixel();
int TwipsToPixels(double twips);
double PixelsToTwips(int pixels);

}  // namespace vq
