#!/usr/bin/env bash
# install_steps_setup.sh SETUP
# The README's install steps (cmake to build and install, cpack to build the Debian package) work on a machine
# set up with the play profile alone: every program they run comes from a package of that profile or from one
# that such a package depends on.
# Catches: a tool of the install steps installed only by the test profile, so that the steps fail for a player.
set -euo pipefail
setup=$1
mapfile -t profile < <("$setup" --list play)
provided=$(apt-cache depends --recurse --no-recommends --no-suggests --no-conflicts --no-breaks --no-replaces \
    --no-enhances "${profile[@]}" | sed -n 's/^  *\(Pre\)\{0,1\}Depends: <\{0,1\}\([^:>]*\).*/\2/p; /^[^ ]/p' | sort -u)
failed=0
# cpack's Debian generator runs dpkg-shlibdeps, which reads the programs with objdump and file.
for program in cmake cpack dpkg-shlibdeps objdump file; do
    if ! path=$(command -v "$program"); then
        echo "$program is not installed here" >&2
        failed=1
        continue
    fi
    package=$(dpkg-query -S "$(readlink -f "$path")" | head -n 1 | cut -d: -f1)
    if ! grep -qx -- "$package" <<<"$provided"; then
        echo "$program (package $package) comes with no package of the play profile" >&2
        failed=1
    fi
done
[ "$failed" -eq 0 ] && echo "the install steps' programs all come with the play profile"
exit "$failed"
