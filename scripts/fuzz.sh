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
# Rich-text tags and the marks that steer bidi and breaking; the translation files' delimiters.
printf '%s\n' '"<b>"' '"</b>"' '"<i>"' '"</i>"' '"<size=40>"' '"<size=0>"' '"</size>"' '"<color=#ff0000>"' \
  '"<color=#ff000080>"' '"</color>"' '"<"' '">"' '"="' '"\xe2\x80\x8f"' '"\xe2\x80\x8e"' '"\xe2\x80\xa8"' \
  '"\x0a"' '"\xcc\x81"' '"\xef\xbf\xbd"' > "$TREE/dict/text.dict"
printf '%s\n' '"|"' '","' '"\""' '"\"\""' '"[break]"' '"\x0d\x0a"' '"\x0d"' '"\x0a"' '"\xef\xbb\xbf"' '"ID"' \
  '"Speech"' '"Hotspot"' '"2147483648"' '"-1"' > "$TREE/dict/csv.dict"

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
# Layout: four style bytes (width and size, direction and language, anchor and effects, how much shows),
# then the text.
seedText fuzz_text_layout english $'\x2d\x00\x00\xff<b>Well,</b> a <color=#ff0000>well-known</color> <size=40>detective</size>.'
seedText fuzz_text_layout chinese $'\x24\x05\x04\xff他说：「这是<b>什么</b>？」\n<color=#00ff00>一张旧照片</color>。'
seedText fuzz_text_layout hebrew $'\x35\x0a\x02\xff<i>שלום</i> Mr. Smith, <size=40>מה שלומך</size>?'
seedText fuzz_text_layout arabic $'\x2e\x02\x05\x09مرحبا <b>بالعالم</b> 123 (نعم)'
seedText fuzz_text_layout invalid $'\x2d\x00\x00\xffbad \xc3\x28 \xe2\x82 \xff\xfe <b>tail\xf0\x9f'
# Translation files: a choice byte (format, text column 4, language), then the file as the export writes it.
seedText fuzz_csv legacy $'\x08ID|Type|Owner|Original|CH\n1|Speech|Brain|Hello, "friend"|你好，“朋友”\n2|Speech|Brain|two[break]lines|两行[break]字\n\n7|Hotspot|Door||\n'
seedText fuzz_csv standard $'\x09\xef\xbb\xbfID,Type,Owner,Original,CH\r\n1,Speech,Brain,"Hello, ""friend""","你好，“朋友”"\r\n7,Hotspot,Door,a|b,"门|窗[break]开"\r\nx,Speech,,,\r\n'

# Replays and tours: a choice byte (even: a recorded session, odd: a tour), then the file.
seedText fuzz_replay session $'\x00pennatrix-session 1\nprogram Pennatrix 0.1\nseed 7\nscreen 800 600\nos Android\nframes\n5 0.1 mousemove 40 60\n5 0.2 mousedown Left\n5 0.3 mouseup Left keydown Space\n'
seedText fuzz_replay tour $'\x01# a tour\nwait 30\nexpect hash 25a0171a497b4c32\ntap screen 640 360\ntap2 Desk\npress ToggleLanguage\nhold EndCutscene 2\nwait until state Normal 600\ntap world 0.1 -1.45\n'
status=0
printf '%-34s %12s %14s %8s\n' harness exec/s executions crashes
for h in "${harnesses[@]}"; do
  name=$(basename "$h")
  dict="$TREE/dict/data.dict"
  case $name in
    fuzz_text_tokens | fuzz_save_texts | fuzz_formula) dict="$TREE/dict/tokens.dict" ;;
    fuzz_text_layout) dict="$TREE/dict/text.dict" ;;
    fuzz_csv) dict="$TREE/dict/csv.dict" ;;
  esac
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
