/*
 * Converts between twips and pixels of the primary screen; without a usable density it assumes 96
 * dots per inch, and pixel results round to the nearest.
 */
#include "platform/gui/twips.h"

#include <QGuiApplication>
#include <QScreen>
#include <cmath>

namespace vq {

double TwipsPerPixel() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    const double dpi = screen ? screen->logicalDotsPerInchX() : 96.0;
    return 1440.0 / (dpi > 0 ? dpi : 96.0);
}

int TwipsToPixels(double twips) { return static_cast<int>(std::lround(twips / TwipsPerPixel())); }

double PixelsToTwips(int pixels) { return pixels * TwipsPerPixel(); }

}  // namespace vq
