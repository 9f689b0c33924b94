#!/usr/bin/env bash
# Regenerates the program's own pictures (Img/) and catalogue leaflets (PDF/)
# from generar.cpp. A development tool only: its output is committed and the
# build just copies it. Needs qt6-base-dev and imagemagick.
#   assets/generador/generar.sh
set -euo pipefail
cd "$(dirname "$0")"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
g++ -std=c++20 -O1 -fPIC generar.cpp -o "$work/generar" $(pkg-config --cflags --libs Qt6Gui)
QT_QPA_PLATFORM=offscreen "$work/generar" .. "$work/cuadros"
# The start-up animation: the frames at 8 pictures a second, the last held;
# played once by the program.
frames=("$work"/cuadros/cuadro_*.png)
last=${frames[${#frames[@]}-1]}
/usr/bin/convert -delay 12 "${frames[@]:0:${#frames[@]}-1}" -delay 400 "$last" \
  -layers Optimize -loop 1 ../Img/intro_corvana.gif
# Context-help pictures are BMP files.
for n in 1 2 3 4 5; do
  /usr/bin/convert "$work/Help$n.png" -background white -alpha remove -type TrueColor "BMP3:../Img/Help$n.bmp"
done
echo "listo"
