#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Zarvel team

# Draws the 63 weapon pictures (30 x 30, 8 bits per pixel, one per weapon slot)
# and the window icon. The outputs are committed; run this again only to
# change the drawings.
#
#   tools/make_weapon_pictures.sh [output-folder]   (default: resources/)
#
# Needs ImageMagick 6 (`convert`) and the DejaVu fonts.
set -euo pipefail

out="${1:-$(cd "$(dirname "$0")/.." && pwd)/resources}"
font=/usr/share/fonts/truetype/dejavu/DejaVuSansCondensed-Bold.ttf
[[ -r "$font" ]] || { echo "missing font: $font" >&2; exit 1; }
command -v convert >/dev/null || { echo "ImageMagick's convert is needed" >&2; exit 1; }
mkdir -p "$out/weapons"

# slot label: a short tag for each weapon, legible at 30 px.
labels=(
  "1 BAZ" "2 HM" "3 MOR" "4 GR" "5 CLB" "6 SKB" "7 PTB" "8 BAN" "9 HG" "10 SG"
  "11 UZI" "12 MG" "13 LB" "14 AS" "15 NS" "16 MIN" "17 FP" "18 DB" "19 KAM" "20 PRD"
  "21 AXE" "22 BT" "23 DRL" "24 GIR" "25 NR" "26 PAR" "27 BNG" "28 TEL" "29 DYN" "30 SHP"
  "31 BAT" "32 FT" "33 HP" "34 COW" "35 HHG" "36 OW" "37 SL" "38 SS" "39 MOL" "40 JP"
  "41 LG" "42 LS" "43 FW" "44 INV" "46 FRZ" "47 SB" "48 MS" "49 GP" "50 EQ"
  "51 SoJ" "52 MV" "53 CB" "54 PMB" "55 INT" "56 SW" "57 SA" "58 MSQ" "59 MB" "60 CD"
  "61 SUB" "62 FSS" "63 ML" "64 ARM"
)

# Tile colours (top, bottom) of the four slot groups.
group_colours() {
  local slot=$1
  if ((slot <= 31)); then echo "#64a2e6 #1f4f8c"      # weapons
  elif ((slot <= 39)); then echo "#f0a04b #a5520f"    # animals and specials
  elif ((slot <= 46)); then echo "#5cc27f #1f6e3b"    # utilities
  else echo "#c46bd1 #5e1f78"                         # super weapons
  fi
}

# A rounded tile with a vertical gradient on a dark corner colour.
tile() {
  local size=$1 radius=$2 top=$3 bottom=$4
  convert -size "${size}x${size}" "gradient:${top}-${bottom}" \
    \( +clone -fill black -colorize 100 -fill white \
       -draw "roundrectangle 0,0 $((size - 1)),$((size - 1)) ${radius},${radius}" \) \
    -alpha off -compose copy_opacity -composite \
    -background '#1b2a40' -compose over -flatten png:-
}

declare -A seen=()
for entry in "${labels[@]}"; do
  slot=${entry%% *}
  label=${entry#* }
  [[ -z "${seen[$label]:-}" ]] || { echo "label $label used twice" >&2; exit 1; }
  seen[$label]=1
  read -r top bottom <<<"$(group_colours "$slot")"
  points=$(( ${#label} >= 3 ? 11 : 13 ))
  tile 30 5 "$top" "$bottom" |
    convert png:- -font "$font" -pointsize "$points" -gravity center \
      -fill white -stroke '#0d1a2b' -strokewidth 2 -annotate +0+0 "$label" \
      -stroke none -annotate +0+0 "$label" \
      -type Palette "BMP3:$out/weapons/$slot.bmp"
done
[[ ${#labels[@]} -eq 63 ]] || { echo "expected 63 pictures, drew ${#labels[@]}" >&2; exit 1; }

# The icon: a "Z" on a blue tile with a die in its corner.
tile 64 12 '#6fb0f0' '#1d4a86' |
  convert png:- -font "$font" -pointsize 50 -gravity center \
    -fill white -stroke '#0d1a2b' -strokewidth 3 -annotate -4+0 Z \
    -stroke none -annotate -4+0 Z \
    -gravity northwest -fill '#f4f4f4' -stroke '#0d1a2b' -strokewidth 1.5 \
    -draw 'roundrectangle 40,40 59,59 4,4' \
    -fill '#c0392b' -stroke none \
    -draw 'circle 45,45 47,45' -draw 'circle 49.5,49.5 51.5,49.5' -draw 'circle 54,54 56,54' \
    -strip -depth 8 -define png:exclude-chunks=date,time "$out/zarvel.png"

echo "wrote $out/weapons/*.bmp (${#labels[@]}) and $out/zarvel.png"
