/*
 * Presents the wheel to assistive technology through Qt's accessibility interfaces. The installed
 * factory makes one root interface for a WheelView, and the root makes its child parts on demand,
 * registers them with Qt and remembers their ids. A part stores only the view and an index and
 * looks its option up in the model at each call, so its answers follow the model. Formats come
 * first, then actions, and the index after the last option is the hub. A press on an option ends
 * in the model's pick().
 */
#include "WheelAccessible.h"

#include <QCoreApplication>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <vector>

#include "WheelLayout.h"
#include "WheelModel.h"
#include "WheelView.h"

namespace kelvo {

namespace {

// The QT_TRANSLATE_NOOP literals must repeat this context exactly, or translate() does not find
// their texts.
constexpr const char* context = "WheelAccessible";
constexpr const char* wheelName = QT_TRANSLATE_NOOP("WheelAccessible", "Kelvo Convert");
// The box reported for an option: about its label, on its anchor.
constexpr double optionBoxHeight = 40;
constexpr double innerOptionWidth = 64;
constexpr double outerOptionWidth = 78;

// A position in this list is also the child index, so the parts, childCount() and focusChild() all
// depend on this order.
std::vector<ConvertOption> tabOrder(const WheelModel& model) {
    std::vector<ConvertOption> all = model.formats();
    const std::vector<ConvertOption> actions = model.actions();
    all.insert(all.end(), actions.begin(), actions.end());
    return all;
}

/// What the hub says now: the failure, the option running, or the selection's name.
QString hubText(const WheelView& view) {
    const WheelModel& model = view.model();
    // A failure takes precedence over a running option, and both over the caption.
    if (model.failed()) {
        return *model.failed();
    }
    if (model.busy()) {
        return *model.busy() + QChar(0x2026);
    }
    return view.scene().caption();
}

/// One child of the wheel: option `index` in Tab order, or the hub after the last option.
class WheelPart : public QAccessibleInterface, public QAccessibleActionInterface {
  public:
    WheelPart(WheelView& view, int index) : view_(view), index_(index) {}

