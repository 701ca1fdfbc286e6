#!/bin/sh
# Runs a test program; when it fails only because the leak checker's own
# tracer crashed while stopping the threads at exit (the checker says so and
# reports nothing), runs it once more. A leak report or any other failure
# stands as it is.
log="$(mktemp)"
"$@" >"$log" 2>&1
status=$?
if [ "$status" -ne 0 ] && grep -q "^Tracer caught signal" "$log" \
    && grep -q "LeakSanitizer has encountered a fatal error" "$log" \
    && ! grep -q "ERROR: LeakSanitizer: detected memory leaks" "$log"; then
  cat "$log"
  echo "leak checker's tracer crashed at exit; running the test program again"
  "$@" >"$log" 2>&1
  status=$?
fi
cat "$log"
rm -f "$log"
exit "$status"
