# Sourced by the other scripts: the Debian 12 packages that they need, how to get them, and a display to run on.

build_packages=(ccache cmake g++ juce-modules-source libbenchmark-dev libebur128-dev libgtest-dev
                libxcursor-dev libxrender-dev ninja-build pkg-config)

# Whatever opens a window needs a display, and the framework's own dialogs need one system font. JUCE 8 falls back
# on the system's fonts for letters that ours lack, such as the Chinese and the emoji of the tests' preset names.
display_packages=(fonts-dejavu-core fonts-symbola fonts-wqy-microhei xauth xvfb)

# Installs those of the named packages that are missing.
install_packages() {
    local missing=() package
    for package in "$@"; do
        [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
    done
    ((${#missing[@]} > 0)) || return 0

    local as_root=()
    ((EUID == 0)) || as_root=(sudo)

    echo "Installing ${missing[*]}" >&2
    "${as_root[@]}" apt-get update -qq >&2
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2
}

# Runs a command on an invisible display that is large enough for the editor at its largest.
on_private_display() {
    xvfb-run --auto-servernum --server-args='-screen 0 1920x1440x24 -noreset' "$@"
}
