#!/usr/bin/python3
# A stand-in for the desktop portal's GlobalShortcuts interface on a test's own bus: it answers
# CreateSession and BindShortcuts as the portal spec says (a Request object per call, whose
# Response signal carries the results), prints each call as one line, and emits Activated for
# the shortcut named on a line of its standard input ("activate ID" or "activate-other ID",
# the latter for a session that is not the caller's).
import os
import sys

import dbus
import dbus.mainloop.glib
import dbus.service
from gi.repository import GLib

PORTAL = "org.freedesktop.portal.Desktop"
PATH = "/org/freedesktop/portal/desktop"
SHORTCUTS = "org.freedesktop.portal.GlobalShortcuts"
REQUEST = "org.freedesktop.portal.Request"


class Request(dbus.service.Object):
    @dbus.service.signal(REQUEST, signature="ua{sv}")
    def Response(self, response, results):
        pass


class Portal(dbus.service.Object):
    def __init__(self, bus):
        super().__init__(bus, PATH)
        self.bus = bus
        self.sessions = []
        self.requests = []

    def request_path(self, sender, token):
        return PATH + "/request/" + sender[1:].replace(".", "_") + "/" + token

    def answer(self, path, results):
        request = Request(self.bus, path)
        self.requests.append(request)
        GLib.timeout_add(20, lambda: request.Response(dbus.UInt32(0), results) and False)
        return dbus.ObjectPath(path)

    @dbus.service.method(dbus.PROPERTIES_IFACE, in_signature="ss", out_signature="v")
    def Get(self, interface, name):
        if interface == SHORTCUTS and name == "version":
            return dbus.UInt32(1)
        raise dbus.exceptions.DBusException("no such property",
                                            name="org.freedesktop.DBus.Error.UnknownProperty")

    @dbus.service.method(SHORTCUTS, in_signature="a{sv}", out_signature="o",
                         sender_keyword="sender")
    def CreateSession(self, options, sender):
        session = PATH + "/session/" + sender[1:].replace(".", "_") + "/" + \
            options["session_handle_token"]
        self.sessions.append(session)
        print("CreateSession", session, flush=True)
        return self.answer(self.request_path(sender, options["handle_token"]),
                           {"session_handle": dbus.String(session)})

    @dbus.service.method(SHORTCUTS, in_signature="oa(sa{sv})sa{sv}", out_signature="o",
                         sender_keyword="sender")
    def BindShortcuts(self, session, shortcuts, parent, options, sender):
        for shortcut_id, properties in shortcuts:
            print("BindShortcuts", session, shortcut_id,
                  properties.get("preferred_trigger", ""), "|",
                  properties.get("description", ""), flush=True)
        bound = [(i, {"description": p.get("description", ""),
                      "trigger_description": p.get("preferred_trigger", "")})
                 for i, p in shortcuts]
        return self.answer(self.request_path(sender, options["handle_token"]),
                           {"shortcuts": dbus.Array(bound, signature="(sa{sv})")})

    @dbus.service.signal(SHORTCUTS, signature="osta{sv}")
    def Activated(self, session, shortcut_id, timestamp, options):
        pass


def main():
    dbus.mainloop.glib.DBusGMainLoop(set_as_default=True)
    bus = dbus.bus.BusConnection(sys.argv[1])
    portal = Portal(bus)
    # Kept, since the name goes with the object.
    name = dbus.service.BusName(PORTAL, bus, do_not_queue=True)
    print("ready", name.get_name(), flush=True)

    pending = b""

    def read(source, condition):
        # Unbuffered: a buffered reader would keep later lines where the watch never sees them.
        nonlocal pending
        data = os.read(sys.stdin.fileno(), 4096)
        if not data:
            loop.quit()
            return False
        pending += data
        while b"\n" in pending:
            line, pending = pending.split(b"\n", 1)
            words = line.decode().split()
            if len(words) == 2 and portal.sessions:
                session = portal.sessions[-1] if words[0] == "activate" else PATH + "/session/other"
                portal.Activated(dbus.ObjectPath(session), words[1], dbus.UInt64(1), {})
                print("Activated", words[1], flush=True)
        return True

    loop = GLib.MainLoop()
    GLib.io_add_watch(sys.stdin, GLib.IO_IN | GLib.IO_HUP, read)
    loop.run()


main()
