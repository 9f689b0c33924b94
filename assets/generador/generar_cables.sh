#!/usr/bin/env bash
# Redraws the cable pictures (Img/cab_<Cable_Id>.jpg, Img/cab_Error.jpg) from
# the catalogue of a built Cables.db. A development tool only: its output is
# committed and the build just copies it. Needs qt6-base-dev and sqlite3.
#   assets/generador/generar_cables.sh <path of Cables.db>
set -euo pipefail
[ $# -eq 1 ] || { echo "uso: $0 <Cables.db>" >&2; exit 2; }
db=$(realpath "$1")
cd "$(dirname "$0")"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
g++ -std=c++20 -O1 -fPIC generar_cables.cpp -o "$work/generar_cables" $(pkg-config --cflags --libs Qt6Gui)
sqlite3 "$db" "SELECT c.Cable_Id, c.Cable_Polos, c.Conductor_Id, c.Cable_Tension, c.Grupo_Id, g.grupo_descripcion
               FROM CABLES c JOIN CABLE_GRUPOS g ON g.Grupo_Id = c.Grupo_Id ORDER BY c.Cable_Id" |
  QT_QPA_PLATFORM=offscreen "$work/generar_cables" ../Img
