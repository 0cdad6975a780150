#!/usr/bin/env bash
# Starts the real program in a real window, clicks through to a played run, and leaves by the back
# key; then as a tablet, takes screenshots, and as an Android phone, opens the store's page and
# leaves by the exit icon. It never waits for a time, only for something to show on the screen or in
# the saved files, and it times the run by the saved files.
settings=$(realpath "$(dirname "$0")/../../src/common/settings.h")
source "$(dirname "$0")/real_window.sh" "$1"

# refuses WORDS PROGRAM [OPTION...]
refuses() {
  local words=$1 said
  shift
  if said=$(timeout 60 "$@" 2>&1); then fail "$* succeeded"; fi
  [[ $said == quorvane:*"$words"* && $said != *$'\n'* ]] || fail "$* said: $said"
}

# repeat_until CONDITION [ACTION]: a screen that is fading in ignores clicks, so the action is
# repeated until it has had its effect. Between looks it pauses, so as not to take the processors
# from the program, whose pace is timed during one of these waits.
repeat_until() {
  local deadline=$((SECONDS + 120))
  until eval "$1"; do
    ((SECONDS < deadline)) || fail "waited in vain for: $1"
    eval "${2:-}"
    sleep 0.05
  done
}

click() { xdotool mousemove "$1" "$2" click 1; }
saved() { grep -qs "$1" documents/appData.json; }

# The server keeps its screen in a file that ends with the pixels, four bytes each.
shows() {
  local from_end=$(((960 - $3) * 540 * 4 - $2 * 4))
  [[ $(tail -c "$from_end" Xvfb_screen0 | od -An -N4 -tx4) == *"$1" ]]
}
amber=ffc100
white=ffffff

"$program" --help | grep -q -- --device || fail "--help says too little"
refuses "unknown option" "$program" --fullscreen
refuses "no display" "$program"

Xvfb -displayfd 3 -screen 0 540x960x24 -fbdir . -noreset 3>display 2>server.log &
repeat_until '[[ -s display ]]'
DISPLAY=:$(<display)
export DISPLAY

cp "$program" stray
refuses "cannot read" ./stray --documents documents
refuses "cannot be the documents folder" "$program" --documents "$(dirname "$program")/resources"

mkdir -p documents
echo '{"quoteShown": true, "helpShown": true}' >documents/appData.json
"$program" --size 540x960 --documents documents &
app=$!
window=$(timeout 120 xdotool search --sync --onlyvisible --name '^Quorvane$')
eval "$(xdotool getwindowgeometry --shell "$window")"
[[ ${WIDTH}x$HEIGHT == 540x960 ]] || fail "--size 540x960 opened a window of ${WIDTH}x$HEIGHT"

repeat_until 'saved termsAgreed' 'click 320 787'
repeat_until "shows $white 125 43" 'click 200 432' # "the Model", until the time box shows.
click 270 43                                        # Play.
repeat_until 'saved firstSimDone'
# The run's file is written just before its first frame, and the record just after its last. On a
# Chromebook a run plays the years 0, 4, ... 500, a step each frame of the window's 16 ms. A slow
# machine may take a fifth longer. A step each 20 ms would take a quarter longer, as it does where
# playback waits for more than a frame between steps.
took=$(awk -v first="$(stat -c %.3Y documents/baselineRunPopulationDynamics.json)" \
  -v last="$(stat -c %.3Y documents/appData.json)" -v steps=125 -v frame=16 'BEGIN {
    took = (last - first) * 1000; paced = steps * frame
    printf "%d ms, at a pace of %d ms", took, paced
    exit !(took > paced - frame && took < 1.2 * paced) }') ||
  fail "the 126 frames of a run took $took"
repeat_until "shows $white 60 300"                  # The summary.
repeat_until "shows $amber 5 500" 'click 270 526'   # Its tick.
repeat_until "shows $amber 125 43" 'click 54 43'    # The back icon.
xdotool windowfocus "$window"
repeat_until "! kill -0 $app 2>/dev/null" 'xdotool key b'
wait $app || fail "the program ended with status $?"

# On a phone or tablet the camera saves the model screen into the pictures folder that the
# desktop's settings name, never over an older picture.
# png_size FILE: the width and height in a PNG's header, which is written whole or not yet.
png_size() {
  od -An -j16 -N8 -tu1 "$1" 2>/dev/null |
    awk '{ print $1 * 2^24 + $2 * 2^16 + $3 * 2^8 + $4 "x" $5 * 2^24 + $6 * 2^16 + $7 * 2^8 + $8 }'
}
mkdir -p ios/documents home/Bilder config
printf 'XDG_DESKTOP_DIR="$HOME/Desktop"\nXDG_PICTURES_DIR="$HOME/Bilder"\n' >config/user-dirs.dirs
echo older >home/Bilder/Quorvane-1.png
echo older >home/Bilder/Quorvane-3.png
returning='{"quoteShown": true, "termsAgreed": true, "helpShown": true}'
echo "$returning" >ios/documents/appData.json
HOME=$work/home XDG_CONFIG_HOME=$work/config "$program" --size 540x960 --device ios \
  --documents ios/documents &
app=$!
repeat_until "shows $white 125 43" 'click 200 432' # "the Model", until the time box shows.
click 502 917                                       # The camera.
repeat_until '[[ $(png_size home/Bilder/Quorvane-2.png) == 540x960 ]]'
click 502 917
repeat_until '[[ $(png_size home/Bilder/Quorvane-4.png) == 540x960 ]]'
for older in 1 3; do
  [[ $(<"home/Bilder/Quorvane-$older.png") == older ]] ||
    fail "a screenshot went over Quorvane-$older.png"
done
kill "$app"
wait "$app" || true

# On Android the star opens the store's page in the browser that the desktop opens links with,
# and the main menu alone has an exit icon, which ends the program.
mkdir -p android bin
echo "$returning" >android/appData.json
printf '#!/bin/sh\necho "$1" >>"%s/opened"\n' "$work" >bin/xdg-open
chmod +x bin/xdg-open
PATH=$work/bin:$PATH "$program" --size 540x960 --device android --documents android &
app=$!
repeat_until '[[ -s opened ]]' 'click 475 906'
store=$(sed -n 's/.*storePage = "\(.*\)";/\1/p' "$settings")
grep -qxF "$store" opened || fail "the star opened $(<opened), not $store"
repeat_until "! kill -0 $app 2>/dev/null" 'click 54 43'
wait $app || fail "the program ended by its exit icon with status $?"
