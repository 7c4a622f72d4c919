#pragma once

// A paint device that keeps the texts drawn on it, in the order drawn, and draws nothing.

#include <QPaintDevice>
#include <QPointF>
#include <QString>
#include <memory>
#include <vector>

class QPaintEngine;

namespace kelvo {

class TextItemRecorder : public QPaintDevice {
  public:
    /// A device of `like`'s size and resolution, so that painting on it takes the same steps
    /// as on `like`.
    explicit TextItemRecorder(const QPaintDevice& like);
    ~TextItemRecorder() override;
    TextItemRecorder(const TextItemRecorder&) = delete;
    TextItemRecorder& operator=(const TextItemRecorder&) = delete;

    /// A text item: a run of one font, direction and format, as the painter hands it to a
    /// paint engine.
    struct Item {
        QString text;
        QPointF origin;  ///< where its baseline starts, in the painter's own coordinates
        double width;
    };

    /// The text items drawn so far.
    const std::vector<Item>& items() const;

    QPaintEngine* paintEngine() const override;

  protected:
    int metric(PaintDeviceMetric metric) const override;

  private:
    class Engine;
    std::unique_ptr<Engine> engine_;
    int width_, height_, widthMM_, heightMM_, dpiX_, dpiY_, physicalDpiX_, physicalDpiY_, depth_;
};

}  // namespace kelvo