    // The index equal to the option count is the hub, hence <=. With five options, 0 to 4 are
    // options, 5 is the hub, and a part made earlier for index 6 is now invalid.
    bool isValid() const override { return index_ <= static_cast<int>(options().size()); }
    // No QObject stands behind a part, so it is registered with Qt explicitly and reached by its
    // id.
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return view_.window()->windowHandle(); }
    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(&view_);
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* focusChild() const override { return nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    void setText(QAccessible::Text, const QString&) override {}

    // The hub answers only for its name; an option gives its label as name and, in the action
    // ring, a description.
    QString text(QAccessible::Text kind) const override {
        const std::optional<ConvertOption> option = this->option();
        if (!option) {
            return kind == QAccessible::Name ? hubText(view_) : QString();
        }
        if (kind == QAccessible::Name) {
            return QString::fromStdString(option->label);
        }
        if (kind == QAccessible::Description && option->ring == 1) {
            return actionDescription(option->id);
        }
        return {};
    }

    // Screen rectangle of the part: built in canvas points around the wheel's centre, then mapped
    // to the widget and on to the screen.
    QRect rect() const override {
        const std::optional<ConvertOption> option = this->option();
        const QPointF centre(WheelLayout::canvasSize / 2, WheelLayout::canvasSize / 2);
        QRectF box;
        if (!option) {
            const double side = 2 * WheelLayout::hubRadius;
            box = QRectF(centre.x() - side / 2, centre.y() - side / 2, side, side);
        } else {
            const std::vector<ConvertOption> ring =
                option->ring == 0 ? view_.model().formats() : view_.model().actions();
            // Angles restart at the top in each ring, so the index within the ring is needed, not
            // `index_`: with five formats, part 7 is action 2.
            const int at =
                static_cast<int>(std::find(ring.begin(), ring.end(), *option) - ring.begin());
            const WheelLayout layout{static_cast<int>(view_.model().formats().size()),
                                     static_cast<int>(view_.model().actions().size())};
            const double radians = WheelLayout::centreAngle(at, static_cast<int>(ring.size())) *
                                   std::numbers::pi / 180;
            // For the first format with actions present the label radius is 103, so the anchor is
            // (240, 137) and the box runs from (208, 117) to (272, 157).
            const double radius = layout.labelRadius(option->ring);
            const double width = option->ring == 0 ? innerOptionWidth : outerOptionWidth;
            box = QRectF(centre.x() + std::cos(radians) * radius - width / 2,
                         centre.y() + std::sin(radians) * radius - optionBoxHeight / 2, width,
                         optionBoxHeight);
        }
        const QRectF local(view_.toWidget(box.topLeft()), view_.toWidget(box.bottomRight()));
        // Rounds outwards to whole pixels, so the reported box never cuts into the computed one.
        const QRect inView = local.toAlignedRect();
        return {view_.mapToGlobal(inView.topLeft()), inView.size()};
    }

    QAccessible::Role role() const override {
        return option() ? QAccessible::MenuItem : QAccessible::StaticText;
    }

    QAccessible::State state() const override {
        QAccessible::State state;
        state.invisible = !view_.isVisible();
        const std::optional<ConvertOption> option = this->option();
        if (!option) {
            state.readOnly = true;
            return state;
        }
        const WheelModel& model = view_.model();
        state.focusable = true;
        // The same condition makes doAction() ignore a press, so the reported state and the
        // behaviour must change together.
        state.disabled = model.busy() || model.failed();
        // The highlight counts as focus only while the wheel's window is active.
        state.focused = model.hovered() == option->id && view_.window()->isActiveWindow();
        return state;
    }

    void* interface_cast(QAccessible::InterfaceType type) override {
        // The hub has nothing to press and so offers no action interface. The cast to the action
        // base must come before the conversion to void*, because with two bases that subobject
        // need not share the address of `this`.
        if (type == QAccessible::ActionInterface && option()) {
            return static_cast<QAccessibleActionInterface*>(this);
        }
        return nullptr;
    }

    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& name) override {
        const std::optional<ConvertOption> option = this->option();
        // The option is looked up again at the press, so a part whose index has meanwhile become
        // the hub or gone out of range does nothing.
        if (name != pressAction() || !option) {
            return;
        }
        WheelModel& model = view_.model();
        if (!model.busy() && !model.failed()) {
            model.pick(*option);
        }
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

  private:
    std::vector<ConvertOption> options() const { return tabOrder(view_.model()); }
    std::optional<ConvertOption> option() const {
        const std::vector<ConvertOption> all = options();
        if (index_ < static_cast<int>(all.size())) {
            // Returned by value, since the list is a local copy that ends with this call.
            return all[static_cast<std::size_t>(index_)];
        }
        return std::nullopt;
    }

    WheelView& view_;
    // Fixed for the part's life, while the option it stands for can change with the model's lists.
    int index_;
};

// Returning null for other objects leaves them to the other accessibility factories.
QAccessibleInterface* wheelFactory(const QString&, QObject* object) {
    if (auto* view = qobject_cast<WheelView*>(object)) {
        // Qt's registry takes the interface and deletes it with the view.
        return new WheelAccessible(*view);
    }
    return nullptr;
}

}  // namespace

WheelAccessible::WheelAccessible(WheelView& view)
    : QAccessibleWidget(&view, QAccessible::PopupMenu), view_(view) {}

WheelAccessible::~WheelAccessible() {
    // The parts hold a reference to the view, so they are deleted together with this interface and
    // not left in Qt's registry.
    for (const auto& [index, id] : children_) {
        QAccessible::deleteAccessibleInterface(id);
    }
}

void WheelAccessible::install() {
    // The static initialiser runs on the first call only, so further calls to install() change
    // nothing.
    static const bool installed = [] {
        QAccessible::installFactory(&wheelFactory);
        return true;
    }();
    (void)installed;
}

QString WheelAccessible::text(QAccessible::Text kind) const {
    if (kind == QAccessible::Name) {
        return QCoreApplication::translate(context, wheelName);
    }
    if (kind == QAccessible::Description) {
        return hubText(view_);
    }
    return QAccessibleWidget::text(kind);
}

int WheelAccessible::childCount() const {
    // The extra one is the hub, so a wheel without options still has one child.
    return static_cast<int>(tabOrder(view_.model()).size()) + 1;
}

QAccessibleInterface* WheelAccessible::child(int index) const {
    // Checked against the present count, so a cached part beyond a shortened list is no longer
    // handed out.
    if (index < 0 || index >= childCount()) {
        return nullptr;
    }
    // Reusing the registered part gives a client the same interface each time it asks for an
    // index.
    const auto known = children_.find(index);
    if (known != children_.end()) {
        return QAccessible::accessibleInterface(known->second);
    }
    // Qt's registry owns the part; the destructor above removes it from there.
    auto* part = new WheelPart(view_, index);
    children_[index] = QAccessible::registerAccessibleInterface(part);
    return part;
}

// Searches only the parts made so far; a part that now lies past the last child gives -1.
int WheelAccessible::indexOfChild(const QAccessibleInterface* child) const {
    for (const auto& [index, id] : children_) {
        if (QAccessible::accessibleInterface(id) == child) {
            return index < childCount() ? index : -1;
        }
    }
    return -1;
}

QAccessibleInterface* WheelAccessible::focusChild() const {
    const std::vector<ConvertOption> all = tabOrder(view_.model());
    for (std::size_t i = 0; i < all.size(); ++i) {
        // An empty `hovered` equals no id, so without a highlight the result is null.
        if (all[i].id == view_.model().hovered()) {
            return child(static_cast<int>(i));
        }
    }
    return nullptr;
}

QAccessibleInterface* WheelAccessible::childAt(int x, int y) const {
    // Boxes can overlap, as the hub's square corners reach under diagonal labels. The lowest index
    // wins, so options come before the hub. The search also creates the parts it passes.
    for (int i = 0; i < childCount(); ++i) {
        QAccessibleInterface* part = child(i);
        if (part && part->rect().contains(x, y)) {
            return part;
        }
    }
    return nullptr;
}

QString actionDescription(const std::string& id) {
    static const std::map<std::string, const char*> descriptions{
        {"compress", QT_TRANSLATE_NOOP("WheelAccessible", "Makes a smaller copy")},
        {"half", QT_TRANSLATE_NOOP("WheelAccessible", "Makes a copy at half the width and height")},
        {"rotate", QT_TRANSLATE_NOOP("WheelAccessible", "Makes a copy turned a quarter clockwise")},
        {"strip", QT_TRANSLATE_NOOP("WheelAccessible",
                                    "Makes a copy without its location, camera and other details")},
        {"ocr",
         QT_TRANSLATE_NOOP("WheelAccessible", "Copies the text in the picture to the clipboard")},
        {"qr",
         QT_TRANSLATE_NOOP("WheelAccessible", "Copies what the QR code says to the clipboard")},
    };
    // The table holds source texts and translation happens at each call, so a translator installed
    // later still takes effect.
    const auto found = descriptions.find(id);
    return found == descriptions.end() ? QString()
                                       : QCoreApplication::translate(context, found->second);
}

}  // namespace kelvo
