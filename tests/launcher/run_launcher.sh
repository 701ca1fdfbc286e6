#!/usr/bin/env bash
# Runs the real launcher under the test run's display: it must write the
# settings at set-up, quit with status 0 on left Alt+F4 and
# write the settings again; without a display it must fail with a message. A copy beside a library missing one export must
# abort before any window opens.
set -u
launcher="$1"; missing_lib="$2"; home="$3"
rm -rf "$home"; mkdir -p "$home/Documents"
export HOME="$home" XDG_DOCUMENTS_DIR="$home/Documents" XDG_CONFIG_HOME="$home/.config" QX_AUDIO_OUTPUT=null
# The launcher unloads the engine before exit, so a leak report could not name
# the engine's code; leaks are checked by the unit tests that link it statically.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
config="$home/Documents/Ashgrove/Marlow/config.json"
fail() { echo "FAIL: $*"; kill "$pid" 2>/dev/null; exit 1; }

"$launcher" -nosandbox > "$home/out.txt" 2>&1 &
pid=$!
wid=""
for _ in $(seq 1 200); do
  wid=$(xdotool search --name '^MARLOW$' 2>/dev/null | head -n 1)
  [ -n "$wid" ] && [ -s "$config" ] && break
  kill -0 "$pid" 2>/dev/null || fail "the launcher ended early: $(cat "$home/out.txt")"
  sleep 0.1
done
[ -n "$wid" ] || fail "no window appeared"
[ -s "$config" ] || fail "settings were not written at set-up"
grep -q '"MinFps"' "$config" || fail "settings lack MinFps"
rm -f "$config"

xdotool windowfocus --sync "$wid" 2>/dev/null || true
sleep 1
xdotool keydown Alt_L; sleep 0.3; xdotool keydown F4; sleep 0.3; xdotool keyup F4 keyup Alt_L
for _ in $(seq 1 100); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
kill -0 "$pid" 2>/dev/null && fail "left Alt+F4 did not quit"
wait "$pid"; status=$?
[ "$status" -eq 0 ] || fail "exit status $status: $(cat "$home/out.txt")"
[ -s "$config" ] || fail "settings were not written on the way out"

# Without a display there is no window: the launcher says so and fails.
env -u DISPLAY -u WAYLAND_DISPLAY "$launcher" -nosandbox > "$home/nodisplay.txt" 2>&1; status=$?
[ "$status" -ne 0 ] || fail "no window, yet exit status 0"
grep -q "window could not be opened" "$home/nodisplay.txt" || fail "no window, no word: $(cat "$home/nodisplay.txt")"

# Beside a library that lacks an export, the launcher aborts and shows nothing.
broken="$home/broken"; mkdir -p "$broken"
cp "$launcher" "$broken/launcher"; cp "$missing_lib" "$broken/libEngine.so"
"$broken/launcher" -nosandbox > "$home/broken.txt" 2>&1 &
bpid=$!
sleep 1
if xdotool search --name '^MARLOW$' >/dev/null 2>&1; then kill "$bpid"; fail "a window opened"; fi
wait "$bpid"; status=$?
[ "$status" -eq 134 ] || fail "expected an abort (134), got $status"
echo "launcher run: ok"
