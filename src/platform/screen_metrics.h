#pragma once

namespace velmora {

// Handheld lengths are given for a 96-dpi screen; these map them to a screen of `dpi` dots per
// inch, rounding half away from zero.
int ScaleLength(int length96, double dpi);

// The pixel height (negative: the character height, not the cell) of a font of `tenths` tenths of
// a point on a screen of `dpi` vertical dots per inch: -floor(dpi * tenths / 720 + 0.5).
int PointFontHeight(int tenths, double dpi);

// Dialog units to pixels through the dialog font's base units: a horizontal unit is a quarter of
// the average character width, a vertical unit an eighth of the character height.
int DialogUnitsToPixelsX(int units, int averageCharWidth);
int DialogUnitsToPixelsY(int units, int charHeight);

}  // namespace velmora
