#!/bin/bash
# scripts/emitted_snapshot.sh <build folder> <output folder> [source tree]
#
# Runs the build's driver (<build folder>/bin/ஒவெ) on every .கொவுரை program
# of the source tree (git's tracked and untracked-but-not-ignored files; by
# default the tree the build was configured from) and saves what it emits,
# so that `diff -r` of two snapshots shows every emitted byte that changed:
#
#   <output>/<program path>/console/  the driver run as `ஒவெ <program>`
#   <output>/<program path>/web/      the driver run as `ஒவெ --வலை <program>`
#
# each holding
#   stdout, stderr, status   the driver's, the random saying of a report box
#                            written {{saying}}
#   work/                    the work folder .நிலையற்ற after the run
#                            (generated.cpp, வலை_வெளியீடு.cpp, em++'s log ...)
#   g++.args, em++.args      the argument lines the driver started them with,
#                            one argument a line, a blank line after each call
#   index.html               the filled page, as the preview server sends it
#   files                    the names in the project folder after the run
#
# Stand-ins take the place of g++ and em++ (first on the search path): they
# record their arguments and fail, so nothing is compiled and a run takes
# milliseconds. Each run happens in a network namespace of its own (port
# 6931 is private to it; the runs go side by side), and every run of one
# snapshot in one mount namespace where a tmpfs stands at a fixed path with
# the build's install tree mounted in it, so that two builds (main's and a
# branch's) emit the same paths and a diff shows only what they write
# differently; the install tree is mounted read-only, so a snapshot writes
# nothing into the build folder. To compare two builds, give both the same source tree:
#
#   emitted_snapshot.sh main/build-test /tmp/snap-main branch
#   emitted_snapshot.sh branch/build-test /tmp/snap-x branch
#   diff -r /tmp/snap-main /tmp/snap-x && echo identical
#
# Needs root (unshare), curl, git. JOBS (default 6) runs that many at once.
set -euo pipefail

ROOT=/tmp/emitted_snapshot  # the fixed path; a private tmpfs in each snapshot

usage() {
    echo "usage: $0 <build folder> <output folder> [source tree]" >&2
    exit 2
}

# ---- one program, inside the snapshot's namespaces --------------------------

# The saying line of a report box holds a random saying.
normalise() { perl -pe 's/(✨ ").*(")(\e\[[0-9;]*m)?$/$1\{\{saying\}\}$2$3/'; }

# Runs the driver with its arguments in the project folder $PWD, recording
# into $1; a web road is ended once its server has sent the page.
drive() {
    local record=$1
    shift
    EMITTED_SNAPSHOT_RECORD=$record "$ROOT/bin/ஒவெ" "$@" > "$record/stdout.raw" 2> "$record/stderr.raw" < /dev/null &
    local driver=$!
    local waited=0
    while kill -0 "$driver" 2> /dev/null; do
        if curl -s -f -o "$record/index.html" --max-time 2 http://127.0.0.1:6931/ 2> /dev/null; then
            kill -INT "$driver"
            break
        fi
        rm -f "$record/index.html"
        sleep 0.05
        waited=$((waited + 1))
        if [ "$waited" -gt 1200 ]; then  # a minute: something hangs
            echo "timed out" > "$record/timed_out"
            kill -KILL "$driver"
            break
        fi
    done
    local status=0
    wait "$driver" || status=$?
    echo "$status" > "$record/status"
    normalise < "$record/stdout.raw" > "$record/stdout"
    normalise < "$record/stderr.raw" > "$record/stderr"
    rm -f "$record/stdout.raw" "$record/stderr.raw"
}

