#!/bin/bash
# Loads the shell completions of wegbild-calc into bash (with and without the bash-completion
# package), fish and zsh, completes command lines as a user would press Tab, and checks the
# offers: flags, models, door kinds, leaf arrangements. The flags and models offered must be
# exactly those the tool itself names (its --help and its survey), so the completions cannot
# drift from the tool.
# Usage: CheckCompletions.sh WEGBILD_CALC COMPLETIONS_DIR
set -u

# Absolute, for the runs in folders of their own.
tool=$(realpath "$1")
dir=$(realpath "$2")
failures=0

fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

# expect WHAT EXPECTED ACTUAL: both are lists, compared as sorted sets of lines.
expect() {
    local what=$1 expected actual
    expected=$(printf '%s\n' $2 | sort -u)
    actual=$(printf '%s\n' $3 | sort -u)
    if [[ "$expected" != "$actual" ]]; then
        fail "$what: expected [$(echo $expected)], got [$(echo $actual)]"
    else
        echo "ok: $what"
    fi
}

# The completions run in a folder of door files to complete; the tool, when the rules below
# try --save, writes into another.
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
mkdir -p "$scratch/files/sub" "$scratch/run"
cd "$scratch/files" || exit 1
touch gate.wegbild SHED.WEGBILD notes.txt
door_files="gate.wegbild SHED.WEGBILD sub"

# ---- What the tool itself names -------------------------------------------------------------
tool_flags=$("$tool" --help | grep -oE '^  (-h, )?--[a-z0-9-]+' | sed 's/^  //; s/^-h, //')
tool_models=$("$tool" --all-models --csv | tail -n +2 | cut -d, -f1)
if [[ -z "$tool_flags" || -z "$tool_models" ]]; then
    fail "the tool named no flags or no models"
fi

