#!/usr/bin/env bash
# Installs the Debian packages Kelvo Convert needs. Two lists below:
#   run_packages   what building the program and running it need (scripts/run.sh)
#   test_packages  what only the tests, checks, fuzzing and benchmarks need (scripts/test.sh)
# A new package goes into exactly one of them: into run_packages if the program builds
# against it, links it, loads it or runs it; otherwise into test_packages.
#   scripts/setup.sh        installs both lists
#   scripts/setup.sh run    installs run_packages only
# Safe to run again: when everything is installed already it changes nothing.
set -euo pipefail

run_packages=(
  # toolchain
  build-essential cmake ninja-build pkg-config
  # Qt 6: widgets, D-Bus, SVG icons, the xcb and offscreen platforms, and lrelease for the
  # translations
  qt6-base-dev qt6-base-dev-tools qt6-qpa-plugins libqt6svg6 libgl-dev libxkbcommon-dev
  qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools
  # X11 for the key triggers, the hot-key grab and the file-manager selection: XInput 2,
  # XTest for the copy keystroke, XFixes for clipboard changes, the shape extension for
  # windows cut round at device pixels
  libx11-dev libx11-xcb-dev libxcb1-dev libxi-dev libxtst-dev libxfixes-dev libxext-dev
  # GLib (desktop entries, content types) and the shared MIME-info database that recognises
  # a file without a known extension by its first bytes
  libglib2.0-dev shared-mime-info
  # images: libvips with its HEIC and AVIF (libheif with libaom), WebP, GIF (cgif) savers,
  # its SVG (librsvg), JPEG XL, JPEG 2000 and Netpbm loaders (BMP through the ImageMagick
  # coders libvips links), Exif and IPTC in TIFF, PNG checks, lossless JPEG transforms, the
  # one-page PDF made from an image
  libvips-dev libheif-dev libcgif-dev libexiv2-dev zlib1g-dev libturbojpeg0-dev libcairo2-dev
  # text and code recognition, with the English model
  libtesseract-dev tesseract-ocr-eng libzxing-dev
  # video and sound: FFmpeg's libraries (libx264 comes with libavcodec's package), animated
  # GIFs with a palette per frame
  libavformat-dev libavcodec-dev libavutil-dev libswscale-dev libswresample-dev libavfilter-dev
  libimagequant-dev
  # documents: PDF through Poppler's GLib interface (its pages written as PNG by libpng), PDF
  # outlines, Markdown, Word, RTF, OpenDocument, legacy Word and web archives; the Windows
  # metafiles (EMF, WMF) documents hold, turned into SVG
  libpoppler-glib-dev libpng-dev libqpdf-dev libcmark-gfm-dev libcmark-gfm-extensions-dev
  libzip-dev libplist-dev libgsf-1-dev libemf2svg-dev libwmf-dev
  # the code page of legacy text files that declare none
  libuchardet-dev
  # fonts: the styled text's fallbacks and the standard PDF fonts (Helvetica, Times, Courier)
  # that PDFs name without embedding; the wheel's symbols, drawn from their ligature names
  fonts-dejavu-core fonts-dejavu-extra fonts-urw-base35 fonts-material-design-icons-iconfont
  # the faces documents name, or the metric-compatible ones fontconfig stands in for them
  # (Liberation for Times New Roman, Arial and Courier New, Carlito for Calibri, Caladea for
  # Cambria), and Noto for the main scripts with a CJK face
  fonts-liberation2 fonts-crosextra-carlito fonts-crosextra-caladea fonts-noto-core fonts-noto-cjk
  # the hub's file-type icons where no thumbnail is made
  adwaita-icon-theme
  # the XDG download folder; revealing files where no file manager answers on D-Bus
  xdg-user-dirs xdg-utils
)

test_packages=(
  # unit tests, the formatting, clang-tidy, layer and documentation checks of CI
  libgtest-dev libgmock-dev clang-format clang-tidy python3 git
  # reading outputs back: PDFs (pdftotext, qpdf --check), metadata, pixels, JPEG transforms,
  # QR codes, sounds and videos (ffprobe, sox); Word, RTF and OpenDocument in other programs
  poppler-utils qpdf libimage-exiftool-perl libvips-tools libjpeg-turbo-progs imagemagick
  qrencode sox ffmpeg pandoc libreoffice-writer-nogui tesseract-ocr tesseract-ocr-eng
  # fuzz targets (clang with libFuzzer), the hostile-file generator, load while tests run
  clang libclang-rt-14-dev unzip stress-ng
  # tests under a private X display: the server, a window manager, a tray host, key and mouse
  # presses (xdotool), window properties (xprop, xwininfo), a root background (xsetroot),
  # screenshots (import), a compositor, a session bus, and real file managers
  xvfb openbox trayer xdotool x11-utils x11-xserver-utils xcompmgr dbus-x11 dbus-daemon dbus-bin
  pcmanfm libfm-modules dolphin thunar
  # the accessible tree read as a screen reader reads it, over the AT-SPI bus; the stand-in
  # for the desktop portal's global shortcuts on a test's bus
  at-spi2-core python3-pyatspi python3-dbus python3-gi
  # the Wayland end-to-end test: sway headless with its XWayland, a Wayland-native Nautilus,
  # its screenshots (grim), and the tests' virtual pointer for its seat (wayland-client and
  # wayland-scanner)
  sway xwayland nautilus grim libwayland-dev
  # the desktop entry and the AppStream metainfo checked as software centres read them
  desktop-file-utils appstream
  # the Debian package made with cpack, and its check
  dpkg-dev lintian file
  # benchmarks: the bare tools ours are compared with, and python-docx for the Word documents
  # they make
  hyperfine mupdf-tools python3-docx flac
  # the bash completion, tried in bash with the completion library
  bash-completion
)

case "${1:-all}" in
  run) wanted=("${run_packages[@]}") ;;
  all) wanted=("${run_packages[@]}" "${test_packages[@]}") ;;
  *) echo "usage: scripts/setup.sh [run]" >&2; exit 2 ;;
esac
mapfile -t packages < <(printf '%s\n' "${wanted[@]}" | sort -u)

missing=()
for package in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$package")
  fi
done
if [ "${#missing[@]}" -eq 0 ]; then
  exit 0
fi

if [ "$(id -u)" -eq 0 ]; then sudo=(); else sudo=(sudo); fi
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update
"${sudo[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
