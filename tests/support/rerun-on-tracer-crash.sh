#!/bin/bash
# Runs a test program; when it fails only because the leak checker's own
# tracer crashed while stopping the threads at exit (the checker says so and
# reports nothing), runs it once more. A leak report or any other failure
# stands as it is. The output streams as it comes, so a program the test
# runner stops at its time limit still shows what it printed.
log="$(mktemp)"
trap 'rm -f "$log"' EXIT
"$@" 2>&1 | tee "$log"
status=${PIPESTATUS[0]}
if [ "$status" -ne 0 ] && grep -q "^Tracer caught signal" "$log" \
    && grep -q "LeakSanitizer has encountered a fatal error" "$log" \
    && ! grep -q "ERROR: LeakSanitizer: detected memory leaks" "$log"; then
  echo "leak checker's tracer crashed at exit; running the test program again"
  "$@" 2>&1 | tee "$log"
  status=${PIPESTATUS[0]}
fi
exit "$status"
