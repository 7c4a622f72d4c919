#!/usr/bin/python3
"""Reads a running program's accessible tree over AT-SPI, as a screen reader does.

accessible_tree.py APP menu            prints the first menu's name, description and items
accessible_tree.py APP activate NAME   performs the first action of the menu item NAME
accessible_tree.py APP alerts          prints the names of the alerts on screen

Output is JSON on one line; the exit status is 1 when APP or the object is not found.
"""

import json
import sys

import pyatspi


def application(name):
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        if app is not None and app.name == name:
            return app
    return None


def find(root, role):
    """The first object of this role, depth first."""
    found = []

    def walk(node, depth):
        if node is None or found or depth > 12:
            return
        if node.getRole() == role:
            found.append(node)
            return
        for i in range(node.childCount):
            walk(node.getChildAtIndex(i), depth + 1)

    walk(root, 0)
    return found[0] if found else None


def find_all(root, role):
    found = []

    def walk(node, depth):
        if node is None or depth > 12:
            return
        if node.getRole() == role:
            found.append(node)
        for i in range(node.childCount):
            walk(node.getChildAtIndex(i), depth + 1)

    walk(root, 0)
    return found


def describe(node):
    states = node.getState()
    actions = []
    try:
        action = node.queryAction()
        actions = [action.getName(i) for i in range(action.nActions)]
    except NotImplementedError:
        pass
    return {
        "name": node.name,
        "role": node.getRoleName(),
        "description": node.description,
        "focused": states.contains(pyatspi.STATE_FOCUSED),
        "enabled": states.contains(pyatspi.STATE_ENABLED),
        "actions": actions,
    }


def main():
    app = application(sys.argv[1])
    if app is None:
        print(json.dumps({"error": "no application " + sys.argv[1]}))
        return 1
    command = sys.argv[2]
    if command == "alerts":
        print(json.dumps([node.name for node in find_all(app, pyatspi.ROLE_ALERT)]))
        return 0
    menu = find(app, pyatspi.ROLE_POPUP_MENU)
    if menu is None:
        print(json.dumps({"error": "no menu"}))
        return 1
    items = [menu.getChildAtIndex(i) for i in range(menu.childCount)]
    if command == "menu":
        print(json.dumps({**describe(menu), "children": [describe(item) for item in items]}))
        return 0
    if command == "activate":
        for item in items:
            if item.name == sys.argv[3]:
                item.queryAction().doAction(0)
                print(json.dumps({"activated": item.name}))
                return 0
        print(json.dumps({"error": "no item " + sys.argv[3]}))
        return 1
    return 2


if __name__ == "__main__":
    sys.exit(main())
