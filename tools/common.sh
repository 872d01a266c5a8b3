# shellcheck shell=bash
# What ./run, ./test and ./bench share. Sourced.

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

install_missing_packages() {
    local missing sudo=()
    mapfile -t missing < <(comm -23 <(grep -E '^[a-z]' "$root/packages.txt" | sort) \
        <(dpkg-query -W -f '${db:Status-Status} ${Package}\n' | sed -n 's/^installed //p' | sort))
    ((${#missing[@]})) || return 0
    ((EUID == 0)) || sudo=(sudo)
    echo "Installing ${missing[*]}" >&2
    "${sudo[@]}" apt-get update -qq >&2
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2
}

# build PRESET [TARGET]
build() {
    [[ -f $root/build/$1/build.ninja ]] || cmake -S "$root" --preset "$1" || return
    cmake --build "$root/build/$1" --target "${2:-all}"
}
