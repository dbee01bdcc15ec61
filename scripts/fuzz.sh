#!/usr/bin/env bash
# Runs every libFuzzer harness of the fuzz tree for a bounded time and prints, per harness, the executions
# per second and in total. Each starts from a seed corpus made from data/demo (kept and grown in
# build/fuzz/corpus/) and a dictionary of the format's keys. A crash leaves its input in
# build/fuzz/crashes/ and makes the run fail.
#   FUZZ_SECONDS=60        seconds per harness
#   FUZZ_TOTAL_SECONDS=N   or: a total budget shared by all harnesses (overrides FUZZ_SECONDS)
set -euo pipefail
cd "$(dirname "$0")/.."
TREE=${FUZZ_TREE:-build/fuzz}
DATA=data/demo
harnesses=("$TREE"/fuzz_*)
[[ -x "${harnesses[0]}" ]] || { echo "fuzz: no harnesses in $TREE (make fuzz builds them)"; exit 1; }
seconds=${FUZZ_SECONDS:-60}
if [[ -n "${FUZZ_TOTAL_SECONDS:-}" ]]; then
  seconds=$(( FUZZ_TOTAL_SECONDS / ${#harnesses[@]} ))
  (( seconds >= 1 )) || seconds=1
fi

mkdir -p "$TREE/corpus" "$TREE/crashes" "$TREE/dict" "$TREE/logs"
# The dictionary: every key and enum-like string of the demo's JSON, and the format's punctuation.
/usr/bin/python3 - "$DATA" "$TREE/dict/data.dict" <<'PY'
import json, pathlib, re, sys
root, out = pathlib.Path(sys.argv[1]), sys.argv[2]
words = set()
def walk(node):
    if isinstance(node, dict):
        for k, v in node.items():
            words.add(k); walk(v)
    elif isinstance(node, list):
        for v in node: walk(v)
    elif isinstance(node, str) and len(node) < 40:
        words.add(node)
for f in root.rglob("*.json"):
    text = re.sub(r"^\s*//.*$", "", f.read_text(encoding="utf-8"), flags=re.M)
    try: walk(json.loads(text))
    except ValueError: pass
words |= {"$ref", "$handle", "type", "id", "children", "components", "template", "override", "addComponents",
          "objects", "actions", "endAction", "skipAction", "linkedAsset", "linkedCutscene", "parameters"}
with open(out, "w") as o:
    for w in sorted(words - {""}):  # libFuzzer refuses an empty entry
        o.write('"%s"\n' % json.dumps(w)[1:-1].replace('\\', '\\\\').replace('"', '\\"'))
    for p in ['{', '}', '[', ']', ':', ',', '"', 'null', 'true', 'false', '1e400', '-1e400', '4294967297',
              '1e39', '/*', '*/', '//']:
        o.write('"%s"\n' % p.replace('"', '\\"'))
PY
printf '"[var:"\n"[param:"\n"[paramlabel:"\n"[localvar:"\n"[compvar:"\n"[line:"\n"]"\n"*COLON*"\n"*PIPE*"\n"|"\n":"\n' \
  > "$TREE/dict/tokens.dict"

# Seeds: the demo's files by kind, and a few texts for the other readers.
seed() {  # harness, files...
  local dir="$TREE/corpus/$1"; shift
  mkdir -p "$dir"
  for f in "$@"; do [[ -f "$f" ]] && cp "$f" "$dir/seed-$(basename "$f")"; done
  return 0
}
seedText() {  # harness, name, text
  mkdir -p "$TREE/corpus/$1"
  printf '%s' "$3" > "$TREE/corpus/$1/seed-$2"
}
seed fuzz_data_scene "$DATA"/scenes/*.json
seed fuzz_data_template "$DATA"/templates/*.json
seed fuzz_data_actionlist "$DATA"/actionlists/*.json
seed fuzz_data_References "$DATA"/References.json
for m in "$DATA"/managers/*.json; do seed "fuzz_data_$(basename "$m" .json)" "$m"; done
seedText fuzz_settings_file plain '{"volume": 5, "language": "zh", "subtitles": 1}'
seedText fuzz_formula sum '2 + 3 * (4 - 1) / 2'
seedText fuzz_formula funcs 'Pow(2, 10) - Sqrt(16) + Round(2.5)'
seedText fuzz_text_tokens mixed 'Dr: [param:0] met [var:1] at [localvar:2] ([paramlabel:3]) [line:4]'
seedText fuzz_save_texts string $'\x04no*COLON*body *PIPE* more'
seedText fuzz_save_texts vector $'\x09(1*COMMA*2*COMMA*3)'
seedText fuzz_save_texts vars $'\x0c0:1|1:12|2:text*PIPE*|3:2.5|4:1|5:(1,2,3)'

status=0
printf '%-34s %12s %14s %8s\n' harness exec/s executions crashes
for h in "${harnesses[@]}"; do
  name=$(basename "$h")
  dict="$TREE/dict/data.dict"
  [[ $name == fuzz_text_tokens || $name == fuzz_save_texts || $name == fuzz_formula ]] && dict="$TREE/dict/tokens.dict"
  mkdir -p "$TREE/corpus/$name"
  log="$TREE/logs/$name.log"
  set +e
  ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
    "$h" "$TREE/corpus/$name" -dict="$dict" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
    -max_len=65536 -print_final_stats=1 -artifact_prefix="$TREE/crashes/$name-" >"$log" 2>&1
  rc=$?
  set -e
  execs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$' || echo 0)
  rate=$(grep -o 'stat::average_exec_per_sec: *[0-9]*' "$log" | grep -o '[0-9]*$' || echo 0)
  crashes=0
  if (( rc != 0 )); then crashes=1; status=1; fi
  printf '%-34s %12s %14s %8s\n' "$name" "${rate:-0}" "${execs:-0}" "$crashes"
  (( rc == 0 )) || { echo "  crash: see $log and $TREE/crashes/$name-*"; grep -m3 'ERROR\|runtime error' "$log" | sed 's/^/  /'; }
done
exit $status
