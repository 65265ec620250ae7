# Shared by ./play and ./check, which run it from the project's root.

# Installs the missing packages of tools/packages.txt; with "tools", also those marked [tools].
install_packages() {
  local skip='^\[tools\]' missing=() package as_root=()
  [[ ${1:-} == tools ]] && skip='^$'
  if ! command -v dpkg-query >/dev/null; then
    echo "This is not Debian: see tools/packages.txt for the libraries that the build needs." >&2
    return
  fi
  for package in $(grep -v -e '^#' -e "$skip" tools/packages.txt | sed 's/^\[tools\]//'); do
    [[ $(dpkg-query -W -f='${db:Status-Status}\n' "$package" 2>/dev/null) =~ (^|$'\n')installed ]] || missing+=("$package")
  done
  ((${#missing[@]})) || return 0

  echo "Installing ${missing[*]}"
  if ((EUID != 0)); then
    command -v sudo >/dev/null || { echo "There is no sudo here: install those packages as root, then try again." >&2; exit 1; }
    as_root=(sudo)
  fi
  "${as_root[@]}" apt-get update -qq
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build PRESET [CMAKE BUILD OPTIONS...]
build() {
  cmake --preset "$1" --log-level=WARNING >/dev/null
  cmake --build --preset "$@"
}
