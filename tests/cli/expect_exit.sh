#!/usr/bin/env bash
# expect_exit.sh CODE PATTERN command...: passes when the command exits with CODE
# and its standard error matches PATTERN.
code="$1"; pattern="$2"; shift 2
err=$("$@" 2>&1 >/dev/null); rc=$?
if [ "$rc" != "$code" ]; then echo "exit code $rc, expected $code; stderr: $err"; exit 1; fi
if ! grep -qE "$pattern" <<<"$err"; then echo "stderr does not match /$pattern/: $err"; exit 1; fi
