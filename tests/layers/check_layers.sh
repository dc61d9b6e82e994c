#!/usr/bin/env bash
# check_layers.sh ROOT: the code of each layer includes only its own headers and those
# of the layers it links, as ROOT/CMakeLists.txt declares them (hexhunt_layer(target
# folder linked targets...)); main.cpp includes only layers; SDL's headers appear only
# in platform/. Every include that breaks this is printed to standard error (exit 1).
set -euo pipefail
root="$1"
declare -A folderOf uses
targets=()
while read -r target folder linked; do
    folderOf[$target]=$folder
    targets+=("$target")
    uses[$target]="$linked"
done < <(sed -n 's/^hexhunt_layer(\([^)]*\)).*/\1/p' "$root/CMakeLists.txt")
[ ${#targets[@]} -gt 0 ] || { echo "no hexhunt_layer() in $root/CMakeLists.txt" >&2; exit 2; }

broken=0
# check FILE "FOLDERS IT MAY INCLUDE" MAY_USE_SDL
check() {
    local file="$1" may=" $2 " sdl="$3" line text name
    while IFS=: read -r line text; do
        if [[ $text =~ \#[[:space:]]*include[[:space:]]*\"([^\"]+)\" ]]; then
            name="${BASH_REMATCH[1]}"
            if [[ $name != */* || $may != *" ${name%%/*} "* ]]; then
                echo "${file#"$root"/}:$line: includes \"$name\", which is not in a layer it may use ($2)" >&2
                broken=1
            fi
        elif [[ $text =~ \<(SDL[^>]*)\> && $sdl == no ]]; then
            echo "${file#"$root"/}:$line: includes <${BASH_REMATCH[1]}> outside platform/" >&2
            broken=1
        fi
    done < <(grep -n -E '^[[:space:]]*#[[:space:]]*include' "$file" || true)
}

every=""
for target in "${targets[@]}"; do every+="${folderOf[$target]} "; done
for target in "${targets[@]}"; do
    folder="${folderOf[$target]}"
    may="$folder"
    for linked in ${uses[$target]}; do may+=" ${folderOf[$linked]:-}"; done
    sdl=no
    [ "$folder" = platform ] && sdl=yes
    while IFS= read -r -d '' file; do check "$file" "$may" "$sdl"; done \
        < <(find "$root/$folder" \( -name '*.h' -o -name '*.cpp' \) -print0)
done
[ -f "$root/main.cpp" ] && check "$root/main.cpp" "${every% }" no
exit $broken
