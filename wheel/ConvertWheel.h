#pragma once

#include <QImage>
#include <QMetaObject>
#include <QObject>
#include <QPoint>
#include <QString>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "WheelServices.h"
#include "engine/ConvertEngine.h"
#include "wheel/batch/BatchQueue.h"
#include "wheel/batch/RunProgress.h"
#include "wheel/view/WheelModel.h"

namespace kelvo {

class WheelPanel;

/// The one wheel controller of the process, on the main thread. It decides which files and
/// choices to offer, shows the wheel around the pointer, runs the picked choice over every file
/// and says what happened. Every assignment to its observable state emits `changed`.
class ConvertWheel : public WheelModel {
    Q_OBJECT
  public:
    static ConvertWheel& shared();

    /// A controller with its own collaborators, sharing out `capacity`; tests hand in fakes.
    explicit ConvertWheel(WheelServices services,
                          BatchCapacity capacity = BatchCapacity::ofThisProcess());
    ~ConvertWheel() override;

    /// Reads the file-manager selection and opens the wheel around the pointer. A quiet summon
    /// says nothing when there is nothing to convert.
    void summon(bool quiet);

    /// True while the wheel's panel is on screen.
    bool panelVisible() const;

    /// Where the wheel's messages go (the toast).
    std::function<void(const QString&)> onSay;
    /// The pointer position, or none when this session does not let it be known (the pointer
    /// is over a Wayland window and could not be caught within pointerCatchLimit); tests set
    /// their own.
    std::function<std::optional<QPoint>()> pointer;

    /// Decides what to offer for these paths and shows the wheel centred on `at` (global Qt
    /// coordinates). What it makes is revealed in `source`, the file manager that held the
    /// paths, where known.
    void open(const std::vector<std::filesystem::path>& paths, QPoint at,
              std::optional<FileManagerSource> source = std::nullopt);
    /// Opens the wheel around the pointer for files another program handed over (a file
    /// manager's action through `--open`), by the same rules as a selection and never quiet; a
    /// wheel already showing closes first.
    void openFiles(const std::vector<std::filesystem::path>& paths,
                   std::optional<FileManagerSource> source = std::nullopt);
    /// Hides the wheel at once; a run in progress goes on and reports when it ends.
    void close() override;
    /// Runs one choice over every file, several at a time, all seen in file order.
    void pick(const ConvertOption& option) override;
    /// Cancels the run the wheel shows: its running files stop, the others are skipped.
    void cancel() override;
    /// Cancels every run underway, shown or not.
    void cancelAll();

    const std::vector<std::filesystem::path>& files() const override { return files_; }
    /// The file manager that held the files on the wheel, where known.
    const std::optional<FileManagerSource>& source() const { return source_; }
    /// How many selected files of another kind than the first `open` left out.
    int leftOut() const override { return leftOut_; }
    const std::vector<ConvertOption>& options() const { return options_; }
    const std::optional<std::string>& hovered() const override { return hovered_; }
    const std::optional<QString>& busy() const override { return busy_; }
    const std::optional<QString>& failed() const override { return failed_; }
    const QImage& thumb() const override { return thumb_; }
    bool shown() const override { return shown_; }
    /// Where the run the wheel shows has come; total is 0 outside a run.
    const RunProgress& progress() const override { return progress_; }
    /// True once the run the wheel shows was cancelled, until it has stopped.
    bool cancelling() const override { return cancelling_; }
    /// All runs underway together, also those whose wheel was closed; total 0 when none.
    RunProgress underway() const;

    /// The inner ring (formats) and the outer ring (actions), in option order.
    std::vector<ConvertOption> formats() const override;
    std::vector<ConvertOption> actions() const override;

    /// The view's one write: the option under the pointer.
    void setHovered(std::optional<std::string> id) override;

    /// The user turned to something else (the panel lost the focus): closes, also during a run,
    /// like a press outside the wheel.
    void userLeft() override;

    /// The panel, once shown; for tests and the benchmark.
    WheelPanel* panel() const { return panel_.get(); }

  signals:
    /// A run started, moved on or ended (see underway).
    void runsChanged();

  private:
    void say(const QString& text) const;
    void show(QPoint at);
    void removeMonitors();
    void loadThumbnail(const std::filesystem::path& file);
    void runMoved(const std::shared_ptr<BatchRun>& run);
    void finish(const std::shared_ptr<BatchRun>& run);
    /// Says what a run that the wheel no longer shows, or that was cancelled, came to.
    void report(const BatchRun& run, const BatchRun::Summary& summary);
    void closeOnOutsidePress(QPoint globalPosition);
    /// Where the wheel opens now: on the pointer, or centred on the screen where it was last
    /// known.
    QPoint wheelPoint();
    /// Queues work on the main thread from any thread; it runs only while this controller
    /// still exists.
    using Later = std::function<void(std::function<void()>)>;
    Later later() const;

    template <typename T, typename V = T>
    void assign(T& field, V&& value) {
        field = std::forward<V>(value);
        emit changed();
    }

    WheelServices services_;
    std::vector<std::filesystem::path> files_;
    std::optional<FileManagerSource> source_;
    int leftOut_ = 0;
    std::vector<ConvertOption> options_;
    std::optional<std::string> hovered_;
    std::optional<QString> busy_;
    std::optional<QString> failed_;
    QImage thumb_;
    bool shown_ = false;
    RunProgress progress_;
    bool cancelling_ = false;
    std::optional<QPoint> lastPointer_;  // the last position `pointer` knew
    std::unique_ptr<WheelPanel> panel_;
    std::vector<QMetaObject::Connection> monitors_;
    BatchQueue queue_;
    std::shared_ptr<BatchRun> shownRun_;  // the run the hub shows, while it is underway
    bool reading_ = false;                // a selection read is in flight
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace kelvo
