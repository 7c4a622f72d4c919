#include "ConvertWheel.h"

#include <QCoreApplication>
#include <QThreadPool>

#include "platform/DesktopWords.h"
#include "platform/ShownText.h"
#include "platform/input/InputEvents.h"
#include "platform/session/PointerCatch.h"
#include "wheel/WheelOffer.h"
#include "wheel/batch/ResultMessage.h"
#include "wheel/view/WheelPanel.h"

namespace kelvo {

namespace {

const char* const didNotWork = QT_TRANSLATE_NOOP("Kelvo", "That didn't work");
const QString textSeparator = "\n\n";

// Judges by the trailing slash alone, without asking the disk: "/a/b/" counts as a folder and
// "/a/b" does not. The test for empty text comes first because `back` needs at least one
// character.
bool isFolderPath(const std::filesystem::path& path) {
    const std::string text = path.string();
    return !text.empty() && text.back() == '/';
}

std::vector<ConvertOption> ofRing(const std::vector<ConvertOption>& options, int ring) {
    std::vector<ConvertOption> members;
    std::copy_if(options.begin(), options.end(), std::back_inserter(members),
                 [ring](const ConvertOption& option) { return option.ring == ring; });
    return members;
}

}  // namespace

ConvertWheel& ConvertWheel::shared() {
    // Never destroyed: at exit its panel would otherwise be deleted after the application
    // object, which widgets must not outlive.
    static ConvertWheel* const wheel = new ConvertWheel(WheelServices::platform());
    return *wheel;
}

ConvertWheel::ConvertWheel(WheelServices services, BatchCapacity capacity)
    : pointer(&currentPointer),
      services_(std::move(services)),
      queue_(*services_.runner, capacity) {
    queue_.connect(
        later(), [this](const std::shared_ptr<BatchRun>& run) { runMoved(run); },
        [this](const std::shared_ptr<BatchRun>& run) { finish(run); });
}

ConvertWheel::~ConvertWheel() {
    removeMonitors();
}

void ConvertWheel::say(const QString& text) const {
    if (onSay) {
        // A file name in a sentence shows whole, on one line.
        onSay(visibleText(translated(text)));
    }
}

ConvertWheel::Later ConvertWheel::later() const {
    // Callbacks on other threads must not touch this object: they hold the weak token, and the
    // work they queue runs on the main thread only while the controller still exists. The
    // application object outlives every controller.
    std::weak_ptr<int> alive = alive_;
    return [alive](std::function<void()> work) {
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [alive, work = std::move(work)] {
                // The token is checked when the work runs, not when it is queued, since the
                // controller may go away in between.
                if (alive.lock()) {
                    work();
                }
            },
            Qt::QueuedConnection);
    };
}

// The panel is created by the first `show`, so until then there is none to ask.
bool ConvertWheel::panelVisible() const {
    return panel_ && panel_->isVisible();
}

std::vector<ConvertOption> ConvertWheel::formats() const {
    return ofRing(options_, 0);
}

std::vector<ConvertOption> ConvertWheel::actions() const {
    return ofRing(options_, 1);
}

void ConvertWheel::setHovered(std::optional<std::string> id) {
    if (id != hovered_) {
        assign(hovered_, std::move(id));
    }
}

void ConvertWheel::summon(bool quiet) {
    if (panelVisible()) {
        close();
        return;
    }
    // A second trigger while the file manager is still being asked would copy again and could
    // take the first copy for the user's clipboard.
    if (reading_) {
        return;
    }
    reading_ = true;
    const QPoint pointer = wheelPoint();
    std::shared_ptr<SelectionReader> reader = services_.selection;
    QThreadPool::globalInstance()->start([this, reader, pointer, quiet, later = later()] {
        SelectionResult result = reader->read();
        later([this, pointer, quiet, result = std::move(result)] {
            reading_ = false;
            if (const auto* error = std::get_if<ConvertError>(&result)) {
                say(QString::fromStdString(error->translatedMessage()));
                return;
            }
            const auto& [paths, source] = std::get<SelectedFiles>(result);
            if (quiet && std::all_of(paths.begin(), paths.end(), [](const auto& path) {
                    return isFolderPath(path) || fileKindOf(path) == FileKind::unknown;
                })) {
                return;
            }
            open(paths, pointer, source);
        });
    });
}

