# bash completion for velmora-cli: its commands, options, categories, units, currencies and
# reference topics, as the tool itself lists them, so the lists never fall out of step.

# The lines of standard input that begin with $1, quoted for the command line.
_velmora_cli_matching() {
  local line
  while IFS= read -r line; do
    [[ $line == "$1"* ]] && printf '%q\n' "$line"
  done
}

_velmora_cli() {
  local cli=${COMP_WORDS[0]} cur=${COMP_WORDS[COMP_CWORD]}
  cur=${cur#[\"\']}
  COMPREPLY=()
  if ((COMP_CWORD == 1)); then
    mapfile -t COMPREPLY < <({ "$cli" 2>&1 >/dev/null |
      sed -n 's/^.*velmora-cli \([a-z][a-z]*\).*$/\1/p'; printf '%s\n' --help --version; } |
      _velmora_cli_matching "$cur")
    return
  fi
  local command=${COMP_WORDS[1]} usage
  usage=$("$cli" "$command" --help 2>/dev/null) || return
  if [[ $cur == -* ]]; then
    mapfile -t COMPREPLY < <({ grep -o -- '--[a-z]*' <<<"$usage"; echo --help; } | sort -u |
      _velmora_cli_matching "$cur")
    return
  fi
  # The words before this one that are not options or their values; after "--", every word.
  local -a words=()
  local i word ended=
  for ((i = 2; i < COMP_CWORD; i++)); do
    word=${COMP_WORDS[i]}
    if [[ -n $ended || $word != --* ]]; then
      words+=("$word")
    elif [[ $word == -- ]]; then
      ended=1
    elif [[ $word != *=* ]] && grep -q -- "\[$word [A-Z]" <<<"$usage"; then
      ((i++))
    fi
  done
  local place=${#words[@]}
  case $command:$place in
    units:0 | convert:0)
      mapfile -t COMPREPLY < <("$cli" categories | cut -f2 | _velmora_cli_matching "$cur") ;;
    convert:1 | convert:2)
      # The category as typed, its quotes and backslashes taken off (no category name has one).
      word=${words[0]//[\\\"\']/}
      mapfile -t COMPREPLY < <("$cli" units "$word" 2>/dev/null | cut -f2 |
        _velmora_cli_matching "$cur") ;;
    currency:0) ;;
    currency:*)
      mapfile -t COMPREPLY < <("$cli" rates | tail -n +2 | cut -f1 | _velmora_cli_matching "$cur") ;;
    reference:0)
      mapfile -t COMPREPLY < <("$cli" reference | cut -f2 | _velmora_cli_matching "$cur") ;;
    base:0)
      mapfile -t COMPREPLY < <(printf '%s\n' dec hex oct bin | _velmora_cli_matching "$cur") ;;
  esac
}

complete -F _velmora_cli velmora-cli
