#!/bin/sh
# The casebook's cover in each language (data/demo/art/study/casebook_cover@EN.png and @CH.png), drawn with
# ImageMagick and the WenQuanYi font the game also uses for Chinese.
set -e
out="$(dirname "$0")/../data/demo/art/study"
font=/usr/share/fonts/truetype/wqy/wqy-microhei.ttc
cover() {
  convert -size 96x64 xc:'#5a1a14' -fill '#d9b56a' -draw "rectangle 4,4 91,59" -fill '#5a1a14' \
    -draw "rectangle 6,6 89,57" -font "$font" -pointsize "$3" -fill '#e8cf8a' -gravity center \
    -annotate +0+0 "$2" "$out/casebook_cover@$1.png"
}
cover EN "CASEBOOK" 15
cover CH "案卷" 26
