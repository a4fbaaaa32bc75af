#!/usr/bin/env bash
# Starts the real game: it refuses bad launches in one line, in a window it draws and hears the back key, and on a
# full disk it tells the player.
# Run it with the path of `mirelo`.
set -euo pipefail
mirelo=$1
scratch=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$scratch"' EXIT
export XDG_DATA_HOME=$scratch XDG_RUNTIME_DIR=$scratch SDL_AUDIODRIVER=dummy
export ASAN_OPTIONS=detect_leaks=0  # The graphics driver keeps what it allocates.

fail() {
    echo "$1" >&2
    exit 1
}

# An X server of its own, which takes a free display itself (-displayfd), so that runs side by side never meet. It does
# not reset when its last client leaves (-noreset): the launch refused for its assets has opened a window and gone, and
# the next game, coming while the server reset, now and then found no display.
cookie=$(mcookie)
touch "$scratch/Xauthority"
xauth -q -f "$scratch/Xauthority" add :0 . "$cookie"  # the server reads its cookie from here as it starts
Xvfb -displayfd 3 -noreset -screen 0 1280x1080x24 -nolisten tcp -auth "$scratch/Xauthority" 3>"$scratch/display" \
    2>"$scratch/xvfb.log" &
for _ in $(seq 100); do
    [ -s "$scratch/display" ] && break
    sleep 0.1
done
[ -s "$scratch/display" ] || fail "the X server did not start: $(<"$scratch/xvfb.log")"
export DISPLAY=:$(<"$scratch/display") XAUTHORITY=$scratch/Xauthority
xauth -q add "$DISPLAY" . "$cookie"

refuses() {
    local words=$1 output
    shift
    output=$(timeout 60 "$@" 2>&1) && fail "$* succeeded"
    [[ $output == *"$words"* && $output != *$'\n'* ]] || fail "$* said: $output"
}

eventually() {
    for _ in $(seq 120); do
        "$@" && return
        sleep 0.5
    done
    fail "never came true: $*"
}

# Now and then import waits forever on a window that is being drawn, so a grab that takes too long is tried again.
measure() {
    timeout 10 import -window "$window" "$scratch/window.png" && identify -format "$1" "$scratch/window.png"
}
has_window() { window=$(xdotool search --onlyvisible --name '^Mirelo$'); }
is_colourful() { local colours; colours=$(measure %k) && [ "$colours" -gt "${1:-5000}" ]; }
is_dimmed() { local now; now=$(measure '%[fx:int(100*mean)]') && [ "$now" -lt $((brightness * 3 / 4)) ]; }

refuses --nonsense "$mirelo" --nonsense
refuses "use https" "$mirelo" --backend http://a.test
refuses display env -u DISPLAY -u WAYLAND_DISPLAY "$mirelo"
mkdir "$scratch/bin"
cp "$mirelo" "$scratch/bin"
refuses assets "$scratch/bin/mirelo"

"$mirelo" --profile "$scratch/profile" &
game=$!
eventually has_window
eventually is_colourful
[[ $(xprop -id "$window" _NET_WM_ICON) == *CARDINAL* ]] || fail "the window has no icon"
refuses profile "$mirelo" --profile "$scratch/profile"

measures_brightness() { brightness=$(measure '%[fx:int(100*mean)]'); }
eventually measures_brightness
xdotool mousemove --window "$window" 20 20 windowfocus "$window" key Escape
eventually is_dimmed

kill -TERM $game
wait $game || fail "the game did not quit cleanly"

# A full disk keeps the saves from opening: the window says so, and the game ends with the error once it is closed.
(
    trap '' XFSZ
    ulimit -f 0
    exec "$mirelo" --profile "$scratch/profile"
) 2> >(cat >"$scratch/full.log") &  # the log is no file of the full disk
game=$!
eventually has_window
eventually is_colourful 1000  # a dialog on a dark screen
kill -TERM $game
status=0
wait $game || status=$?
[[ $status == 1 ]] || fail "the game on a full disk ended with $status"
[[ $(<"$scratch/full.log") == *"disk I/O error"* ]] || fail "a full disk was not the error: $(<"$scratch/full.log")"
