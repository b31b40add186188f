#!/bin/sh
# Runs script-requests.jsonl: it sets options, finds and changes through the script methods of all six modes, and
# saves, loads and deletes a query; then it sets the preferences of all six modes as scripts do, and uses them. It fails on any answer that carries an error, an assertion or a code other than 0.
set -eu
examples=$(dirname "$0")
findchange=${FINDCHANGE:-$examples/../build/findchange}
settings=$(mktemp -d)
trap 'rm -r "$settings"' EXIT

answers=$("$findchange" requests --settings "$settings" <"$examples/script-requests.jsonl")
printf '%s\n' "$answers" | grep '"code"' | sed 's/,"seconds":[^,}]*//; s/"seconds":[^,}]*,//'
printf '%s\n' "$answers" | tail -n 1 | sed 's/.*"text":\("[^"]*"\).*/text: \1/'
if printf '%s\n' "$answers" | grep -q -e '"error"' -e '"assertions"' -e '"code":[^0]'; then
  echo "A request failed." >&2
  exit 1
fi
