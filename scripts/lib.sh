# Shared by the scripts: the Debian packages the project needs, installed
# when missing, and the configure-and-build step.

BROOKPASS_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# Packages for building and testing the core library and the command line
# (libfmt for its shortest-decimal conversion of the JSON numbers), and
# clang-format for the layout check of every source file.
CORE_PACKAGES=(cmake ninja-build g++ libgtest-dev libbenchmark-dev nlohmann-json3-dev libcli11-dev
    libcsv-dev libfmt-dev clang-format)

# Packages for the fuzz targets: libFuzzer comes with clang's runtime.
FUZZ_PACKAGES=(clang libclang-rt-14-dev)

# Packages for the desktop program, its GUI tests and its screenshots: Qt 6
# Widgets (which brings the OpenGL and Vulkan headers its CMake files look
# for) and Qt SVG for pictures of the plots, the fonts that stand in for the
# forms' "MS Sans Serif" and "Arial", a virtual X server with a screen
# grabber, and the PDF tools that read printed and exported pages back.
GUI_PACKAGES=(qt6-base-dev qt6-svg-dev fonts-liberation xvfb xauth imagemagick poppler-utils)

# Packages that check the files an install puts beside the programs: the
# AppStream metainfo, the desktop entry, the project file type and the man
# pages.
PACKAGING_CHECK_PACKAGES=(appstream desktop-file-utils shared-mime-info groff-base)

# Packages that build the Debian packages, check them with lintian and try
# them in a clean Debian (scripts/check-package).
PACKAGE_BUILD_PACKAGES=(dpkg-dev debootstrap lintian)

ensure_packages() {
    local missing=()
    local pkg
    for pkg in "$@"; do
        if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed"; then
            missing+=("$pkg")
        fi
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    local sudo=""
    if [ "$(id -u)" -ne 0 ]; then
        if command -v sudo >/dev/null 2>&1; then
            sudo="sudo"
        else
            echo "Missing Debian packages: ${missing[*]}" >&2
            echo "Install them as root: apt-get install ${missing[*]}" >&2
            exit 1
        fi
    fi
    echo "Installing ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    $sudo apt-get update -qq
    $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# configure_and_build BUILD_DIR [cmake options...]
configure_and_build() {
    local dir=$1
    shift
    cmake -S "$BROOKPASS_ROOT" -B "$dir" -G Ninja "$@" >/dev/null
    cmake --build "$dir"
}
