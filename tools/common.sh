# What ./play and ./check share. Sourced from the top of the repository.

say() { printf '\n== %s\n' "$*"; }
fail() { printf '%s\n' "$*" >&2 && exit 1; }

# install_packages GROUP...: installs what is missing of those groups of tools/packages.txt.
install_packages() {
  local wanted package missing=() as_root=()
  wanted=$(awk -v groups=" $* " '/^\[/ { on = index(groups, " " substr($0, 2, length($0) - 2) " "); next }
                                 on && !/^#/' tools/packages.txt | xargs)
  if ! command -v dpkg-query >/dev/null; then
    echo "This is not Debian, so nothing is installed. You need your system's equivalents of: $wanted" >&2
    return
  fi

  for package in $wanted; do
    [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
  done
  ((${#missing[@]})) || return 0

  say "Installing ${missing[*]}"
  ((EUID == 0)) || as_root=(sudo)
  "${as_root[@]}" apt-get update -qq &&
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" ||
    fail "These packages are missing and could not be installed. As root, run: apt-get install ${missing[*]}"
}

# build PRESET [TARGET...]
build() {
  local preset=$1 gigabytes cores
  shift
  say "Building ${*:-everything} ($preset)"
  [[ -f build/$preset/build.ninja ]] || cmake --preset "$preset" --log-level=WARNING
  # One compiler can take a gigabyte.
  gigabytes=$(awk '/^MemTotal/ { print int($2 / 1048576) + 1 }' /proc/meminfo) cores=$(nproc)
  ninja -C "build/$preset" -j "${MARMA_JOBS:-$((cores < gigabytes ? cores : gigabytes))}" "$@"
}
