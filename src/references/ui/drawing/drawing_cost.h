#pragma once

class QSvgRenderer;

namespace velmora {

// What drawing `picture` `pixels` square would cost, found by drawing it on a device that only
// counts: one for each shape, one for each of its path's elements, and one for each dash of a
// dashed outline. Drawing time follows the count; the count itself takes no rasterising.
double DrawingCost(QSvgRenderer& picture, int pixels);

}  // namespace velmora
