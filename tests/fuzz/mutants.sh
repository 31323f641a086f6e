#!/usr/bin/env bash
# mutants.sh [FUZZER...]: shows that each fuzzer catches a real fault of the code it guards. For each mutant below
# (all, or those of the fuzzers named), plants the fault in a copy of the sources, builds the fuzzer in a sanitizer
# build of that copy, and runs it as the suite does (its seeds once, then fuzzing for its CI time): the mutant must
# make it fail. Run on demand, not by the suite: it builds the fuzzers in a tree of its own (about a minute), in
# $VARNEL_MUTANTS_DIR (default /tmp/varnel-mutants), where each fuzzer's log stays for a look.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
work=${VARNEL_MUTANTS_DIR:-/tmp/varnel-mutants}

# fuzzer | file | Perl substitution that plants the fault | the fault
mutants=(
    "fuzz_engine|engine/verdict.cpp|s/\n\s*holders\[CancelMark\] = [^\n]*//|the cancel mark counted where one name holds it"
    "fuzz_batch|cli/batch.cpp|s/(lines\.feed\(decoder\.decode\(\{buffer\.data\(\), size\}\), answer\);\n)\s*if \(!answers\.empty\(\)\) \{\n\s*write\(answers\);\n\s*answers\.clear\(\);\n\s*\}\n/\$1/|answers held back until more input arrives"
    "fuzz_jpeg|ui/widgets/picture/jpegimage.cpp|s/= image\.scanLine\(y\);/= image.scanLine(y) + 4;/|row pointers one pixel off, the last row written past the picture"
    "fuzz_fonts|ui/platform/fonts/boldstrokes.cpp|s/if \(i > 0 && outline\.contourEnds\[i\] <= outline\.contourEnds\[i - 1\]\)/if (false)/|contour ends that do not grow taken as they stand"
)

wanted() {
    [ $# -eq 1 ] || [[ " ${*:2} " == *" $1 "* ]]
}

source_copy=$work/source
build=$work/build
mkdir -p "$work"
rm -rf "$source_copy"
mkdir -p "$source_copy"
git -C "$root" ls-files -z --cached --others --exclude-standard | (cd "$root" && xargs -0 cp --parents -t "$source_copy")
[ -f "$build/CMakeCache.txt" ] || cmake -S "$source_copy" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_COMPILER=clang++ -DVARNEL_SANITIZE=ON >"$work/configure.log"

failed=0
for mutant in "${mutants[@]}"; do
    IFS='|' read -r fuzzer file substitution fault <<<"$mutant"
    wanted "$fuzzer" "$@" || continue
    cp "$root/$file" "$source_copy/$file"
    perl -0pi -e "$substitution" "$source_copy/$file"
    if cmp -s "$root/$file" "$source_copy/$file"; then
        echo "$fuzzer: the fault could not be planted in $file (the code changed): $fault" >&2
        failed=1
        continue
    fi
    log=$work/$fuzzer.log
    if ! cmake --build "$build" --target "$fuzzer" >"$log" 2>&1; then
        echo "$fuzzer: the mutant does not build ($log)" >&2
        failed=1
        continue
    fi
    start=$SECONDS
    if ctest --test-dir "$build" -R "^${fuzzer}(_seeds)?\$" --stop-on-failure --output-on-failure >>"$log" 2>&1; then
        echo "$fuzzer: MISSED $fault ($log)" >&2
        failed=1
    else
        echo "$fuzzer: caught $fault in $((SECONDS - start)) s"
    fi
    cp "$root/$file" "$source_copy/$file"
done
exit "$failed"
