#!/usr/bin/env bash
# Word, RTF, OpenDocument and legacy Word reading and writing: our readers and writers
# (through document-convert, which reads one file and writes one) against pandoc and
# LibreOffice doing the same conversion, on the CommonMark spec (about 200 KB of Markdown,
# some 650 code blocks) made into each format. Goal: ratio at most 1.0 against both.
set -euo pipefail
bench_dir="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
source "$bench_dir/compare.sh"
ours="${DOCUMENT_CONVERT:-$bench_dir/../build/tests/engine/document/document-convert}"
spec="$bench_dir/../tests/data/text/commonmark-spec_spec.txt"
work="$out/richtext"
mkdir -p "$work"
have() { command -v "$1" >/dev/null 2>&1; }
profile="-env:UserInstallation=file://$work/profile"

if ! have pandoc; then
  echo "richtext: pandoc is not installed; nothing to compare" >&2
  exit 0
fi
[ -f "$work/spec.docx" ] || pandoc -f markdown -t docx -o "$work/spec.docx" "$spec"
[ -f "$work/spec.rtf" ] || pandoc -s -f markdown -t rtf -o "$work/spec.rtf" "$spec"
[ -f "$work/spec.odt" ] || pandoc -f markdown -t odt -o "$work/spec.odt" "$spec"

clean="rm -rf '$work'/ours.* '$work'/peer.* '$work'/peer"
compare "richtext docx to rtf vs pandoc" "$clean" \
  "'$ours' '$work/spec.docx' '$work/ours.rtf'" \
  "pandoc -s -f docx -t rtf -o '$work/peer.rtf' '$work/spec.docx'"
compare "richtext docx to docx vs pandoc" "$clean" \
  "'$ours' '$work/spec.docx' '$work/ours.docx'" \
  "pandoc -f docx -t docx -o '$work/peer.docx' '$work/spec.docx'"
compare "richtext odt to docx vs pandoc" "$clean" \
  "'$ours' '$work/spec.odt' '$work/ours.docx'" \
  "pandoc -f odt -t docx -o '$work/peer.docx' '$work/spec.odt'"

if have soffice; then
  [ -f "$work/spec.doc" ] || soffice "$profile" --headless --convert-to doc --outdir "$work" \
    "$work/spec.docx" >/dev/null 2>&1
  # LibreOffice names its output after the input, so each peer run writes into peer/.
  compare "richtext rtf to docx vs libreoffice" "$clean" \
    "'$ours' '$work/spec.rtf' '$work/ours.docx'" \
    "soffice '$profile' --headless --convert-to docx --outdir '$work/peer' '$work/spec.rtf'"
  compare "richtext doc to docx vs libreoffice" "$clean" \
    "'$ours' '$work/spec.doc' '$work/ours.docx'" \
    "soffice '$profile' --headless --convert-to docx --outdir '$work/peer' '$work/spec.doc'"
  compare "richtext docx to rtf vs libreoffice" "$clean" \
    "'$ours' '$work/spec.docx' '$work/ours.rtf'" \
    "soffice '$profile' --headless --convert-to rtf --outdir '$work/peer' '$work/spec.docx'"
fi
