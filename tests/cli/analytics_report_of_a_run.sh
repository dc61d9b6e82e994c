#!/usr/bin/env bash
# analytics_report_of_a_run.sh GAME REPORT DIR: the analytics files of a first run's
# autoplay of three levels, read by the report tool, show that run: one session, its
# screens, its events by count, and the tutorial and the levels in its funnel.
game="$1"; report="$2"; dir="$3"
rm -rf "$dir"
"$game" --headless --data-dir "$dir" --autoplay 3 >/dev/null 2>&1 || { echo "the autoplay failed"; exit 1; }
out=$("$report" "$dir"); rc=$?
echo "$out"
[ "$rc" = 0 ] || { echo "exit code $rc"; exit 1; }
expect() { grep -qE "$1" <<<"$out" || { echo "missing: $1"; exit 1; }; }
expect "^sessions: 1 "
for backend in app social engine; do expect "^lines of the $backend back end: [1-9][0-9]*$"; done
expect "^ +[1-9][0-9]*  mainmenu$"
expect "^ +[1-9][0-9]*  level$"
expect "^ +1  tutorial$"
expect "^ +3  level_complete$"
expect "^ +12  tutorial_step$"
expect "^ +1  login$"
expect "^ +[0-9.]+  tutorial finished$"
for n in 1 2 3; do expect "^ +[0-9.]+  level $n solved$"; done
grep -qE "level 4 solved" <<<"$out" && { echo "a level that was not solved is in the funnel"; exit 1; }
exit 0
