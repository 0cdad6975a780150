#!/usr/bin/env bash
# Without --size, the program opens the largest 9:16 portrait that fits the screen with room for a
# title bar: on a wide screen its height, and on a narrow one its width, sets how large.
source "$(dirname "$0")/real_window.sh" "$1"

mkfifo display
for screen in 1366x768 600x1280; do
  Xvfb -displayfd 3 -screen 0 "${screen}x24" -noreset 3>display 2>server.log &
  server=$!
  read -r -t 60 number <display || fail "no display of $screen: $(<server.log)"
  export DISPLAY=:$number
  "$program" --documents documents &
  app=$!
  window=$(timeout 120 xdotool search --sync --onlyvisible --name '^Quorvane$')
  eval "$(xdotool getwindowgeometry --shell "$window")"
  awk -v screen="$screen" -v width="$WIDTH" -v height="$HEIGHT" 'BEGIN {
    split(screen, side, "x")
    portrait = (width * 16 - height * 9) ^ 2 <= 16 ^ 2
    fits = width <= side[1] && height <= side[2] - 30
    largest = width * 1.1 > side[1] || height * 1.1 > side[2]
    exit !(portrait && fits && largest) }' ||
    fail "on a screen of $screen, the window is ${WIDTH}x$HEIGHT"
  kill "$app" "$server"
  wait "$app" "$server" || true
done
