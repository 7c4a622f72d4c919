/*
 * Measures itself like another paint device and gives QPainter an engine that swallows pictures,
 * paths and polygons but appends each text item to a list. The measures are copied once at
 * construction and answered through metric(), so layout and font sizes come out as on the model
 * device. The list is not cleared when a new painting begins, so one recorder gathers the items of
 * successive paintings.
 */
#include "TextItemRecorder.h"

#include <QPaintEngine>
#include <climits>

namespace kelvo {

// Takes what the painter draws and keeps only the texts. It states the features of Qt's PDF
// engine, so that the painter hands it the same text items it hands the PDF writer.
class TextItemRecorder::Engine : public QPaintEngine {
  public:
    Engine()
        : QPaintEngine(QPaintEngine::AllFeatures &
                       ~(QPaintEngine::PorterDuff | QPaintEngine::PerspectiveTransform |
                         QPaintEngine::ObjectBoundingModeGradients |
                         QPaintEngine::ConicalGradientFill)) {}

    // QPainter::begin fails when the engine's begin returns false, so this must report success
    // though nothing is opened.
    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState&) override {}
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    void drawImage(const QRectF&, const QImage&, const QRectF&, Qt::ImageConversionFlags) override {
    }
    void drawPath(const QPainterPath&) override {}
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
    void drawPolygon(const QPoint*, int, PolygonDrawMode) override {}
    // The origin is kept as passed: updateState ignores transforms, so none is applied to it here.
    void drawTextItem(const QPointF& origin, const QTextItem& item) override {
        items.push_back({item.text(), origin, item.width()});
    }
    Type type() const override { return QPaintEngine::User; }

    std::vector<Item> items;
};

TextItemRecorder::TextItemRecorder(const QPaintDevice& like)
    : engine_(std::make_unique<Engine>()),
      width_(like.width()),
      height_(like.height()),
      widthMM_(like.widthMM()),
      heightMM_(like.heightMM()),
      dpiX_(like.logicalDpiX()),
      dpiY_(like.logicalDpiY()),
      physicalDpiX_(like.physicalDpiX()),
      physicalDpiY_(like.physicalDpiY()),
      depth_(like.depth()) {}

// Defined here because unique_ptr needs the complete Engine to delete it, and the header only
// declares that class.
TextItemRecorder::~TextItemRecorder() = default;

const std::vector<TextItemRecorder::Item>& TextItemRecorder::items() const {
    return engine_->items;
}

QPaintEngine* TextItemRecorder::paintEngine() const {
    return engine_.get();
}

int TextItemRecorder::metric(PaintDeviceMetric metric) const {
    switch (metric) {
        case PdmWidth:
            return width_;
        case PdmHeight:
            return height_;
        case PdmWidthMM:
            return widthMM_;
        case PdmHeightMM:
            return heightMM_;
        case PdmNumColors:
            return INT_MAX;
        case PdmDepth:
            return depth_;
        case PdmDpiX:
            return dpiX_;
        case PdmDpiY:
            return dpiY_;
        case PdmPhysicalDpiX:
            return physicalDpiX_;
        case PdmPhysicalDpiY:
            return physicalDpiY_;
        default:
            // Metrics without a copied value, such as the device pixel ratio, get the base class's
            // answer.
            return QPaintDevice::metric(metric);
    }
}

}  // namespace kelvo
