#!/usr/bin/env bash
# The game's data as the browser build packs it: tools/web/stage-data.sh STAGE
# STAGE/data is data/ with the sounds in Ogg Vorbis instead of WAV (encoded again only when
# a WAV changed), STAGE/fonts the two Lato faces the game draws with. STAGE/stamp changes
# whenever the staged data does, so the data package is made again then.
set -euo pipefail
stage="$1"
mkdir -p "$stage/data" "$stage/fonts"
before="$(cat "$stage/stamp" 2>/dev/null || true)"
# Everything but the WAV files, as it is.
(cd data && find . -type f ! -name '*.wav' -print0) | while IFS= read -r -d '' f; do
    mkdir -p "$stage/data/$(dirname "$f")"
    cmp -s "data/$f" "$stage/data/$f" || cp "data/$f" "$stage/data/$f"
done
for wav in data/audio/*.wav; do
    ogg="$stage/data/audio/$(basename "${wav%.wav}").ogg"
    # The music is long and soft: a lower quality keeps it small without a loss one hears.
    quality=4
    [ "$(basename "$wav")" = music.wav ] && quality=2
    [ "$ogg" -nt "$wav" ] || oggenc -Q -q "$quality" -o "$ogg" "$wav"
done
for face in Lato-Bold Lato-Black; do
    cmp -s "/usr/share/fonts/truetype/lato/$face.ttf" "$stage/fonts/$face.ttf" ||
        cp "/usr/share/fonts/truetype/lato/$face.ttf" "$stage/fonts/"
done
now="$(cd "$stage" && find data fonts -type f -print0 | sort -z | xargs -0 sha256sum | sha256sum | cut -c1-16)"
[ "$now" = "$before" ] || echo "$now" >"$stage/stamp"
