// Gives a headless Wayland seat a pointer device, as a plugged-in mouse does, and holds it until
// its standard input closes: wlroots' headless backend has no input devices, and without one
// the seat offers clients no pointer, so neither the compositor's cursor commands nor its
// windows' pointer events reach anyone. Prints "ready" once the device is there; "move X Y W H"
// moves it to X, Y of a W x H layout, "press" and "release" use the left button.

#include <wayland-client.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <memory>
#include <string>

#include "virtual-pointer-unstable-v1-client-protocol.h"

namespace {

constexpr std::uint32_t leftButton = 0x110;  // BTN_LEFT

struct Globals {
    wl_seat* seat = nullptr;
    zwlr_virtual_pointer_manager_v1* manager = nullptr;
};

void announced(void* data, wl_registry* registry, std::uint32_t name, const char* interface,
               std::uint32_t /*version*/) {
    auto& globals = *static_cast<Globals*>(data);
    if (std::strcmp(interface, wl_seat_interface.name) == 0 && globals.seat == nullptr) {
        globals.seat =
            static_cast<wl_seat*>(wl_registry_bind(registry, name, &wl_seat_interface, 1));
    } else if (std::strcmp(interface, zwlr_virtual_pointer_manager_v1_interface.name) == 0) {
        globals.manager = static_cast<zwlr_virtual_pointer_manager_v1*>(
            wl_registry_bind(registry, name, &zwlr_virtual_pointer_manager_v1_interface, 1));
    }
}

void removed(void* /*data*/, wl_registry* /*registry*/, std::uint32_t /*name*/) {}

const wl_registry_listener registryListener = {announced, removed};

struct Disconnect {
    void operator()(wl_display* display) const { wl_display_disconnect(display); }
};

}  // namespace

int main() {
    const std::unique_ptr<wl_display, Disconnect> display(wl_display_connect(nullptr));
    if (!display) {
        std::fprintf(stderr, "no Wayland display\n");
        return 1;
    }
    Globals globals;
    wl_registry* registry = wl_display_get_registry(display.get());
    wl_registry_add_listener(registry, &registryListener, &globals);
    wl_display_roundtrip(display.get());
    if (globals.manager == nullptr) {
        std::fprintf(stderr, "the compositor offers no virtual pointers\n");
        return 1;
    }
    zwlr_virtual_pointer_v1* pointer =
        zwlr_virtual_pointer_manager_v1_create_virtual_pointer(globals.manager, globals.seat);
    if (wl_display_roundtrip(display.get()) < 0) {
        return 1;
    }
    std::cout << "ready" << std::endl;
    std::uint32_t time = 0;
    std::string word;
    while (std::cin >> word) {
        if (word == "move") {
            std::uint32_t x = 0;
            std::uint32_t y = 0;
            std::uint32_t width = 0;
            std::uint32_t height = 0;
            std::cin >> x >> y >> width >> height;
            zwlr_virtual_pointer_v1_motion_absolute(pointer, ++time, x, y, width, height);
        } else if (word == "press" || word == "release") {
            zwlr_virtual_pointer_v1_button(pointer, ++time, leftButton,
                                           word == "press" ? WL_POINTER_BUTTON_STATE_PRESSED
                                                           : WL_POINTER_BUTTON_STATE_RELEASED);
        } else {
            continue;
        }
        zwlr_virtual_pointer_v1_frame(pointer);
        if (wl_display_roundtrip(display.get()) < 0) {
            return 1;
        }
        std::cout << "done" << std::endl;
    }
    return 0;
}
