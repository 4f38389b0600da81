# Installs the Debian packages the build needs, only those that are missing: with apt-get
# as root, through sudo where it exists, else prints the one line to run and stops.

# What building, testing and playing need.
VIAGORA_PACKAGES=(
  cmake ninja-build g++ pkg-config
  libsqlite3-dev libyaml-dev libcli11-dev
  libsdl2-dev libimgui-dev libstb-dev fonts-dejavu-core
  libglm-dev libepoxy-dev libopenal-dev
  libbox2d-dev  # the prize wheel's 2D physics
  libgtest-dev libbenchmark-dev
  xvfb xauth
  valgrind python3-yaml  # the benchmark scripts: instruction counts, the tenfold city
)

ensure_packages() {
  local missing=()
  local p
  for p in "$@"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
      missing+=("$p")
    fi
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "installing: ${missing[*]}"
  if [ "$(id -u)" -eq 0 ]; then
    DEBIAN_FRONTEND=noninteractive apt-get install -y "${missing[@]}" ||
      { apt-get update && DEBIAN_FRONTEND=noninteractive apt-get install -y "${missing[@]}"; }
  elif command -v sudo >/dev/null 2>&1; then
    sudo DEBIAN_FRONTEND=noninteractive apt-get install -y "${missing[@]}" ||
      { sudo apt-get update && sudo DEBIAN_FRONTEND=noninteractive apt-get install -y "${missing[@]}"; }
  else
    echo "These Debian packages are missing; as root, run:"
    echo "  apt-get install -y ${missing[*]}"
    exit 1
  fi
}
