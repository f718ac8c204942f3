#!/usr/bin/env bash
# Renders the program icon (resources/icons/solfexgs.svg) at the sizes of the
# hicolor icon theme into packaging/icons/NxN/solfexgs.png.  Run it after a
# change of the drawing and commit the pictures; the build only copies them.
# Needs ImageMagick (convert).
set -euo pipefail
cd "$(dirname "$0")/.."
for s in 16 22 24 32 48 64 128 256; do
  mkdir -p "packaging/icons/${s}x${s}"
  # Drawn large and scaled down, so that small sizes stay smooth.
  convert -background none -density 384 resources/icons/solfexgs.svg -resize "${s}x${s}" -strip \
    "png32:packaging/icons/${s}x${s}/solfexgs.png"
done
