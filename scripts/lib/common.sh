# Sourced by every script: stops at the first error and works from the project's root.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/../.."

# Installs what is missing of the Debian packages in the named lists of scripts/packages.
install_packages() {
    local list package missing=() as_root=()
    for list in "$@"; do
        while read -r package; do
            [[ $(dpkg-query -W -f='${Status}' "$package" 2>/dev/null) == *"ok installed" ]] || missing+=("$package")
        done <"scripts/packages/$list.txt"
    done
    ((${#missing[@]})) || return 0
    ((EUID == 0)) || as_root=(sudo)
    "${as_root[@]}" apt-get update
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
}

# build PRESET [arguments of cmake --build]
build() {
    cmake --preset "$1" --log-level=WARNING
    cmake --build --preset "$@"
}
