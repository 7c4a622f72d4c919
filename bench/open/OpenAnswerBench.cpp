// open_answer_bench: serves org.kelvo.Convert's Open on the session bus and answers at once,
// printing for each call the wall-clock time it arrived (nanoseconds since the epoch), so that
// bench/side_by_side.sh can time the "--open" client from its start to its D-Bus call.

#include <gio/gio.h>

#include <cstdio>
#include <ctime>

#include "engine/core/FreeWith.h"

namespace {

constexpr const char* introspection = R"(<node>
  <interface name="org.kelvo.Convert">
    <method name="Open"><arg type="as" direction="in"/><arg type="s" direction="in"/></method>
  </interface>
</node>)";

void answer(GDBusConnection*, const gchar*, const gchar*, const gchar*, const gchar*, GVariant*,
            GDBusMethodInvocation* invocation, gpointer) {
    timespec now{};
    ::clock_gettime(CLOCK_REALTIME, &now);
    std::printf("%lld\n", static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec);
    std::fflush(stdout);
    g_dbus_method_invocation_return_value(invocation, nullptr);
}

const GDBusInterfaceVTable calls = {answer, nullptr, nullptr, {}};

void registerOn(GDBusConnection* bus, const gchar*, gpointer info) {
    g_dbus_connection_register_object(bus, "/", static_cast<GDBusNodeInfo*>(info)->interfaces[0],
                                      &calls, nullptr, nullptr, nullptr);
}

void named(GDBusConnection*, const gchar*, gpointer) {
    std::printf("ready\n");
    std::fflush(stdout);
}

}  // namespace

int main() {
    const kelvo::Owned<GDBusNodeInfo, g_dbus_node_info_unref> info(
        g_dbus_node_info_new_for_xml(introspection, nullptr));
    g_bus_own_name(G_BUS_TYPE_SESSION, "org.kelvo.Convert", G_BUS_NAME_OWNER_FLAGS_NONE, registerOn,
                   named, nullptr, info.get(), nullptr);
    const kelvo::Owned<GMainLoop, g_main_loop_unref> loop(g_main_loop_new(nullptr, FALSE));
    g_main_loop_run(loop.get());
    return 0;
}