void ConvertWheel::openFiles(const std::vector<std::filesystem::path>& paths,
                             std::optional<FileManagerSource> source) {
    if (panelVisible()) {
        close();
    }
    open(paths, wheelPoint(), std::move(source));
}

void ConvertWheel::open(const std::vector<std::filesystem::path>& paths, QPoint at,
                        std::optional<FileManagerSource> source) {
    auto offered = offerFor(paths);
    if (const auto* refusal = std::get_if<QString>(&offered)) {
        say(*refusal);
        return;
    }
    auto& offer = std::get<WheelOffer>(offered);
    const std::filesystem::path first = offer.files.front();
    assign(files_, std::move(offer.files));
    assign(source_, std::move(source));
    assign(leftOut_, offer.leftOut);
    assign(options_, std::move(offer.options));
    assign(hovered_, {});
    assign(busy_, {});
    assign(failed_, {});
    assign(progress_, {});
    assign(cancelling_, false);
    // A run the wheel showed goes on out of sight and reports by itself.
    shownRun_.reset();
    assign(thumb_, services_.thumbnails->icon(first));
    loadThumbnail(first);
    show(at);
}

void ConvertWheel::show(QPoint at) {
    if (!panel_) {
        panel_ = std::make_unique<WheelPanel>(*this);
    }
    panel_->placeAround(at);
    assign(shown_, false);
    panel_->present();
    // The view animates the change to shown: the wheel grows from 86% and fades in.
    assign(shown_, true);
    // The panel is reused, so an earlier connection is dropped first; otherwise they would add up
    // and one press would call the handler several times.
    removeMonitors();
    monitors_.push_back(connect(&InputEvents::shared(), &InputEvents::buttonPressed, this,
                                &ConvertWheel::closeOnOutsidePress, Qt::QueuedConnection));
}

// `lastPointer_` changes only when the position is known, so `wheelCentre` still has the last
// known one to go by when `now` is none.
QPoint ConvertWheel::wheelPoint() {
    const std::optional<QPoint> now = pointer ? pointer() : std::nullopt;
    if (now) {
        lastPointer_ = now;
    }
    const DesktopScreens screens = DesktopScreens::now();
    return wheelCentre(now, screens.areas, screens.primary, lastPointer_);
}

void ConvertWheel::closeOnOutsidePress(QPoint globalPosition) {
    // The X input watcher sees presses on the wheel too; those are the view's to handle.
    if (panel_ && panel_->receivesPressAt(globalPosition)) {
        return;
    }
    // Also during a run: it goes on out of the way, and the tray shows it.
    close();
}

void ConvertWheel::userLeft() {
    close();
}

void ConvertWheel::removeMonitors() {
    for (const QMetaObject::Connection& monitor : monitors_) {
        disconnect(monitor);
    }
    monitors_.clear();
}

// Also works before any panel exists. Clearing `busy_` lets the next wheel accept a pick while the
// earlier run is still going.
void ConvertWheel::close() {
    removeMonitors();
    if (panel_) {
        panel_->hide();
    }
    assign(shown_, false);
    assign(busy_, {});
    assign(failed_, {});
    assign(hovered_, {});
    assign(progress_, {});
    assign(cancelling_, false);
    // A run the wheel showed goes on and reports by itself when it ends.
    shownRun_.reset();
}

void ConvertWheel::loadThumbnail(const std::filesystem::path& file) {
    services_.thumbnails->load(file, [this, file, later = later()](QImage image) {
        if (image.isNull()) {
            return;
        }
        later([this, file, image = std::move(image)] {
            // A late picture of an earlier selection must not replace the current one.
            const bool stillFirst = files_.empty() ? file.empty() : files_.front() == file;
            if (stillFirst) {
                assign(thumb_, image);
            }
        });
    });
}

