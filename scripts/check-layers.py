#!/usr/bin/env python3
"""Fails on an include that goes up a layer, reaches past the engine's public face, or closes
a cycle between units. A unit is a folder of product code (each format folder of the document
family is one); the layers, lowest first, are the engine, the platform adapters, the wheel, the
key triggers and the application. Tests and benchmarks may include anything.

    scripts/check-layers.py          check the tree
    scripts/check-layers.py --graph  print every unit and the units it includes
"""

import pathlib
import re
import sys

TOP = pathlib.Path(__file__).resolve().parent.parent
LAYERS = ["engine", "platform", "wheel", "triggers", "app"]
# What the layers above the engine may include of it: its face, and the header-only owner
# and text helpers that every layer shares.
ENGINE_FACE = {
    "engine/ConvertEngine.h",
    "engine/core/FreeWith.h",
    "engine/core/TextCase.h",
}
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.MULTILINE)


def unit_of(path):
    """The unit of a file: the folder it sits in, relative to the top."""
    return path.parent.relative_to(TOP).as_posix()


def layer_of(unit):
    return LAYERS.index(unit.split("/")[0])


def resolve(includer, name):
    """The file an include names, as the compiler finds it: beside the includer, else from
    the top of the tree; None for headers of other projects."""
    for base in (includer.parent, TOP):
        candidate = (base / name).resolve()
        if candidate.is_file():
            return candidate
    return None


def sources():
    for layer in LAYERS:
        for path in sorted((TOP / layer).rglob("*")):
            if path.suffix in (".h", ".cpp") and path.is_file():
                yield path


def edges_and_faults():
    edges = {}
    faults = []
    for path in sources():
        unit = unit_of(path)
        edges.setdefault(unit, set())
        for name in INCLUDE.findall(path.read_text(errors="replace")):
            target = resolve(path, name)
            if target is None:
                continue
            relative = target.relative_to(TOP).as_posix()
            where = f"{path.relative_to(TOP)}: includes {relative}"
            if relative.split("/")[0] not in LAYERS:
                faults.append(f"{where}, which is not product code")
                continue
            other = unit_of(target)
            if other == unit:
                continue
            if layer_of(other) > layer_of(unit):
                faults.append(f"{where}, a layer above its own")
            elif layer_of(unit) > 0 and layer_of(other) == 0 and relative not in ENGINE_FACE:
                faults.append(f"{where}; above the engine only engine/ConvertEngine.h is seen")
            edges[unit].add(other)
    return edges, faults


def cycles(edges):
    """Each cycle of the unit graph once, as the list of units along it."""
    found = []
    state = {}
    stack = []

    def visit(unit):
        state[unit] = "open"
        stack.append(unit)
        for other in sorted(edges.get(unit, ())):
            if state.get(other) == "open":
                found.append(stack[stack.index(other):] + [other])
            elif other not in state:
                visit(other)
        stack.pop()
        state[unit] = "done"

    for unit in sorted(edges):
        if unit not in state:
            visit(unit)
    return found


def main():
    edges, faults = edges_and_faults()
    if "--graph" in sys.argv:
        for unit in sorted(edges):
            print(f"{unit}: {' '.join(sorted(edges[unit]))}")
        return 0
    for cycle in cycles(edges):
        faults.append("include cycle: " + " -> ".join(cycle))
    for fault in faults:
        print(fault)
    if faults:
        print(f"{len(faults)} layer faults")
        return 1
    print(f"layers: {len(edges)} units, no include up a layer, past the engine's face or in a cycle")
    return 0


if __name__ == "__main__":
    sys.exit(main())
