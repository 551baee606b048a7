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

# Names each test that skipped, with its reason, from what GoogleTest printed (a CTest log holds that too):
# print_skipped_tests WHERE OUTPUT. CTest lists the skipped tests, but not why, and Wine's run has no CTest.
print_skipped_tests() {
    [[ -f $2 ]] || return 0
    awk -v where="$1" '
        { sub(/\r$/, "") }
        /^\[ RUN      \] / { reason = "" }
        /: Skipped$/ { getline reason; sub(/\r$/, "", reason) }
        /^\[  SKIPPED \] [^ ]+ \([0-9]+ ms\)$/ { skipped[++count] = $4 " (" (reason == "" ? "no reason given" : reason) ")" }
        END {
            if (count == 0) { print "No test skipped " where; exit }
            print count (count == 1 ? " test" : " tests") " skipped " where ":"
            for (i = 1; i <= count; ++i) print "    " skipped[i]
        }' "$2"
}