# ---- bash ---------------------------------------------------------------------------------
# bash_complete WITH_PACKAGE WORD...: the offers for the last word of the line of these words.
# bash hands a completion the words split at blanks and at the characters of COMP_WORDBREAKS:
# "--model=RG" arrives as "--model" "=" "RG", and the line holds them without blanks.
bash_complete() {
    local with_package=$1
    shift
    bash --norc --noprofile -c '
        with_package=$1; dir=$2; shift 2
        if [[ $with_package == yes ]]; then
            source /usr/share/bash-completion/bash_completion || exit 3
        fi
        source "$dir/wegbild-calc.bash" || exit 3
        COMP_WORDS=("$@")
        COMP_CWORD=$(($# - 1))
        COMP_LINE="$*"
        COMP_LINE=${COMP_LINE// = /=}
        COMP_POINT=${#COMP_LINE}
        _wegbild_calc wegbild-calc "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD - 1]}"
        printf "%s\n" "${COMPREPLY[@]}"' bash "$with_package" "$dir" "$@"
}

[[ -r /usr/share/bash-completion/bash_completion ]] ||
    fail "the bash-completion package is not installed"
for package in yes no; do
    label="bash (bash-completion: $package)"
    expect "$label: --mo" "--model" "$(bash_complete $package wegbild-calc --mo)"
    expect "$label: --model RG" "RGe-1 RG-2 RG-3 RG-4 RG-5 RG-6" \
        "$(bash_complete $package wegbild-calc --model RG)"
    expect "$label: --model=RG" "RGe-1 RG-2 RG-3 RG-4 RG-5 RG-6" \
        "$(bash_complete $package wegbild-calc --model = RG)"
    expect "$label: --model (every model)" "$tool_models" \
        "$(bash_complete $package wegbild-calc --model '')"
    expect "$label: --door" "horizontal vertical" "$(bash_complete $package wegbild-calc --door '')"
    expect "$label: --leaves t" "telescopic" "$(bash_complete $package wegbild-calc --leaves t)"
    expect "$label: --mass (a number)" "" "$(bash_complete $package wegbild-calc --mass '')"
    expect "$label: --solve" "max-mass max-mass-movable" "$(bash_complete $package wegbild-calc --solve '')"
    expect "$label: --sweep en" "energy-limit=" "$(bash_complete $package wegbild-calc --sweep en)"
    expect "$label: every flag" "$tool_flags" "$(bash_complete $package wegbild-calc --)"
    expect "$label: --model rg (lower case)" "rge-1 rg-2 rg-3 rg-4 rg-5 rg-6" \
        "$(bash_complete $package wegbild-calc --model rg)"
    expect "$label: --model=pks (lower case)" "pks-1 pks-2 pks-3" \
        "$(bash_complete $package wegbild-calc --model = pks)"
    expect "$label: a door file or a flag first" "$door_files $tool_flags" \
        "$(bash_complete $package wegbild-calc '')"
    expect "$label: a door file first, g" "gate.wegbild" "$(bash_complete $package wegbild-calc g)"
    expect "$label: --save" "$door_files" "$(bash_complete $package wegbild-calc --mass 9 --save '')"
    expect "$label: no door file later" "" "$(bash_complete $package wegbild-calc --json g)"
done

# ---- fish ---------------------------------------------------------------------------------
fish_complete() {
    fish --no-config -c "source '$dir/wegbild-calc.fish'; complete -C '$1'" | cut -f1
}

if command -v fish >/dev/null; then
    expect "fish: --mo" "--model" "$(fish_complete 'wegbild-calc --mo')"
    expect "fish: --model RG" "RGe-1 RG-2 RG-3 RG-4 RG-5 RG-6" \
        "$(fish_complete 'wegbild-calc --model RG')"
    expect "fish: --model (every model)" "$tool_models" "$(fish_complete 'wegbild-calc --model ')"
    expect "fish: --leaves" "single opposing telescopic" \
        "$(fish_complete 'wegbild-calc --leaves ')"
    expect "fish: every flag" "$tool_flags" "$(fish_complete 'wegbild-calc --')"
    expect "fish: --sweep f" "force-limit=" "$(fish_complete 'wegbild-calc --sweep f')"
    expect "fish: a door file first" "gate.wegbild SHED.WEGBILD sub/" \
        "$(fish_complete 'wegbild-calc ')"
    expect "fish: --save" "gate.wegbild SHED.WEGBILD sub/" \
        "$(fish_complete 'wegbild-calc --mass 9 --save ')"
    expect "fish: no door file later" "" "$(fish_complete 'wegbild-calc --json g')"
else
    fail "fish is not installed"
fi

# ---- zsh ----------------------------------------------------------------------------------
# zsh completes only in an interactive shell; it runs in a pseudo-terminal, and a widget
# bound to Ctrl-T prints what the completion system offers for the line typed before it.
# The markers (READY, OFFER, ENDOFOFFERS) are put together at run time, so that the
# terminal's echo of the typed lines never holds them whole.
# zsh_complete_lines LINE...: the offers for each line, each list ended by a line "END".
zsh_complete_lines() {
    zsh -f -c '
        zmodload zsh/zpty || exit 3
        dir=$1
        shift
        # read_until PATTERN: reads the terminal until its output matches, for up to 10 s.
        # A pause only while nothing comes: the offers arrive a line at a time.
        read_until() {
            local chunk end=$((SECONDS + 10))
            while ((SECONDS < end)); do
                if zpty -r -t z chunk; then
                    out+=$chunk
                    [[ $out == $~1 ]] && return 0
                else
                    sleep 0.02
                fi
            done
            return 1
        }
        zpty z zsh -f -i
        zpty -w z "bindkey -e; unsetopt beep; fpath=($dir \$fpath); autoload -Uz compinit; compinit -u -D"
        zpty -w z "m=OF; m+=FER; e=ENDOF; e+=OFFERS; p=REA; p+=DY"
        zpty -w z "_offer() { compadd() { builtin compadd -O _o \"\$@\"; print -rl -- \$m:\${^_o[@]}; builtin compadd \"\$@\" }; _main_complete; unfunction compadd; print -r -- \$e }"
        zpty -w z "zle -C offer complete-word _offer; bindkey \"^T\" offer; PS1=\"\$p> \""
        out=
        read_until "*READY> *" || exit 4
        for line in "$@"; do
            out=
            # The line, Tab as the widget, then Ctrl-U to clear the line for the next.
            zpty -n -w z "$line"$'"'"'\x14'"'"'
            read_until "*ENDOFOFFERS*" || exit 4
            zpty -n -w z $'"'"'\x15'"'"'
            print -r -- "$out" | tr -d "\r" | grep -oa "OFFER:[^[:space:]]*" | sed "s/^OFFER://"
            print -r -- END
        done
        zpty -d z
    ' zsh "$dir" "$@"
}

# zsh_complete LINE: the offers for the line.
zsh_complete() {
    zsh_complete_lines "$1" | sed '/^END$/d'
}

if command -v zsh >/dev/null; then
    expect "zsh: --mo" "--model" "$(zsh_complete 'wegbild-calc --mo')"
    expect "zsh: --model RG" "RGe-1 RG-2 RG-3 RG-4 RG-5 RG-6" \
        "$(zsh_complete 'wegbild-calc --model RG')"
    expect "zsh: --model=RG" "RGe-1 RG-2 RG-3 RG-4 RG-5 RG-6" \
        "$(zsh_complete 'wegbild-calc --model=RG')"
    expect "zsh: --door" "horizontal vertical" "$(zsh_complete 'wegbild-calc --door ')"
    expect "zsh: every flag" "$tool_flags" "$(zsh_complete 'wegbild-calc --')"
    expect "zsh: --sweep t" "travel time torque" "$(zsh_complete 'wegbild-calc --sweep t')"
    expect "zsh: --solve" "max-mass max-mass-movable" "$(zsh_complete 'wegbild-calc --solve ')"
    expect "zsh: --model rg (lower case)" "rge-1 rg-2 rg-3 rg-4 rg-5 rg-6" \
        "$(zsh_complete 'wegbild-calc --model rg')"
    expect "zsh: --model=vlm (lower case)" "vlm-1 vlm-2" "$(zsh_complete 'wegbild-calc --model=vlm')"
    expect "zsh: a door file first" "$door_files" "$(zsh_complete 'wegbild-calc ')"
    expect "zsh: --save" "$door_files" "$(zsh_complete 'wegbild-calc --mass 9 --save ')"
else
    fail "zsh is not installed"
fi

# ---- The tool's rules ----------------------------------------------------------------------
# Beside the flags on a line, a flag or a value is offered exactly when the tool takes it,
# there or once one more flag is given (a second mass needs --leaves, a vertical door an RG
# model, so either may come later); a flag on the line already is not offered again. The
# tool itself decides what it takes, so the completions cannot drift from its rules. Checked
# in bash (with and without bash-completion), fish and zsh.
tool_numbers=$("$tool" --help | grep -oE '^  --[a-z0-9-]+ (KG|MM|N|NM|S|J)( |$)' |
    awk '{print $1}' | sed 's/^--//')
# A door file holds the limits of a guard case only, so --save takes each limit with the other.
enablers=("--leaves opposing" "--model RG-6" "--energy-limit 4" "--force-limit 75")
cd "$scratch/run" || exit 1
# A door file that the tool wrote, read as the first word: the start-up door.
"$tool" --save door.wegbild >/dev/null && [[ -s door.wegbild ]] || fail "the tool saved no door file"

# takes WORD...: whether the tool takes the command line, alone or with one enabler (not one
# whose flag the line has already, which the tool would refuse as given twice).
takes() {
    local enabler words=" $* "
    "$tool" "$@" >/dev/null 2>&1
    [[ $? -ne 2 ]] && return 0
    for enabler in "${enablers[@]}"; do
        [[ $words == *" ${enabler%% *} "* || $words == *" ${enabler%% *}="* ]] && continue
        "$tool" "$@" $enabler >/dev/null 2>&1
        [[ $? -ne 2 ]] && return 0
    done
    return 1
}

# samples FLAG: the values tried for a flag; nothing for a switch.
samples() {
    local name
    case $1 in
        --model) echo "$tool_models" ;;
        --door) echo "horizontal vertical" ;;
        --leaves) echo "single opposing telescopic" ;;
        --lang) echo "de en" ;;
        --solve) echo "max-mass max-mass-movable" ;;
        --save) echo "saved.wegbild" ;;
        --energy-limit) echo 4 ;;
        --force-limit) echo 75 ;;
        --sweep) for name in $tool_numbers; do echo "$name=1:2:1"; done ;;
        --json | --csv | --all-models | -h | --help | --version) ;;
        *) echo 1 ;;
    esac
}

