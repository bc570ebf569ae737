#!/usr/bin/env bash
# The bash completion as a user meets it: sourced into bash, asked through compgen for what follows each
# line, and answered from the program's own --help.
#   completion_test.sh COMPLETION PROGRAM
# COMPLETION is the installed script, PROGRAM the cyclora it completes for. Exits 1 naming every wrong answer.
set -uo pipefail
completion="$(realpath "$1")"
program="$(realpath "$2")"
folder="$(mktemp -d)"
trap 'rm -rf "$folder"' EXIT
cd "$folder" || exit 1
mkdir teams
touch team.zyk renamed.bin notes.txt teams/away.zyk family.json

# shellcheck source=/dev/null
source "$completion"
registered="$(complete -p cyclora 2>/dev/null)"
failures=0
if [[ $registered != *"-F _cyclora"* ]]; then
  echo "the completion registers no function for cyclora: '$registered'"
  failures=1
fi

# answers WORD...: what completing the last word of "PROGRAM WORD..." offers, sorted, one line.
answers() {
  COMP_WORDS=("$program" "$@")
  COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
  COMP_LINE="${COMP_WORDS[*]}"
  COMP_POINT=${#COMP_LINE}
  COMPREPLY=()
  _cyclora
  printf '%s\n' "${COMPREPLY[@]}" | sort | tr '\n' ' ' | sed 's/ $//'
}

# Each case: the words typed, then "=>", then exactly the answers expected.
cases=(
  # Modes and options come from --help, so a new mode completes without a change to the script.
  "--con => --convert"
  "--cu => --curves"
  "--ex => --export"
  "--best => --best-days"
  "-- --vers => --version"
  # The names a list option takes, the one after the last comma completed with the ones typed before it.
  "--curves fe => female"
  "--curves physical,int => physical,intellectual physical,intuitive"
  "--export out.png team.zyk --curves composite,aes => composite,aesthetic"
  "--curves = aw => awareness"
  "--cycles '' => emotional intellectual intuitive physical"
  # Team files, and folders that may hold them; nothing else.
  "'' => team.zyk teams"
  "--compat - t => team.zyk teams"
  "teams/ => teams/away.zyk"
  # --convert reads JSON as well.
  "--convert f => family.json"
  # A value nobody can guess is left to the user.
  "--dpi '' => "
)
for case in "${cases[@]}"; do
  words="${case%% => *}"
  expected="${case#* => }"
  eval "typed=($words)"
  # shellcheck disable=SC2154
  got="$(answers "${typed[@]}")"
  if [[ $got != "$expected" ]]; then
    echo "cyclora $words<TAB>: got '$got', expected '$expected'"
    failures=1
  fi
done
[ "$failures" -eq 0 ] && echo "bash completes ${#cases[@]} command lines as expected"
exit "$failures"
