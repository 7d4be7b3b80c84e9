#!/usr/bin/env bash
# Runs scripts/setup as a new user would meet it, on a PATH of stand-ins: `id` says who runs it,
# `dpkg-query` says which packages are missing, `apt-get`, `sudo` and `su` only write down how
# they were called. The script is copied into two checkouts: a plain path, and one that holds a
# space and a quote.
# - Root installs with apt-get itself; a user with sudo goes through sudo.
# - A user without sudo gets one line naming the exact su command, and nothing is installed; that
#   command, run as printed, installs the packages as root.
# - Nothing missing: nothing printed, nothing installed, whoever runs it.
# - `setup run` installs what packing the build tree with cpack needs, too; the full set-up
#   installs man, which the package check reads the manual page with.
# - The full set-up installs Debian's npm where no npm is on the PATH (a node of one's own may
#   bring its own); `setup run` never needs it. Cases named no_npm_* run without one.
set -uo pipefail
setup="$1"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
failures=0

mkdir -p "$scratch/bin"
for checkout in "$scratch/plain" "$scratch/Budi's checkout"; do
  mkdir -p "$checkout/scripts"
  cp "$setup" "$checkout/scripts/setup"
done
bin="$scratch/bin"
for tool in bash grep dirname basename cat; do ln -s "$(command -v "$tool")" "$bin/$tool"; done
log="$scratch/calls"
cat >"$bin/id" <<'EOF'
#!/bin/sh
echo "$FAKE_UID"
EOF
cat >"$bin/dpkg-query" <<'EOF'
#!/bin/sh
# The package is the last argument; FAKE_MISSING lists the missing ones, or says "all".
for p; do :; done
case " $FAKE_MISSING " in
  *" all "* | *" $p "*) exit 1 ;;
esac
echo "install ok installed"
EOF
cat >"$bin/apt-get" <<EOF
#!/bin/sh
echo "apt-get uid=\$FAKE_UID \$*" >>"$log"
EOF
cat >"$scratch/sudo" <<EOF
#!/bin/sh
echo "sudo" >>"$log"
FAKE_UID=0 exec "\$@"
EOF
cat >"$bin/su" <<EOF
#!/bin/sh
[ "\$1" = -c ] || exit 2
FAKE_UID=0 exec bash -c "\$2"
EOF
cat >"$scratch/npm" <<'EOF'
#!/bin/sh
EOF
chmod +x "$bin"/* "$scratch/sudo" "$scratch/npm"

refusal='^scripts/setup: [0-9]+ Debian package\(s\) missing and no sudo: install them as root once with'
# name | checkout | uid | sudo | missing | argument | status | stderr (regex) | calls (regex)
cases="
root_installs|plain|0|no|cmake|run|0|^$|^apt-get uid=0 update -qq apt-get uid=0 install .* cmake$
user_with_sudo|plain|1000|yes|cmake qt6-base-dev||0|^$|^sudo apt-get uid=0 update -qq sudo apt-get uid=0 install .* cmake qt6-base-dev$
user_without_sudo_run|plain|1000|no|cmake|run|1|$refusal  su -c '/.*/plain/scripts/setup run'  then run \./run again as yourself\.$|^$
user_without_sudo_test|plain|1000|no|cmake xvfb||1|$refusal  su -c '/.*/plain/scripts/setup'  then run \./test again as yourself\.$|^$
odd_path_without_sudo|odd|1000|no|cmake|run|1|$refusal  su -c .*checkout.*  then run \./run again as yourself\.$|^$
nothing_missing|plain|1000|no||run|0|^$|^$
run_installs_packing_tools|plain|0|no|all|run|0|^$|install .* dpkg-dev file( |$)
test_installs_man|plain|0|no|all||0|^$|install .* man-db( |$)
no_npm_test_installs_npm|plain|0|no|||0|^$|^apt-get uid=0 update -qq apt-get uid=0 install .* npm$
no_npm_run_needs_none|plain|0|no||run|0|^$|^$
"

while IFS='|' read -r name where uid sudo missing argument status err_re calls_re; do
  [ -n "$name" ] || continue
  checkout="$scratch/plain"
  [ "$where" = odd ] && checkout="$scratch/Budi's checkout"
  : >"$log"
  rm -f "$bin/sudo" "$bin/npm"
  [ "$sudo" = yes ] && ln -s "$scratch/sudo" "$bin/sudo"
  [[ $name == no_npm_* ]] || ln -s "$scratch/npm" "$bin/npm"
  (cd "$checkout" && env -i PATH="$bin" FAKE_UID="$uid" FAKE_MISSING="$missing" \
    bash scripts/setup $argument) >"$scratch/out" 2>"$scratch/err"
  got=$?
  problems=()
  [ "$got" = "$status" ] || problems+=("status $got, expected $status")
  [ "$(wc -l <"$scratch/err")" -le 1 ] || problems+=("more than one line on stderr")
  grep -Eq -- "$err_re" <<<"$(cat "$scratch/err")" || problems+=("stderr '$(cat "$scratch/err")'")
  calls="$(tr '\n' ' ' <"$log" | sed 's/ $//')"
  grep -Eq -- "$calls_re" <<<"$calls" || problems+=("calls '$calls'")

  # The su command the refusal names works when pasted into a shell, from any folder.
  if [ "$got" = 1 ] && [ ${#problems[@]} -eq 0 ]; then
    command="$(sed -E 's/.* with  (su -c .*)  then run .*/\1/' "$scratch/err")"
    : >"$log"
    (cd / && env -i PATH="$bin" FAKE_UID="$uid" FAKE_MISSING="$missing" bash -c "$command") \
      >/dev/null 2>"$scratch/su_err" || problems+=("'$command' failed: $(cat "$scratch/su_err")")
    grep -Eq "^apt-get uid=0 update -qq apt-get uid=0 install .* ${missing}\$" \
      <<<"$(tr '\n' ' ' <"$log" | sed 's/ $//')" || problems+=("'$command' installed nothing")
  fi

  if [ ${#problems[@]} -eq 0 ]; then
    echo "ok   $name"
  else
    echo "FAIL $name: ${problems[*]}"
    failures=$((failures + 1))
  fi
done <<<"$cases"

[ $failures -eq 0 ] || { echo "$failures case(s) failed"; exit 1; }
echo "all set-up cases pass"
