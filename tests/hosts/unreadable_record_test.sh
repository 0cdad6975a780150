#!/usr/bin/env bash
# Starts the real program on records that it cannot read, each in a folder of its own: it keeps each
# aside byte for byte, and runs as on a first start, through the quotation, with no puzzle open.
source "$(dirname "$0")/real_window.sh" "$1"
export SDL_VIDEODRIVER=dummy

declare -A records=(
  [cut]='{"quoteShown":true,"termsAgreed":true,"levelUnlockedData":[true,true,tr'
  [binary]=$'\x01\xff\xfe\x7fPK\x03\x04\x80'
  [array]='[true,true,true]'
  [stray]='{"quoteShown":true,"termsAgreed":true} x'
)
apps=()
for kind in "${!records[@]}"; do
  mkdir "$kind"
  printf '%s' "${records[$kind]}" >"$kind/appData.json"
  printf '\0' >>"$kind/appData.json" # Bytes that no shell variable holds, too.
  cp "$kind/appData.json" "$kind.original"
  "$program" --size 360x640 --documents "$kind" 2>"$kind.log" &
  apps+=($!)
done

# The quotation saves that it has been shown when it moves on, 10.5 s after the start.
after_quotation='{"chapterUnlockedData":[true],"levelUnlockedData":[true],"quoteShown":true}'
deadline=$((SECONDS + 120))
for kind in "${!records[@]}"; do
  until printf '%s' "$after_quotation" | cmp -s - "$kind/appData.json"; do
    ((SECONDS < deadline)) ||
      fail "a record $kind came to $(od -c "$kind/appData.json"): $(<"$kind.log")"
    sleep 0.1
  done
  cmp "$kind.original" "$kind/appData.unreadable.json" || fail "a record $kind was not kept whole"
done
for app in "${apps[@]}"; do
  kill -0 "$app" || fail "the program stopped"
done
