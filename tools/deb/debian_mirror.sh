#!/usr/bin/env bash
# debian_mirror.sh SUITE [APT_DIR]: prints the first mirror the machine's apt sources
# (APT_DIR, default /etc/apt: sources.list, sources.list.d/*.list and *.sources) name
# for SUITE itself, not its -updates or -security; exit 1 when none does.
set -euo pipefail
suite="$1"
apt="${2:-/etc/apt}"
{
    for f in "$apt/sources.list" "$apt"/sources.list.d/*.list; do
        [ -f "$f" ] || continue
        # deb [options] URI SUITE COMPONENTS...
        awk -v s="$suite" '$1 == "deb" { i = 2; if ($2 ~ /^\[/) { while ($i !~ /\]$/) i++; i++ }
                           if ($(i + 1) == s) { print $i; exit } }' "$f"
    done
    for f in "$apt"/sources.list.d/*.sources; do
        [ -f "$f" ] || continue
        # deb822: paragraphs apart by blank lines, each with Types, URIs and Suites.
        awk -v s="$suite" 'BEGIN { RS = ""; FS = "\n" }
            { uri = ""; deb = 0; has = 0
              for (n = 1; n <= NF; n++) {
                  if ($n ~ /^Types:/ && $n ~ /[ \t]deb([ \t]|$)/) deb = 1
                  if ($n ~ /^URIs:/) { split($n, u, /[ \t]+/); uri = u[2] }
                  if ($n ~ /^Suites:/) { k = split($n, w, /[ \t]+/); for (j = 2; j <= k; j++) if (w[j] == s) has = 1 }
              }
              if (deb && has && uri != "") { print uri; exit } }' "$f"
    done
} | head -n 1 | grep . || exit 1
