#pragma once

#include <QPropertyAnimation>
#include <QTimer>
#include <QWidget>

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
    explicit ToastWindow(const QString& message);

    /// The natural size: the text plus padding plus margin; no wrapping, no maximum.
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
    QString message_;
    QFont font_;
    QTimer wait_;
    QPropertyAnimation fade_;
};

}  // namespace kelvo
