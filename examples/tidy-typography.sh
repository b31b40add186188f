#!/bin/sh
# Tidies the typography of manuscript.json with a few change-alls, and shows its text before and after.
set -eu
examples=$(dirname "$0")
findchange=${FINDCHANGE:-$examples/../build/findchange}
folder=$(mktemp -d)
trap 'rm -r "$folder"' EXIT
document=$folder/manuscript.json
cp "$examples/manuscript.json" "$document"

show() {
  printf '\n%s\n' "$1"
  "$findchange" find --grep '[^\r]+' "$document" | sed 's/^[^ ]* /  | /; s/\\x04/[note]/'
}

tidy() {
  count=$("$findchange" change --grep "$2" --to "$3" --in-place "$document")
  printf '%4d  %s\n' "$count" "$1"
}

show Before:
printf '\nChanged:\n'
tidy 'spaces at the ends of a paragraph' '^ +| +$'           ''
tidy 'runs of spaces'                    ' {2,}'             ' '
tidy 'spaces before punctuation'         ' ([,.;:])'         '$1'
tidy 'empty paragraphs'                  '\r{2,}'            '\r'
tidy 'double quotes'                     '\x22(.+?)\x22'     '“$1”'
tidy 'apostrophes'                       '(\w)\x27(\w)'      '$1’$2'
tidy 'dashes'                            ' -- '              '—'
tidy 'ranges of numbers'                 '(\d)-(\d)'         '$1–$2'
tidy 'ellipses'                          '\.\.\.'            '…'
show After:
