#pragma once

#include <QVariantAnimation>
#include <QWidget>
#include <map>
#include <optional>
#include <string>

#include "SpringCurve.h"
#include "WheelScene.h"

class QKeyEvent;

namespace kelvo {

class WheelModel;
struct ConvertOption;

/// The wheel on a 480 x 480 canvas, with room around it for the backdrop's shadow: draws the
/// wheel's state and turns hover and clicks into calls of its model. Points are canvas
/// points unless they come with a widget event.
class WheelView : public QWidget {
    Q_OBJECT
  public:
    explicit WheelView(WheelModel& wheel, QWidget* parent = nullptr);

    /// The wheel this view draws.
    WheelModel& model() const { return wheel_; }

    /// The frame as it would be drawn now.
    WheelScene scene() const;

    /// The option under a canvas point, if any (none while a run or a failure is shown).
    std::optional<ConvertOption> optionAt(QPointF point) const;

    /// Acts on a click released at a canvas point: pick, close, or nothing.
    void clickAt(QPointF point);

    /// Acts on a key pressed while the wheel has the focus: the arrows, Tab and Shift+Tab and
    /// a label's first letter move the highlight, Return and Space pick the highlighted
    /// option (or close a failure). False for a key it leaves alone (Escape among them).
    bool keyPressed(const QKeyEvent& event);

    /// How the backdrop is drawn from the next opening on.
    void setBackdrop(const WheelBackdrop& backdrop) { backdrop_ = backdrop; }

    /// Where the canvas's top-left corner lies in this widget at full size.
    static QPoint canvasOrigin();

    /// Draws the whole view this much smaller (1 at full size), so that the wheel fits a screen
    /// smaller than its canvas; the widget's size follows.
    void setScale(double scale);
    double scale() const { return scale_; }
    /// A canvas point in this widget's coordinates, at the current scale, and back.
    QPointF toWidget(QPointF canvasPoint) const;
    QPointF toCanvas(QPointF widgetPoint) const;

    /// The appear spring's current value (1 at rest); for tests and the benchmark.
    double appearValue() const { return appear_; }

  signals:
    /// A frame was painted; the benchmark waits for the first one.
    void painted();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

  private:
    /// What the frame shows apart from the run's progress.
    struct Look {
        bool shown = false;
        std::optional<std::string> hovered;
        std::optional<QString> busy;
        std::optional<QString> failed;
        bool cancelling = false;
        bool operator==(const Look&) const = default;
    };
    /// The hub's square in this widget, where the progress is drawn.
    QRect hubArea() const;

    void follow();
    /// Tells assistive technology what changed: the focused option, the hub's text.
    void announce(const Look& look);
    void startHighlight();

    WheelModel& wheel_;
    bool wasShown_ = false;
    std::optional<std::string> lastHovered_;
    Look lastLook_;
    std::map<std::string, double> highlight_;
    std::map<std::string, double> highlightFrom_;
    double appear_ = 1;
    double scale_ = 1;
    double spinnerTurn_ = 0;
    WheelBackdrop backdrop_;
    SpringCurve spring_;
    QVariantAnimation appearAnimation_;
    QVariantAnimation highlightAnimation_;
    QVariantAnimation spinnerAnimation_;
};

}  // namespace kelvo
