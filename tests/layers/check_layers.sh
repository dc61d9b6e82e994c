#!/usr/bin/env bash
# check_layers.sh ROOT: the code of each layer includes only its own headers and those
# of the layers it links, as ROOT/CMakeLists.txt declares them (hexhunt_layer(target
# folder linked targets...)); main.cpp includes only layers; SDL's headers appear only
# in platform/. Within a layer whose folders are put in order (hexhunt_folder_order(layer
# folder...), bottom to top), a file includes only headers of its own folder and of the
# folders before it, and every folder of the layer is named there. Every include that
# breaks this is printed to standard error (exit 1).
set -euo pipefail
root="$1"
declare -A folderOf uses
targets=()
while read -r target folder linked; do
    folderOf[$target]=$folder
    targets+=("$target")
    uses[$target]="$linked"
done < <(sed -n 's/^hexhunt_layer(\([^)]*\)).*/\1/p' "$root/CMakeLists.txt")
declare -A rankOf
while read -r layer folders; do
    rank=0
    for sub in $folders; do rankOf[$layer/$sub]=$rank; rank=$((rank + 1)); done
    rankOf[$layer]=ordered
done < <(tr '\n' ' ' <"$root/CMakeLists.txt" | grep -o 'hexhunt_folder_order([^)]*)' |
    sed 's/^hexhunt_folder_order(\(.*\))$/\1/; s/[[:space:]][[:space:]]*/ /g')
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
            else
                check_order "${file#"$root"/}" "$line" "$name"
            fi
        elif [[ $text =~ \<(SDL[^>]*)\> && $sdl == no ]]; then
            echo "${file#"$root"/}:$line: includes <${BASH_REMATCH[1]}> outside platform/" >&2
            broken=1
        fi
    done < <(grep -n -E '^[[:space:]]*#[[:space:]]*include' "$file" || true)
}

# check_order FILE LINE INCLUDED: within an ordered layer, INCLUDED's folder is FILE's or below it.
check_order() {
    local file="$1" line="$2" name="$3" layer="${1%%/*}" from to
    [ "${rankOf[$layer]:-}" = ordered ] || return 0
    from=$(dirname "$file") to=$(dirname "$name")
    [[ $from == "$layer" || ${to%%/*} != "$layer" || $to == "$from" ]] && return 0
    local fromSub="$layer/$(cut -d/ -f2 <<<"$from")" toSub="$layer/$(cut -d/ -f2 <<<"$to")"
    if [ -z "${rankOf[$fromSub]:-}" ]; then
        echo "$file:$line: its folder $fromSub is not in the order of $layer's folders" >&2
        broken=1
    elif [ -z "${rankOf[$toSub]:-}" ]; then
        echo "$file:$line: includes \"$name\", whose folder $toSub is not in the order of $layer's folders" >&2
        broken=1
    elif [ "${rankOf[$toSub]}" -gt "${rankOf[$fromSub]}" ]; then
        echo "$file:$line: includes \"$name\", from $toSub above its own folder $fromSub" >&2
        broken=1
    fi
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