# One road of one program: a fresh copy of the program's folder (its files
# that git tracks or would track), the driver in a network namespace of its
# own, then what it left.
one_road() {
    local rel=$1 road=$2 run=$3
    local record=$OUT/$rel/$road
    local project=$run/$road
    mkdir -p "$record" "$project"
    # The folder as the repository holds it: no work files of earlier runs.
    local folder
    folder=$SOURCE/$(dirname -- "$rel")
    (cd "$folder" && git -c core.quotepath=off ls-files -z --cached --others --exclude-standard -- . |
        tar --null -T - -cf -) | tar -xf - -C "$project"
    local args=("$(basename -- "$rel")")
    [ "$road" = web ] && args=(--வலை "${args[@]}")
    (cd "$project" && unshare -n bash -c 'ip link set lo up; "$0" drive "$@"' "$SELF" "$record" "${args[@]}")
    if [ -d "$project/.நிலையற்ற" ]; then
        cp -a "$project/.நிலையற்ற" "$record/work"
    fi
    (cd "$project" && find . -mindepth 1 | LC_ALL=C sort) > "$record/files"
}

one_program() {
    local rel=$1
    local run
    run=$ROOT/run/$(printf '%s' "$rel" | md5sum | cut -c1-16)
    one_road "$rel" console "$run"
    one_road "$rel" web "$run"
    rm -rf "$run"
}

# ---- the snapshot ----------------------------------------------------------------

# Inside the mount namespace: the fixed root, the install tree and the
# stand-ins, then every program.
inside() {
    mount -t tmpfs tmpfs "$ROOT"
    mkdir -p "$ROOT/bin" "$ROOT/stand-ins" "$ROOT/run"
    mount --bind "$BUILD/bin" "$ROOT/bin"
    mount -o remount,bind,ro "$ROOT/bin"  # the build is only read
    for tool in g++ em++; do
        cat > "$ROOT/stand-ins/$tool" << 'EOF'
#!/bin/sh
name=$(basename "$0")
{ for arg in "$@"; do printf '%s\n' "$arg"; done; echo; } >> "$EMITTED_SNAPSHOT_RECORD/$name.args"
echo "stand-in $name: not run" >&2
exit 1
EOF
        chmod +x "$ROOT/stand-ins/$tool"
    done
    export PATH=$ROOT/stand-ins:$PATH
    unset DISPLAY WAYLAND_DISPLAY KOVURAI_MODULE_DIR NODE_PATH
    export LC_ALL=C.UTF-8
    (cd "$SOURCE" && git -c core.quotepath=off ls-files -z --cached --others --exclude-standard -- '*.கொவுரை') |
        xargs -0 -r -n 1 -P "${JOBS:-6}" "$SELF" program
}

SELF=$(readlink -f "$0")
export SELF ROOT
case "${1:-}" in
    drive)
        shift
        drive "$@"
        exit
        ;;
    program)
        one_program "$2"
        exit
        ;;
    inside)
        inside
        exit
        ;;
esac

[ $# -ge 2 ] && [ $# -le 3 ] || usage
BUILD=$(readlink -f "$1")
[ -x "$BUILD/bin/ஒவெ" ] || { echo "$0: no driver at $BUILD/bin/ஒவெ" >&2; exit 1; }
if [ $# -eq 3 ]; then
    SOURCE=$(readlink -f "$3")
else
    SOURCE=$(sed -n 's/^CMAKE_HOME_DIRECTORY:INTERNAL=//p' "$BUILD/CMakeCache.txt")
fi
[ -d "$SOURCE" ] || { echo "$0: no source tree at '$SOURCE'" >&2; exit 1; }
OUT=$(readlink -m "$2")
if [ -e "$OUT" ] && [ -n "$(ls -A "$OUT")" ]; then
    echo "$0: $OUT is not empty" >&2
    exit 1
fi
mkdir -p "$OUT" "$ROOT"
export BUILD SOURCE OUT
echo "snapshot of $BUILD/bin/ஒவெ on the programs of $SOURCE into $OUT" >&2
unshare -m "$SELF" inside
echo "$(find "$OUT" -name status | wc -l) runs" >&2
