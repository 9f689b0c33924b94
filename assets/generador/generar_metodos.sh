#!/usr/bin/env bash
# Redraws the installation-method pictures (Img/frmBTPantallaNN_I.png) from
# generar_metodos.cpp. A development tool only: its output is committed and
# the build just copies it. Needs qt6-base-dev.
#   assets/generador/generar_metodos.sh
set -euo pipefail
cd "$(dirname "$0")"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
g++ -std=c++20 -O1 -fPIC generar_metodos.cpp -o "$work/generar_metodos" $(pkg-config --cflags --libs Qt6Gui)
QT_QPA_PLATFORM=offscreen "$work/generar_metodos" ../Img
