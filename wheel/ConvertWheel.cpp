#include "ConvertWheel.h"

#include <QCoreApplication>
#include <QCursor>
#include <QThreadPool>

#include "ResultMessage.h"
#include "WheelPanel.h"
#include "platform/PlatformWords.h"
#include "platform/input/InputEvents.h"
#include "platform/session/PointerPosition.h"
#include "platform/session/SessionType.h"

namespace kelvo {

namespace {

const QString nothingToConvertTo = "Nothing to convert these to";
const QString didNotWork = "That didn't work";
const QString textSeparator = "\n\n";

bool isFolderPath(const std::filesystem::path& path) {
    const std::string text = path.string();
    return !text.empty() && text.back() == '/';
}

bool isExistingFile(const std::filesystem::path& path) {
    std::error_code error;
    return std::filesystem::exists(path, error) && !std::filesystem::is_directory(path, error);
}

/// The options of `first` that every file is offered equally, in the first file's order.
std::vector<ConvertOption> commonOptions(const std::vector<std::filesystem::path>& files) {
    std::vector<ConvertOption> common = ConvertEngine::options(files.front());
    for (std::size_t i = 1; i < files.size(); ++i) {
        const std::vector<ConvertOption> offered = ConvertEngine::options(files[i]);
        std::erase_if(common, [&](const ConvertOption& option) {
            return std::find(offered.begin(), offered.end(), option) == offered.end();
        });
    }
    return common;
}

std::vector<ConvertOption> ofRing(const std::vector<ConvertOption>& options, int ring) {
    std::vector<ConvertOption> members;
    std::copy_if(options.begin(), options.end(), std::back_inserter(members),
                 [ring](const ConvertOption& option) { return option.ring == ring; });
    return members;
}

}  // namespace

/// The working values of one pick.
struct ConvertWheel::Run {
    int generation = 0;
    ConvertOption option;
    std::vector<std::filesystem::path> files;
    std::optional<FileManagerSource> source;
    int leftOut = 0;
    std::size_t next = 0;
    std::vector<std::filesystem::path> made;
    std::vector<QString> texts;
    QString note;
    std::optional<QString> firstError;
};

ConvertWheel& ConvertWheel::shared() {
    // Never destroyed: at exit its panel would otherwise be deleted after the application
    // object, which widgets must not outlive.
    static ConvertWheel* const wheel = new ConvertWheel(WheelServices::platform());
    return *wheel;
}

ConvertWheel::ConvertWheel(WheelServices services)
    : pointer([]() -> std::optional<QPoint> {
          if (!pointerPositionKnown(pointerOverXWindow(), SessionType::current().wayland)) {
              return std::nullopt;
          }
          return QCursor::pos();
      }),
      services_(std::move(services)) {}

ConvertWheel::~ConvertWheel() {
    removeMonitors();
}

void ConvertWheel::say(const QString& text) const {
    if (onSay) {
        onSay(text);
    }
}

void ConvertWheel::use(const QString& event) const {
    if (onUse) {
        onUse(event);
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
                if (alive.lock()) {
                    work();
                }
            },
            Qt::QueuedConnection);
    };
}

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
                say(QString::fromStdString(error->message()));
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
    std::vector<std::filesystem::path> kept;
    std::copy_if(paths.begin(), paths.end(), std::back_inserter(kept), isExistingFile);
    if (kept.empty()) {
        say(PlatformWords::selectFileFirst);
        return;
    }
    const std::filesystem::path first = kept.front();
    const FileKind kind = fileKindOf(first);
    if (kind == FileKind::unknown) {
        const std::string extension = first.extension().string();
        say("I can't convert ." +
            QString::fromStdString(extension.empty() ? "" : extension.substr(1)) + " files yet");
        return;
    }
    const auto selected = static_cast<int>(kept.size());
    std::erase_if(kept, [kind](const auto& file) { return fileKindOf(file) != kind; });
    assign(files_, kept);
    assign(source_, std::move(source));
    assign(leftOut_, selected - static_cast<int>(files_.size()));
    assign(options_, files_.size() == 1 ? ConvertEngine::options(first) : commonOptions(files_));
    if (options_.empty()) {
        say(nothingToConvertTo);
        return;
    }
    assign(hovered_, {});
    assign(busy_, {});
    assign(failed_, {});
    assign(progress_, {});
    assign(thumb_, services_.thumbnails->icon(first));
    loadThumbnail(first);
    use("convert.open");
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
    removeMonitors();
    monitors_.push_back(connect(&InputEvents::shared(), &InputEvents::buttonPressed, this,
                                &ConvertWheel::closeOnOutsidePress, Qt::QueuedConnection));
}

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
    if (busy_ || (panel_ && panel_->receivesPressAt(globalPosition))) {
        return;
    }
    close();
}

void ConvertWheel::userLeft() {
    if (!busy_) {
        close();
    }
}

void ConvertWheel::removeMonitors() {
    for (const QMetaObject::Connection& monitor : monitors_) {
        disconnect(monitor);
    }
    monitors_.clear();
}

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
    assign(busy_, QString::fromStdString(option.label));
    assign(failed_, {});
    auto run = std::make_shared<Run>();
    run->generation = ++runGeneration_;
    run->option = option;
    run->files = files_;
    run->source = source_;
    run->leftOut = leftOut_;
    runNext(run);
}

void ConvertWheel::runNext(std::shared_ptr<Run> run) {
    if (run->next == run->files.size()) {
        finish(*run);
        return;
    }
    const std::filesystem::path file = run->files[run->next];
    if (busy_ && run->generation == runGeneration_ && run->files.size() > 1) {
        assign(progress_,
               RunProgress{static_cast<int>(run->next) + 1, static_cast<int>(run->files.size())});
    }
    services_.runner->run(run->option.id, file, [this, run, later = later()](ConvertResult result) {
        later([this, run, result = std::move(result)] {
            if (const auto* error = std::get_if<ConvertError>(&result)) {
                if (!run->firstError) {
                    run->firstError = QString::fromStdString(error->message());
                }
            } else if (const auto* made =
                           std::get_if<MadeFiles>(&std::get<ConvertOutcome>(result))) {
                run->made.insert(run->made.end(), made->files.begin(), made->files.end());
            } else {
                const auto& copied = std::get<CopiedText>(std::get<ConvertOutcome>(result));
                run->texts.push_back(QString::fromStdString(copied.text));
                run->note = QString::fromStdString(copied.note);
            }
            ++run->next;
            runNext(run);
        });
    });
}

void ConvertWheel::finish(const Run& run) {
    // A run whose wheel was closed, or that a later run replaced, reports nothing; what it
    // wrote stays.
    if (!busy_ || run.generation != runGeneration_) {
        return;
    }
    assign(busy_, {});
    assign(progress_, {});
    if (run.made.empty() && run.texts.empty()) {
        assign(failed_, run.firstError.value_or(didNotWork));
        return;
    }
    use("convert.run");
    close();
    if (!run.texts.empty()) {
        QStringList texts(run.texts.begin(), run.texts.end());
        services_.clipboard->put(texts.join(textSeparator));
        say(withLeftOut(run.note, run.leftOut));
        return;
    }
    services_.revealer->reveal(run.made, run.source);
    say(withLeftOut(resultMessage(run.made, static_cast<int>(run.files.size())), run.leftOut));
}

}  // namespace kelvo