# expected_flags WORD...: the flags the tool takes beside the line's words.
expected_flags() {
    local flag value given=" "
    for flag in "$@"; do
        [[ $flag == --* ]] && given+="${flag%%=*} "
    done
    for flag in $tool_flags; do
        [[ $given == *" $flag "* ]] && continue
        if [[ -z $(samples "$flag") ]]; then
            takes "$@" "$flag" && echo "$flag"
            continue
        fi
        for value in $(samples "$flag"); do
            if takes "$@" "$flag" "$value"; then
                echo "$flag"
                break
            fi
        done
    done
}

# expected_values FLAG WORD...: the values of FLAG the tool takes beside the line's words (a
# sweep's by the name of the number).
expected_values() {
    local flag=$1 value
    shift
    for value in $(samples "$flag"); do
        takes "$@" "$flag" "$value" && echo "${value%%=*}"
    done
}

# bash_words WORD...: the words as bash hands them to a completion, "--model=RG" as
# "--model" "=" "RG".
bash_words() {
    local word
    for word in "$@"; do
        if [[ $word == --*=* ]]; then
            printf '%s\n' "${word%%=*}" = "${word#*=}"
        else
            printf '%s\n' "$word"
        fi
    done
}

lines=(
    "--json"
    "--csv"
    "--all-models"
    "--solve max-mass"
    "--sweep mass=50:100:10"
    "--model=trk1"
    "--model RG-6 --door vertical"
    "--leaves single"
    "--leaves=opposing --mass2 40"
    "--pinion 60 --mass 100"
    "--door vertical"
    "--save next.wegbild"
    "door.wegbild --leaves opposing"
)
zsh_lines=()
checks=()
for line in "${lines[@]}"; do
    read -ra base <<<"$line"
    mapfile -t split < <(bash_words "${base[@]}")
    offered_flags=$(expected_flags "${base[@]}")
    checks+=("$line --|$offered_flags")
    zsh_lines+=("wegbild-calc $line --")
    for package in yes no; do
        expect "bash (bash-completion: $package): $line --" "$offered_flags" \
            "$(bash_complete $package wegbild-calc "${split[@]}" --)"
    done
    if command -v fish >/dev/null; then
        expect "fish: $line --" "$offered_flags" "$(fish_complete "wegbild-calc $line --")"
    fi
    for flag in --model --door --leaves --sweep; do
        [[ $offered_flags == *"$flag"* ]] || continue
        values=$(expected_values $flag "${base[@]}")
        checks+=("$line $flag|$values")
        zsh_lines+=("wegbild-calc $line $flag ")
        for package in yes no; do
            expect "bash (bash-completion: $package): $line $flag" "$values" \
                "$(bash_complete $package wegbild-calc "${split[@]}" $flag '' | sed 's/=$//')"
        done
        if command -v fish >/dev/null; then
            expect "fish: $line $flag" "$values" \
                "$(fish_complete "wegbild-calc $line $flag " | sed 's/=$//')"
        fi
    done
