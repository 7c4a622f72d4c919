/*
 * Runs sway commands over its IPC socket, with one connection per command. runSwayCommand frames
 * the command with swayMessage, sends it, reads the reply's fixed-size header to learn the length
 * of the body, reads that body and lets swaySucceeded judge its JSON. A failure at any step gives
 * a plain false, so callers can't tell a missing socket from a refused command.
 */
#include "SwayCommand.h"

#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace kelvo {

namespace {

constexpr std::string_view magic = "i3-ipc";
constexpr unsigned int runCommand = 0;
// 6 bytes of magic (a string_view's size leaves out the terminating null) and two 4-byte fields:
// 14 bytes.
constexpr std::size_t headerSize = magic.size() + 2 * sizeof(std::uint32_t);
// A command's reply is a few dozen bytes; anything far longer is not sway.
constexpr std::uint32_t maxReply = 64 * 1024;

/// A socket of ours, closed with its owner.
class Socket {
  public:
    // A failed call leaves a negative value, which operator bool reports and the destructor skips.
    Socket() : value_(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0)) {}
    ~Socket() {
        if (value_ >= 0) {
            ::close(value_);
        }
    }
    // A copy would close the same descriptor twice.
    Socket(const Socket&) = delete;
    Socket& operator=(const Socket&) = delete;
    explicit operator bool() const { return value_ >= 0; }
    int get() const { return value_; }

  private:
    int value_;
};

}  // namespace

std::string swayMessage(unsigned int type, std::string_view payload) {
    std::string message(magic);
    const std::array<std::uint32_t, 2> fields = {static_cast<std::uint32_t>(payload.size()),
                                                 static_cast<std::uint32_t>(type)};
    message.append(reinterpret_cast<const char*>(fields.data()), sizeof(fields));
    message.append(payload);
    return message;
}

bool runSwayCommand(std::string_view command, int milliseconds) {
    const char* path = std::getenv("SWAYSOCK");
    sockaddr_un address{};
    // A path as long as sun_path is refused too: the strcpy below also writes the terminating
    // null.
    if (path == nullptr || *path == '\0' || std::strlen(path) >= sizeof(address.sun_path)) {
        return false;
    }
    address.sun_family = AF_UNIX;
    std::strcpy(address.sun_path, path);
    const Socket socket;
    if (!socket || ::connect(socket.get(), reinterpret_cast<const sockaddr*>(&address),
                             sizeof(address)) != 0) {
        return false;
    }
    // send, not write: a socket that sway closed must not end this process with SIGPIPE.
    const std::string message = swayMessage(runCommand, command);
    // send may take only part of the message, so the loop goes on from the first unsent byte.
    for (std::size_t sent = 0; sent < message.size();) {
        const ssize_t done =
            ::send(socket.get(), message.data() + sent, message.size() - sent, MSG_NOSIGNAL);
        if (done < 0 && errno == EINTR) {
            continue;
        }
        if (done <= 0) {
            return false;
        }
        sent += static_cast<std::size_t>(done);
    }
    // The reply: a header like the request's, then the results.
    const auto deadline =
        std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
    // The header and the body share one deadline, so a slow header leaves less time for the body.
    const auto readExactly = [&](char* into, std::size_t size) {
        std::size_t read = 0;
        while (read < size) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                deadline - std::chrono::steady_clock::now());
            pollfd wait{socket.get(), POLLIN, 0};
            // poll takes a negative timeout as "wait forever", so a passed deadline must be caught
            // before the call.
            if (left.count() <= 0 || ::poll(&wait, 1, static_cast<int>(left.count())) <= 0) {
                return false;
            }
            const ssize_t got = ::read(socket.get(), into + read, size - read);
            if (got <= 0) {
                return false;
            }
            read += static_cast<std::size_t>(got);
        }
        return true;
    };
    std::array<char, headerSize> header{};
    if (!readExactly(header.data(), header.size()) ||
        std::string_view(header.data(), magic.size()) != magic) {
        return false;
    }
    std::uint32_t length = 0;
    std::memcpy(&length, header.data() + magic.size(), sizeof(length));
    // Checked before the string is allocated, as the length comes from the other side.
    if (length > maxReply) {
        return false;
    }
    std::string reply(length, '\0');
    return readExactly(reply.data(), reply.size()) && swaySucceeded(reply);
}

bool swaySucceeded(std::string_view reply) {
    const QJsonArray results =
        QJsonDocument::fromJson(QByteArray(reply.data(), static_cast<qsizetype>(reply.size())))
            .array();
    // all_of is true for an empty list, and a reply that isn't a JSON array parses to one, hence
    // the first check. A result without "success" counts as failed.
    return !results.isEmpty() &&
           std::all_of(results.begin(), results.end(), [](const auto& result) {
               return result.toObject().value("success").toBool();
           });
}

}  // namespace kelvo
