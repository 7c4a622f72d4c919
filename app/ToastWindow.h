#pragma once

#include <QPainterPath>
#include <QPropertyAnimation>
#include <QTimer>
#include <QWidget>
#include <optional>

namespace kelvo {

/// The look and timing of a toast.
namespace ToastStyle {
// Sizes are logical pixels, for the text as for padding and margin.
inline constexpr int fontPixels = 13;
inline constexpr int paddingX = 16;
inline constexpr int paddingY = 10;
inline constexpr int margin = 10;
inline constexpr double capsuleOpacity = 0.86;
inline constexpr int visibleMilliseconds = 2600;
inline constexpr int fadeMilliseconds = 300;
}  // namespace ToastStyle

/// One toast on screen: a capsule of black with white text, frameless, always on top,
/// transparent for input and never focused. It waits, fades out and then says `faded`.
class ToastWindow : public QWidget {
    Q_OBJECT
  public:
    /// A toast at most `widest` wide: a message that would be wider is wrapped onto more lines,
    /// at spaces where it can be, so that it stays on a small screen.
    explicit ToastWindow(const QString& message, int widest = QWIDGETSIZE_MAX);

    /// The natural size: the text plus padding plus margin, on one line unless that would be
    /// wider than `widest`.
    QSize sizeHint() const override;

    const QString& message() const { return message_; }

    /// Starts the wait that ends in the fade-out.
    void startTimer();

  signals:
    /// The fade-out has finished.
    void faded();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

  private:
    QRectF capsuleRect() const;
    /// The widest the text may be, or none where it fits on one line.
    std::optional<int> wrapWidth() const;
    /// The capsule's outline: round ends for one line, round corners as wide for more.
    QPainterPath capsulePath() const;
    QString message_;
    int widest_;
    QFont font_;
    QTimer wait_;
    QPropertyAnimation fade_;
};

}  // namespace kelvo
