#pragma once

#include <QAccessibleWidget>
#include <QString>
#include <map>

namespace kelvo {

class WheelView;

/// The wheel as assistive technology sees it: a menu named after the program whose
/// description is the hub's text, with one item per option (formats first, then actions) and
/// the hub as the last child. The item of the highlighted option has the focus.
class WheelAccessible : public QAccessibleWidget {
  public:
    explicit WheelAccessible(WheelView& view);
    ~WheelAccessible() override;
    WheelAccessible(const WheelAccessible&) = delete;
    WheelAccessible& operator=(const WheelAccessible&) = delete;

    QString text(QAccessible::Text kind) const override;
    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* focusChild() const override;
    QAccessibleInterface* childAt(int x, int y) const override;

    /// Installs the factory that gives every WheelView this interface.
    static void install();

  private:
    WheelView& view_;
    /// The children made so far, by index; Qt's registry owns them, this interface deletes
    /// them when it goes.
    mutable std::map<int, QAccessible::Id> children_;
};

/// What an action does, in a sentence for the screen reader; empty for formats.
QString actionDescription(const std::string& id);

}  // namespace kelvo
