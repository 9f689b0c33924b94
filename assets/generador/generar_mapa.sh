#!/usr/bin/env bash
# Redraws the map of the climatic zones (Img/map_Argentina.jpg) with the zone
# figures of a built Cables.db. A development tool only: its output is
# committed and the build just copies it. Needs qt6-base-dev and sqlite3.
#   assets/generador/generar_mapa.sh <path of Cables.db>
set -euo pipefail
[ $# -eq 1 ] || { echo "uso: $0 <Cables.db>" >&2; exit 2; }
db=$(realpath "$1")
cd "$(dirname "$0")"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
g++ -std=c++20 -O1 -fPIC generar_mapa.cpp -o "$work/generar_mapa" $(pkg-config --cflags --libs Qt6Gui)
sqlite3 "$db" "SELECT Zona_Id, Estado, Temperatura, Velocidad_Viento, Espesor_Manguito FROM ZONAS ORDER BY Zona_Id, Estado" |
  QT_QPA_PLATFORM=offscreen "$work/generar_mapa" ../Img