void ConvertWheel::pick(const ConvertOption& option) {
    if (busy_) {
        return;
    }
    assign(busy_, translated(QString::fromStdString(option.label)));
    assign(failed_, {});
    assign(cancelling_, false);
    auto run = std::make_shared<BatchRun>(option, files_, source_, leftOut_);
    shownRun_ = run;
    assign(progress_, run->progress());
    queue_.add(run);
    emit runsChanged();
}

void ConvertWheel::cancel() {
    if (!shownRun_ || cancelling_) {
        return;
    }
    // Set before the queue is told: if no file is running, the run ends inside `cancel`, and
    // `finish` resets this flag. Set afterwards, it would stay true.
    assign(cancelling_, true);
    // The queue takes the pointer by reference, and `finish` may reset `shownRun_` during the
    // call, so a copy keeps the run alive and the reference valid.
    const std::shared_ptr<BatchRun> run = shownRun_;
    queue_.cancel(run);
}

void ConvertWheel::cancelAll() {
    if (shownRun_) {
        assign(cancelling_, true);
    }
    // A copy, because cancelling may erase a run from the queue's own deque during the loop.
    const std::deque<std::shared_ptr<BatchRun>> runs = queue_.runs();
    for (const std::shared_ptr<BatchRun>& run : runs) {
        queue_.cancel(run);
    }
}

// Weights each run by its number of files: one file at 0.5 beside nine files at 0 gives 0.5 / 10 =
// 0.05, not the average of 0.25. With no runs the fraction is 0.
RunProgress ConvertWheel::underway() const {
    RunProgress all;
    double finishedShare = 0;
    for (const std::shared_ptr<BatchRun>& run : queue_.runs()) {
        const RunProgress each = run->progress();
        all.done += each.done;
        all.total += each.total;
        finishedShare += each.fraction * each.total;
    }
    all.fraction = all.total > 0 ? finishedShare / all.total : 0;
    return all;
}

void ConvertWheel::runMoved(const std::shared_ptr<BatchRun>& run) {
    if (run == shownRun_) {
        assign(progress_, run->progress());
    }
    // Sent for runs out of sight too, since `underway` counts them all.
    emit runsChanged();
}

void ConvertWheel::finish(const std::shared_ptr<BatchRun>& run) {
    const bool onTheWheel = run == shownRun_;
    const BatchRun::Summary summary = run->summary();
    if (onTheWheel) {
        shownRun_.reset();
        assign(busy_, {});
        assign(progress_, {});
        assign(cancelling_, false);
    }
    emit runsChanged();
    const bool nothing = summary.made.empty() && summary.texts.empty();
    if (nothing && !summary.cancelled && onTheWheel) {
        // The wheel stays open and shows why in its hub.
        assign(failed_, visibleText(translated(summary.firstError.value_or(didNotWork))));
        return;
    }
    if (onTheWheel) {
        close();
    }
    report(*run, summary);
}

// Expects a run that is over. A cancelled one still reveals the files it made, but its texts do
// not reach the clipboard.
void ConvertWheel::report(const BatchRun& run, const BatchRun::Summary& summary) {
    if (summary.cancelled) {
        if (!summary.made.empty()) {
            services_.revealer->reveal(summary.made, run.source());
        }
        say(cancelledMessage(summary.made, summary.failures));
        return;
    }
    if (summary.made.empty() && summary.texts.empty()) {
        // No hub shows this run any more: the reason comes as a toast.
        say(summary.firstError.value_or(didNotWork));
        return;
    }
    if (!summary.texts.empty()) {
        QStringList texts(summary.texts.begin(), summary.texts.end());
        // Texts go to the clipboard as one, in file order with a blank line between: "a" and "b"
        // become "a", an empty line, "b".
        services_.clipboard->put(texts.join(textSeparator));
        say(withLeftOut(summary.note, run.leftOut()));
        return;
    }
    services_.revealer->reveal(summary.made, run.source());
    // The count covers every file of the run, failed ones included; files dropped for their kind
    // are passed separately as `leftOut`.
    say(withLeftOut(resultMessage(summary.made, static_cast<int>(run.files().size())),
                    run.leftOut()));
}

}  // namespace kelvo
