#!/usr/bin/env bash
# The real launcher, started as a new player would, with inputs that once hung
# it, killed it at every start or left it black: each prints its message and
# the game plays on.
#   1. Two links to "." in the art folder (a folder loop).
#   2. "WindowX"/"WindowY" 40000 in the settings file, windowed.
#   3. A copy of Test_Checkpoint whose exit, where the player starts, names
#      "NoSuchLevel.json".
set -u
launcher="$1"; assets="$2"; home="$3"
rm -rf "$home"; mkdir -p "$home"
export QX_AUDIO_OUTPUT=null
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
pid=""
fail() { echo "FAIL: $*"; [ -n "$pid" ] && kill "$pid" 2>/dev/null; exit 1; }

# A scratch asset folder: links to the shipped folders, with its own art and
# Levels folders of links so the fixtures can be added beside them.
scratch="$home/assets"
mkdir -p "$scratch/art" "$scratch/Levels"
for entry in "$assets"/*; do
  name=$(basename "$entry")
  [ "$name" = art ] || [ "$name" = Levels ] || ln -s "$entry" "$scratch/$name"
done
for entry in "$assets"/art/* "$assets"/art/.[!.]*; do [ -e "$entry" ] && ln -s "$entry" "$scratch/art/"; done
for entry in "$assets"/Levels/*; do ln -s "$entry" "$scratch/Levels/"; done

# Writes a settings file: ASSET_DIR and the given KEY=VALUE pairs.
settings() {
  local documents="$1"; shift
  mkdir -p "$documents/Ashgrove/Marlow"
  python3 - "$documents/Ashgrove/Marlow/config.json" "ASSET_DIR=$scratch" "$@" <<'PY'
import json, sys
pairs = [a.split("=", 1) for a in sys.argv[2:]]
json.dump({"game_settings": [{"KEY": k, "VAL": v} for k, v in pairs]}, open(sys.argv[1], "w"))
PY
}

# Starts the game in its own home and waits for its window.
start() {
  local run="$1"; shift
  export HOME="$home/$run" XDG_DOCUMENTS_DIR="$home/$run/Documents" XDG_CONFIG_HOME="$home/$run/.config"
  (cd "$assets" && exec "$launcher" "$@") > "$home/$run.txt" 2>&1 &
  pid=$!
  wid=""
  for _ in $(seq 1 300); do
    wid=$(xdotool search --pid "$pid" --name '^MARLOW$' 2>/dev/null | head -n 1)
    [ -n "$wid" ] && break
    kill -0 "$pid" 2>/dev/null || fail "$run: the launcher ended: $(tail -5 "$home/$run.txt")"
    sleep 0.1
  done
  [ -n "$wid" ] || fail "$run: no window appeared: $(tail -5 "$home/$run.txt")"
}

# Waits for a line of the game's output.
said() {
  local run="$1" message="$2"
  for _ in $(seq 1 300); do
    grep -qF -- "$message" "$home/$run.txt" && return 0
    kill -0 "$pid" 2>/dev/null || fail "$run: the launcher ended: $(tail -5 "$home/$run.txt")"
    sleep 0.1
  done
  fail "$run: no message \"$message\": $(tail -5 "$home/$run.txt")"
}

# Without a window manager the new window loses the focus once, which pauses
# a level: the focus is given back and the pause menu's first button pressed.
resume() {
  sleep 1
  xdotool windowfocus --sync "$wid" 2>/dev/null || true
  sleep 1
  xdotool key space
}

# Three seconds on, the game still runs and its screen is not black.
plays_on() {
  local run="$1"
  sleep 3
  kill -0 "$pid" 2>/dev/null || fail "$run: the launcher ended: $(tail -5 "$home/$run.txt")"
  import -window root "$home/$run.png" 2>/dev/null || fail "$run: no screenshot"
  local brightest
  brightest=$(convert "$home/$run.png" -colorspace Gray -format '%[fx:maxima]' info:)
  python3 -c "import sys; sys.exit(0 if float('$brightest') > 0.2 else 1)" || fail "$run: the screen is black"
  kill "$pid"; wait "$pid" 2>/dev/null; pid=""
}

# 1. Two links back up in art/.
ln -s . "$scratch/art/loopA"; ln -s . "$scratch/art/loopB"
settings "$home/loop/Documents" FullScreen=false WindowX=1280 WindowY=720
start loop
said loop "is a folder already searched, reached again through a link"
plays_on loop
rm "$scratch/art/loopA" "$scratch/art/loopB"

# 2. A window far past the screen; the value written back lets the next start open too.
settings "$home/window/Documents" FullScreen=false WindowX=40000 WindowY=40000
start window
said window "\"WindowX\" 40000 is more than the screen can take"
said window "\"WindowY\" 40000 is more than the screen can take"
plays_on window
config="$home/window/Documents/Ashgrove/Marlow/config.json"
grep -q 40000 "$config" && fail "window: the size the screen cannot take was written back"
start window-again
plays_on window-again

# 3. The exit to a level that does not exist, where the player starts.
python3 - "$assets/Levels/Test_Checkpoint.json" "$scratch/Levels/Test_NoSuchExit.json" <<'PY'
import json, sys
level = json.load(open(sys.argv[1]))
objects = {o["name"]: o for o in level["objects"]}
exit_trigger = objects["ExitTrigger"]
exit_trigger["LevelSwitchTrigger"]["_LoadLevelName"] = "NoSuchLevel.json"
exit_trigger["Transform"]["localpos"] = dict(objects["PlayerSpawner"]["Transform"]["localpos"])
json.dump(level, open(sys.argv[2], "w"), indent=1)
PY
settings "$home/level/Documents" FullScreen=false WindowX=1280 WindowY=720
start level -level Test_NoSuchExit.json -nosandbox
resume
said level "\"NoSuchLevel.json\": the level cannot be read"
plays_on level
echo "launcher bad inputs: ok"