done
# A caption with a space, quoted as the user types it.
offered_flags=$(expected_flags --model "PKS 3")
checks+=("--model \"PKS 3\" --|$offered_flags")
zsh_lines+=("wegbild-calc --model \"PKS 3\" --")
for package in yes no; do
    expect "bash (bash-completion: $package): --model \"PKS 3\" --" "$offered_flags" \
        "$(bash_complete $package wegbild-calc --model '"PKS 3"' --)"
done
if command -v fish >/dev/null; then
    expect "fish: --model \"PKS 3\" --" "$offered_flags" \
        "$(fish_complete "wegbild-calc --model \"PKS 3\" --")"
fi
if command -v zsh >/dev/null; then
    mapfile -t zsh_offers < <(zsh_complete_lines "${zsh_lines[@]}")
    offers=
    n=0
    for offer in "${zsh_offers[@]}"; do
        if [[ $offer != END ]]; then
            offers+="$offer "
            continue
        fi
        expect "zsh: ${checks[n]%%|*}" "${checks[n]#*|}" "$offers"
        offers=
        n=$((n + 1))
    done
    ((n == ${#checks[@]})) || fail "zsh answered $n of ${#checks[@]} lines"
fi

if ((failures > 0)); then
    echo "$failures completion check(s) failed"
    exit 1
fi
echo "every completion check passed"
