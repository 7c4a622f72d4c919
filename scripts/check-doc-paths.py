#!/usr/bin/env python3
"""Fails when README.md or a page of docs/ names a path of this repository that does not
exist. A path is a word in backticks or a link target whose first part is a top folder of the
repository (engine/..., tests/...); "file:function" names the file before the colon; names with
placeholders (<kind>, *, …) are left alone.

    scripts/check-doc-paths.py
"""

import pathlib
import re
import sys

TOP = pathlib.Path(__file__).resolve().parent.parent
PAGES = [TOP / "README.md", *sorted((TOP / "docs").rglob("*.md")), *sorted(TOP.glob("*/README.md"))]
ROOTS = {"engine", "wheel", "triggers", "app", "platform", "tests", "bench", "docs", "scripts",
         ".ci"}
# Folders the scripts make when they run.
MADE = {"bench/out"}
CODE = re.compile(r"`([^`\n]+)`")
LINK = re.compile(r"\]\(([^)\s]+)\)")


def named_paths(text):
    for match in CODE.finditer(text):
        yield from match.group(1).split()
    for match in LINK.finditer(text):
        yield match.group(1)


def repository_path(word, page):
    """The path `word` names inside the repository, or None when it names none."""
    word = word.strip(".,;()'\"")
    if re.search(r"[<>*…{}$]", word) or "://" in word:
        return None
    word = word.split(":")[0].split("#")[0]
    if not word:
        return None
    first = word.split("/")[0]
    if word.rstrip("/") in MADE:
        return None
    if first in ROOTS and "/" in word:
        return TOP / word
    # A link relative to its page (docs/images/wheel.png from README.md, images/x.png in docs/).
    if page.parent != TOP and (page.parent / word).exists():
        return page.parent / word
    return None


def main():
    missing = []
    for page in PAGES:
        text = page.read_text()
        for word in named_paths(text):
            path = repository_path(word, page)
            if path is not None and not path.exists():
                missing.append(f"{page.relative_to(TOP)}: {word} does not exist")
    for line in sorted(set(missing)):
        print(line)
    if missing:
        print(f"{len(set(missing))} paths named in the documentation are missing")
        return 1
    print(f"documentation paths: every path named in {len(PAGES)} pages exists")
    return 0


if __name__ == "__main__":
    sys.exit(main())
