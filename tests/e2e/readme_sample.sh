#!/usr/bin/env bash
# The README's sample program as an end-to-end case: its first ```கொவுரை
# block is the program, the fenced block after it the exact output. Both are
# written into a case folder and run by the e2e runner, so the README cannot
# show an output the toolchain does not print.
#
#   readme_sample.sh <e2e runner> <driver> <README.md> <case folder>
set -euo pipefail
runner="$1" driver="$2" readme="$3" case_dir="$4"

# Prints the lines of the n-th fenced block (counted from 1) that comes
# after the block opened with ```கொவுரை; n = 0 is that block itself.
block() {
    awk -v want="$1" '
        /^```/ && !open { open = 1; if (!seen && $0 == "```கொவுரை") seen = 1; else if (seen) n++; next }
        /^```/ && open  { open = 0; if (seen && n == want) exit; next }
        open && seen && n == want { print }
    ' "$readme"
}

rm -rf "$case_dir"
mkdir -p "$case_dir"
block 0 > "$case_dir/முதன்மை.கொவுரை"
block 1 > "$case_dir/stdout"
for f in முதன்மை.கொவுரை stdout; do
    if [ ! -s "$case_dir/$f" ]; then
        echo "readme_sample: $readme has no \`\`\`கொவுரை block with a fenced output after it ($f is empty)" >&2
        exit 1
    fi
done
exec "$runner" "$driver" "$case_dir"
