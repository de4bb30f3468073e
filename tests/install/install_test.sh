#!/bin/sh
# Install the build into a temporary prefix, check what landed there, run the
# installed program on one scripted pass, lint its installed manual page, then
# remove everything again with the install manifest, as `make uninstall` does.
#
#   install_test.sh CMAKE BUILD_DIR BUILT_PROGRAM
set -u
cmake=$1
build=$(cd "$2" && pwd) || exit 1
built=$3

failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

[ -x "$built" ] || { echo "FAIL: $built is not built" >&2; exit 1; }

tmp=$(mktemp -d "${TMPDIR:-/tmp}/velmorand-install.XXXXXX") || exit 1
prefix=$tmp/prefix
# cmake --install writes its own manifest into the build directory; keep the
# one a real installation left there.
manifest=$build/install_manifest.txt
[ -f "$manifest" ] && cp -p "$manifest" "$tmp/manifest.kept"
cleanup() {
  if [ -f "$tmp/manifest.kept" ]; then cp -p "$tmp/manifest.kept" "$manifest"; else rm -f "$manifest"; fi
  rm -rf "$tmp"
}
trap cleanup EXIT
trap 'exit 2' HUP INT TERM

if ! "$cmake" --install "$build" --prefix "$prefix" >"$tmp/install.log" 2>&1; then
  cat "$tmp/install.log" >&2
  echo "FAIL: cmake --install" >&2
  exit 1
fi
cp "$manifest" "$tmp/manifest.test"

bin=$prefix/bin/velmorand
page=
for p in "$prefix/share/man/man1/velmorand.1.gz" "$prefix/share/man/man1/velmorand.1"; do
  [ -f "$p" ] && page=$p && break
done
[ -x "$bin" ] || fail "no executable $bin"
[ -x "$bin" ] && ! cmp -s "$bin" "$built" && fail "$bin is not the program the build made"
[ -n "$page" ] || fail "no manual page under $prefix/share/man/man1"
case $page in *.gz) gzip -t "$page" || fail "$page is not a valid gzip file" ;; esac

# The manifest names every installed file, all under the prefix, and nothing else.
find "$prefix" -type f -o -type l | sort >"$tmp/found"
sort "$tmp/manifest.test" >"$tmp/listed"
cmp -s "$tmp/found" "$tmp/listed" || {
  fail "install manifest and installed files differ"
  diff "$tmp/listed" "$tmp/found" >&2
}

# One scripted pass: 2004-09-30 12:00:00 UT1, Delta T 64.57 s, 40 N 75 W, zone -5.
answers='2004\n9\n30\n12\n0\n0\nU\n64.57\n40\n0\nN\n75\n0\nW\n-5\nN\ny\ny\nn\n'
if [ -x "$bin" ]; then
  # shellcheck disable=SC2059
  printf "$answers" | (cd "$tmp" && "$bin" >"$tmp/out" 2>"$tmp/err")
  status=$?
  [ "$status" -eq 0 ] || fail "installed program exited with $status, not 0"
  [ -s "$tmp/err" ] && { fail "installed program wrote to standard error:"; cat "$tmp/err" >&2; }
  # A form feed clears the banner's screen and each of the three report screens.
  form_feeds=$(tr -cd '\f' <"$tmp/out" | wc -c)
  [ "$form_feeds" -eq 4 ] || fail "expected 4 form feeds (banner and three screens), got $form_feeds"
  # The text after each form feed: the banner and dialog, then screens 1, 2, 3.
  awk 'BEGIN { RS = "\f" } NR > 1 { n++; f = sprintf("%s/block%d", dir, n); printf "%s", $0 > f; close(f) }' \
    dir="$tmp" "$tmp/out"
  head -n 2 "$tmp/block1" | grep -q '^ Velmorand v5\.4$' || fail "banner missing"
  grep -q '^ DATE: 2004 09 30  Y M D  GMT,  THURSDAY,  SEPTEMBER$' "$tmp/block2" 2>/dev/null ||
    fail "screen 1 does not open with the date line"
  grep -q '^ RA   = .*+- 0\.2 SECOND$' "$tmp/block2" 2>/dev/null || fail "screen 1 has no RA line"
  grep -q '^ Hc   = ' "$tmp/block3" 2>/dev/null || fail "screen 2 has no Hc line"
  grep -q '^ RISE = ' "$tmp/block4" 2>/dev/null || fail "screen 3 has no sunrise line"
  grep -q '+-:01 SECOND TIMES$' "$tmp/block4" 2>/dev/null || fail "screen 3 has no closing note"
  tail -c 45 "$tmp/out" | grep -q "PRESS 'Y' TO DO AGAIN, OR 'N' TO QUIT" ||
    fail "the pass does not end at the do-again wait"

  # Input cut in the middle of the dialog: status 1 and the notice.
  printf '2004\n9\n' | "$bin" >/dev/null 2>"$tmp/err"
  status=$?
  [ "$status" -eq 1 ] || fail "cut input: exit status $status, not 1"
  grep -qx 'velmorand: input ended' "$tmp/err" || fail "cut input: no 'velmorand: input ended'"
fi

if [ -n "$page" ] && command -v mandoc >/dev/null 2>&1; then
  if ! mandoc -T lint -W warning "$page" >"$tmp/lint" 2>&1; then
    fail "mandoc -T lint on the installed page:"
    cat "$tmp/lint" >&2
  fi
  # Every prompt the program wrote is printed in the manual's dialog section.
  mandoc -T ascii "$page" | sed "s/.\x08//g" >"$tmp/page.txt"
  if [ -s "$tmp/block1" ]; then
    sed -n 's/^\(  ENTER [^[]*[^ []\) \[.*/\1/p' "$tmp/block1" | sort -u >"$tmp/prompts"
    [ -s "$tmp/prompts" ] || fail "no prompts found in the program's output"
    while IFS= read -r prompt; do
      grep -qF -- "$prompt" "$tmp/page.txt" || fail "prompt '$prompt' is not in the manual page"
    done <"$tmp/prompts"
  fi
fi

# Uninstall as `make uninstall` does: remove the manifest's files; nothing may stay.
xargs -d '\n' rm -f <"$tmp/manifest.test"
left=$(find "$prefix" -type f | head -n 5)
[ -z "$left" ] || fail "files left after removing the manifest's entries: $left"

if [ "$failures" -ne 0 ]; then
  echo "$failures check(s) failed" >&2
  exit 1
fi
echo "installed into a temporary prefix, ran a scripted pass, removed again: ok"
