#pragma once

#include <QObject>
#include <QString>
#include <functional>

namespace kelvo {

/// The one wheel controller of the process, on the main thread.
class ConvertWheel : public QObject {
    Q_OBJECT
public:
    static ConvertWheel& shared();

    /// Reads the file-manager selection and opens the wheel around the pointer. A quiet summon
    /// says nothing when there is nothing to convert.
    void summon(bool quiet);

    /// True while the wheel's panel is on screen.
    bool panelVisible() const;

    /// Where the wheel's messages go (the toast).
    std::function<void(const QString&)> onSay;

private:
    ConvertWheel() = default;
};

}  // namespace kelvo
