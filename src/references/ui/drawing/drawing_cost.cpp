#include "drawing_cost.h"

#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QSvgRenderer>
#include <cmath>

namespace velmora {

namespace {

class CountingEngine : public QPaintEngine {
 public:
  // Every feature, so that the painter hands over paths and pens as they are instead of
  // stroking them itself.
  CountingEngine() : QPaintEngine(QPaintEngine::AllFeatures) {}

  double cost() const { return cost_; }

  bool begin(QPaintDevice*) override { return true; }
  bool end() override { return true; }
  Type type() const override { return User; }
  void updateState(const QPaintEngineState& state) override {
    if (state.state() & DirtyPen) pen_ = state.pen();
    if (state.state() & DirtyTransform) transform_ = state.transform();
  }
  void drawPath(const QPainterPath& path) override { Count(path); }
  void drawPolygon(const QPointF* points, int count, PolygonDrawMode) override {
    if (count <= 0) return;
    QPainterPath path(points[0]);
    for (int i = 1; i < count; ++i) path.lineTo(points[i]);
    Count(path);
  }
  void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override { cost_ += 1; }

 private:
  void Count(const QPainterPath& path) {
    cost_ += 1 + path.elementCount();
    const Qt::PenStyle style = pen_.style();
    if (style == Qt::NoPen || style == Qt::SolidLine) return;
    // The pattern is in pen widths; a cosmetic pen's are device pixels already.
    double pattern = 0;
    for (const qreal length : pen_.dashPattern()) pattern += length;
    const double scale = pen_.isCosmetic() ? 1 : std::sqrt(std::fabs(transform_.determinant()));
    pattern *= std::max(pen_.widthF(), 1.0) * scale;
    if (pattern > 0) cost_ += transform_.map(path).length() / pattern;
  }

  QPen pen_;
  QTransform transform_;
  double cost_ = 0;
};

class CountingDevice : public QPaintDevice {
 public:
  explicit CountingDevice(int pixels) : pixels_(pixels) {}
  ~CountingDevice() override = default;

  double cost() const { return engine_.cost(); }
  QPaintEngine* paintEngine() const override { return &engine_; }

 protected:
  int metric(PaintDeviceMetric metric) const override {
    switch (metric) {
      case PdmWidth:
      case PdmHeight:
        return pixels_;
      case PdmDpiX:
      case PdmDpiY:
      case PdmPhysicalDpiX:
      case PdmPhysicalDpiY:
        return 96;
      case PdmDepth:
        return 32;
      case PdmNumColors:
        return 1 << 24;
      case PdmDevicePixelRatio:
        return 1;
      case PdmDevicePixelRatioScaled:
        return static_cast<int>(devicePixelRatioFScale());
      default:
        return 0;
    }
  }

 private:
  int pixels_;
  mutable CountingEngine engine_;
};

}  // namespace

double DrawingCost(QSvgRenderer& picture, int pixels) {
  CountingDevice device(pixels);
  QPainter painter(&device);
  picture.render(&painter, QRectF(0, 0, pixels, pixels));
  painter.end();
  return device.cost();
}

}  // namespace velmora
