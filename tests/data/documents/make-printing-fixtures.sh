#!/usr/bin/env bash
# Makes the documents that the PDF printing tests convert, with pandoc (Debian's 2.17):
# printing_words.html and printing_words.docx hold the same title, headings on three
# levels, words with ff, fi and ffi in them, a table and a link.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
source="$(mktemp --suffix=.md)"
trap 'rm -f "$source"' EXIT
cat >"$source" <<'MD'
---
title: Staff office report
---

# Efficient figures

The office staff found the affine figures efficient, and the fluffy waffles too.

## Offices and staff

| Office | Staff |
|--------|-------|
| Fife   | five  |
| Offaly | fifty |

### Affine maps

See [the official site](https://example.org/official) for the figures.

# Final remarks

Suffice it to say: no ligature hides a word.
MD
for format in html docx; do
  pandoc --standalone --from markdown --to "$format" -o "$here/printing_words.$format" "$source"
done
